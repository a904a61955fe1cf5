/*
 * Covers the work that runs on at the base while the player is away: arms orders, train
 * expeditions and job promotions. A test prepares the account directly through WithAccount, sends
 * the player's requests, and compares the answers with amounts noted beforehand. Where time has to
 * pass, the stored start is moved into the past and the clock is left alone.
 */
#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

using Base = ServerTest;

// A rarity-one doll's arms builds in 600 seconds a unit, for 30 oil and 10 iron.
std::string CheapArms(Account& account) {
  for (const auto& [dollId, doll] : account.Dolls().Members()) {
    if (Row("CharacterSet", "charid", dollId).Int("charRarity") == 1) return doll.Text("armsid");
  }
  // An empty id means that the account has no doll of rarity one; the order test stops on it
  // before it sends a request.
  return "";
}

TEST_F(Base, AnOrderIsPaidUpFrontAndItsUnitsFillTheStockUpTo299) {
  const Json login = SignIn(AccountKind::Veteran);
  ASSERT_EQ(login["userorder"].size(), 3u);
  EXPECT_EQ(login["userorder"][0].Text("state"), "1");
  std::string arms;
  int oil = 0;
  WithAccount([&](Account& account) {
    arms = CheapArms(account);
    // Two more units bring the stock to exactly 299, so the order of two fits without a unit to
    // spare.
    account.Arms(arms)["stockCount"] = 297;
    // Leaves exactly 25 iron: enough for two units at 10 each, too little for three.
    account.Pay(kIron, account.Amount(kIron) - 25);
    oil = account.Amount(kOil);
  });
  ASSERT_FALSE(arms.empty());
  EXPECT_EQ(CodeOf("actor/order", "i=1&c=" + arms + "&oc=3"), "103") << "three units need 30 iron";
  const Json placed = Ask("actor/order", "i=1&c=" + arms + "&oc=2");
  ASSERT_EQ(placed.Text("code"), "1");
  EXPECT_EQ(placed["userorder"].Text("state"), "2");
  // Two units at 30 oil are paid when the order is placed, before anything is built.
  EXPECT_EQ(placed["userresources"].Int("baseStamina"), oil - 60);
  EXPECT_EQ(CodeOf("actor/order", "i=2&c=" + arms + "&oc=1"), "102") << "the arms is on order already";
  EXPECT_EQ(CodeOf("actor/order", "i=1&c=" + arms + "&oc=1"), "101") << "the line is busy";
  EXPECT_EQ(CodeOf("actor/orderSubmit", "i=1"), "101") << "nothing is built yet";

  // Finishes the order at once, where two units would otherwise take 1200 seconds. Without it the
  // collection below would be refused, as it was just above.
  ASSERT_EQ(CodeOf("actor/orderFast", "i=1"), "1");
  const Json collected = Ask("actor/orderSubmit", "i=1");
  ASSERT_EQ(collected.Text("code"), "1");
  EXPECT_EQ(collected["userarms"].Int("stockCount"), 299);
  EXPECT_EQ(collected["userorder"].Text("state"), "1");
}

TEST_F(Base, ACancelStocksWhatIsBuiltAndRefundsTheRest) {
  SignIn(AccountKind::Veteran);
  std::string arms;
  int oil = 0;
  WithAccount([&](Account& account) {
    arms = CheapArms(account);
    account.Arms(arms)["stockCount"] = 0;
    oil = account.Amount(kOil);
  });
  ASSERT_EQ(CodeOf("actor/order", "i=3&c=" + arms + "&oc=4"), "1");
  // Start times are in milliseconds. At 600 seconds a unit, 1300 seconds finish two units and
  // leave the third unfinished. Of the 120 oil paid for four, the two units not built give back
  // 60, so the account ends 60 below where it began.
  WithAccount([&](Account& account) { account["factory"]["3"]["start"] = Now() - 1300 * 1000; });
  const Json cancelled = Ask("actor/orderCancel", "i=3");
  ASSERT_EQ(cancelled.Text("code"), "1");
  EXPECT_EQ(cancelled["userarms"].Int("stockCount"), 2);
  EXPECT_EQ(cancelled["userresources"].Int("baseStamina"), oil - 60);
  EXPECT_EQ(cancelled["userorder"].Text("state"), "1");
}

