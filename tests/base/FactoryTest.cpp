#include <gtest/gtest.h>

#include "app/ApplicationFacade.h"
#include "app/audio/CVManager.h"
#include "app/topbar/TopBarController.h"
#include "app/topbar/TopBarManager.h"
#include "base/factory/OrderRules.h"
#include "base/factory/OrderViews.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "model/base/OrderDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

TEST(OrderRules, SliderCountsTimesStockAndCancelTips) {
  const std::pair<float, int> counts[] = {{0, 0},    {0.01f, 1}, {0.0865f, 1}, {0.0866f, 2}, {0.24f, 3},
                                          {0.5f, 6}, {0.89f, 9}, {0.9f, 10},   {1, 10}};
  for (const auto& [value, count] : counts) EXPECT_EQ(OrderCountOfSlider(value), count) << value;

  using Digits = std::array<std::string, 4>;
  EXPECT_EQ(OrderTimeDigits(15), (Digits{"0", "0", "1", "5"}));
  EXPECT_EQ(OrderTimeDigits(6000), (Digits{"10", "0", "0", "0"}));
  EXPECT_EQ(OrderTimeDigitsOfTenths(1500), (Digits{"0", "2", "3", "0"}));
  EXPECT_EQ(OrderStockDigits(7), (std::array<std::string, 3>{"0", "0", "7"}));
  EXPECT_EQ(OrderStockDigits(205), (std::array<std::string, 3>{"2", "0", "5"}));

  EXPECT_EQ(OrderCancelTipKey(299, 0, false), "87");
  EXPECT_EQ(OrderCancelTipKey(295, 5, false), "88");
  EXPECT_EQ(OrderCancelTipKey(295, 4, true), "89");
  EXPECT_EQ(OrderCancelTipKey(10, 1, false), "90");

  // Three units with one built: one built place, two building, the rest empty.
  const std::array<int, 10> looks = OrderUnitLooks(1, 3);
  EXPECT_EQ(looks[0], 3);
  EXPECT_EQ(looks[1], 2);
  EXPECT_EQ(looks[2], 2);
  EXPECT_EQ(looks[3], 0);
}

class FactoryTest : public ScreenTest {
 protected:
  FactoryTest() {
    root->Add<CVManager>()->Init();
    for (const auto& [id, doll] : model.DollData()->DollDic) {
      doll->State = 1;
      doll->NowArmsID = doll->BaseArmsID;
      model.DollData()->RequireArms(doll->BaseArmsID).IsUnlock = true;
    }
    dollId_ = model.DollData()->GetUnlockDollIDList().front();
    armsId_ = model.DollData()->getDolls(dollId_).NowArmsID;
  }

  // A slot of three units at ten seconds each.
  OrderSimpleData Placed(int slot, int built) const {
    OrderSimpleData data;
    data.OrderId = slot;
    data.State = 2;
    data.Armsid = armsId_;
    data.BuildSecond = 10;
    data.SumNum = 3;
    data.BuildSumSecond = built;
    data.TotalTimeNeed = 30;
    return data;
  }

  static OrderSimpleData Empty(int slot) {
    OrderSimpleData data;
    data.OrderId = slot;
    data.State = 1;
    return data;
  }

  std::shared_ptr<TempDollWithArms> Pair() const {
    Doll& doll = model.DollData()->getDolls(dollId_);
    return std::make_shared<TempDollWithArms>(&doll, model.DollData()->GetArmsData(armsId_));
  }

  std::string dollId_, armsId_;
};

