/*
 * Drives scouting runs through the spy requests and compares the replies with the run kept in the
 * account. Each case first calls StartRun, which signs in, opens a run and puts the squad and
 * monsters at known points, so that costs and distances can be worked out by hand. Later requests
 * act on that one stored run until defeat, giving up or extraction ends it.
 */
#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

class ScoutServer : public ServerTest {
 protected:
  // A run on the wilds with the squad at 30:50, west of the ridge, and one monster at 33:50.
  Json StartRun() {
    SignIn(AccountKind::Veteran);
    std::string doll;
    WithAccount([&](Account& account) { doll = account.Dolls().Members().begin()->first; });
    const Json started = Ask("spy/init", "si=SP1&td=" + doll + "&e=0");
    EXPECT_EQ(started.Text("code"), "1") << started.Dump();
    // These points replace those that spy/init set, so the reply returned below still describes
    // the run as it was before this edit.
    WithAccount([&](Account& account) {
      Json& run = account["scout"]["run"];
      run["playerPosition"] = "30:50";
      run["monsterInfo"] = "mon1-33:50,mon2-80:10";
    });
    return started;
  }
  Json Run() {
    Json run;
    WithAccount([&](Account& account) { run = account["scout"]["run"]; });
    return run;
  }
};

TEST_F(ScoutServer, ARunCostsAChanceAndItsEntryAndContinuesAsItWas) {
  const Json started = StartRun();
  EXPECT_EQ(started["userSpyBaseData"].Int("chance"), 4);
  EXPECT_EQ(started["userSpyMap"].Int("oil"), 200);
  EXPECT_EQ(started["userSpyMap"].Text("fogInfo"), "迷雾");
  const Json info = Ask("spy/info");
  EXPECT_EQ(info.Text("spyId"), "SP1");
  // What the client sends back to continue; "0" asks for a new run.
  EXPECT_EQ(info.Int("extra"), 1);
  // With a run open, e=0 is refused with td filled or empty, while e=1 hands back the stored run:
  // 30:50 is the point StartRun wrote.
  EXPECT_EQ(CodeOf("spy/init", "si=SP1&td=x&e=0"), kNotAllowed);
  EXPECT_EQ(Ask("spy/init", "si=SP1&td=&e=0").Text("code"), kNotAllowed);
  EXPECT_EQ(Ask("spy/init", "si=SP1&td=&e=1")["userSpyMap"].Text("playerPosition"), "30:50");
}

TEST_F(ScoutServer, StepsAreChargedTenStraightAndFourteenDiagonalByTheFlightsRate) {
  StartRun();
  // From 30:50 the steps are straight, diagonal and straight: 10 + 14 + 10 = 34, which leaves 166
  // of 200.
  const Json moved = Ask("spy/moveAndMeet", "mp=31:50,32:51,32:52&ms=&msi=&fi=H4sI");
  ASSERT_EQ(moved.Text("code"), "1") << moved.Dump();
  EXPECT_EQ(moved["userSpyMap"].Int("oil"), 200 - 34);
  EXPECT_EQ(moved["userSpyMap"].Text("playerPosition"), "32:52");
  EXPECT_EQ(moved["userSpyMap"].Text("fogInfo"), "H4sI");
  // Below the ridge, which rises at 44:48.
  WithAccount([&](Account& account) { account["scout"]["run"]["playerPosition"] = "44:50"; });
  // Jumps, a step that stays, the high ground in low flight and a bad point are refused, charging nothing.
  for (const char* path : {"46:50", "44:49,44:49", "44:49,44:48", "44:51,fog"})
    EXPECT_EQ(CodeOf("spy/moveAndMeet", fmt::format("mp={}&ms=&msi=&fi=", path)), "A010034") << path;
  // Three of the four paths open with a step to a neighbouring point, so an untouched 166 shows
  // that a path is judged whole before oil is taken.
  EXPECT_EQ(Run().Int("oil"), 166);
  EXPECT_EQ(Ask("spy/switchMode").Int("mode"), 1);
  // The climb to 44:48, refused before the switch, now passes at twice the rate: 34 * 2 = 68,
  // leaving 98.
  const Json high = Ask("spy/moveAndMeet", "mp=44:49,44:48,45:47&ms=&msi=&fi=");
  ASSERT_EQ(high.Text("code"), "1") << high.Dump();
  EXPECT_EQ(high["userSpyMap"].Int("oil"), 166 - (10 + 10 + 14) * 2);
  // Standing on the ridge, the squad cannot come down.
  EXPECT_EQ(CodeOf("spy/switchMode"), kNotAllowed);
}