TEST_F(Base, ATrainTakesFreeDollsAndPaysOnlyWhenItHasArrived) {
  SignIn(AccountKind::Veteran);
  const Json opened = Ask("trainexpedition/unlockexpedition");
  ASSERT_EQ(opened.Text("code"), "1");
  std::vector<std::string> free;
  std::string travelling;
  WithAccount([&](Account& account) {
    // The doll on TK1 is already under way. She serves as the one who must be refused, and is kept
    // out of the free pair.
    travelling = account["trainTracks"]["TK1"].Text("chars");
    for (const auto& [dollId, doll] : account.Dolls().Members()) {
      if (dollId != travelling && free.size() < 2) free.push_back(dollId);
    }
  });
  // Both lists have six places, one for each car, and an empty place still needs its comma: two
  // dolls are followed by four commas, one doll by five.
  const std::string cars = "ri=RG3&ti=TK5&cas=TC51,TC52,TC53,TC54,TC55,TC56&chs=";
  EXPECT_EQ(CodeOf("trainexpedition/startexpedition", cars + travelling + ",,,,,"), kBadRequest);
  EXPECT_EQ(CodeOf("trainexpedition/startexpedition",
                   "ri=RG1&ti=TK2&cas=TC21,TC22,TC23,TC24,TC25,TC26&chs=" + free[0] + "," + free[1] + ",,,,"),
            kNotAllowed)
      << "its region has a train on the way";
  const Json started = Ask("trainexpedition/startexpedition", cars + free[0] + "," + free[1] + ",,,,");
  ASSERT_EQ(started.Text("code"), "1");
  EXPECT_EQ(started.Int("supplycost"), 30 + 10);
  EXPECT_EQ(started["userchars"].size(), 2u);
  EXPECT_EQ(CodeOf("trainexpedition/submitexpedition", "ri=RG3&ti=TK5"), kNotAllowed) << "it is still on its way";

  // Puts the departure an hour back, in milliseconds, which is long enough for this train to have
  // arrived.
  WithAccount([&](Account& account) { account["trainTracks"]["TK5"]["starttimeT"] = Now() - 3600 * 1000; });
  const Json met = Ask("trainexpedition/submitexpedition", "ri=RG3&ti=TK5");
  ASSERT_EQ(met.Text("code"), "1");
  EXPECT_EQ(met["userexpeditiontrack"].Int("nowCount"), 1);
  EXPECT_EQ(met["settlement"]["userChars"].size(), 2u);
  WithAccount([&](Account& account) { EXPECT_EQ(account.DollState(free[0], 1), 1) << "she is home again"; });
}

// Each entry reads as job and level, so 1_2 shows job 1 at level 2 after its promotion. Job 5
// already stands at its last level, 3, and is refused with 301; a job that does not exist gets
// another code.
TEST_F(Base, AJobClimbsALevelAtATimeUntilItsLast) {
  SignIn(AccountKind::Veteran);
  const Json promoted = Ask("actor/upgradeUserJob", "j=1");
  ASSERT_EQ(promoted.Text("code"), "1");
  EXPECT_EQ(promoted.Text("cost"), "0,0,2000,0,0,0,0");
  EXPECT_EQ(promoted.Text("itemCost"), "IM1001_10&IM1004_10");
  std::vector<std::string> levels;
  for (const Json& entry : promoted["userjoblevels"].Items()) levels.push_back(entry.Text());
  EXPECT_EQ(Join(levels), "2_2,5_3,1_2");
  EXPECT_EQ(CodeOf("actor/upgradeUserJob", "j=5"), "301");
  EXPECT_EQ(CodeOf("actor/upgradeUserJob", "j=99"), kUnknownId);
}

}  // namespace
}  // namespace velkars::standin
