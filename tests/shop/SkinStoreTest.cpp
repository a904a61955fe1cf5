#include "app/Game.h"
#include "model/player/PlayerDataProxy.h"
#include "model/shop/Shop.h"
#include "shop/ShopMainView.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using SkinStore = ScreenTest;

// One step, priced in resources, in money, or not at all.
Shop SkinGood(std::array<int, 7> prices, float money) {
  Shop good;
  good.Interval = {{1, 1}};
  good.PriceReq = {prices};
  good.MoneyReq = {money};
  good.ItemCost = {{}};
  return good;
}

// Slot 5 is free and paid tokens together; a good with no price at all is free, with the money icon.
TEST_F(SkinStore, ThePriceComesFromTheFirstPricedSlotOrMoneyOrIsFree) {
  PlayerDataProxy& player = *model.PlayerData();
  std::tie(player.GoldCount, player.Token, player.TokenMoney) = std::tuple(100, 1000, 499);
  const struct {
    std::array<int, 7> prices;
    float money;
    std::string price, icon;
    bool canBuy, useMoney;
  } cases[] = {
      {{0, 0, 0, 0, 0, 1500, 0}, 0, "1500", "Icon_Res_6", false, false},
      {{0, 0, 0, 0, 0, 1499, 0}, 0, "1499", "Icon_Res_6", true, false},
      {{0, 0, 100, 0, 0, 0, 0}, 0, "100", "Icon_Res_3", true, false},
      {{0, 0, 101, 0, 0, 0, 0}, 0, "101", "Icon_Res_3", false, false},
      {{}, 480, "480", "Icon_Res_0", true, true},
      {{}, 0, CodeText("286"), "Icon_Res_0", true, false},
  };
  for (const auto& test : cases) {
    const auto shown = ShopMainViewController::SkinPriceOf(SkinGood(test.prices, test.money));
    EXPECT_EQ(shown.price, test.price) << test.price;
    EXPECT_EQ(shown.icon, test.icon) << test.price;
    EXPECT_EQ(shown.canBuy, test.canBuy) << test.price;
    EXPECT_EQ(shown.useMoney, test.useMoney) << test.price;
  }
}

}  // namespace
}  // namespace velkars
