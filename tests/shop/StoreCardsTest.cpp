#include "app/Game.h"
#include "engine/ui/Ui.h"
#include "model/player/PlayerDataProxy.h"
#include "model/shop/Shop.h"
#include "shop/ShopCards.h"
#include "shop/ShopPopups.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using StoreCards = ScreenTest;

// One step that gives 100 gold, priced as each case says.
std::shared_ptr<Shop> GoldGood(std::array<int, 7> prices, float money, std::vector<CountMap> itemCost, float discount) {
  auto good = std::make_shared<Shop>();
  good->ID = "9001";
  good->Name = "金貨の箱";
  good->DisplayType = 1;
  good->Interval = {{1, 0}};
  good->PriceReq = {prices};
  good->MoneyReq = {money};
  good->ItemCost = std::move(itemCost);
  good->PriceReward = {{0, 0, 100, 0, 0, 0, 0}};
  good->ItemReward = {{}};
  good->Discount = discount;
  return good;
}

TEST_F(StoreCards, TheFormerPriceFollowsTheWholePriceAndAStepWithoutItsItemPriceHidesTheCard) {
  auto& card = Open<ShopItem>("Prefabs/StoreScene/ShopItem");
  card.SetInfo(GoldGood({}, 99.9f, {}, 10), 0);
  EXPECT_TRUE(card.IsVisible());
  EXPECT_EQ(The<Text>("TextPriceNow")->GetText(), "99");
  EXPECT_EQ(The<Text>("TextCostPrice")->GetText(), "110");

  // No price in resources or money: free when the good has no item prices at all, unpriced when it has them for
  // other steps only.
  card.SetInfo(GoldGood({}, 0, {}, 0), 0);
  EXPECT_TRUE(card.IsVisible());
  EXPECT_EQ(The<Text>("TextPrice")->GetText(), CodeText("286"));
  CountMap ticket;
  ticket.Add("IM3001", 1);
  card.SetInfo(GoldGood({}, 0, {{}, ticket}, 0), 0);
  EXPECT_FALSE(card.IsVisible());
}

// Paid crystals show the free ones beside them and limit the purchase alone; another price shows its one holding.
TEST_F(StoreCards, ADollPricedInPaidCrystalsShowsBothCrystalHoldings) {
  PlayerDataProxy& player = *model.PlayerData();
  std::tie(player.GoldCount, player.Token, player.TokenMoney) = std::tuple(5000, 200, 150);
  auto& pop = Open<ShopCharPop>("Prefabs/StoreScene/ShopCharPop");
  pop.Init();
  const auto dollGood = [](std::array<int, 7> prices) {
    auto good = GoldGood(prices, 0, {}, 0);
    good->PriceReward = {{}};
    good->Charid = "DOL1001";
    return good;
  };
  pop.OpenView(dollGood({0, 0, 0, 0, 0, 0, 300}));
  Step();
  EXPECT_EQ(The<Text>("TextTopCount1")->GetText(), "200");
  EXPECT_EQ(The<Text>("TextTopCount2")->GetText(), "150");
  EXPECT_TRUE(root->FindDeep("TrfRes2")->IsActive());
  EXPECT_FALSE(The<Button>("BtnBuy")->IsInteractable());
  pop.OpenView(dollGood({0, 0, 1000, 0, 0, 0, 0}));
  Step();
  EXPECT_EQ(The<Text>("TextTopCount1")->GetText(), "5,000");
  EXPECT_FALSE(root->FindDeep("TrfRes2")->IsActive());
  EXPECT_TRUE(The<Button>("BtnBuy")->IsInteractable());
}

}  // namespace
}  // namespace velkars
