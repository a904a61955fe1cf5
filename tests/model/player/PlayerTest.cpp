/*
 * Follows a server reply from its JSON through Settlement into the player's resources, level and
 * item counts, and checks the player's profile, spending, secretaries and server clock. Resource
 * amounts share one order of seven places throughout, with gold third and the two kinds of token
 * last. A settlement first merges its own rows, a series can then sum several settlements, and the
 * model finally applies the result to the proxies.
 */
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/PlayerState.h"
#include "model/player/Settlement.h"
#include "tests/support/model/ModelTest.h"

namespace velkars {
namespace {

Json Reward(std::string_view changes) {
  Json json =
      ParseRow(R"({'code': '1', 'gradeid': 1, 'exp': 0, 'charexp': 0, 'gold': 0, 'highStamina': 0, 'baseStamina': 0,
    'intenCoin': 0, 'bulidCoin': 0, 'tokenMoney': 0, 'token': 0, 'userItems': [], 'userChars': [], 'userPremiums': [],
    'settlementChar': ''})");
  const Json changed = ParseRow(changes);
  // A change may also bring a key that the base reply lacks, such as settlementCharList.
  for (const auto& [key, value] : changed.Members()) json[key] = value;
  return json;
}

TEST_F(ModelTest, ASettlementMergesItemsAndDuplicatesAndPaysOnce) {
  Settlement settlement;
  settlement.SetData(Reward(R"({'exp': 130, 'gold': 7, 'userItems': [
      {'itemid': 'IM1001', 'number': 12, 'addnumber': 2, 'lockCount': 0},
      {'itemid': 'IM1001', 'number': 10, 'addnumber': 3, 'lockCount': 0}], 'settlementCharList': [
      {'userChar': {'charid': 'A'}, 'userArms': '', 'priceStr': '1,0,10', 'itemReward': ''},
      {'userChar': {'charid': 'A'}, 'userArms': '', 'priceStr': '2,0,20,0,0,0,5', 'itemReward': ''},
      {'userChar': {'charid': 'A'}, 'userArms': '', 'priceStr': '', 'itemReward': 'IM9001,4'}, '',
      {'unread': 1}]})"));
  ASSERT_EQ(settlement.UserItems.size(), 1u);
  EXPECT_EQ(settlement.UserItems[0].Number, 12);
  // The three rows for doll A merge into one result, while the empty string and the row without a
  // doll add none.
  EXPECT_EQ(settlement.BuildResults.size(), 1u);

  PlayerDataProxy& player = *model.PlayerData();
  // The threshold must be set before the settlement is applied: 130 exp against 100 gives one
  // level and leaves 30.
  player.UpExp = 100;
  model.UpdateUserSettlement(settlement, 2);
  // Applying the same settlement again must add nothing. Gold stays at 7 + 10 + 20 = 37, and
  // IM1001 at 2 + 3 = 5, the sum of addnumber and not of number.
  model.UpdateUserSettlement(settlement, 2);
  EXPECT_EQ(player.Resources(), (ResourceAmounts{3, 0, 37, 0, 0, 0, 5}));
  EXPECT_EQ(std::pair(player.Lv, player.Exp), std::pair(1, 30));
  EXPECT_EQ(model.ItemData()->Count("IM1001"), 5);
  EXPECT_EQ(model.ItemData()->Count("IM9001"), 4);

  // The player is read again through the reference taken above, so the test relies on the reset
  // emptying that proxy in place.
  model.ResetUserState();
  EXPECT_EQ(player.Resources(), ResourceAmounts{});
  EXPECT_EQ(model.ItemData()->Count("IM1001"), 0);
}

