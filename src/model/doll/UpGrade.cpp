/*
 * Reads an upgrade node from its table row, with one cost entry per level, and unlocks it once its
 * rank and prerequisites are met.
 */
#include "model/doll/UpGrade.h"

#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/RowLists.h"
#include "model/RowReading.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

namespace {

void ParseItemCost(std::string_view text, UpgradeLvUpReq& cost) {
  const std::vector<std::string> pieces = SplitList(text);
  // Ids and counts alternate: 11, 2, 12, 5 means two of item 11 and five of item 12. An odd number
  // of pieces would leave an id without its count.
  if (pieces.size() % 2 != 0) Fail("\"{}\" is no list of pairs", text);
  for (size_t i = 0; i < pieces.size(); i += 2) {
    cost.ReqItemID.push_back(row::IdOrNone(pieces[i]));
    cost.ReqItemNum.push_back(pieces[i + 1].empty() ? 0 : ParseInt(pieces[i + 1]));
  }
}

}  // namespace

void UpGrade::SetBaseDataFromJson(const Json& row) {
  ID = row.Text("upgradeid");
  ArmsId = row.Text("armsid");
  ReadTable(row);
  RankLevel = row.Int("rankLevel");
  Point = row.Text("upgradePoint");
  SkillId = row.Text("skillid");
  SkillLevel = row.Int("skillLevel");
  CounterEnvironment = row.Text("counterEnvironment");
  CounterEnvironmentName = row.Text("counterEnvironmentName");
  UnLockArmsID = row::IdOrNone(row.Text("unlockArmsid"));
  UpgradeFrontReq = ParseKey(row, "upgradeReqs", [](std::string_view text) { return row::Pairs(text); });
  ImproveID = row::IdOrNone(row.Text("improvementid"));
  ImproveLvReq = row.Int("unlockLevel");

  // MaxLv must be set by now, as it sizes the list. Assigning also drops the costs of an earlier
  // row, to which the item lists would otherwise be appended.
  LvUpReq.assign(MaxLv, {});
  const std::vector<int> gold = row::SparseIntList(row, "goldCosts");
  // With a MaxLv of 3 and two gold costs, the third level keeps its default; surplus costs are
  // ignored.
  for (size_t i = 0; i < LvUpReq.size() && i < gold.size(); ++i) LvUpReq[i].GoldCost = gold[i];
  ParseKey(row, "itemCosts", [&](std::string_view text) {
    const std::vector<std::string> levels = Split(text, '|');
    for (size_t i = 0; i < LvUpReq.size() && i < levels.size(); ++i) ParseItemCost(levels[i], LvUpReq[i]);
  });
}

void UpGrade::InstUpgrade(const Json& row) {
  SetBaseDataFromJson(row);
  Reset();
}

void UpGrade::CheckUnLock(const NodeLevels& levels) {
  // An unlocked node is never locked again here, whatever the levels say.
  if (Lv >= 0) return;
  // Ranks below 2 skip the arms lookup, which throws for an unknown id. A rank 3 node waits while
  // its arms is at rank 2.
  if (RankLevel >= 2 && RankLevel > GameMainModel::Instance().DollData()->RequireArms(ArmsId).NowRankLevel) return;
  for (const auto& [id, required] : UpgradeFrontReq) {
    const int* level = levels.Find(id);
    // A prerequisite absent from the levels counts as unmet, even if the required level is 0.
    if (!level || *level < required) return;
  }
  UnLockUpGrade();
}

const UpgradeLvUpReq* UpGrade::GetLvUpReq(int level) const {
  // Levels count from 0, so a MaxLv of 3 has entries 0 to 2; a locked node's negative level gives
  // null.
  return level >= 0 && level < std::ssize(LvUpReq) ? &LvUpReq[level] : nullptr;
}

}  // namespace velkars
