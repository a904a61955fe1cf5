/*
 * Checks what the upgrade steps charge and change in the model: rank nodes, breakthroughs and
 * skill levels. The fixture puts one doll and her base arms into a known state, and SetLevels
 * rebuilds the node tree from a short list of levels. A test then reads the price, runs a step and
 * compares gold, items and levels. Prices belong to the level being left, so they are read before
 * the step runs.
 */
#include <gtest/gtest.h>

#include "character/breakthrough/BreakSteps.h"
#include "character/ranks/UpgradeSteps.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/RankTree.h"
#include "model/doll/UpGrade.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/skill/Skill.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

// セレン's base arms, owned, with a fresh tree: two ranks of three nodes, each needing the one before it.
class UpgradeRequests : public ScreenTest {
 protected:
  UpgradeRequests() {
    doll = model.DollData()->GetDollData("DOL1001");
    doll->State = 1;
    doll->Lv = 60;
    doll->NowArmsID = doll->BaseArmsID;
    arms = &model.DollData()->RequireArms(doll->BaseArmsID);
    arms->IsUnlock = true;
    // The tests compare the unlocked parts with exact lists and counts, so anything the sample
    // model holds has to go first.
    arms->ValuedUpGrades.clear();
    arms->UnlockImproveIds.clear();
    arms->UnlockImproves.clear();
    // Comes after arms is set, because the tree is found by the arms' id.
    SetLevels({});
    model.PlayerData()->GoldCount = 1'000'000;
  }

  // Drops the three letters in front of the arms' id and adds the number in two digits: node 4 of
  // ARM200302 would be U20030204.
  std::string Id(int number) const { return fmt::format("U{}{:02}", arms->ArmsID.substr(3), number); }
  UpGrade& Node(int number) { return *model.UpgradeData()->GetUpGrade(arms->ArmsID, Id(number)); }

  // Puts the tree into the state given as pairs of node number and level; nodes left out have no
  // stored level. It can be called again within a test, as the walk cases do.
  void SetLevels(std::initializer_list<std::pair<int, int>> levels) {
    arms->ValuedUpGrades.clear();
    for (const auto& [number, level] : levels) arms->ValuedUpGrades.Add(Id(number), level);
    // Wipes the levels of an earlier call. It has to run before ApplyNodeLevels, or it would undo
    // what that sets. A node that still waits for another stays at -1, while an open one that has
    // not been raised is at 0.
    for (UpgradeDataEx& node : GetArmsUpgradeData(arms->ArmsID)) node.UpData->SetLv(-1);
    arms->UpdateNowRankLevel();
    arms->ApplyNodeLevels();
  }

  // The ids the batch would raise, in the order it would raise them.
  std::vector<std::string> Walk(const std::string& aimed) {
    std::vector<std::string> ids;
    for (const UpGrade* node : BatchNodes(GetArmsRankTreeData(arms->ArmsID), aimed)) ids.push_back(node->ID);
    return ids;
  }

  Item& Held(const std::string& id, int count) {
    Item& item = *model.ItemData()->GetItem(id);
    item.SetItemNum(count);
    // Nothing is locked, so the whole count is free to be spent.
    item.SetLockNum(0);
    return item;
  }

  Doll* doll = nullptr;
  Arms* arms = nullptr;
};

TEST_F(UpgradeRequests, TheBatchWalkEndsAtTheAimedNodeWhateverItsState) {
  struct Case {
    const char* name;
    std::initializer_list<std::pair<int, int>> levels;
    int aimed;  // 0: an id that the tree lacks.
    std::vector<int> want;
  };
  // Nodes 1 and 2 top out at level 3 and node 3 at level 1. In the second case only node 1 is
  // done, so aiming at node 5 takes 2 and 3 to finish the first rank, then 4 and 5.
  const Case cases[] = {
      {"a fresh tree up to its second node", {}, 2, {1, 2}},
      {"a node of the second rank takes the first rank's unfinished nodes first", {{1, 3}}, 5, {2, 3, 4, 5}},
      // Once a reply has topped the aimed node, nothing after it may be taken.
      {"an aimed node already at its top", {{1, 3}, {2, 3}}, 2, {}},
      {"an aimed node at its top after unfinished ones", {{1, 1}, {2, 3}}, 2, {1}},
      {"an unknown id takes every unfinished node", {{1, 3}, {2, 3}, {3, 1}}, 0, {4, 5, 6}},
  };
  for (const Case& test : cases) {
    SetLevels(test.levels);
    std::vector<std::string> want;
    for (const int number : test.want) want.push_back(Id(number));
    // Ids made by Id end in two digits, so "U0" matches no node and the walk runs to the end of
    // the tree.
    EXPECT_EQ(Walk(test.aimed ? Id(test.aimed) : "U0"), want) << test.name;
  }
}