TEST_F(ScoutServer, AMonsterMetHitsTheSquadAndOneThatLeavesNoneStandingEndsTheRun) {
  StartRun();
  const Json hit = Ask("spy/moveAndMeet", "mp=31:50,32:50,33:50&ms=mon1-33:50&msi=mon2-80:10&fi=");
  ASSERT_EQ(hit.Text("code"), "1") << hit.Dump();
  EXPECT_FALSE(hit.Has("settlement"));
  EXPECT_EQ(hit["userSpyMap"].Text("monsterInfo"), "mon2-80:10");
  const std::string squad = hit["userSpyMap"].Text("teamDataAndHealthy");
  EXPECT_NE(squad.find(':'), std::string::npos);
  // mon1 left the run when it was met, so meeting it again is refused although 34:50 is next to
  // the squad.
  EXPECT_EQ(CodeOf("spy/moveAndMeet", "mp=34:50&ms=mon1-33:50&msi=&fi="), kBadRequest);
  WithAccount([&](Account& account) {
    Json& run = account["scout"]["run"];
    // With 20 of 200 health left, one more hit ends the run. The refused step left the squad at
    // 33:50, so mon2 is put one step away.
    run["teamDataAndHealthy"] = "x:20/200";
    run["monsterInfo"] = "mon2-34:50";
  });
  const Json lost = Ask("spy/moveAndMeet", "mp=34:50&ms=mon2-34:50&msi=&fi=");
  ASSERT_EQ(lost.Text("code"), "1") << lost.Dump();
  EXPECT_TRUE(lost.Has("settlement"));
  EXPECT_EQ(Ask("spy/info").TextOr("spyId"), "");
  EXPECT_EQ(CodeOf("spy/moveAndMeet", "mp=35:50&ms=&msi=&fi="), "501");
}

TEST_F(ScoutServer, GivingUpEndsTheRunAndARestoreTakesTheItemOnce) {
  StartRun();
  const Json given = Ask("spy/submitSpy", "o=1");
  EXPECT_EQ(given.Int("operation"), 1);
  EXPECT_EQ(given.Int("extra"), -1);
  EXPECT_TRUE(given.Has("settlement"));
  EXPECT_EQ(CodeOf("spy/submitSpy", "o=1"), "501");
  WithAccount([&](Account& account) { account.AddItem("IM0003", 1); });
  const Json restored = Ask("spy/restore");
  ASSERT_EQ(restored.Text("code"), "1") << restored.Dump();
  EXPECT_EQ(restored.Int("addChance"), 1);
  // The 4 chances left after StartRun plus the 1 restored; giving up handed none back.
  EXPECT_EQ(restored.Int("chance"), 5);
  EXPECT_EQ(CodeOf("spy/restore"), kNotAllowed);
}

TEST_F(ScoutServer, ARunGivenUpBesideTheExtractionPointEndsInSuccess) {
  StartRun();
  // Two points from the extraction building at 24:76. The same o=1 that gave operation 1 and a
  // settlement in the case above now gives operation 0 and reward lists.
  WithAccount([&](Account& account) { account["scout"]["run"]["playerPosition"] = "24:74"; });
  const Json out = Ask("spy/submitSpy", "o=1");
  ASSERT_EQ(out.Text("code"), "1") << out.Dump();
  EXPECT_EQ(out.Int("operation"), 0);
  EXPECT_EQ(out.Text("grewards"), "IM1001:2,baseStamina:100,gold:5");
  EXPECT_EQ(out.Text("srewards"), "IT0001:1,baseStamina:300");
  EXPECT_FALSE(out.Has("settlement"));
  EXPECT_EQ(Ask("spy/info").TextOr("spyId"), "");
}

