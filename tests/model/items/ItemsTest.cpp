#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "model/RowFormats.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/model/ModelTest.h"

namespace velkars {
namespace {

Json SampleItem(const char* kind) {
  return Json::Parse(Files::Read(PackPath("data/ItemSet.json")))[kind].Items().at(0);
}

TEST_F(ModelTest, ALoginReplacesCountsAndLocks) {
  ItemsDataProxy& items = *model.ItemData();
  items.UpdateItemData({"IM1001", 9, 0, 4});
  items.SetItemsDataFromJson(ParseRow(R"([{'itemid': 'IC0003', 'number': 14, 'addnumber': 0, 'lockCount': 1},
    {'itemid': 'Unknown', 'number': 1, 'addnumber': 0, 'lockCount': 0}])"));
  EXPECT_EQ(items.GetItem("IM1001")->LockNum, 0);
  EXPECT_TRUE(items.GetUnLockMaterialList().empty());
  EXPECT_EQ(items.GetConsumable("IC0003")->GetMaxMixNum(), 2);
  EXPECT_EQ(items.GetKindItem("1_1").size(), 1u);
  items.UseItem("IC0003", 20);
  EXPECT_EQ(items.Count("IC0003"), 0);
}

// The deadline is read on the server's clock, whichever way the device's is set.
TEST_F(ModelTest, TheWeekCardLastsThroughItsDeadlineOnTheServersClock) {
  ItemsDataProxy& items = *model.ItemData();
  PlayerState& state = model.PlayerData()->PlayerState;
  const PlayerState saved = state;
  EXPECT_FALSE(items.HasWeekCard());
  items.UpdateItemPremiumData({"IP0002", 0, 5'000'000'000});
  for (const int64_t device : {int64_t{1'000'000'000}, int64_t{9'000'000'000}}) {
    WallClock::Pin(device);
    seconds = 0;
    state.UpdateDataFromJson(
        ParseRow("{'questsComplete':'0','emailNumber':'0','isRefresh':'0','isCopTE':'0',"
                 "'isCopMP':'0','studioIsComplete':'0','serverTime':'5000000000'}"));
    EXPECT_TRUE(items.HasWeekCard()) << device;
    seconds = 1;
    EXPECT_FALSE(items.HasWeekCard()) << device;
  }
  WallClock::Unpin();
  state = saved;
  seconds = 0;
}

TEST(Items, SuitsAndFurnitureReadTheirOwnFormats) {
  Json suit = SampleItem("tbItemClassSuitList");
  suit["replSkillStr"] = "D,1:C,2_B,1:A,3";
  suit["percentRebate"] = 50;
  EXPECT_EQ(Join(ItemSuit(suit).ReplSkillDic.Keys()), "D,C,B,A");
  EXPECT_EQ(ItemSuit(suit).Rebate(5), 3);

  Json furniture = SampleItem("tbItemFurnitureList");
  furniture["priceBR"] = "bulidCoin:40";
  furniture["produceInterval"] = 30;
  furniture["order"] = "2-15";
  ExpectLoggedError("错误的购买资源配置");
  const ItemRoom room(furniture);
  EXPECT_EQ(room.PriceBR, std::pair(0, 40));
  EXPECT_EQ(room.ProduceInterval, 1800);
  EXPECT_EQ(room.Tag, (std::array{2, 15}));
}

// A use's price in items ("consumItem"): each pair is paid, also an item that the server names twice.
TEST(Items, AUsePriceKeepsEveryPairInOrder) {
  using Pairs = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(row::FlatPairList(""), Pairs{});
  EXPECT_EQ(row::FlatPairList("IM1001,2,IM1002,1,IM1001,3"), (Pairs{{"IM1001", 2}, {"IM1002", 1}, {"IM1001", 3}}));
  EXPECT_THROW(row::FlatPairList("IM1001,2,IM1002"), Error);
  EXPECT_EQ(row::FlatPairs("IM1001,2,IM1002,1").Keys().size(), 2u);
}

// The CT view walks a main CT's ladder a level at a time and sums five small CTs' points: a skill level that runs
// past the ladder's rows, or points that five slots cannot add up, are refused where the row is read.
TEST(Items, ACtSkillLevelOutsideItsLadderOrPointsIsAClearError) {
  const Json set = Json::Parse(Files::Read(PackPath("data/ItemSet.json")));
  const Json& rows = set["itemequipments"];
  const Json main = rows.Items().at(0);  // A ladder of two rows.
  const Json small = rows.Items().at(5);
  struct Case {
    const Json& row;
    int level;
    bool kept;
  };
  const Case cases[] = {{main, 0, true},           {main, 2, true},           {main, 3, false},
                        {main, -1, false},         {main, 2147483647, false}, {small, 0, true},
                        {small, 429496729, true},  {small, 429496730, false}, {small, -1, false},
                        {small, 2147483647, false}};
  for (const auto& [base, level, kept] : cases) {
    Json row = base;
    row["skillLevel"] = std::to_string(level);
    const std::string refused = ErrorOf([&] { EXPECT_EQ(Equipment(row).SkillLv, level); });
    SCOPED_TRACE(fmt::format("type {} level {}: {}", row.Text("type"), level, refused));
    EXPECT_EQ(refused.empty(), kept);
    if (!kept) EXPECT_TRUE(Contains(refused, "\"skillLevel\"") && Contains(refused, std::to_string(level)));
  }
}

}  // namespace
}  // namespace velkars
