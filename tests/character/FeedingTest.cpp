/*
 * Tests what feeding experience items to a doll does, from the bare level arithmetic up to the
 * panel that uses it. LevelForecast is driven alone with a small made-up table; the Feeding
 * fixture then puts one doll, a stock of items and some gold into the shared model and opens
 * DogFoodView on them. Card counts move the view's forecast `pre`, which in turn decides which
 * cards and buttons still respond. The model must be filled before the panel opens, and a later
 * change to it calls for UpdatePanel or a new opening.
 */
#include <gtest/gtest.h>

#include <climits>

#include "character/CharacterSceneController.h"
#include "character/feeding/DogFoodView.h"
#include "character/feeding/LevelForecast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "tests/character/CharacterSceneTest.h"

namespace velkars {
namespace {

// Levels 1 to 4 need 100, 200, 300 and 400; level 5 is the cap.
LevelForecast Forecast(int lv, int exp) {
  LevelForecast forecast;
  forecast.maxLv = 5;
  // The cap and anything outside the table need 0, which is why the cases ending on level 5 expect
  // an upExp of 0.
  forecast.need = [](int level) { return level >= 1 && level < 5 ? level * 100 : 0; };
  forecast.Reset(lv, exp, forecast.need(lv));
  return forecast;
}

// Each case applies its moves in order to one forecast, so a later move starts from whatever the
// earlier one left, overflow included.
TEST(LevelForecast, AddsAcrossLevelsCapsAndWalksBackDown) {
  struct Case {
    const char* name;
    int lv, exp;
    std::vector<int> moves;
    int wantLv, wantExp, wantUpExp;
    bool wantCapped;
    int wantOverflow;
  };
  // Going up, 770 from level 3 pays 300 and 400, reaches level 5 and leaves 70 as overflow; taking
  // 30 back leaves 40 as plain exp, no longer capped. Going down, 460 from level 4 with 10 uses up
  // the 10, then level 3's 300, and the last 150 leaves 50 of level 2's 200.
  for (const Case& test : {
           Case{"inside the level", 1, 10, {50}, 1, 60, 100, false, 0},
           Case{"one level up", 1, 90, {50}, 2, 40, 200, false, 0},
           Case{"several levels up", 1, 0, {100 + 200 + 50}, 3, 50, 300, false, 0},
           Case{"to the cap with overflow", 3, 0, {300 + 400 + 70}, 5, 0, 0, true, 70},
           Case{"the last level's full need caps", 4, 0, {400}, 5, 0, 0, true, 0},
           Case{"less than the overflow back", 3, 0, {770, -30}, 5, 40, 0, false, 0},
           Case{"inside the level back", 2, 150, {-100}, 2, 50, 200, false, 0},
           Case{"one level down", 2, 20, {-50}, 1, 70, 100, false, 0},
           Case{"several levels down", 4, 10, {-(10 + 300 + 150)}, 2, 50, 200, false, 0},
           Case{"there and back again", 1, 30, {620, -620}, 1, 30, 100, false, 0},
       }) {
    LevelForecast forecast = Forecast(test.lv, test.exp);
    for (int move : test.moves) forecast.Move(move);
    EXPECT_EQ(forecast.lv, test.wantLv) << test.name;
    EXPECT_EQ(forecast.exp, test.wantExp) << test.name;
    EXPECT_EQ(forecast.upExp, test.wantUpExp) << test.name;
    EXPECT_EQ(forecast.isLvMax, test.wantCapped) << test.name;
    // The overflow is compared only at the cap; the other cases carry a 0 that is not checked.
    if (test.wantCapped) EXPECT_EQ(forecast.offsetLvMaxExp, test.wantOverflow) << test.name;
  }
}

// Starts each test from an owned doll at level 1 without experience, no items in stock and ample
// gold, so that a test states only what differs.
class Feeding : public CharacterSceneTest {
 protected:
  Feeding() {
    doll = model.DollData()->DollDic.begin()->second.get();
    doll->State = 1;
    doll->NowArmsID = doll->BaseArmsID;
    doll->Lv = 1;
    doll->Exp = 0;
    doll->UpExp = BaseDataLibrary::Instance().CharLevelExp[0][1];
    // Emptying the whole stock first means that the cards shown are exactly those for items a test
    // hands out.
    for (const auto& [id, item] : model.ItemData()->UserIntensive) {
      item->SetItemNum(0);
      item->SetLockNum(0);
    }
    model.PlayerData()->GoldCount = 1'000'000;
  }

