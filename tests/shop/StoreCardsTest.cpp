#include "app/Game.h"
#include "engine/ui/Ui.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/player/PlayerDataProxy.h"
#include "model/shop/Shop.h"
#include "shop/ShopCards.h"
#include "shop/ShopPopups.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/dolls/CharacterCard.h"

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

  // A money price comes before an item price on a card, and a discount keeps its fraction.
  card.SetInfo(GoldGood({}, 1840, {ticket}, 12.5f), 0);
  EXPECT_TRUE(card.IsVisible());
  EXPECT_EQ(The<Text>("TextPriceNow")->GetText(), "1840");
  EXPECT_EQ(The<Text>("TextPriceIconDown")->GetText(), "-12.5%");
  EXPECT_EQ(The<Text>("TextCostPrice")->GetText(), "2103");
}

TEST_F(StoreCards, ASmallCardShowsSevenCharactersOfAName) {
  auto& card = Open<ShopItem>("Prefabs/StoreScene/ShopItem");
  const std::pair<std::string, std::string> names[] = {{"鋼材2,000", "鋼材2,000"}, {"パーツ 3,000", "パーツ 3,0.."}};
  for (const auto& [name, shown] : names) {
    auto good = GoldGood({}, 99.9f, {}, 0);
    good->Name = name;
    card.SetInfo(good, 0);
    EXPECT_EQ(The<Text>("TextName")->GetText(), shown) << name;
  }
}

// The time badge counts minutes, hours, then days; a premium good's validity breaks its minutes down.
TEST_F(StoreCards, TimesLeftAreWrittenInTheirLargestWholeUnit) {
  auto& card = Open<ShopItem>("Prefabs/StoreScene/ShopItem");
  const std::tuple<int, std::string> badges[] = {{59, CodeText("289", 59)},
                                                 {60, CodeText("288", 1)},
                                                 {1439, CodeText("288", 23)},
                                                 {1440, CodeText("257", 1)},
                                                 {0, ""}};
  for (const auto& [minutes, text] : badges) {
    auto good = GoldGood({0, 0, 300, 0, 0, 0, 0}, 0, {}, 0);
    good->MinuteLeft = minutes;
    card.SetInfo(good, 0);
    EXPECT_EQ(root->FindDeep("TrfHasTime")->IsActive(), !text.empty()) << minutes;
    if (!text.empty()) EXPECT_EQ(The<Text>("TextHasTime")->GetText(), text) << minutes;
  }
  const std::tuple<int, std::string> validities[] = {
      {59, CodeText("334", 59)}, {61, CodeText("333", 1, 1)}, {1500, CodeText("335", 1, 1, 0)}};
  for (const auto& [minutes, text] : validities) {
    auto good = GoldGood({0, 0, 300, 0, 0, 0, 0}, 0, {}, 0);
    good->DisplayType = 8;
    good->PremiumLeft = minutes;
    card.SetInfo(good, 0);
    EXPECT_EQ(The<Text>("TextCanBuyCount")->GetText(), text) << minutes;
    EXPECT_EQ(card.GetNode()->Require("BtnClick/TextCount")->Require<Text>()->GetText(), "") << minutes;
  }
  // A closed step counts what is left of it.
  auto stepped = GoldGood({0, 0, 300, 0, 0, 0, 0}, 0, {}, 0);
  stepped->DisplayType = 2;
  stepped->Interval = {{1, 10}, {11, 20}};
  stepped->PriceReq.resize(2);
  stepped->PriceReq[1] = {0, 0, 300, 0, 0, 0, 0};
  stepped->PriceReward.resize(2, {0, 0, 100, 0, 0, 0, 0});
  stepped->SetBuyCountNow(15);
  card.SetInfo(stepped, 0);
  EXPECT_EQ(The<Text>("TextCanBuyCount")->GetText(), CodeText("250") + "5/10");
}

// Paid crystals come before the free ones that a reward also gives; the last of a closed step sells, then none.
TEST_F(StoreCards, ACardCountsPaidCrystalsAndIsSoldOutAtTheEndOfItsLastStep) {
  auto& card = Open<ShopItem>("Prefabs/StoreScene/ShopItem");
  auto both = GoldGood({0, 0, 300, 0, 0, 0, 0}, 0, {}, 0);
  both->PriceReward = {{0, 0, 0, 0, 0, 50, 300}};
  card.SetInfo(both, 0);
  EXPECT_EQ(card.EachRewardCount, 300);
  EXPECT_EQ(card.GetNode()->Require("BtnClick/TextCount")->Require<Text>()->GetText(), "300");

  const std::tuple<int, bool, std::string> counts[] = {{19, true, "1/10"}, {20, false, "0/10"}};
  for (const auto& [bought, canBuy, line] : counts) {
    auto stepped = GoldGood({0, 0, 300, 0, 0, 0, 0}, 0, {}, 0);
    stepped->DisplayType = 2;
    stepped->Interval = {{1, 10}, {11, 20}};
    stepped->PriceReq.resize(2, {0, 0, 300, 0, 0, 0, 0});
    stepped->PriceReward.resize(2, {0, 0, 100, 0, 0, 0, 0});
    stepped->SetBuyCountNow(bought);
    card.SetInfo(stepped, 0);
    EXPECT_EQ(card.CanBuy, canBuy) << bought;
    EXPECT_EQ(root->FindDeep("ImageSellFinish")->IsActive(), !canBuy) << bought;
    EXPECT_EQ(The<Text>("TextCanBuyCount")->GetText(), CodeText("250") + line) << bought;
  }
}

