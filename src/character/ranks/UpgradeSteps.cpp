/*
 * Applies upgrades to the local model: node levels, skill levels, and the record of an arms that a
 * reply unlocks. BatchNodes only picks nodes and changes none, while RaiseNodeToTop repeats
 * RaiseNodeOnce. Both a raised node and an unlocked arms go through ApplyNodeLevels before
 * UpDateArmsData, so the arms' values are worked out last.
 */
#include "character/ranks/UpgradeSteps.h"

#include <algorithm>

#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/RowFormats.h"
#include "model/doll/Arms.h"
#include "model/doll/CharSystemLogic.h"
#include "model/doll/DollSimpleData.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/RankTree.h"
#include "model/doll/UpGrade.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/skill/Skill.h"

namespace velkars {

std::vector<const UpGrade*> BatchNodes(const std::vector<RankTree>& ranks, const std::string& nodeId) {
  std::vector<const UpGrade*> taken;
  for (const RankTree& rank : ranks) {
    for (const RankTree::PlacedNode& placed : rank.ListShowedUpdata) {
      const UpGrade& node = *placed.Node.UpData;
      if (placed.Node.State != UpgradeState::Complete) taken.push_back(&node);
      if (node.ID == nodeId) return taken;
    }
  }
  return taken;
}

void RaiseNodeOnce(Arms& arms, UpGrade& node) {
  // The cost belongs to the level being left, so it is read and copied before LvUp() moves the
  // node. A level below 0 reads the row of level 0, and a missing row costs nothing.
  const UpgradeLvUpReq* found = node.GetLvUpReq(std::max(node.Lv, 0));
  const UpgradeLvUpReq need = found ? *found : UpgradeLvUpReq{};
  if (!node.LvUp()) return;
  GameMainModel& model = GameMainModel::Instance();
  model.PlayerData()->AddDiamond(-need.GoldCost);
  for (size_t i = 0; i < need.ReqItemID.size() && i < need.ReqItemNum.size(); ++i) {
    model.ItemData()->UseItem(need.ReqItemID[i], need.ReqItemNum[i]);
  }
  arms.LvUpGrade(node.ID);
  arms.ApplyNodeLevels();
  // Tested on the level that the node now holds, so that a locked node raised at once to its top also gives its part.
  const std::string part = node.GetImproveUnLock();
  if (!part.empty() && part != kNoId && std::ranges::find(arms.UnlockImproveIds, part) == arms.UnlockImproveIds.end()) {
    arms.UnlockImproveIds.push_back(part);
    if (const Improvement* record = BaseDataLibrary::Instance().GetImpData(part)) arms.UnlockImproves.push_back(record);
  }
  CharSystemLogic::UpDateArmsData(arms);
}

void RaiseNodeToTop(Arms& arms, UpGrade& node) {
  // The number of raises is fixed by the level at the start: from 2 with a top of 5, steps 2, 3
  // and 4 make three raises, each paid on its own.
  for (int step = std::max(node.Lv, 0); step < node.MaxLv; ++step) RaiseNodeOnce(arms, node);
}

void RaiseSkill(Arms& arms, const SkillUpgrade& row) {
  // A row for a slot the arms lacks changes nothing, as the server refuses it.
  if (row.SkillType < 1 || row.SkillType > static_cast<int>(arms.SkillLevel.size())) return;
  // SkillType counts from 1, so type 1 writes SkillLevel[0].
  arms.SkillLevel[row.SkillType - 1] = row.SkillLevel;
  GameMainModel& model = GameMainModel::Instance();
  model.PlayerData()->UseRes(row.PriceReq);
  for (const auto& [itemId, count] : row.ItemCost) model.ItemData()->UseItem(itemId, count);
}

void TakeUnlockedArms(const Json& row) {
  ArmsSimpleData data;
  data.SetData(row);
  Arms& arms = GameMainModel::Instance().DollData()->RequireArms(data.ArmsId);
  arms.SetArmsData(data);
  arms.ApplyNodeLevels();
  CharSystemLogic::UpDateArmsData(arms);
}

}  // namespace velkars