// Only the end of the collect effect used to clear the flag, so a redraw in the middle left the buttons dead.
// The quick build grows out of nothing in a tenth of a second, with no fade.
TEST_F(FactoryTest, TheQuickBuildGrowsIn) {
  auto& pop = Open<OrderQuickUsePop>("Prefabs/OrderScene/OrderQuickUsePop");
  pop.Init();
  pop.OpenView(0);
  Node* frame = pop.GetNode()->FindDeep("TrfRoot").Get();
  EXPECT_FLOAT_EQ(frame->LocalScale().x, 0);
  StepFor(0.05f);
  EXPECT_GT(frame->LocalScale().x, 0);
  EXPECT_LT(frame->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(pop.GetNode()->Get<CanvasGroup>()->Alpha(), 1);
  StepFor(0.1f);
  EXPECT_FLOAT_EQ(frame->LocalScale().x, 1);
}

TEST_F(FactoryTest, ARedrawDuringACollectLeavesTheBoxTakingInput) {
  auto& box = Open<OrderBoxItem>("Prefabs/OrderScene/OrderBoxItem");
  box.SetOrderData(Placed(1, 30), 0);
  EXPECT_EQ(box.CurrentState(), OrderBoxItem::kBuilt);
  model.DollData()->GetArmsData(armsId_)->StockCount += 3;
  box.PutInCallBack(Empty(1));
  EXPECT_TRUE(box.IsInEffect());
  box.SetOrderData(Placed(1, 30), 0);
  EXPECT_FALSE(box.IsInEffect());
  StepFor(2);
  EXPECT_EQ(box.CurrentState(), OrderBoxItem::kBuilt);
}

TEST_F(FactoryTest, ARunningOrderShowsItsUnitsAndCountsDown) {
  auto& box = Open<OrderBoxItem>("Prefabs/OrderScene/OrderBoxItem");
  box.SetOrderData(Placed(1, 15), 0);
  EXPECT_EQ(box.CurrentState(), OrderBoxItem::kBuilding);
  EXPECT_EQ(The<Text>("TextTime2")->GetText(), "1");
  EXPECT_EQ(The<Text>("TextTime1")->GetText(), "5");
  StepFor(16);
  EXPECT_EQ(box.CurrentState(), OrderBoxItem::kBuilt);
  EXPECT_FALSE(The<Button>("BtnQuickBuild")->GetNode()->IsActive());
}

class FactorySceneTest : public FactoryTest {
 protected:
  FactorySceneTest() {
    ApplicationFacade::RegisterDeclaredMediator("OrderSceneMed");
    TopBarManager::Instance().SetTopBar(&Open<TopBarController>("Prefabs/Common/TopBar"));
    model.OrderSystem()->ReSetAllOrderData({Empty(1), Empty(2), Empty(3)});
    scene_ = &Open<OrderSceneController>("Scenes/OrderScene");
    List().OpenView();
    StepFor(2);
  }

  OrderViewController& List() { return *scene_->OrderView(); }

  OrderSceneController* scene_ = nullptr;
};

// Focus came back while the new order was on its way: the list redraws building boxes only, and the box that placed
// the order was still choosing.
TEST_F(FactorySceneTest, ARefreshWithoutAnIndexDrawsAnOrderPlacedMeanwhile) {
  List().OnCharacterItemClick(Pair(), 0);
  ASSERT_EQ(List().Box(0)->CurrentState(), OrderBoxItem::kChoosing);
  model.OrderSystem()->SetOrderData(Placed(1, 0));
  List().OtherIndex = OrderViewController::kNone;
  List().InitOrderList();
  EXPECT_EQ(List().Box(0)->CurrentState(), OrderBoxItem::kBuilding);
  EXPECT_EQ(List().Box(1)->CurrentState(), OrderBoxItem::kEmpty);
}

// The arms that the scene was opened for goes into the first free line, unless it is on order already; one that
// cannot be placed stays asked for.
TEST_F(FactorySceneTest, TheAskedForArmsTakesTheFirstFreeLine) {
  OrderSimpleData other = Placed(1, 0);
  other.Armsid = "OTHER";
  const auto otherIn = [&](int slot) {
    OrderSimpleData data = other;
    data.OrderId = slot;
    return data;
  };
  struct Case {
    std::vector<OrderSimpleData> slots;
    int chosen;  // -1 for none.
  };
  const Case cases[] = {{{Empty(1), Empty(2), Empty(3)}, 0},
                        {{otherIn(1), otherIn(2), Empty(3)}, 2},
                        {{Empty(1), Placed(2, 0), Empty(3)}, -1},
                        {{otherIn(1), otherIn(2), otherIn(3)}, -1}};
  for (size_t n = 0; n < std::size(cases); ++n) {
    model.OrderSystem()->ReSetAllOrderData(cases[n].slots);
    scene_->AutoOrderArmsId = armsId_;
    List().OpenView();
    StepFor(2);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(List().Box(i)->CurrentState() == OrderBoxItem::kChoosing, i == cases[n].chosen) << n << " " << i;
    }
    EXPECT_EQ(scene_->AutoOrderArmsId.empty(), cases[n].chosen != -1) << n;
  }
}

// A code that the table does not list still ends the request that the box had marked, so that the next refresh does
// not redraw only that box.
TEST_F(FactorySceneTest, AnUnlistedCodeClearsTheMarkedBox) {
  for (const char* reply : {"NewOrderCallBack", "OrderCancelCallBack"}) {
    List().OtherIndex = 1;
    SendNotification(reply, {std::string("777")});
    EXPECT_EQ(List().OtherIndex, OrderViewController::kNone) << reply;
  }
  model.OrderSystem()->SetOrderData(Placed(3, 0));
  List().OtherIndex = 2;
  SendNotification("NewOrderCallBack", {std::string("102")});
  EXPECT_EQ(List().Box(2)->CurrentState(), OrderBoxItem::kBuilding);
}

}  // namespace
}  // namespace velkars
