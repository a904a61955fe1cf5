/*
 * Tests battles at two depths. Some tests go through the server's routes as a client does: begin a
 * battle, send orders round by round, then settle it. Others build a Muster and run a Referee
 * directly, which lets them repeat a fight over many seeds and compare its records with its state.
 * The last ones cover mop-ups and searches, which run on the server's clock.
 */
#include "sample/server/modules/Battles.h"

#include <set>

#include "sample/server/battle/Muster.h"
#include "sample/server/modules/Progress.h"
#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

// Adds the loop that plays a battle to its end. A battle must have been begun with battle/b before
// it is used.
class Battles : public ServerTest {
 protected:
  // Answers the last phase's id.
  int FightOut(const std::string& orders) {
    // Sends the same orders again for each stretch of the battle and looks at the last round of
    // every answer. A phase below 4 means that the battle goes on; 4 ends it in victory and 5 in
    // defeat.
    for (;;) {
      const int phase = Ask("battle/rc", "cc=" + orders)["battledatarounds"].Items().back().Int("phases");
      if (phase >= 4) return phase;
    }
  }
};

// The next stage is tried twice, refused before the settlement and accepted after it, which shows
// that the win opened it. The settlement can be asked for only once; a second request is refused,
// so nothing is paid twice.
TEST_F(Battles, AFirstVictoryPaysOnceAndOpensTheNextStage) {
  SignIn(AccountKind::Novice);
  EXPECT_EQ(CodeOf("battle/b", "e=EVE0101104&ti=1"), kNotAllowed);
  ASSERT_EQ(CodeOf("battle/b", "e=EVE0101103&ti=1"), "1");
  ASSERT_EQ(FightOut("AutoMode"), 4);
  const Json settlements = Ask("battle/settlement")["settlement"];
  ASSERT_EQ(settlements.size(), 3);
  EXPECT_EQ(settlements.Items()[2].Text("code"), "4");
  // The dolls who won grow fonder of the agent.
  const Json& favors = settlements.Items()[0]["userFavorites"];
  ASSERT_GT(favors.size(), 0);
  EXPECT_EQ(favors.Items()[0].Int("favoriteNum"), 2);
  EXPECT_NE(CodeOf("battle/settlement"), "1");
  EXPECT_EQ(CodeOf("battle/b", "e=EVE0101104&ti=1"), "1");
}

// The first battle is settled before a single round is fought, which counts as a withdrawal, grade
// 4. That settlement also ends it, so the same stage can be begun again. In the second the dolls
// get no orders and fight on until they lose, grade 3.
TEST_F(Battles, DoingNothingLosesAndLeavingIsAWithdrawal) {
  SignIn(AccountKind::Novice);
  Ask("battle/b", "e=EVE0101103&ti=1");
  EXPECT_EQ(Ask("battle/settlement")["settlement"].Items()[0].Int("gradeid"), 4);
  Ask("battle/b", "e=EVE0101103&ti=1");
  EXPECT_EQ(FightOut(""), 5);
  EXPECT_EQ(Ask("battle/settlement")["settlement"].Items()[0].Int("gradeid"), 3);
}

TEST_F(Battles, OrdersThatBreakTheRulesAreRefusedAndChangeNothing) {
  SignIn(AccountKind::Veteran);
  Ask("battle/b", "e=EVE0100101&ti=1");
  // An order is four fields, the first being the unit's tag. The list includes an order for tag
  // 10, an enemy, since enemies are numbered from 10; one with a field short; one with a letter
  // for a number; and one that orders the same doll twice.
  for (const char* orders : {"0,1,3,N", "0,1,-3,N", "0,3,0,N", "10,1,0,N", "0,1,0,WE08", "0,1,0", "0,1,x,N",
                             "0,1,0,N,0,1,0,N", "0,1,0,SP002"}) {
    EXPECT_NE(CodeOf("battle/rc", std::string("cc=") + orders), "1") << orders;
  }
  // Still round 1 after nine refusals, so none of them moved the battle on.
  EXPECT_EQ(Ask("battle/rc", "cc=0,1,1,N")["battledatarounds"].Items()[0].Int("rounds"), 1);
}

