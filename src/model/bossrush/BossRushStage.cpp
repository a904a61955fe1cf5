/*
 * Keeps the map of the current stage, the dolls of a run's teams and the figures of a finished
 * run. Map nodes hold ids and states, and what stands behind an id comes from the proxy's event
 * table, so the tables must be loaded before enemies or pools are asked for. The summary reads the
 * live run and must be filled before that run is reset.
 */
#include "model/bossrush/BossRushStage.h"

#include <array>
#include <memory>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/bossrush/BossRushRecords.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

namespace {

void AppendEnemies(std::vector<std::string>& ids, const BossRushNode& node) {
  // An id that is not in the table and an event that is no battle both end up null here, and the
  // node then adds nothing.
  const auto* battle =
      dynamic_cast<const BossRushEventBattle*>(Lookup(GameMainModel::Instance().BossRushData()->EventDic, node.NodeID));
  if (!battle) {
    Log::Debug("Unknown boss rush battle {}", node.NodeID);
    return;
  }
  for (const BossRushEnemyData& enemy : battle->EnemyList) AppendOnce(ids, enemy.EnemyID);
}

}  // namespace

void BossRushNode::SetDataFromJson(const Json& row) {
  NodeType = row.Int("nodeType");
  NodePos = row.Int("nodePos");
  NodeID = row.Text("nodeId");
  NodeState = static_cast<BossRushNodeState>(row.Int("nodeState"));
  // Without the key the earlier choice stays, which matters when a known node is updated.
  NodeChoosed = row.IntOr("nodeChoosed", NodeChoosed);
}

void BossRushStage::SetNodeDataFromJson(const Json& data) {
  int floor = 0;
  // Floors count from 0 in this order, so the boss at (3, 0) is position 0 of "nodeFourFloor".
  for (const char* key : {"nodeOneFloor", "nodeTwoFloor", "nodeThreeFloor", "nodeFourFloor"}) {
    for (const Json& row : data[key]["bossRushNodeList"]) {
      auto& node = NodeSet[floor][row.Int("nodePos")];
      // Nodes that the data does not mention stay on the map as they were.
      if (!node) node = std::make_shared<BossRushNode>();
      node->SetDataFromJson(row);
      node->NodeFloor = floor;
    }
    ++floor;
  }
  poolId_ = data.Text("conditionPoolId");
}

BossRushNode* BossRushStage::FindNode(int floor, int position) const {
  const auto* nodes = NodeSet.Find(floor);
  return nodes ? Lookup(*nodes, position) : nullptr;
}

std::string BossRushStage::PoolId() const {
  const BossRushDataProxy* run = GameMainModel::Instance().BossRushData();
  // Past the configured stages the pool sent with the map applies: with 10 stages, stage 11 uses
  // poolId_. Comparing with the count works while stage ids run from 1 without gaps.
  return run->StageNum > std::ssize(run->StageConfigDic) ? poolId_
                                                         : run->StageConfigDic.at(run->StageNum)->ConditionPoolId;
}

void BossRushStage::SetEnemy() {
  // The list is a snapshot of the map and has to be rebuilt after the map changes.
  EnemyList.clear();
  for (const auto& [floor, nodes] : NodeSet) {
    for (const auto& [position, node] : nodes) {
      if (node->NodeType == 2) AppendEnemies(EnemyList, *node);
    }
  }
}

std::vector<std::string> BossRushStage::GetNodeEnemy(int floor, int position) const {
  std::vector<std::string> ids;
  // Unlike FindNode, this needs a node to exist at the given place.
  AppendEnemies(ids, *NodeSet.at(floor).at(position));
  return ids;
}

void BossRushTeam::SetTeamData(std::string_view text) {
  *this = {};
  for (const std::string& id : SplitList(text)) {
    // Ids under four characters are taken as placeholders, and a doll without data is left out of
    // the team.
    const Doll* doll = id.size() >= 4 ? GameMainModel::Instance().DollData()->GetDollData(id) : nullptr;
    if (doll && doll->CharType == 1) addGroundChar(id);
    if (doll && doll->CharType == 2) addAirChar(id);
  }
}

void BossRushSummary::SetDataFromJson(const Json& retreatReply) {
  using enum BossRushNodeState;
  const BossRushDataProxy* run = GameMainModel::Instance().BossRushData();
  // An area must have been chosen, since AreaId is -1 before that and at() would throw.
  Activation = run->ConfigSet.ActivationScore.at(run->AreaId());
  Stagenum = run->StageNum;
  const BossRushNode* boss = run->CurrentStage ? run->CurrentStage->BossNode() : nullptr;
  // A missing map counts as a boss not yet beaten.
  const bool bossStands = !boss || boss->NodeState == NODE_NONEMOVE || boss->NodeState == NODE_BATTLE ||
                          boss->NodeState == NODE_BATTLE_LOSE;
  const bool unfinished = run->State == BossRushState::GAME_CHOOSE_BATTLE || run->State == BossRushState::GAME_LOSE;
  // The current stage counts once its boss is beaten. At stage 5 with the boss standing this is 4,
  // so an activation score of 100 gives a stage score of 400, and the rest of the total is the
  // battle score.
  realstage = bossStands || unfinished ? Stagenum - 1 : Stagenum;
  DebuffCount = 0;
  // Levels are added up, not words: two words at levels 2 and 3 count as 5.
  for (const auto& [word, level] : run->BadWordDic) DebuffCount += level;
  TotalScore = run->Score;
  BattleCount = retreatReply.Int("attackNum") + retreatReply.Int("battleNum");
  BuffCount = retreatReply.Int("itemNum");
}

int BossRushSummary::GetValue(int index) const {
  // The order of this array is the meaning of the index, so callers depend on it; an index outside
  // it gives -1.
  const std::array values{Activation, Stagenum, BattleCount, BuffCount, DebuffCount};
  return index >= 0 && index < std::ssize(values) ? values[index] : -1;
}

}  // namespace velkars
