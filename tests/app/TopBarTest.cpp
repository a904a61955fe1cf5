/*
 * Opens the resource counter and the quick purchase popup from their prefabs and reads back the
 * texts, icons and buttons they show. A test writes the player's amounts into the model first and
 * then calls SetData or OpenPopBuyRes, which draw from it. One opened view serves all cases of a
 * test, so a case also shows that nothing is left over from the one before.
 */
#include "app/topbar/PopQuickPurchaseController.h"
#include "app/topbar/TopBarController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/player/PlayerDataProxy.h"
#include "model/shop/Shop.h"
#include "resources/ResMgr.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using TopBarCounter = ScreenTest;

TEST_F(TopBarCounter, OnlyThePlusOfOilOrPartsOpensTheirShop) {
  auto& counter = Open<TopBarRes>("Prefabs/Common/TopBarRes");
  const std::pair<const char*, const char*> cases[] = {{"0", "1"}, {"2", "3"}, {"1", nullptr}, {"IM4004", nullptr}};
  for (const auto& [key, shop] : cases) {
    counter.SetData(key, true);
    Tap("BtnRoot");
    const std::vector<Notification> sent = TakeSent();
    ASSERT_EQ(sent.size(), shop ? 1u : 0u) << key;
    if (shop) EXPECT_EQ(std::tuple(sent[0].Name(), sent[0].Text()), std::tuple("GetSingleShop", shop)) << key;
  }
}

TEST_F(TopBarCounter, EachShowsItsOwnResource) {
  PlayerDataProxy& player = *model.PlayerData();
  // Seven different amounts, so a counter that read the wrong resource would show the wrong
  // number. Key 5 adds the two kinds of token, 6 + 7 = 13, while keys 6 and 7 show one kind each.
  std::tie(player.OilCount, player.IronCount, player.GoldCount, player.IntenCoin, player.BulidCoin, player.Token,
           player.TokenMoney) = std::tuple(1, 2, 3, 4, 5, 6, 7);
  auto& counter = Open<TopBarRes>("Prefabs/Common/TopBarRes");
  const auto* count = The<Text>("TxtCount");
  const auto* icon = The<Image>("ImgIcon");
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"0", "1", "Icon_Res_1"},   {"1", "2", "Icon_Res_2"},   {"2", "3", "Icon_Res_3"},
      {"3", "4", "Icon_Res_4"},   {"4", "5", "Icon_Res_5"},   {"5", "13", "Icon_Res_6"},
      {"6", "6", "Icon_Res_6_6"}, {"7", "7", "Icon_Res_6_7"}, {"8", "-1", "Icon_Res_9"}};
  const auto placeholder = ResMgr::GetIcon("");
  ASSERT_TRUE(placeholder);
  // An index past the table asks for an icon that no content has.
  ExpectLoggedWarning("Icon_Res_9");
  for (const auto& [key, shown, picture] : cases) {
    counter.SetData(key, false);
    EXPECT_EQ(count->GetText(), shown) << key;
    EXPECT_EQ(icon->GetSprite(), ResMgr::GetIcon(picture)) << key;
    // The comparison above would also pass if no icon were found, since both sides would be the
    // placeholder; this line allows the placeholder for key 8 only.
    EXPECT_EQ(icon->GetSprite() == placeholder, std::string_view(key) == "8") << key;
  }
}

TEST_F(TopBarCounter, ShowsItsAmountUpToItsCap) {
  PlayerDataProxy& player = *model.PlayerData();
  auto& counter = Open<TopBarRes>("Prefabs/Common/TopBarRes");
  // 99,999,999 is the last amount written out in full. One more shows the cap with a plus, and
  // without separators.
  for (const auto& [held, shown] : {std::pair{12345, "12,345"}, {99999999, "99,999,999"}, {100000000, "99999999+"}}) {
    player.OilCount = held;
    counter.SetData("0", false);
    EXPECT_EQ(counter.ShownText(), shown) << held;
  }
}

using QuickPurchase = ScreenTest;

