/*
 * Serves the diary and story archives from data tables and keeps each account's progress in its
 * own state. Conditions on stages, earlier stories and earlier boxes are worked out anew at each
 * request, so what is open is not stored. For each box only the number drawn of each reward is
 * kept, by the reward's position in the table, and the stock left follows from it. The helpers
 * that fetch a member of the account create it when absent, so the handlers can search or write it
 * directly.
 */
#include "sample/server/Module.h"
#include "sample/server/modules/Progress.h"

// The archives: which diaries have been read, and the story collections: the stories unlocked, the battles opened
// and what has been drawn from each box.
namespace velkars::standin {
namespace {

constexpr char kBookmark[] = "IM6101";
constexpr int kVeteranBookmarks = 30;

Json& ReadDiaries(Account& account) {
  Json& read = account["diariesRead"];
  if (read.IsNull()) read = Json::Object();
  return read;
}

// Pages 40 to 49 open with the second chapter's stages, one each; such a page is new only once it can be read.
bool WaitsForItsStage(Account& account, const Json& diary) {
  const int id = diary.Int("id");
  // Owning the page's item makes it readable whatever the stage.
  if (id < 40 || id > 49 || account.ItemCount(diary.Text("itemid")) > 0) return false;
  // Page 40 belongs to stage 1 and page 49 to stage 10, giving "EVE0102101" and "EVE0102110"; the
  // zero pads the number to two digits.
  const int stage = id - 39;
  return !IsCleared(account, "EVE01021" + std::string(stage < 10 ? "0" : "") + std::to_string(stage));
}

// Every diary starts new; reading a page makes it old for good.
Json Diaries(Request& request) {
  Account& account = request.Player();
  Json rows = Json::Array();
  for (const Json& diary : Table("MyroomDiarySet")) {
    const bool read = ReadDiaries(account).Has(diary.Text("id"));
    const bool isNew = !read && !WaitsForItsStage(account, diary);
    rows.Append(Json::Object({{"myroomDiaryid", diary.Text("id")}, {"state", isNew ? 1 : 0}}));
  }
  return Json::Object({{"usermyroomdiarys", rows}});
}

Json ReadDiary(Request& request) {
  Account& account = request.Player();
  const std::string& id = request.Text("i");
  // Called only for its refusal, which keeps unknown ids out of the account's state.
  Row("MyroomDiarySet", "id", id);
  ReadDiaries(account)[id] = 1;
  return Json::Object();
}

const Json& Collections() { return Table("StoryCollectionSet"); }

const Json& ArchiveBox(std::string_view id) {
  for (const Json& box : Collections()["storyCollectionGachabox"]) {
    if (box.Text("gachaID") == id) return box;
  }
  // Refuse has to throw, since there is no box to return here.
  Refuse(kUnknownId);
}

Json& Member(Account& account, const char* name) {
  Json& member = account[name];
  if (member.IsNull()) member = Json::Object();
  return member;
}

// The result has exactly one count per reward of the box, whatever was stored: missing counts are
// zero and surplus ones are ignored. Callers rely on this when they index it by reward.
std::vector<int> Drawn(Account& account, const Json& box) {
  std::vector<int> counts(box["gachaboxRewards"].size(), 0);
  if (const Json* state = Member(account, "storyBoxes").Find(box.Text("gachaID"))) {
    for (size_t i = 0; i < counts.size() && i < (*state)["counts"].size(); ++i) counts[i] = (*state)["counts"][i].Int();
  }
  return counts;
}

bool GoalDrawn(Account& account, const Json& box) {
  const std::vector<int> counts = Drawn(account, box);
  const Json& rewards = box["gachaboxRewards"];
  for (size_t i = 0; i < rewards.size(); ++i) {
    // One goal reward drawn to its full drawCount is enough, even if the box has others.
    if (rewards[i].Int("goal") == 1 && counts[i] >= rewards[i].Int("drawCount")) return true;
  }
  return false;
}

// A box opens with its stage, if it names one, and with the goal of the box before it.
bool IsBoxOpen(Account& account, const Json& box) {
  const std::string& event = box.Text("eventCondition");
  if (!event.empty() && !IsCleared(account, event)) return false;
  const std::string& front = box.Text("frontGachaId");
  // The order matters: ArchiveBox refuses an unknown id, so it is asked only when a box in front
  // is named. Only that box's goal is checked, not whether it is itself open.
  return box.Int("step") == 1 || front.empty() || GoalDrawn(account, ArchiveBox(front));
}

Json BoxRow(Account& account, const Json& box) {
  const std::vector<int> counts = Drawn(account, box);
  int drawn = 0;
  for (const int count : counts) drawn += count;
  // With counts of 2, 0 and 1, nowCount is 3. The counts themselves go out as one bracketed text,
  // not as an array.
  return Json::Object(
      {{"gachaID", box.Text("gachaID")}, {"nowCount", drawn}, {"rewardCount", "[" + Join(counts) + "]"}});
}

const Json* StoryRow(std::string_view collectionId, std::string_view avgId) {
  for (const Json& story : Collections()["storyCollectionAvg"]) {
    // Both ids must match, so a story asked for under the wrong collection is not found.
    if (story.Text("avgId") == avgId && story.Text("storyCollectionId") == collectionId) return &story;
  }
  return nullptr;
}

bool InDoubleWindow() {
  const Json& config = Table("StoryCollectionConfigSet");
  // Both ends are exclusive: the window is closed at the very millisecond of either time.
  return config.Long("doubleOpenTime") < Now() && Now() < config.Long("doubleCloseTime");
}

Json StoryInfo(Request& request) {
  Account& account = request.Player();
  Json events = Json::Array(), boxes = Json::Array();
  for (const auto& [id, row] : account["stages"].Members()) {
    if (id.starts_with("STE")) events.Append(row);
  }
  for (const Json& box : Collections()["storyCollectionGachabox"]) {
    if (IsBoxOpen(account, box)) boxes.Append(BoxRow(account, box));
  }
  std::vector<std::string> read = Member(account, "storyAvgs").Members().Keys();
  // The stories go out as an array with a single element, the text that joins all their ids.
  return Json::Object(
      {{"userCampaignEvents", events}, {"userStoryAVGS", Json::Array({Join(read)})}, {"userGachaboxes", boxes}});
}

Json UnlockStory(Request& request) {
  Account& account = request.Player();
  const Json* story = StoryRow(request.Text("cid"), request.Text("aid"));
  Require(story != nullptr, kUnknownId);
  const std::string& before = story->Text("avgCondition");
  Require(before.empty() || Member(account, "storyAvgs").Has(before));
  const std::string& event = story->Text("eventCondition");
  // The double window waives the stage but not the earlier story, which was required just before.
  Require(event.empty() || InDoubleWindow() || IsCleared(account, event));
  Member(account, "storyAvgs")[request.Text("aid")] = 1;
  return Json::Object();
}

// Opens the battles of every collection that has opened; which of them is fought the client keeps to itself.
Json OpenBattles(Request& request) {
  Account& account = request.Player();
  for (const Json& collection : Collections()["storyCollection"]) {
    if (collection.Long("openTime") > Now()) continue;
    for (const std::string& eventId : SplitList(collection.Text("eventList"))) OpenStage(account, eventId);
  }
  return Json::Object();
}

// Each draw takes one prize by dice, weighted by what is left of each. The cost is billed, not granted back.
Json DrawBox(Request& request) {
  Account& account = request.Player();
  const Json& box = ArchiveBox(request.Text("gid"));
  const int count = request.Count("n", 999);
  Require(count >= 1, kBadRequest);
  Require(IsBoxOpen(account, box), "104");
  std::vector<int> counts = Drawn(account, box);
  const Json& rewards = box["gachaboxRewards"];
  int left = 0;
  for (size_t i = 0; i < rewards.size(); ++i) left += rewards[i].Int("drawCount") - counts[i];
  // Must hold before the loop starts: with at least one prize left at each draw, every roll has a
  // reward to land on.
  Require(count <= left, "105");
  // The cost of all draws is taken in one go before the first roll, so an account that cannot pay
  // gets nothing.
  account.TakeItems(ParseItems(box.Text("itemReqStr")), count);
  Reward reward(account);
  for (int draw = 0; draw < count; ++draw, --left) {
    // The prizes left are thought of as laid end to end, and the roll picks one. With stocks of 3,
    // 0 and 2, rolls 0 to 2 take the first reward, and 3 and 4 the third; a reward without stock
    // is always passed over. Counting left down with each draw keeps it equal to the sum of the
    // stocks.
    int roll = Dice().Range(0, left);
    for (size_t i = 0; i < rewards.size(); ++i) {
      const int stock = rewards[i].Int("drawCount") - counts[i];
      if (roll >= stock) {
        roll -= stock;
        continue;
      }
      ++counts[i];
      reward.Resources(ParsePrice(rewards[i].Text("priceRewardStr")))
          .Items(ParseItems(rewards[i].Text("itemRewardStr")));
      break;
    }
  }
  Json state = Json::Array();
  for (const int drawn : counts) state.Append(drawn);
  // Has to be stored before the reply is built, because BoxRow reads the counts back from the
  // account.
  Member(account, "storyBoxes")[box.Text("gachaID")] = Json::Object({{"counts", state}});
  return Json::Object({{"userGachabox", BoxRow(account, box)}, {"settlement", reward.Settlement()}});
}

Json SortedKeys(const Json& object) {
  // An account that never had the member yields an empty list. Sorting makes the list independent
  // of the order in which the object holds its keys.
  std::vector<std::string> ids = object.IsNull() ? std::vector<std::string>() : object.Members().Keys();
  std::ranges::sort(ids);
  Json list = Json::Array();
  for (const std::string& id : ids) list.Append(id);
  return list;
}

void ArchiveAddToSnapshot(Account& account, Json& snapshot) {
  snapshot["keepsakes"] = SortedKeys(account["collections"]);
  snapshot["storyAvgs"] = SortedKeys(account["storyAvgs"]);
  Json& boxes = snapshot["storyBoxes"] = Json::Object();
  for (const auto& [id, state] : Member(account, "storyBoxes").Members()) {
    bool drawn = false;
    for (const Json& count : state["counts"]) drawn = drawn || count.Int() > 0;
    // Boxes without a single draw are left out, so an entry in the snapshot means that something
    // was drawn.
    if (drawn) boxes[id] = state["counts"];
  }
}

void ArchiveSeed(Account& account) {
  if (account.Is(AccountKind::Veteran)) account.AddItem(kBookmark, kVeteranBookmarks);
}

const Module kArchive = ModuleBuilder("archive")
                            .Route("VelkarsServer/myroom/getUserMyroomDiarys", Diaries)
                            .Route("VelkarsServer/myroom/updateNewSign", ReadDiary)
                            .Route("VelkarsServer/story/info", StoryInfo)
                            .Route("VelkarsServer/story/unlockStoryAvg", UnlockStory)
                            .Route("VelkarsServer/story/unlockUserStoryCollectionCampaignEvents", OpenBattles)
                            .Route("VelkarsServer/story/storyCollectionGachaBox", DrawBox)
                            .OnSeed(ArchiveSeed)
                            .OnSnapshot(ArchiveAddToSnapshot);

}  // namespace
}  // namespace velkars::standin
