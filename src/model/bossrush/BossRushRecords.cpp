/*
 * Fills the season's records from JSON rows, one reader for each kind. Event records share a base
 * reader that runs first, and the proxy then files them under the ids read here. Lists packed into
 * one text are split on the spot, so users of the records see ready values.
 */
#include "model/bossrush/BossRushRecords.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowFormats.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"

namespace velkars {

void BossRushConfig::SetDataFromJson(const Json& row) {
  WordMax = row.Int("eventWordMax");
  GainChoose = row.Int("bossRushGainChoose");
  StaminaCost = row.Int("bossRushCostStamina");
  AttackBaseNum = row.Int("attackBaseNum");
  AttackAdd = row.Int("attackAdd");
  ScoreAdd = row.Int("scoreAdd");
  // The padded sizes match the arrays: three rarities, four areas and five items.
  DollAttendace = ParseKey(row, "dollsAttendance", row::Padded<3>);
  AreaStageMax = ParseKey(row, "areaStageMax", row::Padded<4>);
  ActivationScore = ParseKey(row, "activationScore", row::Padded<4>);
  CharExpReward = ParseKey(row, "bossRushCharExpReward", row::Padded<4>);
  ItemReward = ParseKey(row, "normalBattleItemReward", row::Padded<5>);
  Background = row.Text("background");
  // The cost is a bracketed pair, an item id and then a number, parted by a comma.
  ExerciseCost = row::Pair(row::Unbracket(row.Text("exerciseCost")), ',');
}

void BossRushStageConfig::SetDataFromJson(const Json& row) {
  StageId = row.Int("stageid");
  StageType = row.Int("stageType");
  ThemeId = row.Text("themeid");
  ConditionPoolId = row.Text("conditionPoolId");
}

void BossRushEventBase::SetDataFromJson(const Json& row) {
  EventId = row.Text("eventId");
  EventName = row.Text("eventName");
  Description = row.Text("description");
  Icon = row.Text("icon");
  ThemeID = row.Text("themeid");
  EventType = row.Int("eventType");
}

void BossRushEventRandom::SetDataFromJson(const Json& row) {
  // The call is qualified because a plain one would call this override again without end.
  BossRushEventBase::SetDataFromJson(row);
  RandomWordReward = row.Text("randomWordReward");
}

void BossRushEventWord::SetDataFromJson(const Json& row) {
  BossRushEventBase::SetDataFromJson(row);
  WordWhich = row.Int("wordWhich");
  // The level is the second half of a word's key: rows with the same event id differ by it.
  WordLevel = row.Int("wordLevel");
  WordNumber = row.Text("wordNumber");
  ShowRate = row.Text("showRate");
  WordTarget = row.Text("wordTarget");
}

void BossRushEventBattle::SetDataFromJson(const Json& row) {
  BossRushEventBase::SetDataFromJson(row);
  BattleType = row.Int("battleType");
  BGMResource = row.Text("bgmResource");
  StageIds = row::Texts(row["stageIds"]);
  // Enemies are appended below, so reading into a used record would otherwise keep the old ones.
  EnemyList.clear();
  for (const std::string& entry : SplitList(row.Text("enemyList"), '_')) {
    const auto values = row::Parts(entry, ',', 3);
    // Entries are parted by '_' and their values by commas: "10000001,5,2" gives that id with
    // stack 5 and point 2.
    EnemyList.emplace_back().setBaseData3(values[0], ParseInt(values[1]), ParseInt(values[2]));
  }
}

void BossRushEventAttack::SetDataFromJson(const Json& row) {
  AttackId = row.Text("attackId");
  AttackName = row.Text("attackName");
  AttackType = row.Text("attackType");
  AttackNum = row.Int("attackNumber");
}

void BossRushConditionPool::SetDataFromJson(const Json& row) {
  PoolId = row.Text("conditionPoolId");
  // These ids refer to attack records by their AttackId.
  AttackList = SplitList(row.Text("attackId"));
}

void BossRushReward::SetBaseDataFromJson(const Json& row) {
  RankId = row.Int("rankId");
  RankNum = row.Int("rankNum");
  ItemId = row.Text("itemId");
  QuestId = row.Text("questId");
}

// Changes the loaded settings directly; the proxy keeps the season's own background aside and
// restores it when the run is reset.
void BossRushConfig::SetBackground(const Json& value) { Background = value.Text(); }

void BossRushEnemyData::setBaseData3(std::string id, int stack, int point) {
  EnemyID = std::move(id);
  Stack = stack;
  Point = point;
}

}  // namespace velkars