// A step without an end leaves the purchases without an end, even when it is not the current one.
TEST_F(QuickPurchase, CountsThePurchasesLeftOverEveryStep) {
  auto& popup = Open<PopQuickPurchaseController>("Prefabs/Common/PopQuickPurchase");
  model.PlayerData()->OilCount = 100;
  // The purchases left are the end of the last step less those made: 10 - 3 = 7, while 12 made of
  // 10 gives 0, not -2. An end of 0 means no end, so {6, 0} is endless although 3 purchases are
  // still within the first step.
  const std::tuple<std::vector<std::array<int, 2>>, int, const char*> cases[] = {
      {{{1, 5}, {6, 10}}, 3, "7"}, {{{1, 5}, {6, 0}}, 3, "∽"}, {{{1, 0}}, 3, "∽"}, {{{1, 5}, {6, 10}}, 12, "0"}};
  for (const auto& [steps, bought, left] : cases) {
    auto shop = std::make_shared<Shop>();
    shop->Interval = steps;
    // Prices, rewards and items run parallel to the steps, so each list needs one entry per step.
    // The price of 10 is covered by the 100 oil held.
    shop->PriceReq = shop->PriceReward = std::vector<std::array<int, 7>>(steps.size(), {10, 0, 0, 0, 0, 0, 0});
    shop->ItemCost = shop->ItemReward = std::vector<CountMap>(steps.size());
    shop->SetBuyCountNow(bought);
    popup.OpenPopBuyRes(shop);
    EXPECT_EQ(The<Text>("TextCanBuyCount")->GetText(), left) << bought;
    // Sold out, the purchase stays in sight but cannot be pressed, and the price is not red.
    const bool isSoldOut = std::string_view(left) == "0";
    EXPECT_TRUE(The<Button>("BtnBuyRes")->GetNode()->IsActive()) << bought;
    EXPECT_EQ(The<Button>("BtnBuyRes")->IsInteractable(), !isSoldOut) << bought;
    EXPECT_FALSE(root->FindDeep("BtnResPopToStore")->IsActive()) << bought;
    EXPECT_EQ(The<Text>("PriceRow/TxtAmount")->GetText().find("#FF0000FF"), std::string::npos) << bought;
  }
}

// A good priced in neither resources nor a known item is not offered, and the one offered before it goes.
TEST_F(QuickPurchase, DoesNotOpenForAGoodWithoutAPrice) {
  auto& popup = Open<PopQuickPurchaseController>("Prefabs/Common/PopQuickPurchase");
  const auto good = [](std::array<int, 7> price, const char* itemId) {
    auto shop = std::make_shared<Shop>();
    shop->Interval = {{1, 5}};
    shop->PriceReq = shop->PriceReward = std::vector(1, price);
    shop->ItemCost = shop->ItemReward = std::vector<CountMap>(1);
    // An empty id leaves the item cost empty, so with a zero price the good costs nothing that can
    // be named.
    if (*itemId) shop->ItemCost[0].Set(itemId, 3);
    return shop;
  };
  for (const char* itemId : {"", "IM-UNKNOWN"}) {
    // A valid good is opened first in each round; otherwise the popup could be hidden from the
    // start and the last check would prove nothing.
    popup.OpenPopBuyRes(good({10, 0, 0, 0, 0, 0, 0}, ""));
    ASSERT_TRUE(root->FindDeep("TrfPopBuyNormalRes")->IsActive());
    popup.OpenPopBuyRes(good({}, itemId));
    StepFor(1);
    EXPECT_FALSE(root->FindDeep("TrfPopBuyNormalRes")->IsActive()) << itemId;
  }
}

// Tokens pay from both kinds together; paid tokens only from their own. A good that gives both kinds names the paid
// ones.
TEST_F(QuickPurchase, TellsWhetherThePriceCanBePaidAndWhatOneBuyGives) {
  auto& popup = Open<PopQuickPurchaseController>("Prefabs/Common/PopQuickPurchase");
  std::tie(model.PlayerData()->Token, model.PlayerData()->TokenMoney) = std::tuple(30, 30);
  // Index 5 takes both kinds, 30 + 30 = 60, which covers 50; index 6 takes paid tokens alone, and
  // 30 does not. The last case has no end, so the button about the purchases left is hidden.
  const std::tuple<int, std::vector<std::array<int, 2>>, bool, bool> cases[] = {
      {5, {{1, 5}, {6, 10}}, true, true}, {6, {{1, 5}, {6, 10}}, false, true}, {5, {{1, 0}}, true, false}};
  for (const auto& [index, steps, isPayable, hasSteps] : cases) {
    auto shop = std::make_shared<Shop>();
    shop->Interval = steps;
    // One buy gives 10 of index 5 and 20 of index 6; the popup must show the 20 with its icon, not
    // 10 or the sum.
    std::array<int, 7> price{}, reward{0, 0, 0, 0, 0, 10, 20};
    price.at(index) = 50;
    shop->PriceReq = std::vector(steps.size(), price);
    shop->PriceReward = std::vector(steps.size(), reward);
    shop->ItemCost = shop->ItemReward = std::vector<CountMap>(steps.size());
    popup.OpenPopBuyRes(shop);
    EXPECT_EQ(root->FindDeep("BtnBuyRes")->IsActive(), isPayable) << index;
    EXPECT_EQ(root->FindDeep("BtnResPopToStore")->IsActive(), !isPayable) << index;
    EXPECT_EQ(The<Text>("PriceRow/TxtAmount")->GetText().find("#FF0000FF") != std::string::npos, !isPayable) << index;
    EXPECT_EQ(root->FindDeep("BtnPopCanBuyInfo")->IsActive(), hasSteps) << index;
    EXPECT_EQ(The<Text>("RewardRow/TxtAmount")->GetText(), "20") << index;
    EXPECT_EQ(The<Image>("RewardRow/ImgIcon")->GetSprite(), ResMgr::GetIcon("Icon_Res_6_7")) << index;
  }
}

}  // namespace
}  // namespace velkars