// A reply that adds more than a count can hold fills the count to the top instead of turning it negative.
TEST_F(ModelTest, ASettlementBeyondWhatACountHoldsStopsAtTheTop) {
  constexpr int kTop = std::numeric_limits<int>::max();
  Settlement series, settlement;
  settlement.SetData(Reward(R"({'gold': 2147483647, 'exp': 2147483647, 'token': -2147483648, 'userItems': [
      {'itemid': 'IM1001', 'number': 1, 'addnumber': 2147483647, 'lockCount': 0},
      {'itemid': 'IM1001', 'number': 1, 'addnumber': 5, 'lockCount': 0}]})"));
  ASSERT_EQ(settlement.UserItems.size(), 1u);
  EXPECT_EQ(settlement.UserItems[0].AddNum, kTop);
  series.AddSettlement(settlement, false);
  series.AddSettlement(settlement, true);
  EXPECT_EQ(series.Diamond, kTop);

  PlayerDataProxy& player = *model.PlayerData();
  // Gold starts above 0 and the token below 0, so that the settlement pushes one past the top and
  // the other past the bottom.
  player.AddRes(0, 0, 900000, 0, 0, -5, 0);
  player.Exp = 5;
  player.UpExp = kTop;
  const int level = player.Lv;
  model.ItemData()->AddItem("IM1001", 203);
  model.UpdateUserSettlement(settlement, 2);
  EXPECT_EQ(player.GoldCount, kTop);
  EXPECT_EQ(player.Token, std::numeric_limits<int>::min());
  // The exp sum 5 + kTop is capped at kTop before the level is taken off, so 0 is left and not 5.
  EXPECT_EQ(std::pair(player.Lv, player.Exp), std::pair(level + 1, 0));
  EXPECT_EQ(model.ItemData()->Count("IM1001"), kTop);

  player.SetOil(kTop - 1);
  player.AddOil(5);
  player.AddToken(-5);
  player.AddBulidCoin(kTop);
  player.AddBulidCoin(kTop);
  EXPECT_EQ(std::tuple(player.OilCount, player.Token, player.BulidCoin),
            std::tuple(kTop, std::numeric_limits<int>::min(), kTop));
}

TEST(Settlement, ASeriesKeepsANewDollApartFromItsDuplicates) {
  Settlement first, duplicate, total;
  first.BuildResult = BuildResult{true, "A", "ARM", {}, "", 0};
  // The duplicate has the same doll id as the new one, so the id alone cannot decide what is
  // merged.
  duplicate.BuildResult = BuildResult{false, "A", kNoId, ResourceAmounts{0, 0, 10}, "IM9001", 2};
  duplicate.Oil = 4;
  total.AddSettlement(first, false);
  total.AddSettlement(duplicate, false);
  total.AddSettlement(duplicate, true);
  EXPECT_EQ(total.Oil, 8);
  ASSERT_EQ(total.BuildResults.size(), 2u);
  EXPECT_EQ(total.BuildResults[0].itemNum, 0);
  // The two duplicates add up to 2 + 2 items and 10 + 10 gold, apart from the new doll's entry.
  EXPECT_EQ(total.BuildResults[1].itemNum, 4);
  EXPECT_EQ(total.BuildResults[1].Price, (ResourceAmounts{0, 0, 20}));

  Settlement single;
  // A series of one keeps its doll in BuildResult and leaves the list empty.
  single.AddSettlement(first, true);
  EXPECT_TRUE(single.BuildResult && single.BuildResults.empty());
}

