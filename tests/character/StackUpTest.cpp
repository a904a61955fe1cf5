/*
 * Tests the step-up of a doll's command level: the rule that says whether the next step is ready,
 * the cost card, the filter logic, and the two pops for choosing and sorting dolls. The fixture
 * sets up one doll whose first step is just affordable, with the stage that gates it open. Tests
 * then take away one condition at a time, or put further dolls beside that one. The rule, the
 * cards and the pops read the same shared model, so a change there shows in the next call or
 * opening.
 */
#include "character/stackup/PopStackSelect.h"
#include "character/stackup/StackUpScene.h"
#include "engine/core/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/StackUpRule.h"
#include "model/doll/TempDollWithArms.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

// A doll at level 40 whose first step costs 4 plates and, by its last non-zero entry, 500 gold.
class StackUp : public ScreenTest {
 protected:
  // In the requirement strings a bar separates the steps: the first asks for 4 of IM1002, the
  // second for 1 of IM1003 and no gold.
  StackUp() : doll(*model.DollData()->DollDic.begin()->second), plates(*model.ItemData()->GetItem("IM1002")) {
    doll.Lv = 40;
    doll.CmdLevel = 0;
    doll.CharCmd.SetBaseDataFromJson(Json::Parse(
        R"({"charid": "X", "itemReqStr": "IM1002,4|IM1003,1", "priceReqStr": "100,0,500,0|0,0,0", "cmdValueStr": "20,40"})"));
    // One plate more than needed and exactly the gold needed, so that a small lock or a single
    // missing coin tips the result.
    plates.SetItemNum(5);
    plates.SetLockNum(0);
    model.PlayerData()->GoldCount = 500;
    gate = model.CampaignData()->GetEvent("EVE0101110");
    gate->State = 2;
    gate->GradeId = 1;
  }

  Doll& doll;
  Item& plates;
  CampaignEvent* gate = nullptr;
};

// Each condition is put back before the next is broken, so that a refusal has one cause.
TEST_F(StackUp, AStepIsReadyOnlyWithItsStageItsLevelAndWhatIsNotLockedOfItsCosts) {
  const StackUpRule::Price price = StackUpRule::NextPrice(doll);
  EXPECT_EQ(price.slot, 2);
  EXPECT_EQ(price.amount, 500);
  EXPECT_TRUE(StackUpRule::IsReady(doll));
  plates.SetLockNum(2);  // 3 of 4 spendable.
  EXPECT_FALSE(StackUpRule::IsCostMet(doll));
  plates.SetLockNum(0);
  model.PlayerData()->GoldCount = 499;
  EXPECT_FALSE(StackUpRule::IsReady(doll));
  model.PlayerData()->GoldCount = 500;
  doll.Lv = 29;
  EXPECT_FALSE(StackUpRule::IsReady(doll));
  doll.Lv = 40;
  // The choice lists by the stage's grade, the red dot by its state.
  gate->State = 1;
  EXPECT_FALSE(StackUpRule::IsReady(doll));
  EXPECT_TRUE(PopStackSelect::GetCanUp(doll));
  // The second step's price is all zeros: it checks slot 0 for nothing.
  doll.CmdLevel = 1;
  EXPECT_EQ(StackUpRule::NextPrice(doll).amount, 0);
  doll.CmdLevel = StackUpRule::kTopLevel;
  // With the stage open again, only the top level is left to refuse the step.
  gate->State = 2;
  EXPECT_FALSE(StackUpRule::IsReady(doll));
  EXPECT_FALSE(PopStackSelect::GetCanUp(doll));
}

// Of 5 plates 2 are locked, hence 3 of 4 in red. Filling the same card again with gold must
// replace the text and the verdict, and an exact match counts as enough.
TEST_F(StackUp, ACostCardCountsWhatIsNotLockedAndIsRedWhenShort) {
  auto& card = Open<StackUpCostCard>("Prefabs/StackUpScene/StackUpCostCard");
  plates.SetLockNum(2);
  card.GenerateItemBox("IM1002", 4);
  EXPECT_EQ(card.TxtCostNum->GetText(), "<color=#FF0000FF>3</color>/4");
  EXPECT_FALSE(card.IsEnough);
  card.GenerateResBox(2, 500);
  EXPECT_EQ(card.TxtCostNum->GetText(), "<color=#FFFFFFFF>500</color>/500");
  EXPECT_TRUE(card.IsEnough);
}