TEST_F(UpgradeRequests, ALevelIsPaidAtTheLevelItLeavesAndAPartIsUnlockedOnce) {
  // The first rank done: the second rank's first node, which gives a part at its one level, is open at level 0.
  SetLevels({{1, 3}, {2, 3}, {3, 1}});
  UpGrade& node = Node(4);
  ASSERT_EQ(node.Lv, 0);
  // A copy of the price at level 0, kept because the raise moves the node on to level 1.
  const UpgradeLvUpReq need = *node.GetLvUpReq(0);
  ASSERT_FALSE(need.ReqItemID.empty());
  Item& item = Held(need.ReqItemID[0], 10);
  RaiseNodeOnce(*arms, node);
  EXPECT_EQ(node.Lv, 1);
  // The level is held twice, on the node and in the arms' own list, and both must move together.
  EXPECT_EQ(arms->ValuedUpGrades.ValueOr(Id(4)), 1);
  EXPECT_EQ(model.PlayerData()->GoldCount, 1'000'000 - need.GoldCost);
  EXPECT_EQ(item.NowNum, 10 - need.ReqItemNum[0]);
  ASSERT_EQ(arms->UnlockImproveIds.size(), 1u);
  EXPECT_EQ(arms->UnlockImproveIds[0], node.ImproveID);
  EXPECT_EQ(arms->UnlockImproves.size(), 1u);
  // At its top the node costs nothing and gives nothing again.
  RaiseNodeOnce(*arms, node);
  EXPECT_EQ(model.PlayerData()->GoldCount, 1'000'000 - need.GoldCost);
  EXPECT_EQ(arms->UnlockImproveIds.size(), 1u);
}

TEST_F(UpgradeRequests, ALockedNodeRaisedToItsTopPaysEveryLevelAndGivesItsPart) {
  SetLevels({{1, 3}, {2, 3}});
  // Node 4 waits for node 3; the batch raises both in order.
  ASSERT_EQ(Node(4).Lv, -1);
  int gold = 0;
  for (const int number : {3, 4}) {
    // Adds the prices of levels 0 up to MaxLv - 1, since a level is paid for when it is left; the
    // top level has no price to add.
    for (int level = 0; level < Node(number).MaxLv; ++level) gold += Node(number).GetLvUpReq(level)->GoldCost;
  }
  // Node 3 goes first, as node 4 is opened by it.
  for (const int number : {3, 4}) RaiseNodeToTop(*arms, Node(number));
  EXPECT_EQ(Node(3).Lv, Node(3).MaxLv);
  EXPECT_EQ(Node(4).Lv, Node(4).MaxLv);
  EXPECT_EQ(model.PlayerData()->GoldCount, 1'000'000 - gold);
  // A list of exactly one id also shows that node 3 gives no part.
  EXPECT_EQ(arms->UnlockImproveIds, std::vector<std::string>{Node(4).ImproveID});
}

TEST_F(UpgradeRequests, ABreakthroughPaysWhatTheItemLacksWithItsSubstitute) {
  // The doll and her upgrade record each keep the level, so both start from 0.
  doll->UpgradeLevel = 0;
  doll->CharUpGrade.SetLv(0);
  const CharUpgradeLvUpReq need = doll->CharUpGrade.GetLvUpReqOnNowLv();
  // Two short of the need. The substitute fills the gap one for one, so 10 of it become 8 and the
  // item itself falls to 0.
  Item& item = Held(need.ReqItemID, need.ReqItemNum - 2);
  Item& substitute = Held(need.ItemSubID, 10);
  BreakThroughOnce(*doll);
  EXPECT_EQ(doll->UpgradeLevel, 1);
  EXPECT_EQ(doll->CharUpGrade.Lv, 1);
  EXPECT_EQ(model.PlayerData()->GoldCount, 1'000'000 - need.GoldCost);
  EXPECT_EQ(item.NowNum, 0);
  EXPECT_EQ(substitute.NowNum, 8);

  // With enough of the item, the substitute is left alone.
  const CharUpgradeLvUpReq next = doll->CharUpGrade.GetLvUpReqOnNowLv();
  // One more than the need, so a single piece is left over.
  Held(next.ReqItemID, next.ReqItemNum + 1);
  BreakThroughOnce(*doll);
  EXPECT_EQ(model.ItemData()->GetItem(next.ReqItemID)->NowNum, 1);
  EXPECT_EQ(substitute.NowNum, 8);
}

TEST_F(UpgradeRequests, ASkillRowSetsItsOwnSlotAndIsPaidOnce) {
  arms->SkillLevel = {1, 1, 1};
  model.PlayerData()->OilCount = 500;
  Item& item = Held("IM1001", 10);
  SkillUpgrade row;
  // Slots count from one here, so type 2 is the middle entry of SkillLevel. The row's level is set
  // as it stands: 1 becomes 4 in one step.
  row.SkillType = 2;
  row.SkillLevel = 4;
  // The first entry is taken from the oil, 500 - 120 = 380, and the third from the gold.
  row.PriceReq = {120, 0, 3000, 0, 0, 0};
  row.ItemCost.Add("IM1001", 3);
  RaiseSkill(*arms, row);
  EXPECT_EQ(arms->SkillLevel, (std::array<int, 3>{1, 4, 1}));
  EXPECT_EQ(model.PlayerData()->OilCount, 380);
  EXPECT_EQ(model.PlayerData()->GoldCount, 1'000'000 - 3000);
  EXPECT_EQ(item.NowNum, 7);

  // A slot that the arms lacks is neither set nor paid.
  row.SkillType = 4;
  // With three slots, type 4 falls outside the array, and the row must be turned down before any
  // of its price is taken.
  RaiseSkill(*arms, row);
  EXPECT_EQ(arms->SkillLevel, (std::array<int, 3>{1, 4, 1}));
  EXPECT_EQ(item.NowNum, 7);
}

}  // namespace
}  // namespace velkars
