/*
 * Turns rows of JSON into enemy entries, stage progress and stage definitions. A stage gets its
 * fixed data first, through SetBaseDataFromJson, which starts with ReadCommonKeys; SetData then
 * lays the player's progress over it, and ReSet puts the default progress back. Names, drops and
 * music can come from further rows, and SetStageData replaces the mob lists and sets IsGetData.
 * Mob texts pass through MobData, which splits them and can fill in an enemy's figures from the
 * enemy table.
 */
#include "model/campaign/CampaignEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"
#include "model/RowReading.h"
#include "model/enemy/Enemy.h"

namespace velkars {

namespace {

// Shorter texts, such as "NONE", stand for no rewards.
constexpr size_t kCampaignEventShortestRewardText = 5;

// Both slots are emptied first, so a short text leaves no rewards from an earlier read. Groups
// fill the slots in order: a text with one group sets index 0 and leaves index 1 empty, and a
// third group fails.
template <class Value, class Parse>
void ReadRewardGroups(const Json& json, std::string_view key, std::array<Value, 2>& rewards, Parse parse) {
  rewards = {};
  ParseKey(json, key, [&](const std::string& text) {
    if (text.size() < kCampaignEventShortestRewardText) return;
    const auto groups = row::BracketGroups(text);
    if (groups.size() > rewards.size()) Fail("more than two rewards");
    for (size_t i = 0; i < groups.size(); ++i) rewards[i] = parse(groups[i]);
  });
}

// Texts of up to three characters and kNoId count as no dolls and are split as an empty text.
std::vector<std::string> ReadDollIds(const std::string& text) {
  return SplitList(text.size() > 3 && text != kNoId ? text : "");
}

}  // namespace

std::vector<MobData> MobData::NewDataArrayFromJson(std::string_view text) {
  std::vector<MobData> mobs;
  // The entry is created in place and then filled: "a,2,5|b,1,7" gives two entries, the first with
  // ArmsId "a", Num 2 and Point 5.
  for (const std::string& part : SplitList(text, '|')) mobs.emplace_back().SetData(part);
  return mobs;
}

std::vector<MobData> MobData::KnownArrayFromJson(std::string_view text) {
  std::vector<MobData> mobs = NewDataArrayFromJson(text);
  for (MobData& mob : mobs) mob.SetExtraData(BaseDataLibrary::Instance().RequireEnemy(mob.ArmsId));
  return mobs;
}

void MobData::SetData(std::string_view text) {
  const auto parts = Split(text, ',');
  // Parts after the third are ignored; fewer than three fail, because all three are read below.
  if (parts.size() < 3) Fail("\"{}\" is no enemy entry", text);
  ArmsId = parts[0];
  Num = ParseInt(parts[1]);
  Point = ParseInt(parts[2]);
}

void MobData::SetExtraData(const Enemy& enemy) {
  // A record for another enemy changes nothing, so the entry keeps the values it had.
  if (enemy.ArmsId != ArmsId) return;
  Name = enemy.Name;
  Dec = enemy.Dec;
  CharType = enemy.CharType;
  CharClass = enemy.CharClass;
  Variant = enemy.Variant;
  Rare = enemy.Rare;
  BaseShield = enemy.BaseShield;
  BaseHp = enemy.BaseHp;
  IsBoss = enemy.IsBoss;
  SkinID = enemy.SkinId;
  Resistancestr = enemy.Resistancestr;
}

void CampaignEventSimpleData::SetData(const Json& json) {
  CampaignId = json.Text("campaignid");
  EventId = json.Text("eventid");
  Charid = json.Text("charid");
  EventSetID = json.Text("eventSetID");
  Grade = json.Int("gradeid");
  State = json.Int("state");
  GatherStack = json.Int("gatherStack");
  Count = json.Int("count");
  ResetCount = json.Int("resetCount");
  auto flags = row::IntsOf(json, "isFirstPass");
  // The resize makes both indexes below valid: a lone 1 becomes {1, 0}, and values after the
  // second are dropped.
  flags.resize(2);
  IsFirstPass = {flags[0], flags[1]};
  BattleCmd = json.TextOr("battleCmd");
  TeamInfo = json.TextOr("teamInfo");
}

std::vector<CampaignEventSimpleData> CampaignEventSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords<CampaignEventSimpleData>(rows);
}

// Copies progress only and does not compare ids, so the caller must have found the right event
// already. The reply's GatherStack lands in MaxGatherStack, which is a different field from the
// GatherStack of CampaignResEvent.
void CampaignEvent::SetData(const CampaignEventSimpleData& data) {
  GradeId = data.Grade;
  State = data.State;
  Charid = data.Charid;
  MaxGatherStack = data.GatherStack;
  EventSetID = data.EventSetID;
  Count = data.Count;
  ResetCount = data.ResetCount;
  IsFirstPass = data.IsFirstPass;
}

void CampaignEvent::ReadCommonKeys(const Json& json) {
  EventID = json.Text("eventID");
  EventName = json.Text("eventName");
  EventTypeCN = json.Text("eventTypeCN");
  Describe = json.Text("describe");
  EventType = json.Int("eventType");
  EventCategory = json.Int("eventCategory");
  // Reading the base data again makes the stage count as not fetched until SetStageData runs.
  IsGetData = false;
}