// A lone 0 means all values. Toggling 5 from there leaves the others, 4, 6 and 7; adding 5 again
// completes the set, which folds back into the 0. Toggling 0 itself switches between all and an
// empty list.
TEST_F(StackUp, AFilterTogglesBetweenAllItsOwnValuesAndNothing) {
  const std::vector<int> ground{4, 5, 6, 7};
  const std::vector<int> fromAll = ToggleFilterValue({0}, 5, 4, ground);
  EXPECT_EQ(fromAll, (std::vector<int>{4, 6, 7}));
  EXPECT_EQ(ToggleFilterValue(fromAll, 5, 4, ground), (std::vector<int>{0}));
  EXPECT_EQ(ToggleFilterValue({4, 6}, 6, 4, ground), (std::vector<int>{4}));
  EXPECT_EQ(ToggleFilterValue({0}, 0, 4, ground), (std::vector<int>{}));
  EXPECT_EQ(ToggleFilterValue({}, 0, 4, ground), (std::vector<int>{0}));
}

TEST_F(StackUp, TheChoiceListsReadyDollsFirstAndThoseAwayOnTheExpeditionMapLastInRowsOfSix) {
  std::vector<Doll*> owned;
  for (const auto& [id, each] : model.DollData()->DollDic) {
    if (owned.size() == 8) break;
    each->State = 1;
    each->Lv = 1;  // Below every step's level.
    each->NowArmsID = each->BaseArmsID;
    owned.push_back(each.get());
  }
  ASSERT_EQ(owned.size(), 8u);
  // The doll away is the first collected and the ready one the last, so only sorting can bring
  // them to the opposite ends.
  Doll& away = *owned[0];
  away.AllState[2] = 2;
  Doll& ready = *owned[7];
  ready.Lv = 40;
  ready.CmdLevel = 0;
  // Sharing the fixture's costs makes this doll affordable with the plates and gold already set.
  ready.CharCmd = doll.CharCmd;
  auto& pop = Open<PopStackSelect>("Prefabs/StackUpScene/PopStackSelect");
  pop.Init();
  pop.OpenView(0);
  const auto& shown = pop.Shown();
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_EQ(shown.front()->Doll, &ready);
  EXPECT_EQ(shown.back()->Doll, &away);
  EXPECT_EQ(pop.mLoopListView->Count(), 2);
  Step();
  // Eight dolls fill one row of six and two places of the next, so the last doll is at row 1,
  // place 1, and the place after it must stay hidden.
  auto* awayCard = pop.mLoopListView->ShownItem(1)->Require<StackDollCardGroup>()->mItemList[1].Get();
  EXPECT_TRUE(awayCard->isUsed);
  EXPECT_EQ(awayCard->strDec, "ユニットが遠征マップに居るため、しばらく使用できません");
  EXPECT_FALSE(pop.mLoopListView->ShownItem(1)->Require<StackDollCardGroup>()->mItemList[2]->IsVisible());
  EXPECT_TRUE(pop.mLoopListView->ShownItem(0)->Require<StackDollCardGroup>()->mItemList[0]->TrfRedIcon->IsActive());
}

TEST_F(StackUp, TheSortPopLightsTheChosenValuesAndItsResetEmptiesTheFilters) {
  auto& pop = Open<PopStackSort>("Prefabs/StackUpScene/PopStackSort");
  pop.Init();
  // Writes one digit for each image, 1 where it has the lit sprite, so that a whole row compares
  // as a string.
  const auto lit = [&](const std::vector<Ref<Image>>& images) {
    std::string shown;
    for (const auto& image : images) shown += image->GetSprite() == pop.SpriteArray[1] ? '1' : '0';
    return shown;
  };
  pop.OnBtnGroundTypeClick(0);
  EXPECT_EQ(lit(pop.ImageGroundType), "11111");
  pop.OnBtnGroundTypeClick(5);
  // The images stand for 4, 5, 6, 7 and then all: dropping 5 darkens its own image and the last
  // one.
  EXPECT_EQ(lit(pop.ImageGroundType), "10110");
  pop.OnBtnSort1Click(2);
  EXPECT_EQ(lit(pop.ImageSortType1), "010");
  pop.OnBtnResetClick();  // Its template resets the filters.
  // An empty list differs from the lone 0: it lights nothing, where 0 lights the whole row.
  EXPECT_TRUE(pop.SortGorundTypeList.empty());
  EXPECT_EQ(lit(pop.ImageGroundType), "00000");
  EXPECT_EQ(lit(pop.ImageGroundJob).back(), '0');
}

}  // namespace
}  // namespace velkars
