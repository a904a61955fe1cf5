/*
 * Holds the season's tables and keeps the player's run in step with the server. The tables are
 * loaded as a set and outlive a reset of the run. A full reply first discards the old position and
 * map, then reads the user's state and then the map; smaller updates change single parts in place.
 * Current node and theme are looked up on demand by joining the position, the map and the event
 * table.
 */
#include "model/bossrush/BossRushDataProxy.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"
#include "model/TableReading.h"

namespace velkars {

namespace {

// The server writes short placeholders, such as "[]" or "0", for an empty list.
std::string_view Listed(std::string_view text, size_t shortest) { return text.size() >= shortest ? text : ""; }

std::pair<int, int> FloorAndPosition(std::string_view text) {
  const auto [floor, position] = row::Required<2>(text);
  return {floor, position};
}

}  // namespace

void BossRushDataProxy::ResetUserState() {
  // Assigning through the base type clears the run and leaves the season's tables alone.
  static_cast<BossRushRun&>(*this) = {};
  // ConfigSet is not part of the run, so a background set during it has to be put back separately.
  ConfigSet.Background = seasonBackground_;
}

void BossRushDataProxy::LoadBossRushConfigSet(const Json& config) {
  ConfigSet = ReadRecord(config, &BossRushConfig::SetDataFromJson);
  seasonBackground_ = ConfigSet.Background;
}

void BossRushDataProxy::SetBossRushConfigFromJson(const Json& set) {
  // These four are filled row by row, so a second load would otherwise mix with the first.
  EventDic.clear();
  WordEventDic.clear();
  WordLevelMax.clear();
  EnemyDic.clear();
  StageConfigDic =
      ReadTable(set["bossRushStages"], &BossRushStageConfig::SetDataFromJson, &BossRushStageConfig::StageId);
  ForEachRow(set["bossRushEventsRandoms"], [this](const Json& row) {
    const auto event = ReadShared(row, &BossRushEventRandom::SetDataFromJson);
    EventDic.Add(event->EventId, event);
  });
  ForEachRow(set["bossRushEventsWords"], [this](const Json& row) { AddWord(row); });
  AttackEventDic =
      ReadTable(set["bossRushAttacks"], &BossRushEventAttack::SetDataFromJson, &BossRushEventAttack::AttackId);
  // Battles join the random events in EventDic, while words have their own table, keyed by event
  // and then level.
  ForEachRow(set["bossRushEventsBattles"], [this](const Json& row) { AddBattle(row); });
  ConditionPoolDic =
      ReadTable(set["bossRushConditionPools"], &BossRushConditionPool::SetDataFromJson, &BossRushConditionPool::PoolId);
  BossRushReward = ReadTable(set["bossRushRanks"], &velkars::BossRushReward::SetBaseDataFromJson,
                             &velkars::BossRushReward::RankId, OnRepeat::Replace);
}

void BossRushDataProxy::AddWord(const Json& row) {
  const auto word = ReadShared(row, &BossRushEventWord::SetDataFromJson);
  WordEventDic[word->EventId].Add(word->WordLevel, word);
  // Rows with levels 1, 3 and 2 of one word leave 3 here, whatever their order.
  int& highest = WordLevelMax[word->EventId];
  highest = std::max(highest, word->WordLevel);
}

void BossRushDataProxy::AddBattle(const Json& row) {
  const auto battle = ReadShared(row, &BossRushEventBattle::SetDataFromJson);
  EventDic.Add(battle->EventId, battle);
  for (const std::string& stage : battle->StageIds) {
    // A skin is listed once for a stage, even when several battles there use it.
    for (const BossRushEnemyData& enemy : battle->EnemyList) AppendOnce(EnemyDic[ParseInt(stage)], enemy.SkinID());
  }
}

void BossRushDataProxy::SetBossRushInfoFromJson(const Json& reply) {
  // Dropping the map makes the stage reader build a new one, so no node of an earlier stage
  // remains.
  CurrentStage.reset();
  // If the reply has no user state, -1 stays as the position and matches no floor of the map.
  CurrentFloor = CurrentPos = Score = -1;
  if (const Json* user = reply.FindFilled("userBossRush")) SetUserBossRushData(*user);
  SetBossRushStageFromJson(reply);
}

void BossRushDataProxy::SetUserBossRushData(const Json& user) {
  ChosenArea = user.Int("choosedArea");
  StageNum = user.Int("stageNum");
  CurrentFloor = user.Int("floorPos");
  CurrentPos = user.Int("nodePos");
  Score = user.Int("score");
  ScoreMax = user.Int("scoreMax");
  LastScoreMax = user.Int("lastScoreMax");
  ReadTriggers(user.Text("randomEventTrigger"));
  ReadItems(user);
  // The whole set is replaced here, whereas UpdateBadWord merges into it.
  BadWordDic = row::Pairs(Listed(user.Text("badWords"), 4), ',', '_');
  GainWordList = SplitList(Listed(user.Text("gainWords"), 4));
  if (user.Has("state")) UpdateState(user.Text("state"));
  ReadTeams(user.TextOr("battleTeam"));
}

void BossRushDataProxy::ReadTriggers(std::string_view text) {
  RandomEventTrigger.clear();
  const auto parts = SplitList(text, '_');
  // The first part is not read as a trigger, so the loop starts at 1.
  for (size_t i = 1; i < parts.size(); ++i) {
    const auto placeAndEvent = row::Parts(parts[i], ':', 2);
    RandomEventTrigger[FloorAndPosition(placeAndEvent[0])] = placeAndEvent[1];
  }
}

void BossRushDataProxy::ReadItems(const Json& user) {
  ItemAdd = {};
  ItemBuff = {};
  for (const std::string& item : SplitList(row::Unbracket(Listed(user.Text("itemBuff"), 3)))) {
    // Item 1 sets the first flag and item 3 the second; other numbers are ignored.
    if (Trim(item) == "1") ItemBuff[0] = 1;
    if (Trim(item) == "3") ItemBuff[1] = 1;
  }
  const auto counts = SplitInts(Listed(user.Text("itemResources"), 4));
  for (size_t i = 0; i < std::min(counts.size(), ItemNum.size()); ++i) {
    // The change must be taken before the old count is overwritten: 2 held and 5 read gives 3.
    // After a reset the counts start from 0, so the first read reports the full amounts.
    ItemAdd[i] = counts[i] - ItemNum[i];
    ItemNum[i] = counts[i];
  }
}

void BossRushDataProxy::ReadTeams(std::string_view text) {
  const auto groups = SplitList(Listed(text, 4), '_');
  // Fewer than four groups leaves the teams as they are. With four or five, the teams beyond them
  // keep their dolls.
  if (groups.size() < 4) return;
  for (size_t i = 0; i < std::min(groups.size(), TeamData.size()); ++i) TeamData[i].SetTeamData(groups[i]);
}

void BossRushDataProxy::SetBossRushStageFromJson(const Json& reply) {
  const Json* stage = reply.FindFilled("userBossRushNode");
  // A text of five characters or fewer counts as no map, and the current one stays.
  if (!stage || (!stage->IsObject() && stage->Text().size() <= 5)) return;
  // The map may also come as the text of its object.
  const Json map = stage->IsObject() ? *stage : Json::Parse(stage->Text());
  if (!CurrentStage) CurrentStage = std::make_shared<BossRushStage>();
  CurrentStage->SetNodeDataFromJson(map);
}

void BossRushDataProxy::UpdateBadWord(const Json& value) {
  for (const auto& [word, level] : row::Pairs(Listed(value.Text(), 3), ',', '_')) BadWordDic[word] = level;
}

void BossRushDataProxy::UpdateState(std::string_view text) { State = static_cast<BossRushState>(ParseInt(text)); }

void BossRushDataProxy::SetPos(std::string_view text) { std::tie(CurrentFloor, CurrentPos) = FloorAndPosition(text); }

void BossRushDataProxy::SetItemReward(const Json& counts) {
  // An empty list keeps the previous rewards; a shorter one sets the rest to 0, and counts past
  // the fifth are ignored.
  if (counts.empty()) return;
  for (size_t i = 0; i < ItemReward.size(); ++i) ItemReward[i] = i < counts.size() ? counts[i].Int() : 0;
}

BossRushNode* BossRushDataProxy::GetCurrentNode() const {
  // The result is null without a map or when no node lies at the position, so callers must check
  // it. The map owns the node.
  return CurrentStage ? CurrentStage->FindNode(CurrentFloor, CurrentPos) : nullptr;
}

std::string BossRushDataProxy::GetCurrentThemeid() const {
  const BossRushNode* boss = CurrentStage ? CurrentStage->BossNode() : nullptr;
  // The boss node's id has to be in EventDic, so the season's tables must be loaded before this is
  // asked.
  return boss ? EventDic.at(boss->NodeID)->ThemeID : "";
}

}  // namespace velkars
