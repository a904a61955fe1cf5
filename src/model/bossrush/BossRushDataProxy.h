#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/mvc/Facade.h"
#include "model/RecordTable.h"
#include "model/RowFormats.h"
#include "model/bossrush/BossRushRecords.h"
#include "model/bossrush/BossRushStage.h"
#include "model/social/UserRank.h"

namespace velkars {

class Json;

enum class BossRushState {
  GAME_NONE,
  GAME_CHOOSE_AREA,
  GAME_CHOOSE_STAGE,
  GAME_CHOOSE_BATTLE,
  GAME_CHOOSE_WORD,
  GAME_CHOOSE_RANDOM,
  GAME_WIN,
  GAME_LOSE
};

// The player's boss rush run.
struct BossRushRun {
  std::vector<BossRushEnemyData> EnemyDataList;
  UserRankAll RankAll;
  std::shared_ptr<BossRushStage> CurrentStage;
  int ChosenArea = 0;  // From 1; 0 while none is chosen.
  int CurrentFloor = 0;
  int CurrentPos = 0;
  int StageNum = 0;
  int Score = 0;
  int ScoreMax = 0;
  int LastScoreMax = 0;
  int BattleScore = 0;
  int CacheAttack = 0;
  int ActiveTeamIndex = 0;
  BossRushState State = BossRushState::GAME_NONE;
  std::array<int, 5> ItemNum{};
  std::array<int, 5> ItemReward{};
  std::array<int, 5> ItemAdd{};   // How each count changed at the last read of the user's state.
  std::array<int, 2> ItemBuff{};  // 1 while the attack item, or the score item, is active.
  CountMap BadWordDic;
  std::vector<std::string> GainWordList;
  std::map<std::pair<int, int>, std::string> RandomEventTrigger;  // By floor and position.
  std::array<BossRushTeam, 6> TeamData;
  std::pair<int, int> OrgPos;
  BossRushSummary Summary;
  std::string LastThemeid;
};

// The season's tables and the run in progress.
class BossRushDataProxy : public Proxy, public BossRushRun {
 public:
  static constexpr char NAME[] = "BossRushDataProxy";

  BossRushDataProxy() : Proxy(NAME) {}

  void ResetUserState();
  void LoadBossRushConfigSet(const Json& config);
  void SetBossRushConfigFromJson(const Json& set);

  void SetBossRushInfoFromJson(const Json& reply);
  void SetUserBossRushData(const Json& user);
  void SetBossRushStageFromJson(const Json& reply);
  // Adds and raises words; none is dropped before the next read of the user's state.
  void UpdateBadWord(const Json& value);
  void UpdateState(std::string_view text);
  void SetPos(std::string_view text);
  void SetItemReward(const Json& counts);

  int AreaId() const { return ChosenArea - 1; }
  BossRushNode* GetCurrentNode() const;
  // The boss event's theme; empty without a stage.
  std::string GetCurrentThemeid() const;
  BossRushTeam& GetActiveTeam() { return TeamData.at(ActiveTeamIndex); }

  BossRushConfig ConfigSet;
  RecordTable<BossRushStageConfig, int> StageConfigDic;
  RecordTable<BossRushEventBase> EventDic;
  OrderedMap<std::string, RecordTable<BossRushEventWord, int>> WordEventDic;
  CountMap WordLevelMax;
  RecordTable<BossRushEventAttack> AttackEventDic;
  RecordTable<BossRushConditionPool> ConditionPoolDic;
  OrderedMap<int, std::vector<std::string>> EnemyDic;  // Enemy skins by stage number.
  RecordTable<velkars::BossRushReward, int> BossRushReward;

 private:
  void AddWord(const Json& row);
  void AddBattle(const Json& row);
  void ReadTriggers(std::string_view text);
  void ReadItems(const Json& user);
  void ReadTeams(std::string_view text);

  std::string seasonBackground_;
};

}  // namespace velkars