void CampaignCombatEvent::SetBaseDataFromJson(const Json& json) {
  ReadCommonKeys(json);
  BoomAir = 3;
  // A row without an episode is only logged, and reading goes on. EventID is already set here
  // because ReadCommonKeys ran first.
  if (!json.Has("episodeID")) Log::Debug("{}", EventID);
  CampaignID = json.Text("campaignid");
  EventPoint = json.Text("eventPoint");
  FollowEventId = json.Text("followEventid");
  WinFactor = json.Text("winFactorId");
  EventDay = json.Text("eventDay");
  UnlockDescribe = json.Text("unlockDescribe");
  UnlockType = json.Text("unlockType");
  EpisodeID = json.Text("episodeID");
  Card = json.Text("card");
  DropPod = json.Text("dropPod");
  LandEsid = json.Text("landEsid");
  NpcList = json.TextOr("npcList");
  Level = json.Int("level");
  CampaignProgressReq = json.Int("campaignProgressReq");
  DailyEventType = json.Int("dailyEventType");
  DailyLabelType = json.Int("dailyLabelType");
  RecommendDegree = json.Int("recommendDegree");
  Costtime = json.Int("costtime");
  CountLimit = json.Int("countLimit");
  GoldRewardStr = row::IntsOf(json, "goldRewardStr");
  // A limit of "0" is stored as -1, which is below 1 and so means no limit; other texts go through
  // IntOr.
  SettlecountLimit = json.Text("settlecountLimit") == "0" ? -1 : json.IntOr("settlecountLimit");
  // A blank cell costs nothing and never reaches Int.
  StaminaCount = json["staminaCount"].IsBlank() ? 0 : json.Int("staminaCount");
  const auto readMobs = [](const std::string& text) { return ReadMobs(text, UnknownEnemy::Refuse); };
  MobDataArray = ParseKey(json, "mobData", readMobs);
  TarMobDataArray = ParseKey(json, "tarMobData", readMobs);
  ReadFirstPassRewards(json);
}

// Refuse demands a table record for each mob. Keep leaves a mob without one in the list, with just
// its ArmsId, Num and Point set and the other fields at their defaults.
std::vector<MobData> CampaignCombatEvent::ReadMobs(std::string_view text, UnknownEnemy unknown) {
  if (unknown == UnknownEnemy::Refuse) return MobData::KnownArrayFromJson(text);
  std::vector<MobData> mobs = MobData::NewDataArrayFromJson(text);
  for (MobData& mob : mobs) {
    if (const auto enemy = BaseDataLibrary::Instance().GetEnemyData(mob.ArmsId)) mob.SetExtraData(*enemy);
  }
  return mobs;
}

void CampaignCombatEvent::ReadFirstPassRewards(const Json& json) {
  ReadRewardGroups(json, "firstPassPriceRewardStr", FirstPassPriceReward,
                   [](const std::string& text) { return row::Amounts(text); });
  ReadRewardGroups(json, "firstPassItemRewardStr", FirstPassItemReward, row::FlatPairs);
  const std::string& dolls = json.Text("firstPassCharRewardStr");
  auto ids = SplitList(dolls.size() < 3 || dolls == kNoId ? "" : row::Unbracket(dolls));
  // Pads with empty ids, so that a single doll gives {id, ""} and both indexes below exist. Ids
  // after the second are dropped, whereas ReadRewardGroups fails on a third group.
  ids.resize(2);
  FirstPassCharReward = {ids[0], ids[1]};
}

void CampaignCombatEvent::ReadAdditionalDataFromJson(const Json& json) {
  EventName = json.Text("eventName");
  EventPoint = json.Text("eventPoint");
  EventTypeCN = json.Text("eventTypeCN");
  LandEsid = json.Text("landEsid");
  Describe = json.Text("describe");
  Bgm = json.Text("bgm");
  EventDrop = SplitList(json.Text("EventDrop"));
  // EventCategory comes from the base data, which must therefore be read before this. Outside the
  // main line the two doll lists stay as they were.
  if (EventCategory != kMainLine) return;
  CharDrop = ReadDollIds(json.Text("charSet"));
  CharSetUp = ReadDollIds(json.Text("charSetUp"));
}

// Some keys differ in case from those of ReadAdditionalDataFromJson: EventName and Describe here,
// eventName and describe there. EventTypeCN and LandEsid are not touched.
void CampaignCombatEvent::ReadAdditionalDataFromJsonDaily(const Json& json) {
  EventName = json.Text("EventName");
  Describe = json.Text("Describe");
  LvRec = json.Text("LvRec");
  Bgm = json.Text("bgm");
  EventPoint = json.Text("eventPoint");
  EventDrop = SplitList(json.Text("EventDrop"));
  DropAmount = SplitList(json.Text("DropAmount"));
}

// Takes its arguments by value and moves them in, so a caller can hand over its lists without a
// copy. The mob lists read with the base data are replaced, not extended.
void CampaignCombatEvent::SetStageData(std::vector<MobData> mobs, std::vector<MobData> targets, std::string weather,
                                       std::string ground) {
  MobDataArray = std::move(mobs);
  TarMobDataArray = std::move(targets);
  WeatherID = std::move(weather);
  GroundID = std::move(ground);
  IsGetData = true;
}

// The campaign id comes from the caller, not from the row. The cap that Expedition uses,
// MaxGatherStack, is not set here; it arrives with the progress in SetData.
void CampaignResEvent::SetBaseDataFromJson(const Json& json, const std::string& campaignId) {
  ReadCommonKeys(json);
  CampaignID = campaignId;
  ExploreTime = json.Int("exploreTime");
  GatherStack = json.Int("gatherStack");
  ResourceType = json.Int("resourceType");
}

void CampaignResEvent::SetEventDrop(const Json& json) { EventDrop = SplitList(json.Text("EventDrop")); }

}  // namespace velkars
