#pragma once

#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/mvc/Facade.h"
#include "model/doll/UpGrade.h"

namespace velkars {

// Owns the rank-tree nodes of every arms, with the user's level of each.
class UpGradeDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "UpGradeDataProxy";
  using Nodes = std::map<std::string, UpGrade>;
  using Ranks = std::map<int, std::map<std::string, UpGrade*>>;

  UpGradeDataProxy() : Proxy(NAME) {}

  void InstUpGradeBaseDataFromJson(const Json& rows);
  // The same a row at a time, for a table read as it is inflated.
  void ClearUpGrades() { trees_.clear(); }
  void AddUpGradeRow(const Json& row);
  void EndUpGradeRows();
  void ResetAll();
  void ResetUserState() { ResetAll(); }
  // Sets the listed nodes' levels and unlocks the others where it can. The doll's level plays no part in that.
  void UpdataUpGradeDic(const std::string& armsid, int dollLevel, const NodeLevels& levels) {
    UpdataUpGradeDic(armsid, dollLevel, levels, nullptr);
  }
  // The same, appending the listed nodes to `listed` in the tree's order, as `ForEachListedNode` visits them.
  void UpdataUpGradeDic(const std::string& armsid, int dollLevel, const NodeLevels& levels,
                        std::vector<const UpGrade*>* listed);

  // These three log an error when they answer none.
  Nodes* GetArmsUpGradeDic(const std::string& armsid);
  const Ranks* GetArmsUpGradeRankDic(const std::string& armsid);
  UpGrade* GetUpGrade(const std::string& armsid, const std::string& nodeId);
  int GetRankLevelUpgradeNumber(const std::string& armsid, int rankLevel) const;
  // Visits the arms' node of each listed id, in the tree's order; logs the ids it lacks.
  template <class Visit>
  void ForEachListedNode(const std::string& armsid, const NodeLevels& levels, Visit visit) {
    if (levels.empty()) return;
    Tree* tree = FindTree(armsid);
    size_t visited = 0, next = 0;
    for (auto* entry : tree ? std::span(tree->walk) : std::span<Nodes::value_type*>()) {
      if (levels.FindFrom(entry->first, next)) visit(entry->second), ++visited;
    }
    if (visited == levels.size()) return;
    for (const auto& [id, level] : levels) {
      if (!tree || !tree->nodes.contains(id)) FindNode(nullptr, armsid, id);
    }
  }

 private:
  struct Tree {
    Nodes nodes;
    Ranks ranks;
    // The nodes in the map's order: walking a list of them is much cheaper than walking the map, for every doll.
    std::vector<Nodes::value_type*> walk;
  };

  Tree* FindTree(const std::string& armsid);
  UpGrade* FindNode(Nodes* nodes, const std::string& armsid, const std::string& nodeId);

  std::unordered_map<std::string, Tree> trees_;
};

}  // namespace velkars