// Replays the records as a client does, over battles from easy to hopeless.
TEST_F(Battles, RecordsOfEveryKindAddUpToTheRefereesState) {
  SignIn(AccountKind::Veteran);
  WithAccount([](Account& account) {
    std::set<std::string> seen;
    std::set<Referee::Outcome> outcomes;
    std::vector<std::string> dollIds;
    for (const auto& [id, doll] : account.Dolls().Members()) dollIds.push_back(id);
    for (int seed = 0; seed < 30; ++seed) {
      Muster muster;
      // The seed shifts the whole team through the roster: seed 2 takes the dolls at 2, 7, 12, 17,
      // 22 and 27, wrapped round at the roster's size.
      for (int place = 0; place < 6; ++place)
        muster.Doll(account, dollIds[(seed + place * 5) % dollIds.size()], place % 2);
      // Odd and even seeds meet different enemies, and seed * 3 makes them stronger from 0 up to
      // 87.
      muster
          .Enemies(
              seed % 2 ? "ENM008,1,7|ENM001,3,2|ENM004,3,3|ENM005,3,5" : "ENM007,1,7|ENM001,3,5|ENM004,3,6|ENM005,3,5",
              seed * 3)
          .Environments("EG0002", "EA0003");
      Referee referee(muster.start, seed);
      // The client's view, by unit tag. It must be filled before the first Play, because from then
      // on only records change it.
      std::map<int, int> hp, cell, shield;
      for (const Fighter& unit : referee.Units()) {
        hp[unit.tag] = unit.hp, cell[unit.tag] = unit.cell, shield[unit.tag] = unit.data.IntOr("shield");
      }
      const auto replay = [&](const Json& record) {
        const std::string& kind = record.Text("obj");
        const int skillType = record.Has("skillid") ? SkillRule::Of(record.Text("skillid")).type : 0;
        // Notes the record's kind together with its skill type: a DA record with a skill of type 2
        // becomes DA2, and a record without a skill ends in 0, as MV0.
        seen.insert(fmt::format("{}{}", kind, skillType));
        if (kind == "MV") cell[record.Int("attackid")] = record.Int("epoint");
        // An HP record carries the new total and replaces the old one, whereas a DA record below
        // carries losses to subtract.
        if (kind == "HP") hp[record.Int("tag")] = record.Int("hpbleed");
        // After a transform the unit's hit points are read from the referee's last unit, not from
        // the record.
        if (skillType == SkillRule::kTransform && kind == "SK") hp[record.Int("attackid")] = referee.Units().back().hp;
        if (kind != "DA") return;
        for (const Json& target : record["targets"]) {
          // Damage is a list with one number for each hit: "30,20" takes a unit from 100 to 50,
          // and the record's own unhp must then say 50.
          for (const int hit : SplitInts(target.Text("damage"))) hp[target.Int("unattackid")] -= hit;
          EXPECT_EQ(hp[target.Int("unattackid")], target.Int("unhp"));
          if (target.Int("damageShield") > 0) seen.insert("shield");
          // Subtracts and checks in one step. What the shield absorbs is counted apart from the
          // hits, and a shield may never be charged more than it has left.
          EXPECT_GE(shield[target.Int("unattackid")] -= target.Int("damageShield"), 0);
        }
      };
      while (referee.GetOutcome() == Referee::Outcome::Running) {
        for (const Json& phase : referee.Play("AutoMode")) {
          // Within a phase the moves are replayed before the fighting.
          for (const char* list : {"actionMove", "actionBattle"}) {
            for (const Json& action : phase[list]) std::ranges::for_each(action["datas"], replay);
          }
        }
        // Compared after every Play, not only at the end, so that a mismatch shows up close to the
        // record that caused it.
        for (const Fighter& unit : referee.Units()) {
          ASSERT_EQ(std::tuple(hp[unit.tag], cell[unit.tag], shield[unit.tag]),
                    std::tuple(unit.hp, unit.cell, unit.shield))
              << seed;
        }
      }
      outcomes.insert(referee.GetOutcome());
    }
    // The loop above ends only on a final outcome, so two different ones mean that the thirty
    // battles did not all end alike.
    EXPECT_EQ(outcomes.size(), 2);
    // Without this list the replay could pass simply because a kind of record never came up.
    for (const char* kind : {"MV0", "SK1", "SK4", "DA1", "DA2", "BU1", "BU4", "HP0", "OV0", "shield"}) {
      EXPECT_TRUE(seen.contains(kind)) << kind;
    }
  });
}

