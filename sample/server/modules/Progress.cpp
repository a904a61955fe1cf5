/*
 * Works out which campaign levels, stages and episodes are open to an account, records clears and
 * pays the rewards of whole levels and searches. The static tables say what exists and what
 * follows what; the account's "stages", "campaigns" and "episodes" hold rows just for what has
 * been opened. ClearStage marks a stage, after which OpenWhatIsDue derives progress and openings
 * anew from the cleared stages. PayCampaignRewards reads that state, so it belongs after
 * ClearStage. ClaimReward keeps a flag for each level and reward, which stops a second payment.
 */
#include "sample/server/modules/Progress.h"

#include <cstring>

#include "sample/server/Module.h"

namespace velkars::standin {
namespace {

// Progress is kept in ten-thousandths: three stages of eight give 3 * 10000 / 8 = 3750.
constexpr int kFullProgress = 10000;

// The pointers lead into the static table and own nothing.
std::vector<const Json*> Campaigns() {
  std::vector<const Json*> campaigns;
  for (const Json& zone : Table("CampaignSet")) {
    for (const Json& campaign : zone["campaignList"]) campaigns.push_back(&campaign);
  }
  return campaigns;
}

// The stages that make up a level, as against side stages and those that a search reveals.
bool IsOnMainLine(const Json& stage) {
  return stage.Text("eventID").starts_with("EVE") || stage.Text("eventID").starts_with("TVE");
}

bool MeetsRequirements(Account& account, const Json& campaign) {
  const std::vector<std::string> required = SplitList(campaign.Text("campaignReqsStr"));
  const std::vector<int> levels = SplitInts(campaign.Text("campaignLeveReqsStr"));
  // The two lists run in parallel, so "NONE" still takes up a place in the levels. A level list
  // that is too short makes at() throw. A required campaign without a row has not been opened and
  // so fails the test.
  for (size_t index = 0; index < required.size(); ++index) {
    if (required[index] == "NONE") continue;
    const Json* row = account["campaigns"].Find(required[index]);
    if (!row || row->Int("campaignlv") < levels.at(index)) return false;
  }
  return true;
}

void CountProgress(Account& account, const Json& campaign, Json& row) {
  // Levels are walked from 0 until one is unfinished. With level 0 cleared 4 of 4 and level 1
  // cleared 1 of 4, the row ends with "campaignlv" 1 and "lvProgress" 2500. When every level is
  // done, "campaignlv" equals the number of levels.
  for (int level = 0; level < campaign.Int("campaignLeveMax"); ++level) {
    int all = 0, cleared = 0;
    for (const Json& stage : campaign["comevents"]) {
      if (!IsOnMainLine(stage) || stage.Int("level") != level) continue;
      ++all;
      cleared += IsCleared(account, stage.Text("eventID"));
    }
    // A level without main-line stages counts as unfinished and stops the walk; max() then keeps
    // the division from having a zero divisor.
    const bool isDone = all > 0 && cleared == all;
    row["campaignlv"] = isDone ? level + 1 : level;
    row["lvProgress"] = cleared * kFullProgress / std::max(all, 1);
    if (!isDone) return;
  }
}

void OpenStages(Account& account, const Json& campaign, int openLevel) {
  // Every uncleared stage blocks the one that it names as its follower. A stage named by two
  // others therefore opens after both are cleared, and one that no other names opens with its
  // level.
  std::set<std::string> blocked;
  for (const Json& stage : campaign["comevents"]) {
    if (!IsCleared(account, stage.Text("eventID"))) blocked.insert(stage.Text("followEventid"));
  }
  for (const Json& stage : campaign["comevents"]) {
    const std::string& id = stage.Text("eventID");
    // The open level is the number of finished levels, which is also the index of the level in
    // play, hence "<=". Stages with "SVE" are left out because a search reveals them.
    if (stage.Int("level") <= openLevel && !blocked.contains(id) && !id.starts_with("SVE")) OpenStage(account, id);
  }
}

bool IsSideStory(std::string_view eventId) { return eventId.starts_with("EPE"); }

std::vector<const Json*> Episodes() {
  std::vector<const Json*> episodes;
  for (const Json& chapter : Table("StoryContentSet")) {
    for (const Json& episode : chapter["episodes"]) episodes.push_back(&episode);
  }
  return episodes;
}

// An episode is played in order, and opens the one that it names.
void OpenEpisodes(Account& account) {
  // An unfinished episode blocks the one that it names, and a blocked episode keeps "cleared" at 0
  // and so blocks its own follower too. This relies on the table listing an episode before the one
  // it unlocks.
  std::set<std::string> blocked;
  for (const Json* episode : Episodes()) {
    const std::string& id = episode->Text("episodeID");
    const Json& stages = episode->at("episodeEvents");
    int cleared = 0;
    if (!blocked.contains(id)) {
      for (const Json& stage : stages) {
        // OpenStage adds the row if needed, so the loop opens the first uncleared stage and stops
        // there. With two of four stages cleared, the third is opened and progress is 5000.
        if (OpenStage(account, stage.Text("eventID")).Int("state") != kStageCleared) break;
        ++cleared;
      }
      // The row is built afresh on each pass, so nothing else can be kept in it.
      account["episodes"][id] = Json::Object({{"episodeID", id},
                                              {"chapterID", episode->at("chapterID")},
                                              {"progress", cleared * kFullProgress / std::ssize(stages)}});
    }
    if (cleared < std::ssize(stages)) blocked.insert(episode->Text("episodeUnlock"));
  }
}

// Can be run any number of times: existing rows stay and the derived values are computed again. A
// campaign can open in the same pass as the one it requires if that one stands earlier in the
// table.
void OpenWhatIsDue(Account& account) {
  OpenEpisodes(account);
  for (const Json* campaign : Campaigns()) {
    if (!MeetsRequirements(account, *campaign)) continue;
    Json& row = account["campaigns"][campaign->Text("campaignid")];
    if (row.IsNull()) {
      // One group a level, with a flag for each RewardKind. ClaimReward finds a flag by its
      // position in this text, so the layout must stay as it is.
      const std::vector<std::string> unclaimed(campaign->Int("campaignLeveMax"), "[0,0]");
      row = Json::Object(
          {{"campaignid", campaign->at("campaignid")}, {"saveLevel", 0}, {"isFirstPass", Join(unclaimed)}});
    }
    // CountProgress must come first, since it writes the "campaignlv" that OpenStages is given.
    CountProgress(account, *campaign, row);
    OpenStages(account, *campaign, row.Int("campaignlv"));
  }
}

void MarkCleared(Json& row, int grade) {
  // A lower grade is better and 0 means none yet: 3 followed by 1 becomes 1, while 1 followed by 4
  // stays 1.
  if (row.Int("gradeid") == 0 || grade < row.Int("gradeid")) row["gradeid"] = grade;
  row["state"] = int{kStageCleared};
  row["isFirstPass"] = row.Int("gradeid") == 1 ? "[1,1]" : "[1,0]";
}

// The values serve as positions, both of the flag in "isFirstPass" and of the part in the reward
// text, so their order matters.
enum RewardKind { kClearAll, kAllGradeS };

// True when the level has earned that reward and had not been marked for it yet.
bool ClaimReward(Account& account, const Json& campaign, int level, int kind) {
  // Without this, a level that has no main-line stage would count as earned.
  bool hasStages = false;
  for (const Json& stage : campaign["comevents"]) {
    if (!IsOnMainLine(stage) || stage.Int("level") != level) continue;
    const std::string& id = stage.Text("eventID");
    // IsCleared is asked first, so the grade is read from a row that is known to exist.
    if (!IsCleared(account, id) || (kind == kAllGradeS && account["stages"][id].Int("gradeid") != 1)) return false;
    hasStages = true;
  }
  Json* row = account["campaigns"].Find(campaign.Text("campaignid"));
  if (!hasStages || !row) return false;
  std::string flags = row->Text("isFirstPass");
  // Each level takes six characters with its comma. Level 1 and kAllGradeS give 6 + 1 + 2 = 9, the
  // second flag of the second group in "[0,0],[0,0]". A level beyond the text makes at() throw.
  char& flag = flags.at(level * std::strlen("[0,0],") + 1 + kind * 2);
  // The flag is set in a copy, which goes back to the row just when the old value was not '1'.
  if (std::exchange(flag, '1') == '1') return false;
  (*row)["isFirstPass"] = flags;
  return true;
}

// "[kind_kind],[kind_kind]", one group a level.
std::string RewardText(const Json& campaign, std::string_view key, int level, int kind) {
  // From "[a_b],[c_d]", level 1 gives "c_d]", which loses its bracket and is split, so kind 0 is
  // "c". A missing level or part makes at() throw.
  return Split(RemoveChars(Split(campaign.Text(key), "],[").at(level), "[]"), '_').at(kind);
}

// The search that revealed a stage pays its option's reward once everything it found has been beaten.
void PaySearchReward(Account& account, const Json& campaign, Json& settlements) {
  Json& search = account["search"];
  if (!search.IsObject() || search.Text("campaignid") != campaign.Text("campaignid") || search.IntOr("isRewarded"))
    return;
  // This looks at all the revealed stages that the account has, whichever campaign they belong to.
  // One that is not yet beaten holds the reward back.
  for (const Json& row : Rows(account["stages"])) {
    if (row.Text("eventid").starts_with("SVE") && row.Int("state") != kStageCleared) return;
  }
  search["isRewarded"] = 1;
  // After the two rewards of the whole level come those of the three search options.
  const int level = search.IntOr("level"), part = 1 + search.Int("searchid");
  Json settlement = Reward(account)
                        .Resources(ParsePrice(RewardText(campaign, "firstPassPriceRewardStr", level, part)))
                        .Items(ParseItems(RewardText(campaign, "firstPassItemRewardStr", level, part)))
                        .Settlement();
  settlement["code"] = "6";
  settlements.Append(std::move(settlement));
}

bool StartsCleared(AccountKind kind, const std::string& eventId) {
  // A new account starts with nothing cleared, and a stage that a search reveals is not given to
  // any kind of account.
  if (kind == AccountKind::New || eventId.starts_with("SVE")) return false;
  const char* last = kind == AccountKind::Veteran ? "EVE0103108"
                     : kind == AccountKind::Other ? "EVE0101110"
                                                  : "EVE0101102";
  // The ids are compared as text, which agrees with their order as long as they have the same
  // length. Stages other than "EVE" start cleared for a veteran alone.
  return eventId.starts_with("EVE") ? eventId <= last : kind == AccountKind::Veteran;
}

void ProgressSeed(Account& account) {
  for (const Json* campaign : Campaigns()) {
    for (const Json& stage : campaign->at("comevents")) {
      const std::string& id = stage.Text("eventID");
      if (StartsCleared(account.Kind(), id)) MarkCleared(OpenStage(account, id), 1);
    }
  }
  // ClaimReward needs the campaign's row, so the campaigns are opened before the claims below.
  OpenWhatIsDue(account);
  for (const Json* campaign : Campaigns()) {
    for (int level = 0; level < campaign->Int("campaignLeveMax"); ++level) {
      // The claims set the flags and pay nothing. Otherwise the first battle in a level seeded as
      // cleared would pay that level's rewards.
      for (const int kind : {kClearAll, kAllGradeS}) ClaimReward(account, *campaign, level, kind);
    }
  }
}

void ProgressAddToSnapshot(Account& account, Json& snapshot) {
  Json& grades = snapshot["clearedStages"] = Json::Object();
  for (const auto& [id, row] : account["stages"].Members()) {
    // Every cleared stage is looked up in the tables, and StageInfo refuses an id that they do not
    // hold.
    if (IsCleared(account, id) && IsOnMainLine(StageInfo(id))) grades[id] = row.at("gradeid");
  }
}

Json& OpenCampaign(Request& request) {
  // A row exists only once the campaign has been opened, so finding it is the permission check.
  // The answer refers to the account's own row, through which SaveLevel writes.
  Json* row = request.Player()["campaigns"].Find(request.Text("c"));
  Require(row, kUnknownId);
  return *row;
}

Json SaveLevel(Request& request) {
  Json& row = OpenCampaign(request);
  const int level = request.Int("cl");
  // The last test is needed once all is done: with two levels finished "campaignlv" is 2, but the
  // levels are 0 and 1. There is one '[' a level.
  Require(level >= 0 && level <= row.Int("campaignlv") && level < std::ranges::count(row.Text("isFirstPass"), '['));
  row["saveLevel"] = level;
  return Json::Object({{"usercampaign", row}});
}

// Takes one member from what the login hooks would send. The hooks run in full, including whatever
// they write to the account.
Json SearchInfo(Request& request) {
  Json login;
  Modules::AddToLogin(request.Player(), login);
  return Json::Object({{"usercampaignsearch", login["usercampaignsearch"]}});
}

Json CampaignInfo(Request& request) {
  Json reply = SearchInfo(request);
  reply["usercampaign"] = OpenCampaign(request);
  Json& stages = reply["usercampaignevent"] = Json::Array();
  for (const Json& row : Rows(request.Player()["stages"])) {
    if (row.Text("campaignid") == request.Text("c")) stages.Append(row);
  }
  return reply;
}

Json AllStages(Request& request) {
  // Builds the full progress and keeps the campaign stages, under the name that this route's reply
  // uses.
  Json progress;
  AddProgress(request.Player(), progress);
  return Json::Object({{"hdusercampaignevents", progress["usercampaignevent"]}});
}

const Module kProgress = ModuleBuilder("progress", -5)
                             .OnSeed(ProgressSeed)
                             .OnLogin(AddProgress)
                             .OnSnapshot(ProgressAddToSnapshot)
                             .Route("VelkarsServer/campaign/savecampaignlevel", SaveLevel)
                             .Route("VelkarsServer/campaign/getusercampaignsearch", SearchInfo)
                             .Route("VelkarsServer/campaign/info", CampaignInfo)
                             .Route("VelkarsServer/battle/hducec", AllStages);

struct Place {
  const Json *campaign, *stage;  // A side-story stage has no campaign.
};

// Searches the tables in turn and answers the first match. Refuse ends the call, so a Place that
// is returned has a stage.
Place Locate(std::string_view eventId) {
  for (const Json* campaign : Campaigns()) {
    for (const char* list : {"comevents", "resevents"}) {
      for (const Json& stage : campaign->at(list)) {
        if (stage.Text("eventID") == eventId) return {campaign, &stage};
      }
    }
  }
  for (const Json* episode : Episodes()) {
    for (const Json& stage : episode->at("episodeEvents")) {
      if (stage.Text("eventID") == eventId) return {nullptr, &stage};
    }
  }
  // The battles of the story collections stand apart from any campaign, as do those of the campaign systems.
  for (const Json& stage : Table("StoryCollectionSet")["storyCollectionCampaign"]) {
    if (stage.Text("eventID") == eventId) return {nullptr, &stage};
  }
  for (const Json& stage : Table("CampaignSystemSet")["campaignCombatEventCampaignSystem"]) {
    if (stage.Text("eventID") == eventId) return {nullptr, &stage};
  }
  Refuse(kUnknownId);
}

}  // namespace

const Json& StageInfo(std::string_view eventId) { return *Locate(eventId).stage; }

const char* StageMember(std::string_view eventId) {
  // Each name answered here must be one of the arrays that AddProgress prepares. Any prefix not
  // listed falls to the campaign stages.
  if (eventId.starts_with("STE")) return "userstoryevent";
  if (eventId.starts_with("CSE")) return "usercampaigncampaignsystem";
  return IsSideStory(eventId) ? "userepisodeevent" : "usercampaignevent";
}

void AddProgress(Account& account, Json& reply) {
  reply["usercampaign"] = Rows(account["campaigns"]);
  reply["userepisode"] = Rows(account["episodes"]);
  // The four lists are created up front so that one without rows still appears in the reply, as an
  // empty array.
  reply["usercampaignevent"] = Json::Array();
  reply["userepisodeevent"] = Json::Array();
  reply["userstoryevent"] = Json::Array();
  reply["usercampaigncampaignsystem"] = Json::Array();
  for (const auto& [id, row] : account["stages"].Members()) reply[StageMember(id)].Append(row);
}

bool IsCleared(Account& account, std::string_view eventId) {
  // A stage without a row counts as not cleared, and so does an unknown id, since the static
  // tables are not asked.
  const Json* row = account["stages"].Find(eventId);
  return row && row->Int("state") == kStageCleared;
}

Json& OpenStage(Account& account, std::string_view eventId) {
  // An existing row is answered untouched, so opening a cleared stage again keeps its state and
  // grade.
  if (Json* row = account["stages"].Find(eventId)) return *row;
  const Place place = Locate(eventId);
  return account["stages"][eventId] =
             Json::Object({{"campaignid", place.campaign ? place.campaign->Text("campaignid") : ""},
                           {"eventid", eventId},
                           {"state", int{kStageOpen}},
                           {"gradeid", 0},
                           {"charid", ""},
                           {"eventSetID", "0"},
                           {"gatherStack", place.stage->IntOr("gatherStack")},
                           {"count", 0},
                           {"resetCount", 0},
                           {"isFirstPass", "[0,0]"}});
}

void PayCampaignRewards(Account& account, std::string_view eventId, Json& settlements) {
  const auto [campaign, stage] = Locate(eventId);
  if (!campaign) return;
  // One clear can earn both rewards, for instance when the last stage of a level is beaten with
  // grade S after all the others. Each gives a settlement of its own, "3" for the clear and "5"
  // for the grades.
  const int level = stage->IntOr("level");
  for (const int kind : {kClearAll, kAllGradeS}) {
    if (!ClaimReward(account, *campaign, level, kind)) continue;
    Json settlement = Reward(account)
                          .Resources(ParsePrice(RewardText(*campaign, "firstPassPriceRewardStr", level, kind)))
                          .Items(ParseItems(RewardText(*campaign, "firstPassItemRewardStr", level, kind)))
                          .Settlement();
    settlement["code"] = kind == kClearAll ? "3" : "5";
    settlements.Append(std::move(settlement));
  }
  if (eventId.starts_with("SVE")) PaySearchReward(account, *campaign, settlements);
}

void ClearStage(Account& account, std::string_view eventId, int grade) {
  // Only a stage that has been opened can be cleared.
  Require(account["stages"].Has(eventId));
  MarkCleared(account["stages"][eventId], grade);
  OpenWhatIsDue(account);
  // Announced after the openings, so listeners see the new state; the quests count one "stage" for
  // it. The row is looked up again because OpenWhatIsDue can add rows beside it.
  account.Announce("stage", account["stages"][eventId]);
}

}  // namespace velkars::standin
