#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "model/RecordTable.h"

namespace velkars {

class Json;

enum class BossRushNodeState {
  NODE_NONEMOVE,
  NODE_MOVING,
  NODE_MOVED,
  NODE_BATTLE,
  NODE_BATTLE_LOSE,
  NODE_RANDOM_CHOOSE
};

// One place on a stage map.
struct BossRushNode {
  void SetDataFromJson(const Json& row);

  int NodeType = 0;  // 1 word, 2 battle, 3 random.
  int NodePos = 0;
  int NodeFloor = 0;
  std::string NodeID;
  BossRushNodeState NodeState = BossRushNodeState::NODE_NONEMOVE;
  int NodeChoosed = -1;
};

// The current stage's map of four floors.
class BossRushStage {
 public:
  // Updates known nodes in place, so that views holding one see its new state.
  void SetNodeDataFromJson(const Json& data);
  BossRushNode* FindNode(int floor, int position) const;
  BossRushNode* BossNode() const { return FindNode(3, 0); }
  // The attack-condition pool in force.
  std::string PoolId() const;
  void SetEnemy();
  std::vector<std::string> GetNodeEnemy(int floor, int position) const;

  OrderedMap<int, RecordTable<BossRushNode, int>> NodeSet;
  std::vector<std::string> EnemyList;

 private:
  std::string poolId_;
};

// The dolls of one team, in order of placement.
struct BossRushTeam {
  void addGroundChar(const std::string& id) { GroundCharList.push_back(id); }
  void addAirChar(const std::string& id) { AirCharList.push_back(id); }
  void Copy(const BossRushTeam& team) { *this = team; }
  void SetTeamData(std::string_view text);

  std::vector<std::string> AirCharList;
  std::vector<std::string> GroundCharList;
};

// A finished run, for the summary window.
struct BossRushSummary {
  void SetDataFromJson(const Json& retreatReply);
  int StageScore() const { return Activation * realstage; }
  int BattleScore() const { return TotalScore - StageScore(); }
  int GetValue(int index) const;

  int Activation = 0;
  int Stagenum = 0;
  int BattleCount = 0;
  int BuffCount = 0;
  int DebuffCount = 0;
  int realstage = 0;
  int TotalScore = 0;
};

}  // namespace velkars