// The boss's storm that the opening shows is the sky that the battle is fought in: it lowers what flies' dodge.
TEST_F(Battles, TheStormThatABossBringsIsFoughtIn) {
  SignIn(AccountKind::Novice);
  WithAccount([](Account& account) {
    // Runs the same units with the same seed under both skies, so that the storm record is the
    // only difference between the two results.
    const auto dodges = [&](bool isStormy) {
      Muster muster;
      muster.Doll(account, "DOL1001", 0).Doll(account, "DOL2003", 0).Enemies("ENM008,1,7", 25);
      if (isStormy)
        muster.start["openingRecords"].Append(Json::Object({{"obj", "ENVA"}, {"environmentOldStr", "EA0004"}}));
      std::map<int, int> dodge;
      const Referee referee(muster.start, 1);
      for (const Json& nature : referee.OpeningRounds()[0]["battleActorNatures"]) {
        dodge[nature.Int("tag")] = nature.Int("dodge");
      }
      return dodge;
    };
    const std::map<int, int> clear = dodges(false), stormy = dodges(true);
    EXPECT_EQ(stormy.at(0), clear.at(0));
    // The loss is a tenth in whole numbers: a dodge of 47 loses 4 and becomes 43. It falls on
    // friend and foe alike, here tag 1 and the enemy at tag 10, while the doll at tag 0 keeps
    // hers.
    EXPECT_EQ(stormy.at(1), clear.at(1) - clear.at(1) / 10);
    EXPECT_EQ(stormy.at(10), clear.at(10) - clear.at(10) / 10);
  });
}

// A new player's road brings these six dolls to the cape's boss at about these levels; the snowfield's drills follow.
TEST_F(Battles, TheRoadsTeamWinsItsWayOnAndAWeakerOneDoesNot) {
  SignIn(AccountKind::New);
  const std::vector<std::pair<std::string, int>> road{{"DOL1001", 24}, {"DOL1007", 22}, {"DOL1015", 16},
                                                      {"DOL1010", 15}, {"DOL2003", 23}, {"DOL2008", 17}};
  struct Case {
    const char* stage;
    int levelsGained, leastWins, mostWins;
  };
  // The cape's boss, then the two drills that open the rest of the player's room.
  const Case cases[] = {
      {"EVE0103110", 0, 6, 10}, {"EVE0103110", -8, 0, 0}, {"EVE080110", 3, 8, 10}, {"EVE0802115", 3, 7, 10}};
  WithAccount([&](Account& account) {
    for (const auto& [dollId, level] : road) {
      if (!account.HasDoll(dollId)) account.AddDoll(dollId);
    }
    for (const Case& test : cases) {
      // Levels are set from the road's figures each time, so one case does not build on the one
      // before. With -8 the first doll fights at 16 instead of 24, and the team must then lose all
      // ten battles.
      for (const auto& [dollId, level] : road) account.SetDollLevel(dollId, level + test.levelsGained);
      const Json& stage = StageInfo(test.stage);
      int wins = 0;
      for (int seed = 0; seed < 10; ++seed) {
        Muster muster;
        for (size_t place = 0; place < road.size(); ++place) muster.Doll(account, road[place].first, place % 2);
        // Turns the stage's recommended degree into the enemies' strength, in whole numbers: a
        // degree of 500 gives 10.
        muster.Enemies(stage.Text("mobData"), (stage.Int("recommendDegree") - 100) / 40)
            .Environments(stage.Text("landEsid"), "EA0001");
        // The boss brings its storm.
        if (stage.Int("eventType") == 3) {
          muster.start["openingRecords"].Append(Json::Object({{"obj", "ENVA"}, {"environmentOldStr", "EA0004"}}));
        }
        Referee referee(muster.start, seed);
        while (referee.GetOutcome() == Referee::Outcome::Running) referee.Play("AutoMode");
        wins += referee.GetOutcome() == Referee::Outcome::Won;
      }
      EXPECT_GE(wins, test.leastWins) << test.stage << " " << test.levelsGained;
      EXPECT_LE(wins, test.mostWins) << test.stage << " " << test.levelsGained;
    }
  });
}

