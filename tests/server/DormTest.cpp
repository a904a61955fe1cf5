/*
 * Signs in a veteran for each test and checks the player's rooms through requests: opening a
 * floor, placing dolls, naming a saved set, upgrading and liking. Refused requests are mixed with
 * accepted ones and told apart by their reply codes, while WithAccount sets and reads the balances
 * behind them. State carries over between the requests of one test, so their order matters.
 */
#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

class DormTest : public ServerTest {
 protected:
  DormTest() { SignIn(AccountKind::Veteran); }

  // Tries uids upwards from kFirstUid until a visit is answered with 1, so it relies on the sample
  // holding such a room.
  int FirstOtherRoom() {
    for (int other = kFirstUid;; ++other) {
      if (Ask("place/visit", fmt::format("fi={}", other)).Text("code") == "1") return other;
    }
  }
};

TEST_F(DormTest, TheRoomLastOpenedAnswersARequestWithoutAFloor) {
  const Json first = Ask("place/init");
  ASSERT_EQ(first.Text("code"), "1");
  EXPECT_EQ(first["tbUserPlace"].Text("floor"), "1");
  EXPECT_EQ(first.Text("placeLevel"), "2");
  EXPECT_FALSE(first["furnitureList"].empty());
  EXPECT_EQ(Ask("place/init", "f=2")["tbUserPlace"].Text("floor"), "2");
  // No floor is sent, so the answer shows that opening floor 2 was remembered.
  EXPECT_EQ(Ask("place/init")["tbUserPlace"].Text("floor"), "2");
  // At level 2 the third floor is still shut; the upgrade test below opens it by reaching level 3.
  EXPECT_EQ(CodeOf("place/init", "f=3"), "901");
}

TEST_F(DormTest, DollsAreOwnedOnceWithinTheOpenSlotsAndLiveOnOneFloor) {
  EXPECT_EQ(CodeOf("place/setDolls", "f=2&c=DOL1020:,DOL1020:"), "901");
  EXPECT_EQ(CodeOf("place/setDolls", "f=2&c=DOL1020:,DOL2001:,DOL1021:"), "901");
  EXPECT_EQ(CodeOf("place/setDolls", "f=2&c=DOL1001:"), "904");
  EXPECT_EQ(CodeOf("place/setDolls", "f=2&c=DOL9999:"), "901");
  const Json reply = Ask("place/setDolls", "f=2&c=DOL1021:,DOL2001:");
  ASSERT_EQ(reply.Text("code"), "1");
  EXPECT_EQ(reply["tbUserPlace"].Text("charIds"), "DOL1021:,DOL2001:");
  EXPECT_EQ(reply["tbUserPlace"].Text("userid"), std::to_string(uid));
}

// Counted as the game counts: blanks of every script make no name, and the length is in UTF-16 units; a blocked word
// makes an illegal name.
TEST_F(DormTest, ASavedSetsNameIsJudgedAsTheGameJudgesIt) {
  const std::string thirty = "霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧霧";
  for (const std::string& name :
       {std::string(), std::string(" \t"), std::string("\u3000\u3000"), thirty + "霧", std::string("雨のbadwordの日")})
    EXPECT_EQ(CodeOf("place/furnitureSetName", "n=1&name=" + name), "A020064") << name;
  // A locomotive takes two UTF-16 units, so fifteen of them reach the same thirty as the 霧
  // characters. The name is kept as sent, with its outer spaces and markup.
  for (const std::string& name : {thirty, std::string("🚂🚂🚂🚂🚂🚂🚂🚂🚂🚂🚂🚂🚂🚂🚂"), std::string(" <b>雨</b> ")}) {
    EXPECT_EQ(CodeOf("place/furnitureSetName", "n=1&name=" + name), "1") << name;
    EXPECT_EQ(Ask("place/selectUserFurnitureSet")["placeSets"][0].Text("furnitureSetName"), name);
  }
}

TEST_F(DormTest, AnUpgradeChargesItsCostAndOpensTheNextFloor) {
  WithAccount([](Account& account) {
    account.AddItem("IM1001", 20);
    // Leaves 19999 gold, one short of the cost of level 3. One gold earned later lets the upgrade
    // pass and end at 0, which also shows that the refused try charged nothing.
    account.Pay(kGold, account.Amount(kGold) - 19999);
  });
  EXPECT_EQ(CodeOf("place/upgradePlaceLevel", "l=4"), "901");
  EXPECT_EQ(CodeOf("place/upgradePlaceLevel", "l=3"), "103");
  WithAccount([](Account& account) { account.Earn(PriceOf(kGold, 1)); });
  const Json reply = Ask("place/upgradePlaceLevel", "l=3");
  ASSERT_EQ(reply.Text("code"), "1");
  EXPECT_EQ(reply.Text("placeLevel"), "3");
  WithAccount([](Account& account) { EXPECT_EQ(account.Amount(kGold), 0); });
  EXPECT_EQ(Ask("place/init", "f=3").Text("code"), "1");
}

TEST_F(DormTest, EachRoomTakesOneLikeADayUpToTheLimit) {
  const int host = FirstOtherRoom();
  const Json before = Ask("place/visit", fmt::format("fi={}", host));
  const Json liked = Ask("place/like", fmt::format("fi={}", host));
  ASSERT_EQ(liked.Text("code"), "1");
  EXPECT_EQ(liked.Int("likeCount"), before.Int("likeCount") + 1);
  EXPECT_EQ(CodeOf("place/like", fmt::format("fi={}", host)), "A020061");
  EXPECT_EQ(CodeOf("place/like", fmt::format("fi={}", uid)), "902");
  const Json ranking = Ask("place/likeRank")["userPlaceRankInfoList"];
  for (size_t i = 1; i < ranking.size(); ++i) EXPECT_GE(ranking[i - 1].Int("likeCount"), ranking[i].Int("likeCount"));
}

}  // namespace
}  // namespace velkars::standin
