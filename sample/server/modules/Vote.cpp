#include <algorithm>
#include <ranges>

#include "sample/server/Module.h"
#include "sample/server/modules/Quests.h"

// Votes of both kinds: totals per doll that every player raises, each player's own votes and the voters' ranking.
// A monster vote names each doll's boss group in its doll list ("1001#VG1"), keeps read story marks and has milestones
// of the distance pushed back in all.
namespace velkars::standin {
namespace {

constexpr char kEnded[] = "101";
constexpr int kRankedVoters = 20, kSeededVotes = 40;

struct VoteEntry {
  std::string dollId;
  std::string groupId;
};

const Json& VoteActivityOf(Request& request) {
  const Json* activity = FindRow("MainActivitySet", "typeID", request.Text("vi"));
  Require(activity && (*activity)["vote"].IsObject(), kUnknownId);
  return *activity;
}

std::vector<VoteEntry> Entries(const Json& vote) {
  std::vector<VoteEntry> entries;
  for (const std::string& item : SplitList(vote.Text("charIdSet"))) {
    const size_t mark = item.find('#');
    entries.push_back({item.substr(0, mark), mark == std::string::npos ? "" : item.substr(mark + 1)});
  }
  return entries;
}

bool IsMonsterVote(const Json& vote) {
  return std::ranges::any_of(Entries(vote), [](const VoteEntry& entry) { return !entry.groupId.empty(); });
}

// Other players have voted before anyone signs in; their names and totals are the sample's.
constexpr std::pair<const char*, int> kVoters[] = {
    {"灯守りのミオ", 1480}, {"北線の車掌", 1210}, {"霧笛", 960},   {"ハルカゼ", 720}, {"白嶺OB", 530},
    {"夜行便", 410},        {"汽水域", 260},      {"缶詰屋", 150}, {"ひばり", 90},    {"第三操車", 40},
};

// The distance of a monster vote's first story point on the doll's track; 0 for a plain vote.
int64_t FirstPoint(const VoteEntry& entry) {
  if (entry.groupId.empty()) return 0;
  const Json* group = FindRow("votegroup", "GroupId", entry.groupId);
  if (!group) return 0;
  const std::vector<std::string> points = SplitList(group->Text("AvgPos"));
  const size_t mark = points.empty() ? std::string::npos : points[0].find('#');
  return mark == std::string::npos ? 0 : std::stoll(points[0].substr(mark + 1));
}

Json& Standing(const Json& activity) {
  Json& standing = Shared("vote")[activity.Text("typeID")];
  if (!standing.IsNull()) return standing;
  standing = Json::Object({{"totals", Json::Object()}, {"voters", Json::Object()}});
  int64_t seed = 0;
  const std::vector<VoteEntry> entries = Entries(activity["vote"]);
  const auto perTrack = std::ranges::count_if(entries, [](const VoteEntry& entry) { return !entry.groupId.empty(); });
  for (const VoteEntry& entry : entries) {
    // Spread, not sorted by the list: the ranking must be computed.
    for (const char letter : entry.dollId) seed = (seed * 37 + letter) % 997;
    // A boss has been pushed past its first story point, short of its second.
    standing["totals"][entry.dollId] =
        entry.groupId.empty() ? 200 + seed * 3 : FirstPoint(entry) * 3 / std::max<int64_t>(perTrack, 1) + seed % 20;
  }
  for (int uid = 1; const auto& [name, total] : kVoters) {
    standing["voters"][fmt::format("9{:04}", uid++)] =
        Json::Object({{"userName", name}, {"totalNum", total}, {"platform", "android"}});
  }
  return standing;
}

Json& OwnOf(Account& account, const Json& activity) {
  Json& own = account["votes"][activity.Text("typeID")];
  if (own.IsNull()) own = Json::Object({{"dolls", Json::Object()}, {"mark", ""}});
  return own;
}

// A monster vote's milestones are quests of a kind of their own, reached by the distance of every player's votes.
std::vector<const Json*> VoteMilestones(const Json& vote) {
  std::vector<const Json*> quests;
  const std::string kind = vote.TextOr("milestoneQuestType", vote.Text("questType"));
  for (const Json& quest : Table("QuestsSet").Items()) {
    if (quest.Text("type") == kind) quests.push_back(&quest);
  }
  return quests;
}

void AnnounceDistance(Account& account, const Json& activity) {
  int64_t total = 0;
  for (const auto& [dollId, count] : Standing(activity)["totals"].Members()) total += count.Long();
  account.Announce("voteDistance", Json::Object({{"goal", "distance:" + activity.Text("typeID")}, {"count", total}}));
}

Json Sort(Request& request) {
  const Json& activity = VoteActivityOf(request);
  const Json& vote = activity["vote"];
  Json& totals = Standing(activity)["totals"];
  Json rows = Json::Array();
  for (const VoteEntry& entry : Entries(vote)) {
    Json row = Json::Object(
        {{"charId", entry.dollId}, {"count", totals.LongOr(entry.dollId)}, {"itemId", vote.Text("itemId")}});
    if (!entry.groupId.empty()) row["groupId"] = entry.groupId;
    rows.Append(std::move(row));
  }
  // Most votes first, as the ranking shows them.
  std::ranges::stable_sort(rows.Items(), std::greater{}, [](const Json& row) { return row.Long("count"); });
  Json reply = Json::Object({{"data", std::move(rows)}});
  if (!IsMonsterVote(vote)) return reply;
  Account& account = request.Player();
  AnnounceDistance(account, activity);
  Json quests = Json::Array();
  bool isClaimable = false;
  for (const Json* quest : VoteMilestones(vote)) {
    Json row = QuestStateRow(account, *quest);
    isClaimable = isClaimable || (row.Bool("complete") && row.Int("completeflag") == 0);
    quests.Append(std::move(row));
  }
  reply["mark"] = OwnOf(account, activity).Text("mark");
  reply["red"] = isClaimable ? "1" : "0";
  reply["quests"] = std::move(quests);
  return reply;
}

Json Cast(Request& request) {
  Account& account = request.Player();
  const Json& activity = VoteActivityOf(request);
  Require(Now() < activity.Long("endTimeT"), kEnded);
  const std::string& dollId = request.Text("ci");
  const auto entries = Entries(activity["vote"]);
  Require(std::ranges::any_of(entries, [&](const VoteEntry& entry) { return entry.dollId == dollId; }), kUnknownId);
  const int count = request.Count("num", 99999);
  Require(count > 0, kBadRequest);
  account.TakeItem(activity["vote"].Text("itemId"), count);
  Json& standing = Standing(activity);
  standing["totals"][dollId] = standing["totals"].LongOr(dollId) + count;
  Json& own = OwnOf(account, activity)["dolls"];
  own[dollId] = own.LongOr(dollId) + count;
  Json& voter = standing["voters"][std::to_string(account.Uid())];
  voter = Json::Object({{"userName", account.Profile().Text("gamename")},
                        {"totalNum", voter.LongOr("totalNum") + count},
                        {"platform", "android"}});
  // VoteMilestones count the votes of their own event.
  account.Announce("vote", Json::Object({{"goal", "vote:" + activity.Text("typeID")}, {"count", count}}));
  if (IsMonsterVote(activity["vote"])) AnnounceDistance(account, activity);
  return Json::Object();
}

Json VoteHistory(Request& request) {
  const Json& activity = VoteActivityOf(request);
  Json rows = Json::Array();
  for (const auto& [dollId, count] : OwnOf(request.Player(), activity)["dolls"].Members()) {
    rows.Append(Json::Object({{"charId", dollId}, {"count", count}}));
  }
  return Json::Object({{"uservote", std::move(rows)}});
}

Json Ranking(Request& request) {
  std::vector<Json> voters;
  for (const auto& [uid, voter] : Standing(VoteActivityOf(request))["voters"].Members()) {
    voters.push_back(voter);
    voters.back()["userId"] = uid;
  }
  std::ranges::stable_sort(voters, std::greater{}, [](const Json& voter) { return voter.Long("totalNum"); });
  Json rows = Json::Array();
  for (Json& voter : voters | std::views::take(kRankedVoters)) rows.Append(std::move(voter));
  return Json::Object({{"data", std::move(rows)}});
}

// The client sends its whole mark; one that forgets a story read before is not taken.
Json VoteRestore(Request& request) {
  Json& own = OwnOf(request.Player(), VoteActivityOf(request));
  const std::string& mark = request.Text("m");
  for (const std::string& story : SplitList(own.Text("mark"))) {
    Require(std::ranges::count(SplitList(mark), story) > 0, kBadRequest);
  }
  own["mark"] = mark;
  return Json::Object();
}

// Everyone starts with a few votes of each kind.
void VoteSeed(Account& account) {
  for (const Json& activity : Table("MainActivitySet").Items()) {
    if (activity["vote"].IsObject()) account.AddItem(activity["vote"].Text("itemId"), kSeededVotes);
  }
}

const Module kVote = ModuleBuilder("vote")
                         .OnSeed(VoteSeed)
                         .Route("VelkarsServer/vote/sortByVote", Sort)
                         .Route("VelkarsServer/vote/doVote", Cast)
                         .Route("VelkarsServer/vote/getUserVoteInfo", VoteHistory)
                         .Route("VelkarsServer/vote/getSelfVoteRank", Ranking)
                         .Route("VelkarsServer/vote/restore", VoteRestore);

}  // namespace
}  // namespace velkars::standin
