#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace velkars {

class Json;

// The season's settings.
struct BossRushConfig {
  void SetDataFromJson(const Json& row);
  void SetBackground(const Json& value);

  int WordMax = 0;
  int GainChoose = 0;
  int StaminaCost = 0;
  int AttackBaseNum = 0;
  int AttackAdd = 0;
  int ScoreAdd = 0;
  std::pair<std::string, int> ExerciseCost;
  std::array<int, 3> DollAttendace{};  // By rarity less one.
  std::array<int, 4> AreaStageMax{};
  std::array<int, 4> ActivationScore{};
  std::array<int, 4> CharExpReward{};
  std::array<int, 5> ItemReward{};
  std::string Background;
};

// One stage of the season.
struct BossRushStageConfig {
  void SetDataFromJson(const Json& row);

  int StageId = 0;
  int StageType = 0;
  std::string ThemeId;
  std::string ConditionPoolId;
};

// What every event on a stage map has.
struct BossRushEventBase {
  virtual void SetDataFromJson(const Json& row);
  virtual ~BossRushEventBase() = default;

  std::string EventId;
  std::string EventName;
  std::string Description;
  std::string Icon;
  std::string ThemeID;
  int EventType = 0;
};

// An event whose outcome the server draws.
struct BossRushEventRandom : BossRushEventBase {
  void SetDataFromJson(const Json& row) override;

  std::string RandomWordReward;
};

// One level of a word, a modifier of the run.
struct BossRushEventWord : BossRushEventBase {
  void SetDataFromJson(const Json& row) override;

  int WordWhich = 0;
  int WordLevel = 0;
  std::string WordNumber;
  std::string ShowRate;
  std::string WordTarget;
};

// One enemy of a battle.
struct BossRushEnemyData {
  void setBaseData3(std::string id, int stack, int point);
  std::string SkinID() const { return EnemyID.substr(0, 8); }

  std::string EnemyID;
  int Stack = 0;
  int Point = 0;
};

// A battle, and the stages that it can occur in.
struct BossRushEventBattle : BossRushEventBase {
  void SetDataFromJson(const Json& row) override;

  std::vector<BossRushEnemyData> EnemyList;
  int BattleType = 0;
  std::string BGMResource;
  std::string LandEsid;
  std::vector<std::string> StageIds;
};

// A threshold that a value of the team must reach in the attack mode.
struct BossRushEventAttack {
  void SetDataFromJson(const Json& row);

  std::string AttackId;
  std::string AttackName;
  std::string AttackType;
  int AttackNum = 0;
};

// The attack conditions that apply together.
struct BossRushConditionPool {
  void SetDataFromJson(const Json& row);

  std::string PoolId;
  std::vector<std::string> AttackList;
};

// One milestone of the season's score.
struct BossRushReward {
  void SetBaseDataFromJson(const Json& row);

  int RankId = 0;
  int RankNum = 0;
  std::string ItemId;  // A resource when it begins with "Res_".
  std::string QuestId;
};

}  // namespace velkars
