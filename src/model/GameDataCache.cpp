/*
 * Holds client state that outlives a scene: the stages last played, the stage a battle leads to,
 * cached vote totals and the daily stages. INBATTLE notes whether the stage that follows is
 * already open, and BATTLEOVER works from that note, so the two run as a pair around one battle.
 * The last-played maps leave as text through SaveRequested and are rebuilt from the player data by
 * the Read methods. Calendar methods shift the server's clock so that a day begins at 05:00.
 */
#include "model/GameDataCache.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/RowReading.h"
#include "model/RunClock.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/StoryContentDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/vote/Vote.h"

namespace velkars {

namespace {

constexpr int kDayStartHour = 5;
// INBATTLE takes an EventPoint with fewer characters than this as naming no following stage.
constexpr size_t kShortestId = 3;

GameMainModel& Model() { return GameMainModel::Instance(); }

// The mark may stand anywhere in the id, and it alone decides which proxy is asked for the stage.
bool IsSideStory(const std::string& eventId) { return Contains(eventId, "EPE"); }

CampaignCombatEvent* FindStage(const std::string& eventId) {
  return IsSideStory(eventId) ? Model().StoryContentData()->GetEvent(eventId)
                              : Model().CampaignData()->GetBatEvent(eventId);
}

// The entries of a saved map that have all their fields; a damaged one only costs its own memory.
std::vector<std::vector<std::string>> SavedEntries(const std::string& key, size_t fieldCount) {
  std::vector<std::vector<std::string>> entries;
  for (const std::string& entry : SplitList(Model().PlayerData()->getPlayerData(key), '#')) {
    // Entries with extra fields pass too; the readers use just the leading ones.
    if (auto fields = Split(entry, '_'); fields.size() >= fieldCount) entries.push_back(std::move(fields));
  }
  return entries;
}

}  // namespace

void DailyEventType::SetDataFromJson(const Json& json) {
  type = json.Int("EventType");
  Describe = json.Text("Describe");
  for (const int day : row::IntsOf(json, "UnlockDay")) {
    // The array has eight places, so 0 to 7 pass and 8 throws before anything is written out of
    // bounds.
    if (day < 0 || day >= std::ssize(UnlockDays)) Fail("key \"UnlockDay\": {} is no weekday", day);
    UnlockDays[day] = true;
  }
}

GameDataCache& GameDataCache::Instance() {
  static GameDataCache instance;
  return instance;
}

GameDataCache::GameDataCache() {
  // The order matters: SendCampClearInfo reports a stage by its position here, so "EVE0100110" is
  // 0 and "EVE000103" is 10. Inserting or moving an id would change the numbers the listener gets.
  for (const char* id :
       {"EVE0100110", "EVE0101110", "EVE0102110", "EVE0103110", "EVE0104110", "EVE0105110", "EVE0106110", "EVE070110",
        "EVE080110", "EVE090110", "EVE000103", "EVE000104", "EVE000105", "EVE000106"}) {
    CampaignClearList.Add(id, false);
  }
}

void GameDataCache::LoadMapDic() {
  ZoneIDList = Model().CampaignData()->ZoneIdList;
  // Works on the cache's own copy, so the proxy's list keeps its zones and its order.
  std::erase_if(ZoneIDList, [](const std::string& id) { return Contains(id, "DAY") || Contains(id, "TU"); });
  std::ranges::sort(ZoneIDList);
}

void GameDataCache::LoadDailyEventList() {
  DailyEventCache = Model().CampaignData()->getCombatEventDayList(GetDayofWeek());
  // A stage open today and on every day ("10" on a Monday) is listed once, with today's.
  for (CampaignCombatEvent* stage : Model().CampaignData()->getCombatEventDayList(0)) {
    // Stages are compared by pointer, which relies on both calls answering the same object for one
    // stage.
    if (std::ranges::find(DailyEventCache, stage) == DailyEventCache.end()) DailyEventCache.push_back(stage);
  }
}

int GameDataCache::GetDayofWeek() const { return GetDayofWeek(Model().PlayerData()->PlayerState.ServerTime()); }

int GameDataCache::GetDayofWeek(int64_t instant) const {
  // With zone 9 the shift is 9 - 5 = 4 hours. Monday 04:59 there is Sunday 19:59 UTC, shifted to
  // Sunday 23:59, so it still counts as 7; one minute later it is Monday and 1.
  const int day = DateTime::FromUnixMs(instant, (TargetTimeZone - kDayStartHour) * kHourMs).DayOfWeek();
  return day == 0 ? 7 : day;
}

std::optional<int64_t> GameDataCache::GameDayAt(double runSeconds) const {
  const PlayerState& state = Model().PlayerData()->PlayerState;
  if (!state.KnowsServerTime()) return std::nullopt;
  const int64_t shifted = state.ServerTimeAt(runSeconds) + (TargetTimeZone - kDayStartHour) * kHourMs;
  // Rounds down instead of towards zero: a shifted time of -1 ms divides to 0 and is corrected to
  // day -1.
  return shifted / kDayMs - (shifted % kDayMs < 0 ? 1 : 0);
}

// Ids outside the list are ignored. The flag kept beside each id is not consulted, so a repeated
// call reports again.
void GameDataCache::SendCampClearInfo(const std::string& eventId) {
  const auto ids = CampaignClearList.Keys();
  const auto found = std::ranges::find(ids, eventId);
  if (found != ids.end() && StageCleared) StageCleared(static_cast<int>(found - ids.begin()));
}

void GameDataCache::INBATTLE() {
  UnlockNewEpisode = UnlockNewLevel = false;
  // Starts as true so that each early return below leaves BATTLEOVER with nothing to announce.
  isunlockbeforebattle = true;
  const CampaignCombatEvent* stage = FindStage(Model().ActiveStageData()->ActiveEventID);
  if (!stage) return;
  if (IsSideStory(stage->EventID)) {
    RememberSideStory(*stage);
  } else if (stage->EventCategory == CampaignEvent::kMainLine) {
    const Campaign* campaign = Model().CampaignData()->GetCampaign(stage->CampaignID);
    // A stage in "ZONTU" is still remembered for its campaign, but the last zone stays what it
    // was.
    if (campaign && campaign->ZoneID != "ZONTU") LastZoneID = campaign->ZoneID;
    RememberMainStage(*stage);
  } else {
    return;
  }
  unlockeventid = stage->EventPoint.size() < kShortestId ? "" : stage->EventPoint;
  // If no following stage is found the flag stays true, and BATTLEOVER ends at once.
  if (const CampaignEvent* next = FindStage(unlockeventid)) isunlockbeforebattle = next->State >= CampaignEvent::kOpen;
}

void GameDataCache::BATTLEOVER() {
  // Goes on only for a stage that was closed before the battle and is no longer locked. The
  // stage's state must therefore be up to date before this runs.
  const CampaignCombatEvent* opened = isunlockbeforebattle ? nullptr : FindStage(unlockeventid);
  if (!opened || opened->State == CampaignEvent::kLocked) return;
  if (!IsSideStory(unlockeventid)) return RememberMainStage(*opened);

  const Episode* episode = Model().StoryContentData()->GetEpisode(opened->EpisodeID);
  const Episode* active = Model().StoryContentData()->GetEpisode(Model().ActiveStageData()->ActiveEpisodeID);
  if (!episode || !active) return;
  // At most one of the two flags is set: a stage on another level sets UnlockNewLevel, and another
  // episode on the same level sets UnlockNewEpisode. Only a stage within the active episode
  // replaces the remembered one.
  UnlockNewLevel = episode->Level != active->Level;
  if (UnlockNewLevel) return;
  UnlockNewEpisode = episode != active;
  if (!UnlockNewEpisode) RememberSideStory(*opened);
}

void GameDataCache::BreakOffSeries() {
  AgentCount = 1;
  RepeatBattle = false;
  listTotalSettlement.clear();
}

// ChapterDic and LastEventDic are left alone here; ReadChapterDic and ReadLastEventDic empty them
// before refilling.
void GameDataCache::ForgetAccount() {
  isFirstLogin = newMail = true;
  isRTB = false;
  for (std::string* id : {&LastZoneID, &DollFileArmsID, &DollFileSkinID, &LastArmsId, &LastUpgradeID,
                          &StoryCollectionId, &LastEnteredDayEvent, &VoteMark, &VoteDicActivity}) {
    id->clear();
  }
  FavorableReShowPopCharList.clear();
  // The banners that the server runs for an account, less those that it has spent.
  HomeBanners.reset();
  // Without a value HoldsVotesOf answers false, so the next vote info is taken in whatever its
  // age.
  VoteDic.reset();
  LastVoteTime = 0;
  VoteCountTotal = 0;
  VoteQuestList.clear();
  DailyType = nullptr;
  timestampdaily = 0;
  // Only the flags go back; the ids stay, as their positions are what StageCleared carries.
  for (auto& [stage, isReported] : CampaignClearList) isReported = false;
  BossRushEventCache.reset();
}

void GameDataCache::RememberMainStage(const CampaignCombatEvent& stage) {
  // One stage is kept per campaign and level, the latest replacing the one before.
  LastEventDic[stage.CampaignID][stage.Level] = stage.EventID;
  UpdateLastEventDic();
}

void GameDataCache::RememberSideStory(const CampaignCombatEvent& stage) {
  const Episode* episode = Model().StoryContentData()->GetEpisode(stage.EpisodeID);
  if (!episode) return;
  ChapterDic[episode->ChapterID] = stage.EventID;
  UpdateChapterDic();
}

void GameDataCache::UpdateChapterDic() {
  std::vector<std::string> entries;
  // Neither id may contain "_" or "#", since SavedEntries splits at both. Two chapters become
  // "C1_E1#C2_E2".
  for (const auto& [chapterId, eventId] : ChapterDic) entries.push_back(chapterId + "_" + eventId);
  if (SaveRequested) SaveRequested("ChapterDic", Join(entries, "#"));
}

void GameDataCache::UpdateLastEventDic() {
  std::vector<std::string> entries;
  for (const auto& [campaignId, levels] : LastEventDic) {
    for (const auto& [level, eventId] : levels) entries.push_back(fmt::format("{}_{}_{}", campaignId, level, eventId));
  }
  if (SaveRequested) SaveRequested("LastEventDic", Join(entries, "#"));
}

void GameDataCache::ReadChapterDic() {
  ChapterDic.clear();
  for (const auto& fields : SavedEntries("ChapterDic", 2)) {
    // When a chapter comes twice in the text, its first entry wins.
    if (!ChapterDic.contains(fields[0])) ChapterDic.Add(fields[0], fields[1]);
  }
}

void GameDataCache::ReadLastEventDic() {
  LastEventDic.clear();
  for (const auto& fields : SavedEntries("LastEventDic", 3)) {
    const auto level = TryParseInt(fields[1]);
    // The level is tested first, so an entry with an unreadable one does not leave an empty
    // campaign behind.
    if (level && !LastEventDic[fields[0]].contains(*level)) LastEventDic[fields[0]].Add(*level, fields[2]);
  }
}

void GameDataCache::InitVoteDic(const std::vector<VoteCount>& counts, std::string activity) {
  VoteDic.emplace();
  VoteDicActivity = std::move(activity);
  // Each count is copied into an object of its own, so UpdateAoteInfo changes the cache and not
  // the caller's list.
  for (const VoteCount& count : counts) VoteDic->Set(count.Dollid, std::make_shared<VoteCount>(count));
  LastVoteTime = RunClock::Seconds();
}

bool GameDataCache::HoldsVotesOf(const std::string& activity, double seconds) const {
  return VoteDic && VoteDicActivity == activity && RunClock::Seconds() - LastVoteTime <= seconds;
}

void GameDataCache::UpdateAoteInfo(const std::string& dollId, int64_t count) {
  // LastVoteTime is not renewed, so adding the player's votes does not prolong the life of the
  // cached totals.
  if (VoteDic && VoteDic->contains(dollId)) VoteDic->at(dollId)->Counts += count;
}

void GameDataCache::SetMonsterVoteInfo(const std::vector<VoteCount>& counts, std::string mark,
                                       std::vector<QuestSimpleData> quests, int keepSeconds,
                                       const std::string& activity) {
  VoteMark = std::move(mark);
  // Ids compare as texts: "10" comes before "9".
  std::ranges::stable_sort(quests, {}, &QuestSimpleData::QuestID);
  // With keepSeconds at 60, totals of the same activity read 30 seconds ago are kept and the new
  // counts are dropped.
  if (!HoldsVotesOf(activity, keepSeconds)) InitVoteDic(counts, activity);
  VoteQuestList = std::move(quests);
}

std::optional<std::string> GameDataCache::IsNpcBattle(const Settlement& settlement) const {
  const CampaignCombatEvent* stage = FindStage(Model().ActiveStageData()->ActiveEventID);
  if (!stage || stage->EventType != CampaignEvent::kScriptedType || !settlement.UserDolls.empty()) return std::nullopt;
  return stage->NpcList;
}

void GameDataCache::AimMap(std::string panel, std::string eventQuest, bool daily) {
  JumpToMapInfo = std::move(panel);
  JumpToEventQuest = std::move(eventQuest);
  JumpToDaily = daily;
}

int GameDataCache::GetMultiple(int eventType) const {
  const auto period = BaseDataLibrary::Instance().CampaignEventRewardMultipleDic.ValueOr(eventType);
  if (!period || !period->IsActiveAt(Model().PlayerData()->PlayerState.ServerTime())) return 1;
  // The largest multiple counts and never falls below 1: gold 1, item 3 and character 0 give 3.
  return std::max({1, period->GoldRewardMultiple, period->ItemRewardMultiple, period->CharRewardMultiple});
}

}  // namespace velkars