// A new player's road by auto, with the team filled after the drills, supplied only when short and quests claimed:
// the commander reaches level 10 after the train has opened, by the snowfield's first drills, and from the second
// chapter a doll comes back short of a unit only now and then.
TEST_F(Battles, ANewPlayersRoadLevelsTheCommanderAndCostsAUnitOnlyNowAndThen) {
  // The road has 46 stages: four, ten drills, six more, ten in each of two chapters, and six
  // drills at the end. One of them is settled as a plot without a fight, which leaves 45 counted
  // battles.
  std::vector<std::string> road{"EVE0101101", "EVE0101102", "EVE0101103", "EVE0101104"};
  for (int number = 1; number <= 10; ++number) road.push_back(fmt::format("EVE01001{:02}", number));
  for (int number = 5; number <= 10; ++number) road.push_back(fmt::format("EVE01011{:02}", number));
  for (const char* chapter : {"0102", "0103"}) {
    for (int number = 1; number <= 10; ++number) road.push_back(fmt::format("EVE{}1{:02}", chapter, number));
  }
  for (const char* drill : {"EVE000103", "EVE000104", "EVE000105", "EVE000106", "EVE0104105", "EVE0104110"})
    road.push_back(drill);
  const std::vector<std::string> six{"DOL1001", "DOL1007", "DOL1015", "DOL1010", "DOL2003", "DOL2008"};
  // Looks at all six dolls, whether they are in the team yet or not. Counts are compared as
  // fractions, so losing part of a unit already makes a doll short.
  const auto isShort = [&](Account& account) {
    return std::ranges::any_of(six, [&](const std::string& dollId) {
      const Json& arms = account.WornArms(dollId);
      return arms.Float("armsCount") < FullUnitCount(Row("ArmsSet", "armsid", arms.Text("armsid")));
    });
  };
  int laterBattles = 0, shortAfter = 0;
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    ServerOptions options;
    options.seed = seed;
    SignIn(AccountKind::New, options);
    WithAccount([&](Account& account) {
      for (const std::string& dollId : six) {
        if (!account.HasDoll(dollId)) account.AddDoll(dollId);
      }
    });
    int battles = 0, levelTenAt = 0, levelAtTrain = 0;
    for (const std::string& eventId : road) {
      // The team is saved at the start with three dolls and again with all six once the first
      // drills are done.
      if (eventId == "EVE0101101" || eventId == "EVE0101105") {
        const bool isFull = eventId == "EVE0101105";
        Ask("actor/updateteam", std::string("ti=1&td=0,1,1,000000,DOL1001,0,1,DOL1007,0,1,DOL2003,0,0") +
                                    (isFull ? ",DOL1015,0,0,DOL1010,0,0,DOL2008,0,0" : ""));
      }
      bool wasShort = false;
      WithAccount([&](Account& account) { wasShort = isShort(account); });
      if (wasShort) Ask("actor/updateTeamSupply", "ti=1");
      // This stage has only a plot to settle. It is left out of the battle count, and the quest
      // claim and the level checks are skipped for it.
      if (eventId == "EVE0103109") {
        ASSERT_EQ(CodeOf("battle/plotsettlement", "e=" + eventId), "1");
        continue;
      }
      ++battles;
      if (eventId == "EVE0103110") {
        // The boss's fight has a test of its own.
        WithAccount([&](Account& account) { WinStage(account, eventId, 2, six); });
      } else {
        ASSERT_EQ(CodeOf("battle/b", "e=" + eventId + "&ti=1"), "1") << eventId;
        FightOut("AutoMode");
        // Grades 1 and 2 are victories, since a defeat is 3 and a withdrawal 4. A loss stops the
        // test here, as the later stages depend on this one.
        ASSERT_LE(Ask("battle/settlement")["settlement"].Items()[0].Int("gradeid"), 2) << eventId << " " << seed;
      }
      // Claimed after each battle and before the level is read, so that what the quests bring
      // counts from that battle on.
      Ask("quests/batchSubmitQuests", "qt=0");
      WithAccount([&](Account& account) {
        // Keeps the first battle after which level 10 is reached; 0 means not yet.
        if (levelTenAt == 0 && account.Level() >= 10) levelTenAt = battles;
        if (eventId == "EVE0103102") levelAtTrain = account.Level();
        const bool isLater = eventId.starts_with("EVE0102") || eventId.starts_with("EVE0103");
        // Only ordinary stages of the second and third chapters count, which leaves out the boss,
        // whose type is 3. The shortage is read before the next stage's supply can hide it.
        if (isLater && StageInfo(eventId).Int("eventType") == 1) {
          ++laterBattles;
          shortAfter += isShort(account);
        }
      });
    }
    EXPECT_LT(levelAtTrain, 10) << seed;
    // The 39th battle is the third chapter's last, so 40 is the first of the closing drills. A
    // commander who never gets to level 10 leaves 0 here and fails too.
    EXPECT_GE(levelTenAt, 40) << seed;
    EXPECT_LE(levelTenAt, 50) << seed;
  }
  // At most one battle in three, over all four seeds together: 20 of 60 would pass and 21 would
  // not.
  EXPECT_LE(shortAfter * 3, laterBattles) << shortAfter << " of " << laterBattles;
}

