/*
 * Builds recruit pool rows as JSON, loads them through `SetDataFromJson` and checks what the pool
 * and its group make of them. One helper supplies the fields the tests share; the other nests that
 * row in a group entry and adds the player's own state when there is one. The first test works on
 * a bare pool, the second on whole groups, where the answers depend on the row and the player's
 * state together.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "model/recruit/CharPool.h"

namespace velkars {
namespace {

// `fields` is spliced in just before the closing brace, so it must hold at least one member and no
// trailing comma. The first test names `itemid` a second time and counts on the later value
// winning.
Json PoolRow(const std::string& fields) {
  return Json::Parse(R"({"poolid": "A00601", "poolName": "", "poolGroup": "G0600", "itemReqStr": "IM1,IM2",
      "countReq": "1", "itemid": "", "countReward": "1", "startTimeT": "", "endTimeT": "", "drawCount": "0",
      "description": "", "targetCharIds": "", "resetLimit": "3", )" +
                     fields + "}");
}

Json GroupEntry(const std::string& poolFields, const std::string& userPool) {
  Json entry = Json::Parse(R"({"charPoolGroup": {"poolGroup": "G0600", "title": "1", "probability": "",
      "label": "", "background_1": "0", "background_2": "0", "dollsid": "PIC0600", "effects_1": "0",
      "effects_2": "0", "effects_3": "0", "effects_b1": "0", "effects_b2": "0", "effects_b3": "0"},
      "charPoolReturns": [], "userCharPool": "", "currentProbability": "0.0123"})");
  entry["charPoolReturns"] = Json::Parse("[]");
  Json element = Json::Parse(R"({"drawCount": "4"})");
  element["charPool"] = PoolRow(poolFields);
  entry["charPoolReturns"].Append(std::move(element));
  // With an empty `userPool` the entry keeps the template's empty text, which is how a player
  // without state in the group is written.
  if (!userPool.empty()) entry["userCharPool"] = Json::Parse(userPool);
  return entry;
}

TEST(CharPoolTest, PriceSlotsAndTheItemShownOnTheButton) {
  struct Case {
    std::string price, itemid;
    std::array<int, 7> slots;
    int itemCount;
  };
  // Prices always fill seven slots: six numbers leave a zero in the last, and of eight the final 8
  // is dropped. Every row says `itemCount` 5, yet the first two expect 0: one has no item, the
  // other no price.
  for (const Case& each :
       {Case{"0", "", {}, 0}, Case{"", "I", {}, 0}, Case{"0,0,0,0,0,300", "IM3003", {0, 0, 0, 0, 0, 300, 0}, 5},
        Case{"1,2,3,4,5,6,7,8", "IM3003", {1, 2, 3, 4, 5, 6, 7}, 5}}) {
    SCOPED_TRACE(each.price);
    CharPool pool;
    pool.SetDataFromJson(PoolRow(R"("priceReqStr": ")" + each.price + R"(", "itemid": ")" + each.itemid +
                                 R"(", "itemCount": "5", "poolType": "0", "resetBRConsume": "")"));
    EXPECT_EQ(pool.PriceReq, each.slots);
    EXPECT_EQ(pool.ItemCount, each.itemCount);
    EXPECT_EQ(pool.StartTimeT, 0);
    EXPECT_EQ(pool.EndTimeT, 0);
  }
}

TEST(CharPoolTest, APickUpGroupAsksForItsTargetAndItsResetPrice) {
  const std::string pickUp = R"("priceReqStr": "0", "poolType": "1", "resetBRConsume": "tokenMoney:600")";
  CharPoolGroup none;
  none.SetDataFromJson(GroupEntry(pickUp, ""));
  // The 4 comes from the element around the pool row; the row's own `drawCount` is "0".
  EXPECT_EQ(none.CharPoolList.at(0)->DrawCountNow, 4);
  // Without player state both reset numbers stay -1 although the row allows 3, so no reset cost is
  // shown even though its name and amount are already read.
  EXPECT_EQ(none.ResetLimit, -1);
  EXPECT_EQ(none.ResetNum, -1);
  EXPECT_FALSE(none.CanReset());
  EXPECT_TRUE(none.IsShowPickPanel());
  EXPECT_FALSE(none.IsShowResetCost());
  EXPECT_EQ(none.ResetCostName, "tokenMoney");
  EXPECT_EQ(none.ResetCostCount, 600);

  CharPoolGroup cleared;
  // State with an empty target still asks for a pick, but the limit is now the row's 3 and the
  // reset cost appears.
  cleared.SetDataFromJson(GroupEntry(pickUp, R"({"targetCharId": "", "resetNumbers": "0", "drawCount": "7"})"));
  EXPECT_TRUE(cleared.IsShowPickPanel());
  EXPECT_TRUE(cleared.IsShowResetCost());
  EXPECT_FALSE(cleared.CanReset());
  EXPECT_EQ(cleared.ResetLimit, 3);
  EXPECT_DOUBLE_EQ(cleared.CurrentProbability, 0.0123);

  // A normal group has no reset price, whatever its row says; a pick-up group without one cannot be read.
  CharPoolGroup normal;
  normal.SetDataFromJson(GroupEntry(R"("priceReqStr": "0", "poolType": "0", "resetBRConsume": "tokenMoney:600")", ""));
  EXPECT_EQ(normal.ResetCostName, "");
  EXPECT_EQ(normal.ResetCostCount, -1);
  // Neither an empty price nor a name without an amount after it is accepted.
  for (const char* price : {"", "tokenMoney"}) {
    CharPoolGroup broken;
    EXPECT_ANY_THROW(broken.SetDataFromJson(
        GroupEntry(R"("priceReqStr": "0", "poolType": "1", "resetBRConsume": ")" + std::string(price) + "\"", "")))
        << price;
  }
}

}  // namespace
}  // namespace velkars