TEST_F(ScoutServer, AnAircraftCostsFilmAndRevealsOnlyBuildingsOfTheRun) {
  StartRun();
  const Json flown = Ask("spy/useScoutAircraft", "ai=ac3&msi=&fi=H4sIx&c=333&sc=31:31&bv=SB1-30:30,SB9-1:1");
  ASSERT_EQ(flown.Text("code"), "1") << flown.Dump();
  EXPECT_EQ(flown.Text("aircraftId"), "ac3");
  EXPECT_EQ(flown["userSpyMap"].Int("film"), 6 - 3);
  EXPECT_EQ(flown["userSpyMap"].Text("buildView"), "SB1-30:30");
  EXPECT_EQ(flown["userSpyMap"].Text("fogInfo"), "H4sIx");
  // Takes the last 3 of the 6 film, so ac1 cannot be paid for next. ac9 is still answered as an
  // unknown id, so the id is checked before the cost.
  EXPECT_EQ(CodeOf("spy/useScoutAircraft", "ai=ac3&msi=&fi=&c=333&sc=31:31&bv="), "1");
  EXPECT_EQ(CodeOf("spy/useScoutAircraft", "ai=ac1&msi=&fi=&c=111&sc=31:31&bv="), kNotEnough);
  EXPECT_EQ(CodeOf("spy/useScoutAircraft", "ai=ac9&msi=&fi=&c=111&sc=31:31&bv="), kUnknownId);
}

TEST_F(ScoutServer, BuildingsAreUsedOnceFromBesideThemAndTheExtractionPointEndsTheRunInSuccess) {
  StartRun();
  // Moves the squad without a flight, so no oil is spent on the way; the 200 + 30 checked below
  // counts on that.
  const auto standAt = [&](const char* point) {
    WithAccount([&](Account& account) { account["scout"]["run"]["playerPosition"] = point; });
  };
  EXPECT_EQ(CodeOf("spy/buildUsed", "bs=SB1-30:30&msi="), kNotAllowed);  // Twenty points away.
  standAt("31:31");
  const Json looted = Ask("spy/buildUsed", "bs=SB1-30:30&msi=");
  ASSERT_EQ(looted.Text("code"), "1") << looted.Dump();
  EXPECT_EQ(looted["userSpyMap"].Text("boxInfo"), "N01:1");
  EXPECT_EQ(looted["userSpyMap"].Text("buildUsed"), "SB1-30:30");
  EXPECT_FALSE(looted.Has("extra"));
  // The squad still stands at 31:31, so the refusal comes from the building being used, not from
  // distance.
  EXPECT_EQ(CodeOf("spy/buildUsed", "bs=SB1-30:30&msi="), kNotAllowed);
  standAt("70:67");
  EXPECT_EQ(Ask("spy/buildUsed", "bs=SB3-71:68&msi=")["userSpyMap"].Int("oil"), 200 + 30);
  int items = 0, oil = 0;
  WithAccount([&](Account& account) {
    items = account.ItemCount("IM1001");
    oil = account.Amount(kOil);
  });
  standAt("24:74");  // Two out: the ring of a building of volume 3.
  const Json out = Ask("spy/buildUsed", "bs=SB4-24:76&msi=");
  ASSERT_EQ(out.Text("code"), "1") << out.Dump();
  EXPECT_EQ(out.Int("extra"), 0);
  EXPECT_EQ(out.Text("grewards"), "IM1001:2,baseStamina:100,gold:5");
  EXPECT_EQ(out.Text("srewards"), "IT0001:1,baseStamina:300");
  EXPECT_EQ(out.Text("brewards"), "IM1001:2");
  EXPECT_FALSE(out.Has("settlement"));  // The lists alone carry the rewards, so nothing is counted twice.
  WithAccount([&](Account& account) {
    // 2 from grewards and 2 from brewards make 4. baseStamina is paid into kOil, 100 + 300, and
    // the 230 oil left in the run is not added.
    EXPECT_EQ(account.ItemCount("IM1001"), items + 4);
    EXPECT_EQ(account.Amount(kOil), oil + 100 + 300);
  });
  EXPECT_EQ(Ask("spy/info").TextOr("spyId"), "");
}

TEST_F(ScoutServer, ABuildingThatHidesAMonsterCanLoseTheRunWithASettlementAlone) {
  StartRun();
  WithAccount([&](Account& account) {
    Json& run = account["scout"]["run"];
    run["playerPosition"] = "61:21";
    run["teamDataAndHealthy"] = "x:50/200";
  });
  const Json lost = Ask("spy/buildUsed", "bs=SB2-62:22&msi=");
  ASSERT_EQ(lost.Text("code"), "1") << lost.Dump();
  EXPECT_TRUE(lost.Has("settlement"));
  // A successful extraction carries extra 0 and no settlement; a defeat is the reverse, which
  // tells the two endings apart.
  EXPECT_FALSE(lost.Has("extra"));
  EXPECT_EQ(Ask("spy/info").TextOr("spyId"), "");
}

}  // namespace
}  // namespace velkars::standin