TEST(Player, ReadsItsProfileAndSpendsBoughtTokensLast) {
  Json json =
      ParseRow(R"({'playerid': 7, 'gamename': 'N', 'level': 10, 'exp': 0, 'upexp': 9, 'academyid': '1', 'icon': '1',
    'headId': '0', 'charid': 'D', 'maxCharCollection': 9, 'reversionsecond': 0, 'gold': 30, 'baseStamina': 10,
    'highStamina': 20, 'intenCoin': 40, 'bulidCoin': 50, 'token': 30, 'tokenmoney': 100, 'itemStack': 0, 'tokensum': 0,
    'canSign': 1, 'silentstate': 'False', 'silentendtimeT': 0, 'playerdata': 'a,1,b', 'signeddata': ''})");
  PlayerDataProxy player;
  player.SetPlayerDataByJson(json);
  // The trailing "b" has no value to pair with and is dropped.
  EXPECT_EQ(player.PlayerDataMap.Keys(), std::vector<std::string>{"a"});
  EXPECT_EQ(player.HeadId + player.Background, "Default");
  // The price is taken twice and its missing seventh place counts as 0. The token price is 50: 30
  // come from Token and the other 20 from TokenMoney, which falls from 100 to 80.
  player.UseRes(std::vector{1, 2, 3, 4, 5, 25}, 2);
  EXPECT_EQ(player.Resources(), (ResourceAmounts{8, 16, 24, 32, 40, 0, 80}));
  // A price in either kind of token takes the paid ones first and the free ones for the rest, never going below 0.
  std::tie(player.Token, player.TokenMoney) = std::pair(30, 20);
  // The 50 asked for use up 20 of TokenMoney and then 30 of Token.
  player.UseResEitherToken(std::vector{0, 0, 0, 0, 0, 0, 25}, 2);
  EXPECT_EQ(player.Token, 0);
  EXPECT_EQ(player.TokenMoney, 0);
  std::tie(player.Token, player.TokenMoney) = std::pair(30, 60);
  // Here TokenMoney covers the whole price, 60 - 25 = 35, and Token stays at 30; this case is the
  // one that proves the order.
  player.UseResEitherToken(std::vector{0, 0, 0, 0, 0, 0, 25});
  EXPECT_EQ(player.Resources(), (ResourceAmounts{8, 16, 24, 32, 40, 30, 35}));

  json["signeddata"] = "a,x";
  EXPECT_ANY_THROW(player.SetPlayerDataByJson(json));
  // A row that fails to read must not be half applied: the oil is still the 8 left after spending,
  // not the 10 in the row.
  EXPECT_EQ(player.OilCount, 8);
}

TEST(Player, SecretariesAreDrawnByWeightFromOpenSlots) {
  PlayerDataProxy player;
  player.SupportDollId = "Own";
  // The trailing underscore marks the leader. The fourth slot is empty and the fifth is not open
  // yet, so the weight of 90 must not count.
  player.SetSupportData("A_,B,C,,E", "1,1,1,,90");
  EXPECT_TRUE(player.SupportDataArray[0].IsLeader);
  // Three equal weights split 100 into thirds, so the draw passes from A to B between 33 and 34. A
  // draw of 100 lies past the last share and falls back to SupportDollId.
  for (const auto& [draw, doll] : {std::pair{33, "A"}, {34, "B"}, {99, "C"}, {100, "Own"}})
    EXPECT_EQ(player.SupportForDraw(draw), doll);
  player.RamdomDollId = "A";
  // Going left from the first slot wraps round to C, passing over the closed E and the empty slot.
  EXPECT_TRUE(player.SupportLeft());
  EXPECT_EQ(player.RamdomDollId, "C");
  player.PlayerState.SecretaryGroupOpen = 1;
  EXPECT_TRUE(player.SupportRight());
  EXPECT_EQ(player.RamdomDollId, "E");
}

// The server's clock moves on in whole seconds of the run: read at 12.7 s, it is three seconds on at 15.2 s. Keys
// that a state may leave out read 0, and a flag is any count above 0.
TEST_F(ModelTest, ThePlayerStateKeepsTheServersClockInWholeSeconds) {
  PlayerState state;
  seconds = 12.7;
  state.UpdateDataFromJson(
      ParseRow("{'questsComplete':'2','emailNumber':'0','isRefresh':'0','isCopTE':'0',"
               "'isCopMP':'2','studioIsComplete':'1','serverTime':'1000000'}"));
  seconds = 15.2;
  // Both readings are cut to whole seconds before subtracting, 15 - 12 = 3; cutting the difference
  // of 2.5 would give 2. The server's time is in milliseconds, hence 3000 more.
  EXPECT_EQ(state.ServerTime(), 1003000);
  EXPECT_EQ(state.BattlePassRewardNumber, 0);
  EXPECT_EQ(state.SecretaryGroupOpen, 0);
  EXPECT_TRUE(state.IsCopMP);
  EXPECT_FALSE(state.IsCopTE);
  EXPECT_TRUE(state.IsWorkshopComplete);
  seconds = 0;
}

}  // namespace
}  // namespace velkars
