/*
 * Keeps one tree of nodes per arms id and applies a user's saved levels to it. Loading runs in a
 * fixed order: clear, add the rows, then end, because only EndUpGradeRows fills the walk list that
 * UpdataUpGradeDic iterates. The rank index and the walk list hold bare pointers into the node
 * map, which stay valid because std::map never moves its entries.
 */
#include "model/doll/UpGradeDataProxy.h"

#include "engine/core/Log.h"
#include "model/RowReading.h"

namespace velkars {

void UpGradeDataProxy::InstUpGradeBaseDataFromJson(const Json& rows) {
  ClearUpGrades();
  ForEachRow(rows, [&](const Json& row) { AddUpGradeRow(row); });
  EndUpGradeRows();
}

// The node is keyed by "upgradeid" within its arms, so two arms may use the same id, while a
// repeat inside one arms fails the load. The rank index must take the address of the stored entry,
// as `read` is a local.
void UpGradeDataProxy::AddUpGradeRow(const Json& row) {
  UpGrade read;
  read.InstUpgrade(row);
  Tree& tree = trees_[read.ArmsId];
  const auto [entry, added] = tree.nodes.try_emplace(row.Text("upgradeid"), std::move(read));
  if (!added) Fail("repeated key \"{}\"", entry->first);
  tree.ranks[entry->second.RankLevel][entry->first] = &entry->second;
}

void UpGradeDataProxy::EndUpGradeRows() {
  for (auto& [armsid, tree] : trees_) {
    tree.walk.clear();
    for (auto& entry : tree.nodes) tree.walk.push_back(&entry);
  }
}

void UpGradeDataProxy::ResetAll() {
  for (auto& [armsid, tree] : trees_) {
    for (auto& [id, node] : tree.nodes) node.Reset();
  }
}

void UpGradeDataProxy::UpdataUpGradeDic(const std::string& armsid, int /*dollLevel*/, const NodeLevels& levels,
                                        std::vector<const UpGrade*>* listed) {
  Tree* tree = FindTree(armsid);
  if (!tree) return;
  size_t next = 0;
  for (auto* entry : tree->walk) {
    auto& [id, node] = *entry;
    // `next` carries over from one lookup to the following one, so the ids have to be asked for in
    // the walk list's order.
    if (const int* level = levels.FindFrom(id, next)) {
      // An unchanged level skips SetLv and with it the recomputing of the node's stats.
      if (*level != node.Lv) node.SetLv(*level);
      if (listed) listed->push_back(&node);
    } else {
      node.CheckUnLock(levels);
    }
  }
}

UpGradeDataProxy::Tree* UpGradeDataProxy::FindTree(const std::string& armsid) {
  const auto found = trees_.find(armsid);
  if (found != trees_.end()) return &found->second;
  Log::Error("当前单位{0}没有天赋数据", armsid);
  return nullptr;
}

UpGradeDataProxy::Nodes* UpGradeDataProxy::GetArmsUpGradeDic(const std::string& armsid) {
  Tree* tree = FindTree(armsid);
  return tree ? &tree->nodes : nullptr;
}

const UpGradeDataProxy::Ranks* UpGradeDataProxy::GetArmsUpGradeRankDic(const std::string& armsid) {
  const Tree* tree = FindTree(armsid);
  return tree ? &tree->ranks : nullptr;
}

UpGrade* UpGradeDataProxy::GetUpGrade(const std::string& armsid, const std::string& nodeId) {
  return FindNode(GetArmsUpGradeDic(armsid), armsid, nodeId);
}

// Takes a null `nodes` as "not found", so an unknown arms logs twice through GetUpGrade: once in
// FindTree and once here.
UpGrade* UpGradeDataProxy::FindNode(Nodes* nodes, const std::string& armsid, const std::string& nodeId) {
  if (nodes) {
    if (const auto found = nodes->find(nodeId); found != nodes->end()) return &found->second;
  }
  Log::Error("升级项数据有误，armsid：{0}，upid：{1}", armsid, nodeId);
  return nullptr;
}

// Searches `trees_` directly instead of through FindTree, so an unknown arms or rank counts as 0
// without an error in the log.
int UpGradeDataProxy::GetRankLevelUpgradeNumber(const std::string& armsid, int rankLevel) const {
  const auto tree = trees_.find(armsid);
  if (tree == trees_.end()) return 0;
  const auto rank = tree->second.ranks.find(rankLevel);
  return rank == tree->second.ranks.end() ? 0 : static_cast<int>(rank->second.size());
}

}  // namespace velkars