  // Stocks an item and returns it for further changes. The default type 0 serves dolls of every
  // type tried here; a lock count is left as it was.
  ItemIntensive& Item(const std::string& id, int held, int charType = 0) {
    ItemIntensive& item = *model.ItemData()->GetIntensive(id);
    item.SetItemNum(held);
    item.CharType = charType;
    return item;
  }

  DogFoodView& OpenPanel() {
    DogFoodView& view = *scene->PanelAt<DogFoodView>(DogFoodView::kName, "CharacterEatFoodPanel/CharacterEatFoodView");
    view.OpenView(doll->CharID);
    Step();
    return view;
  }

  // Experience from the doll's level to the cap.
  int ToCap() const {
    // Experience already gained is taken off first. The sum stops before the cap's own entry,
    // since nothing is needed beyond it.
    int sum = -doll->Exp;
    const auto& table = BaseDataLibrary::Instance().CharLevelExp[0];
    for (int level = doll->Lv; level < BaseDataLibrary::Instance().maxCharLevel; ++level) sum += table[level];
    return sum;
  }

  Doll* doll = nullptr;
};

TEST_F(Feeding, TheAutomaticChoiceTakesTheLowItemsFirstAndStopsWhereTheCapIsReached) {
  const int cap = ToCap();
  Item("IT0001", 5);
  Item("IT0002", 3);
  // The best items would overshoot; the choice must stop on them with just enough.
  const int needed = (cap - 5 * 100 - 3 * 500 + 9'999) / 10'000;
  // Adding 9,999 before dividing by 10,000 rounds up: 20,000 missing gives 2 items, 20,001 gives
  // 3. Four spare items make sure that the cap ends the choice and not an empty stock.
  Item("IT0004", needed + 4);
  DogFoodView& view = OpenPanel();
  ASSERT_EQ(view.scpCardList.size(), 3u);
  view.OnBtnAutoSelect_GeneralClick();
  EXPECT_EQ(view.scpCardList[0]->NowNum, 5);
  EXPECT_EQ(view.scpCardList[1]->NowNum, 3);
  EXPECT_EQ(view.scpCardList[2]->NowNum, needed);
  EXPECT_TRUE(view.pre.isLvMax);
  EXPECT_EQ(view.pre.lv, view.maxLv);
  // The capped card may only go down, the others are locked.
  EXPECT_EQ(view.scpCardList[2]->ScpSlider->maxValue, static_cast<float>(needed));
  EXPECT_FALSE(view.scpCardList[0]->CvgRoot->interactable);
  EXPECT_TRUE(view.BtnEmphasis->IsInteractable());

  // The choice travels as two parallel lists, an id and its count at the same position, so the
  // request below must keep both in card order.
  const DogFoodView::Choice choice = view.ChosenItems();
  PopDogFood& pop = *view.Pop();
  pop.itemIds = choice.ids;
  pop.Nums = choice.nums;
  pop.charId = view.charid;
  pop.OnBtnConfirmClick();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "UseIntenItem");
  EXPECT_EQ(sent[0].Get<std::vector<std::string>>(0), (std::vector<std::string>{"IT0001", "IT0002", "IT0004"}));
  EXPECT_EQ(sent[0].Get<std::vector<int>>(1), (std::vector<int>{5, 3, needed}));
  EXPECT_EQ(sent[0].Text(2), doll->CharID);
}

// Reaching the cap is no condition for feeding, but paying is: the button works with the exact
// cost in reach and goes dead one coin below it.
TEST_F(Feeding, TooFewItemsAreAllTakenAndAShortPurseStopsTheFeed) {
  Item("IT0001", 4);
  Item("IT0002", 2);
  DogFoodView& view = OpenPanel();
  view.OnBtnAutoSelect_GeneralClick();
  EXPECT_EQ(view.scpCardList[0]->NowNum, 4);
  EXPECT_EQ(view.scpCardList[1]->NowNum, 2);
  EXPECT_FALSE(view.pre.isLvMax);
  const int cost = 4 * view.scpCardList[0]->intenData->PriceReq[2] + 2 * view.scpCardList[1]->intenData->PriceReq[2];
  EXPECT_EQ(view.costNum, cost);
  EXPECT_TRUE(view.BtnEmphasis->IsInteractable());

  // The gold is changed behind the view's back, so UpdatePanel has to run before the button and
  // the cost colour can follow.
  model.PlayerData()->GoldCount = cost - 1;
  view.UpdatePanel();
  EXPECT_FALSE(view.BtnEmphasis->IsInteractable());
  EXPECT_NE(view.TxtCostNum->GetText().find("<color=#FF0F00FF>"), std::string::npos);

  // A minus ends the automatic choice; clearing leaves nothing to feed.
  view.scpCardList[1]->OnBtnMinusClick();
  EXPECT_FALSE(view.IsSelectAll);
  EXPECT_EQ(view.scpCardList[1]->NowNum, 1);
  view.OnBtnClearClick();
  EXPECT_FALSE(view.GetIsCardSelect());
  EXPECT_EQ(view.pre.lv, doll->Lv);
  EXPECT_EQ(view.pre.exp, doll->Exp);
  EXPECT_FALSE(view.BtnEmphasis->IsInteractable());
}

// A type 0 item shows for each doll type, and a doll of type 0 gets the same cards as one of type
// 2. The fourth item serves everyone, but with 2 held and 2 locked none is free, so it has no
// card.
TEST_F(Feeding, CardsAreTheItemsThatServeTheDollsTypeAndAreNotAllLocked) {
  struct Case {
    int dollType;
    std::vector<std::string> shown;
  };
  for (const Case& test :
       {Case{1, {"IT0001", "IT0002"}}, Case{2, {"IT0001", "IT0003"}}, Case{0, {"IT0001", "IT0003"}}}) {
    doll->CharType = test.dollType;
    Item("IT0001", 3, 0);
    Item("IT0002", 3, 1);
    Item("IT0003", 3, 2);
    Item("IT0004", 2, 0).SetLockNum(2);
    DogFoodView& view = OpenPanel();
    std::vector<std::string> shown;
    for (const auto& card : view.scpCardList) shown.push_back(card->intenData->ID);
    EXPECT_EQ(shown, test.shown) << test.dollType;
  }
}

// The item still gets its card, with gold and stock at hand, so the level alone accounts for the
// dead controls.
TEST_F(Feeding, ADollAtTheCapCanChooseNothing) {
  doll->Lv = BaseDataLibrary::Instance().maxCharLevel;
  doll->Exp = doll->UpExp = 0;
  Item("IT0001", 3);
  DogFoodView& view = OpenPanel();
  ASSERT_EQ(view.scpCardList.size(), 1u);
  EXPECT_FALSE(view.BtnEmphasis->IsInteractable());
  EXPECT_FALSE(view.BtnSelectAll->IsInteractable());
  EXPECT_FALSE(view.BtnClear->IsInteractable());
  EXPECT_FALSE(view.scpCardList[0]->BtnAdd->IsInteractable());
  EXPECT_FALSE(view.scpCardList[0]->CvgRoot->interactable);
}

// Taking back one item worth a single point moves the forecast by one; it does not drop the rest of the choice.
TEST_F(Feeding, TakingBackAnItemWorthOnePointKeepsTheOtherCards) {
  Item("IT0001", 5).ExpIntensive = 1;
  Item("IT0002", 3);
  DogFoodView& view = OpenPanel();
  ASSERT_EQ(view.scpCardList.size(), 2u);
  view.scpCardList[1]->SetCount(1);
  view.scpCardList[0]->SetCount(2);
  const int level = view.pre.lv, predicted = view.pre.exp;
  // With at least one point inside the level, taking one back cannot cross a level boundary, so
  // the level must stay and exp fall by exactly one.
  ASSERT_GE(predicted, 1);
  view.scpCardList[0]->SetCount(1);
  EXPECT_EQ(view.pre.lv, level);
  EXPECT_EQ(view.pre.exp, predicted - 1);
}

// The big success's rate multiplies the gain that the result shows; a rate past every count shows the largest one.
TEST_F(Feeding, ABigSuccessMultipliesTheShownGainAndAHugeRateStopsAtTheLargest) {
  // Ten items of 100 give 1,000, which 1.5 turns into 1,500. The product with 1e30 does not fit an
  // int, so the expected gain is INT_MAX.
  for (const auto& [rate, gain] : {std::pair{1.5f, 1'500}, std::pair{1e30f, INT_MAX}}) {
    Item("IT0001", 10).ExpIntensive = 100;
    DogFoodView& view = OpenPanel();
    view.scpCardList[0]->SetCount(10);
    view.OnBtnEmphasisClick();
    // The click records the plain gain; the rate comes in afterwards and must be taken before the
    // result view opens.
    ASSERT_EQ(view.tmpAddExp, 1'000);
    // As the reply leaves it: the doll has the experience, and the result counts up to it.
    doll->Exp = 1'000;
    view.TakeRate(rate);
    view.OpenViewUpgradeReturn();
    EXPECT_EQ(view.tmpAddExp, gain) << rate;
    // The second round has to open on a doll without experience again.
    doll->Exp = 0;
  }
}

}  // namespace
}  // namespace velkars