// A doll on a large card shows no count line, whatever its display type counts.
TEST_F(StoreCards, ALargeDollCardHasNoCountLine) {
  auto& card = Open<ShopItem2>("Prefabs/StoreScene/ShopItem2");
  for (const int displayType : {2, 4, 5, 6, 8}) {
    auto good = GoldGood({0, 0, 300, 0, 0, 0, 0}, 0, {}, 0);
    good->PriceReward = {{}};
    good->Charid = "DOL1001";
    good->Icon = "9901";
    good->DisplayType = displayType;
    good->Interval = {{1, 5}};
    good->PremiumLeft = 2;
    card.SetInfo(good, 0);
    EXPECT_TRUE(card.IsVisible()) << displayType;
    EXPECT_FALSE(The<Text>("TextCanBuyCount")->IsVisibleInHierarchy()) << displayType;
  }
  // Other goods keep it.
  auto counted = GoldGood({0, 0, 300, 0, 0, 0, 0}, 0, {}, 0);
  counted->Icon = "9901";
  counted->DisplayType = 2;
  counted->Interval = {{1, 5}};
  card.SetInfo(counted, 0);
  EXPECT_EQ(The<Text>("TextCanBuyCount")->GetText(), CodeText("250") + "5/5");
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
  // She shows on a doll card as the good gives her: in her base arms, her unit type in place of her job, no level.
  const CharacterCard& card = *The<CharacterCard>("Card");
  EXPECT_EQ(card.DollWithArms->Arms, model.DollData()->GetBaseArms("DOL1001"));
  EXPECT_TRUE(card.TrfUnitType->IsActive());
  EXPECT_FALSE(card.TrfJobType->IsActive());
  EXPECT_FALSE(card.TxtLevel->IsVisible());
  EXPECT_EQ(The<Text>("TextTopCount1")->GetText(), "200");
  EXPECT_EQ(The<Text>("TextTopCount2")->GetText(), "150");
  EXPECT_TRUE(root->FindDeep("TrfRes2")->IsActive());
  EXPECT_FALSE(The<Button>("BtnBuy")->IsInteractable());
  pop.OpenView(dollGood({0, 0, 1000, 0, 0, 0, 0}));
  Step();
  EXPECT_EQ(The<Text>("TextTopCount1")->GetText(), "5000");
  EXPECT_FALSE(root->FindDeep("TrfRes2")->IsActive());
  EXPECT_TRUE(The<Button>("BtnBuy")->IsInteractable());
}

// A bundle's title runs on one line: the line-break marks of its name are dropped, those of its description kept.
TEST_F(StoreCards, ABundleDropsTheLineBreaksOfItsName) {
  auto& card = Open<ShopItem>("Prefabs/StoreScene/ShopItem");
  auto good = GoldGood({0, 0, 300, 0, 0, 0, 0}, 0, {}, 0);
  good->Name = "灯籠の\\n福箱";
  good->Content = "一行目\\n二行目";
  good->DisplayType = 7;
  card.SetInfo(good, 0);
  auto& pop = Open<ShopBoxItemPop>("Prefabs/StoreScene/ShopBoxItemPop");
  pop.Init();
  pop.OpenView(card);
  Step();
  EXPECT_EQ(The<Text>("TextShopName")->GetText(), "灯籠の福箱");
  EXPECT_EQ(The<Text>("TextNormalDes")->GetText(), "一行目\n二行目");
  EXPECT_EQ(The<Text>("TextEachPrice")->GetText(), "300");
}

// A coupon leaves its percentage of the price to pay, and a half rounds up even where a float share falls short of it.
TEST_F(StoreCards, ASkinCouponLeavesItsShareOfThePriceWithHalvesRoundedUp) {
  const struct {
    int price, percent, paid;
  } cases[] = {{1500, 80, 1200}, {1001, 80, 801}, {5, 70, 4}, {10, 65, 7}, {1, 80, 1}, {0, 80, 0}};
  for (const auto& [price, percent, paid] : cases)
    EXPECT_EQ(ShopSkinEnterPop::CouponPrice(price, percent), paid) << price << " at " << percent;
}

// The currency note keeps each of its two sentences on a line of its own, rather than evening them out into three
// lines that break a word of the second.
TEST_F(StoreCards, TheCurrencyNoteGivesEachSentenceItsLine) {
  auto& pop = Open<ShopResDesPop>("Prefabs/StoreScene/ShopResDesPop");
  pop.OpenView("有償と無償の結晶石の合計です。\\n有償の結晶石から先に使われることはありません。");
  StepFor(1);
  Text& text = *pop.GetNode()->FindDeep("TextDes")->Require<Text>();
  EXPECT_EQ(text.GetLayout().Lines().size(), 2u);
  EXPECT_FALSE(text.GetLayout().Overflows());
}

}  // namespace
}  // namespace velkars
