/*
 * Checks the store's rules on goods built from rows of text, mostly without opening a screen. A
 * row is parsed into a good, the bought count places it in one of its price steps, and the step
 * then tells what is left, how it is paid and how many can be bought at once. Further tests cover
 * the currencies at the top of a page, the order of goods and the carousel's landing page.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/shop/ShopLayout.h"
#include "shop/ShopTopView.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {
namespace {

// Steps are split by a bar and written as first and last purchase, so "1,10|11,20" has two. Prices
// follow the same order, with seven slots to a step.
Json GoodRow(const std::string& steps, const std::string& prices, const std::string& money = "",
             const std::string& items = "") {
  return Json::Object({{"shopid", "7"},
                       {"name", "Good"},
                       {"type", "101"},
                       {"intervalStr", steps},
                       {"priceReqStr", prices},
                       {"moneyReqStr", money},
                       {"itemCost", items},
                       {"priceRewardStr", ""},
                       {"itemReward", ""},
                       {"discount", "0"},
                       {"content", ""},
                       {"labelContent", ""},
                       {"charid", ""},
                       {"icon", ""},
                       {"state", "1"},
                       {"startDateTimeT", ""},
                       {"endDateTimeT", "1767225600000"},
                       {"displayType", "2"}});
}

// The bought count is set after the row is read, since it is measured against the row's steps: 4
// bought of "1,3|4,6" gives step index 1.
Shop Good(const std::string& steps, const std::string& prices, const std::string& money = "",
          const std::string& items = "", int bought = 0) {
  Shop good;
  good.SetDataFromJson(GoodRow(steps, prices, money, items));
  good.SetBuyCountNow(bought);
  return good;
}

// Gives the sample model known holdings before each test. The model is held by reference and the
// item is a plain pointer taken from it, so the fixture owns neither.
class StoreLayout : public testing::Test {
 protected:
  StoreLayout() : model(LoadSampleModel()) {
    PlayerDataProxy& player = *model.PlayerData();
    std::tie(player.GoldCount, player.Token, player.TokenMoney) = std::tuple(70, 100, 23);
    item = model.ItemData()->GetItem("IM4004");
    item->SetItemNum(12);
    item->SetLockNum(2);
  }

  ShopPanelType Page(const std::string& currencies, const std::string& helps = "") const {
    ShopData row;
    row.TypeNum = "101";
    row.UseRes = currencies;
    row.ResDes = helps;
    return ShopPanelType::FromRow(row, *model.PlayerData(), *model.ItemData());
  }

  GameMainModel& model;
  Item* item = nullptr;
};

TEST_F(StoreLayout, CurrenciesTakeTheFirstTwoSlotsWithTheirHoldings) {
  const ShopPanelType both = Page("Icon_Res_6*IM4004");
  EXPECT_EQ(both.ShopResData1->IconName, "Icon_Res_6");
  // Icon_Res_6 counts both kinds of token together: 100 + 23 = 123.
  EXPECT_EQ(both.ShopResData1->Count, 123);
  EXPECT_EQ(both.ShopResData2->IconName, "Icon_Item_" + item->Icon);
  // Locked pieces are not counted: 12 held less 2 locked leaves 10.
  EXPECT_EQ(both.ShopResData2->Count, 10);

  const ShopPanelType special = Page("SP2*Icon_Res_3", "first*second\\nline");
  EXPECT_EQ(special.SPName, "SP2");
  EXPECT_EQ(special.ShopResData1->Count, 70);
  EXPECT_EQ(special.ShopResData1->Help, "second\nline");  // The first text is not for a special page.
  EXPECT_FALSE(special.ShopResData2);

  // The unknown item is logged and skipped, and its empty help text goes with it. Help texts
  // therefore pair with the currencies as written, not with the slots they end up in. The fourth
  // currency finds both slots taken.
  ExpectLoggedError("IM0000");
  const ShopPanelType three = Page("IM0000*Icon_Res_3*Icon_Res_6*IM4004", "*one*two");
  EXPECT_EQ(three.ShopResData1->IconName, "Icon_Res_3");
  EXPECT_EQ(three.ShopResData1->Help, "one");
  EXPECT_EQ(three.ShopResData2->IconName, "Icon_Res_6");
  EXPECT_EQ(three.ShopResData2->Help, "two");
}

TEST(StoreGoods, StepsCountWhatIsLeftAndWhatItCosts) {
  // 15 bought lies in the step 11 to 20, so 20 - 15 = 5 of its 10 are left, at that step's price
  // of 150.
  const ShopStep middle(Good("1,10|11,20|21,0", "0,0,0,0,0,100,0|0,0,0,0,0,150,0|0,0,0,0,0,200,0", "", "", 15));
  EXPECT_EQ(std::tuple(middle.left, middle.total, middle.isSoldOut, middle.slot, middle.price),
            std::tuple(5, 10, false, 5, 150.f));
  // A step whose end is 0 has no limit and reports 999 left of 999.
  const ShopStep open(Good("1,10|11,20|21,0", "0,0,0,0,0,100,0|0,0,0,0,0,150,0|0,0,0,0,0,200,0", "", "", 25));
  EXPECT_EQ(std::tuple(open.left, open.total), std::tuple(999, 999));
  const ShopStep soldOut(Good("1,10|11,20", "0,0,0,0,0,100,0|0,0,0,0,0,150,0", "", "", 20));
  EXPECT_TRUE(soldOut.isSoldOut);

  const Shop money = Good("1,0", "0,0,0,0,0,0,0", "480");
  EXPECT_EQ(ShopStep(money).pay, ShopStep::Pay::Money);
  // A money price has no unit price in resources or items, so the result is empty rather than 0.
  EXPECT_FALSE(UnitPriceAt(money, 0));
  const Shop byItem = Good("1,0", "0,0,0,0,0,0,0", "", "IM4004,15");
  EXPECT_EQ(UnitPriceAt(byItem, 0), 15);
  // A resource price comes before an item price.
  EXPECT_EQ(UnitPriceAt(Good("1,0", "0,0,40,0,0,0,0", "", "IM4004,15"), 0), 40);
}

TEST(StoreGoods, ARowReadsItsTimesAndAnOverrideReplacesOnlyItsOwnParts) {
  Shop good = Good("1,3|4,6", "0,0,10,0,0,0,0|0,0,20,0,0,0,0", "0,0", "", 4);
  EXPECT_EQ(std::tuple(good.StartDateTimeT, good.EndDateTimeT, good.SortIndex, good.ItemCost.empty()),
            std::tuple(int64_t{0}, int64_t{1767225600000}, 0, true));
  // The times may be empty but not missing; a price step needs all seven slots.
  Json noStart = GoodRow("1,3", "0,0,10,0,0,0,0");
  noStart.Erase("startDateTimeT");
  for (const Json& row : {noStart, GoodRow("1,3", "0,0,10,0,0,0")})
    EXPECT_NE(ErrorOf([&] { Shop().SetDataFromJson(row); }), "") << row.Text("priceReqStr");

  good.SetCoverData("");
  EXPECT_EQ(good.MoneyReq, std::vector<float>({0, 0}));
  // Underscores separate the parts of an override, and an empty part leaves its field as it was.
  // In the item part a bar separates the steps and ids alternate with counts, so the second step
  // costs 5 of IM4004 and 1 of IM0008.
  good.SetCoverData("_480,960__IM4004,3|IM4004,5,IM0008,1__");
  EXPECT_EQ(good.MoneyReq, std::vector<float>({480, 960}));
  ASSERT_EQ(good.ItemCost.size(), 2u);
  EXPECT_EQ(std::tuple(good.ItemCost[1].at("IM4004"), good.ItemCost[1].at("IM0008")), std::tuple(5, 1));
  const std::vector<std::array<int, 2>> ranges = {{1, 3}, {4, 6}};
  EXPECT_EQ(std::tuple(good.Interval, good.PriceReq[1][2], good.PriceReward.size(), good.Index),
            std::tuple(ranges, 20, 0u, 1));
}

TEST(StoreGoods, TheCountAtOnceIsLimitedByTheStepTheHoldingAndMoney) {
  const ShopStep oil(Good("1,0", "100,0,0,0,0,0,0"));
  // At 100 a piece, 250 held buys 2 and 99 buys none. 1000000 would buy 10000 but 5000 are left,
  // and 900 would buy 9 but 3 are left.
  const std::tuple<int, int, int> cases[] = {{10, 250, 2}, {5000, 1000000, 5000}, {10, 99, 0}, {3, 900, 3}};
  for (const auto& [left, held, most] : cases) EXPECT_EQ(MostAtOnce(oil, left, held), most) << left << " " << held;
  // Money goes one piece at a time, also where the page allows several.
  EXPECT_EQ(MostAtOnce(ShopStep(Good("1,0", "0,0,0,0,0,0,0", "610")), 10, 0), 1);
}

TEST(StoreGoods, PagesSortBySortIndexThenIdAsText) {
  ShopList goods;
  for (const char* id : {"9", "10", "2"}) {
    goods.push_back(std::make_shared<Shop>());
    goods.back()->ID = id;
    goods.back()->SortIndex = std::string(id) == "2" ? 1 : 0;
  }
  // With equal sort indexes "10" comes before "9", because ids compare as text. "2" goes last for
  // its higher index.
  SortGoods(goods);
  EXPECT_EQ(std::tuple(goods[0]->ID, goods[1]->ID, goods[2]->ID), std::tuple("10", "9", "2"));
}

TEST(StoreGoods, ADraggedCarouselLandsOnTheNearestPage) {
  // The landing page changes from 0 to 1 somewhere between 300 and 400 units of drag. A drag far
  // past the end stops at the last page, and a carousel without pages gives 0.
  const std::tuple<float, int, int> cases[] = {{-1100, 3, 2}, {-9000, 3, 2}, {-300, 3, 0}, {-400, 3, 1}, {-800, 0, 0}};
  for (const auto& [x, pages, page] : cases) EXPECT_EQ(StoreAdController::PageAt(x, pages), page) << x;
}

}  // namespace
}  // namespace velkars