TEST_F(Battles, TheRefreshTellsOfAMopUpUntilItIsCollected) {
  SignIn(AccountKind::Veteran);
  const auto isFinished = [&] { return Ask("player/playerdata")["playerstate"].Int("isCopMP"); };
  ASSERT_EQ(CodeOf("campaign/mopupStart", "e=EVE0101110&mc=2&td=0,1,0,000000,DOL1015,0,0"), "1");
  int costtime = 0;
  server->With([&] { costtime = StageInfo("EVE0101110").Int("costtime"); });
  // Two runs take twice the stage's time. The clock stops two seconds short of that, where the
  // flag must still be 0, and the next move reaches the end exactly.
  server->MoveClock(2 * costtime - 2);
  EXPECT_EQ(isFinished(), 0);
  server->MoveClock(2);
  EXPECT_EQ(isFinished(), 1);
  ASSERT_EQ(CodeOf("campaign/mopupSubmit", "e=EVE0101110"), "1");
  EXPECT_EQ(isFinished(), 0);
}

TEST_F(Battles, ASearchKeepsItsLevelAndLeavesARest) {
  SignIn(AccountKind::Veteran);
  EXPECT_EQ(CodeOf("campaign/search", "c=CAM0101&s=1&cl=9"), kNotAllowed);
  ASSERT_EQ(CodeOf("campaign/search", "c=CAM0101&s=1&cl=1"), "1");
  // Asks anew on each call, because the seconds it reports shrink as the clock moves.
  const auto record = [&] { return Ask("campaign/getusercampaignsearch")["usercampaignsearch"]; };
  EXPECT_EQ(record().Int("level"), 1);
  // Moves the clock by just the time the search still needs, so that it can be closed. Closing
  // starts a rest of 12 seconds, and the level chosen at the start outlasts both.
  server->MoveClock(record().Int("readyendsecond"));
  ASSERT_EQ(CodeOf("campaign/searchover"), "1");
  EXPECT_EQ(record().Int("cooldownsecond"), 12);
  server->MoveClock(12);
  EXPECT_EQ(record().Int("cooldownsecond"), 0);
  EXPECT_EQ(record().Int("level"), 1);
}

}  // namespace
}  // namespace velkars::standin
