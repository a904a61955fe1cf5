/*
 * Applies a reply that raises a doll's levels and, depending on the kind, completes the rank trees
 * of her arms. The base arms are completed first, then the arms named in the reply are taken over,
 * and for kind 2 her unlocked arms follow. A tree is completed by raising its shown nodes until
 * they refuse, after which the arms' values are recomputed. Arms and nodes are shared objects, so
 * the changes are visible wherever they are read.
 */
#include "model/doll/Doll.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/RowFormats.h"
#include "model/doll/CharSystemLogic.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/RankTree.h"
#include "model/doll/UpGradeDataProxy.h"

namespace velkars {

namespace {

constexpr int kCompleteBaseArms = 1;
constexpr int kCompleteAllArms = 2;

// Puts the recorded levels onto the nodes before the arms' values are computed from them.
void Recompute(Arms& arms) {
  arms.ApplyNodeLevels();
  CharSystemLogic::UpDateArmsData(arms);
}

// Answers whether the node could rise. A locked node is unlocked on the way.
bool RaiseNode(Arms& arms, UpGrade& node) {
  // A negative level marks a locked node, which has to be unlocked before LvUp tries to raise it.
  if (node.Lv < 0) node.UnLockUpGrade();
  if (!node.LvUp()) return false;
  const std::string part = node.GetImproveUnLock();
  // A node can be raised several times, so the count keeps its improvement from being listed
  // twice.
  if (!part.empty() && part != kNoId && std::ranges::count(arms.UnlockImproveIds, part) == 0) {
    arms.UnlockImproveIds.push_back(part);
  }
  // The arms keep their own record of node levels by id, so the rise has to be entered there as
  // well as on the node.
  arms.LvUpGrade(node.ID);
  return true;
}

void CompleteRankTree(Arms& arms) {
  // A reply may have changed the arms' levels since its nodes last saw them.
  arms.ApplyNodeLevels();
  for (const RankTree& page : GetArmsRankTreeData(arms.ArmsID)) {
    for (const RankTree::PlacedNode& shown : page.ListShowedUpdata) {
      // The condition does the work, and the loop ends at the node's first refusal.
      while (RaiseNode(arms, *shown.Node.UpData)) {
      }
    }
  }
  Recompute(arms);
}

void TakeRemodel(Arms& base, const ArmsSimpleData& data) {
  const GameMainModel& model = GameMainModel::Instance();
  Arms& remodel = model.DollData()->RequireArms(data.ArmsId);
  remodel.SetArmsData(data);
  Recompute(remodel);
  auto* nodes = model.UpgradeData()->GetArmsUpGradeDic(base.ArmsID);
  if (!nodes) return;
  const auto unlocking =
      std::ranges::find(*nodes, data.ArmsId, [](const auto& entry) { return entry.second.UnLockArmsID; });
  // A single rise is tried. If CompleteRankTree has already taken the node to its limit, it
  // refuses and nothing is recomputed.
  if (unlocking != nodes->end() && RaiseNode(base, unlocking->second)) Recompute(base);
}

}  // namespace

void Doll::SetQuickItemDollData(const Json& reply, int kind) {
  if (!reply.at("level").IsBlank()) {
    const int level = reply.Int("level");
    // The reply names only the level: one reached by the box starts it with its bar empty.
    if (level > Lv) {
      // Indexed by the level reached; a level outside the table gives 0. With 100 entries, level
      // 99 reads the last one and level 100 gets 0.
      const auto& needs = BaseDataLibrary::Instance().CharLevelExp[0];
      Exp = 0;
      UpExp = level >= 0 && level < std::ssize(needs) ? needs[level] : 0;
    }
    Lv = level;
  }
  if (!reply.at("cmdLevel").IsBlank()) CmdLevel = reply.Int("cmdLevel");
  // Any other kind changes the doll's levels and leaves her arms alone.
  if (kind != kCompleteBaseArms && kind != kCompleteAllArms) return;

  const DollsDataProxy& dolls = *GameMainModel::Instance().DollData();
  Arms& base = dolls.RequireArms(BaseArmsID);
  CompleteRankTree(base);
  for (const ArmsSimpleData& data : ArmsSimpleData::NewDataArrayFromJson(reply.at("userArmsList")))
    TakeRemodel(base, data);
  if (kind != kCompleteAllArms) return;
  for (const std::string& armsid : ArmsIdList) {
    if (Arms& arms = dolls.RequireArms(armsid); arms.IsUnlock) CompleteRankTree(arms);
  }
}

}  // namespace velkars
