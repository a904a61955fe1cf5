/*
 * Runs the boss rush requests against a test server: each test signs in, sends forms through Ask
 * or CodeOf and checks the reply. StartRun brings a veteran to a built first stage, and most tests
 * go on from its reply, which holds the nodes floor by floor. Where chance or a long climb would
 * stand in the way, a test writes the stored run through WithAccount and then continues with
 * ordinary requests. The run's state number decides what is accepted: 2 may move, 3 has a battle
 * waiting, 4 waits for a bad word choice, 6 is a cleared stage, 7 a lost run and 0 no run.
 */
#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

class BossRushServer : public ServerTest {
 protected:
  // A run on area 2 with its first stage built.
  Json StartRun() {
    SignIn(AccountKind::Veteran);
    const Json area = Ask("bossRush/chooseBossRushAreas", "areaId=2");
    EXPECT_EQ(area.Text("code"), "1");
    const std::vector<std::string> offered = SplitList(area["userBossRush"].Text("gainWords"));
    // An ASSERT cannot be used in a function that returns a value, so a wrong count is reported
    // this way, with the whole reply printed.
    if (offered.size() != 6) ADD_FAILURE() << area.Dump();
    // Exactly three different words are needed: two are too few, and naming one twice does not
    // make up the third. Refusals leave the choice open, which is why the valid form below still
    // succeeds.
    EXPECT_EQ(CodeOf("bossRush/addBossRushGain", "words=" + Join({offered[0], offered[1]}, ",")), kBadRequest);
    EXPECT_EQ(CodeOf("bossRush/addBossRushGain", "words=" + Join({offered[0], offered[0], offered[1]}, ",")),
              kBadRequest);
    // Counts up the last character until the word is not among those offered: with P001 and P002
    // offered it stops at P003. Six offered words can push it no farther than P007, so it stays a
    // digit.
    std::string other = "P001";
    while (std::ranges::find(offered, other) != offered.end()) ++other.back();
    EXPECT_EQ(CodeOf("bossRush/addBossRushGain", "words=" + Join({offered[0], offered[1], other}, ",")), kNotAllowed);
    EXPECT_EQ(CodeOf("bossRush/addBossRushGain", "words=" + Join({offered[0], offered[1], offered[2]}, ",")), "1");
    // The number must be that of the stage about to be built, which is still the first.
    EXPECT_EQ(CodeOf("bossRush/randomEvents", "sid=2"), kBadRequest);
    return Ask("bossRush/randomEvents", "sid=1");
  }

  // The floor counts from 0, so 0 reads nodeOneFloor and 3 reads nodeFourFloor; it must stay
  // within 0 to 3, as it indexes the array unchecked.
  Json Nodes(const Json& reply, int floor) {
    static constexpr const char* kFloors[] = {"nodeOneFloor", "nodeTwoFloor", "nodeThreeFloor", "nodeFourFloor"};
    return reply["userBossRushNode"][kFloors[floor]]["bossRushNodeList"];
  }

  // The position of the first node of a kind on a floor, or -1.
  int Find(const Json& reply, int floor, int type) {
    // Nodes returns a value, so it is kept in a local that outlives the loop over its items.
    const Json nodes = Nodes(reply, floor);
    for (const Json& node : nodes.Items()) {
      // This is the server's own position, not the loop's count. Callers use it both in the move
      // form and as an index into the floor's list, so the two must agree.
      if (node.Int("nodeType") == type) return node.Int("nodePos");
    }
    return -1;
  }

  // Returns a reference, so assigning through it changes the stored run; it is called only inside
  // WithAccount.
  Json& Run(Account& account) { return account["bossRush"]["run"]; }

  // Needs an account with at least one doll, since the first member is read without a check. The
  // id is copied out so that it can be used in forms after the callback ends.
  std::string FirstDoll() {
    std::string id;
    WithAccount([&](Account& account) { id = account.Dolls().Members().begin()->first; });
    return id;
  }
};

TEST_F(BossRushServer, AnEnemyOfTheRushGainsItsSkillsAndAnUnknownOneIsRefused) {
  EXPECT_EQ(SignIn(AccountKind::Veteran).Text("bossRushBackGround"), "Yard");  // The season's, named at login.
  const Json tyrant = Ask("bossRush/getEnemySkillInfo", "cis=ENM00701R1");
  ASSERT_EQ(tyrant.Text("code"), "1");
  EXPECT_EQ(tyrant.Text("skillids"), "SJ002,SJ006");
  EXPECT_EQ(Ask("bossRush/getEnemySkillInfo", "cis=ENM007").Text("skillids"), "");  // A campaign enemy gains none.
  EXPECT_EQ(CodeOf("bossRush/getEnemySkillInfo", "cis=ENM99999"), kUnknownId);
}

TEST_F(BossRushServer, ARunStartsWithThreeOfSixOfferedWordsAndAStageOfThirteenNodes) {
  const Json stage = StartRun();
  ASSERT_EQ(stage.Text("code"), "1");
  const Json& user = stage["userBossRush"];
  EXPECT_EQ(user.Int("state"), 2);
  EXPECT_EQ(user.Int("stageNum"), 1);
  EXPECT_EQ(user.Int("choosedArea"), 2);
  EXPECT_EQ(SplitList(user.Text("gainWords")).size(), 3u);
  EXPECT_EQ(user.Text("itemResources"), "1,1,1,1,1");
  // Whether an event is triggered may differ from run to run, so both an empty text and one
  // starting with an underscore pass.
  EXPECT_TRUE(user.Text("randomEventTrigger").empty() || user.Text("randomEventTrigger").starts_with("_"));
  const size_t sizes[] = {5, 4, 3, 1};
  for (int floor = 0; floor < 4; ++floor) {
    EXPECT_EQ(Nodes(stage, floor).size(), sizes[floor]) << floor;
    EXPECT_GE(Find(stage, floor, 2), 0) << "floor " << floor << " has a battle";
  }
  // Type 1 is the kind that hands out a bad word; the move tests rely on finding one on the first
  // floor.
  EXPECT_GE(Find(stage, 0, 1), 0);
  EXPECT_EQ(Nodes(stage, 3)[0].Text("nodeId"), "BX01");              // The yard's boss.
  EXPECT_EQ(CodeOf("bossRush/randomEvents", "sid=1"), kNotAllowed);  // One map a stage.
  EXPECT_EQ(CodeOf("bossRush/chooseBossRushAreas", "areaId=1"), kNotAllowed);
}

TEST_F(BossRushServer, MovesGoToTheFirstFloorFirstThenToNeighboursAndUpwards) {
  const Json stage = StartRun();
  const int word = Find(stage, 0, 1);
  // A fresh run stands on no floor yet, so the second floor is out of reach whatever the position.
  EXPECT_EQ(CodeOf("bossRush/move", "wp=1,0"), kNotAllowed);
  const Json first = Ask("bossRush/move", fmt::format("wp=0,{}", word));
  ASSERT_EQ(first.Text("code"), "1");
  EXPECT_EQ(first.Int("state"), 2);
  // The node's id is the id of the word it gives, and a word not held before starts at level 1, so
  // node N001 would read N001_1.
  EXPECT_EQ(first.Text("badWords"), Nodes(stage, 0)[word].Text("nodeId") + "_1");
  // From (1, 1) the run reaches (1, 0), (1, 2), (2, 0) and (2, 1), and no farther.
  WithAccount([&](Account& account) {
    Run(account)["floor"] = 1;
    Run(account)["pos"] = 1;
    // State 2 is what a won node shows. With every node settled, no move below stops at a battle
    // or a word, and only the distance decides.
    for (Json& row : Run(account)["nodes"].Items())
      for (Json& node : row.Items()) node["state"] = 2;
  });
  // The order matters: refused moves leave the run where it is, so they come first. The move to
  // (2, 0) is then accepted, and from there (3, 0), refused earlier from (1, 1), can be reached.
  const std::pair<const char*, const char*> moves[] = {{"wp=1,3", kNotAllowed}, {"wp=3,0", kNotAllowed},
                                                       {"wp=2,2", kNotAllowed}, {"wp=0,1", kNotAllowed},
                                                       {"wp=2,0", "1"},         {"wp=3,0", "1"}};
  for (const auto& [form, code] : moves) {
    if (std::string_view(form) == "wp=2,0") WithAccount([&](Account& account) { Run(account)["pos"] = 1; });
    EXPECT_EQ(CodeOf("bossRush/move", form), code) << form;
  }
  // A place that is not on the map is a bad request, unlike a real node that is merely out of
  // reach.
  EXPECT_EQ(CodeOf("bossRush/move", "wp=9,9"), kBadRequest);
}

TEST_F(BossRushServer, BadWordsRiseToTheirTopAndOneBeyondTheLimitWaitsToReplaceALevelOneWord) {
  const Json stage = StartRun();
  const int word = Find(stage, 0, 1);
  const std::string move = fmt::format("wp=0,{}", word);
  // Puts the run back before its first move, with a known word on an unvisited node and exactly
  // the given words held. Without this, the word would depend on how the stage was built and the
  // node could not be entered afresh.
  const auto setUp = [&](std::initializer_list<std::pair<const char*, int>> held) {
    WithAccount([&](Account& account) {
      Json& run = Run(account);
      run["floor"] = run["pos"] = -1;
      run["nodes"][0][word]["id"] = "N001";
      run["nodes"][0][word]["state"] = 0;
      run["bad"] = Json::Object();
      for (const auto& [id, level] : held) run["bad"][id] = level;
    });
  };
  setUp({{"N001", 1}});
  EXPECT_EQ(Ask("bossRush/move", move).Text("badWords"), "N001_2");
  setUp({{"N001", 3}});
  EXPECT_EQ(Ask("bossRush/move", move).Text("badWords"), "N001_3");  // Its top.

  // Six different words fill the limit, so N001 from the node is a seventh and has to wait. In the
  // cases above it was held already and only its level was at stake.
  setUp({{"N002", 1}, {"N003", 2}, {"N004", 1}, {"N005", 1}, {"N006", 1}, {"N007", 1}});
  const Json full = Ask("bossRush/move", move);
  EXPECT_EQ(full.Int("state"), 4);
  EXPECT_EQ(full.Text("badWords"), "");
  // While the choice is open the run cannot move on, not even to the same node.
  EXPECT_EQ(CodeOf("bossRush/move", move), kNotAllowed);
  EXPECT_EQ(CodeOf("bossRush/chooseBadWordMax", "c=1&wid=N003"), kNotAllowed);  // Above level 1.
  const Json replaced = Ask("bossRush/chooseBadWordMax", "c=1&wid=N002");
  ASSERT_EQ(replaced.Text("code"), "1");
  EXPECT_EQ(replaced["userBossRush"].Int("state"), 2);
  // N002 is gone and N001 joins at the end with level 1; the others keep their order and levels.
  EXPECT_EQ(replaced["userBossRush"].Text("badWords"), "N003_2,N004_1,N005_1,N006_1,N007_1,N001_1");

  setUp({{"N002", 1}, {"N003", 2}, {"N004", 1}, {"N005", 1}, {"N006", 1}, {"N007", 1}});
  ASSERT_EQ(Ask("bossRush/move", move).Int("state"), 4);
  // With c=0 the waiting word is dropped and the six held ones stay as they were.
  const Json kept = Ask("bossRush/chooseBadWordMax", "c=0&wid=");
  EXPECT_EQ(kept["userBossRush"].Text("badWords"), "N002_1,N003_2,N004_1,N005_1,N006_1,N007_1");
}

TEST_F(BossRushServer, ALostBattleWaitsForTheRecoveryItemAndWithoutItTheRunIsLost) {
  const Json stage = StartRun();
  const std::string doll = FirstDoll();
  ASSERT_EQ(CodeOf("bossRush/bossRushTeam", "tid=1&cis=" + doll), "1");
  EXPECT_EQ(CodeOf("bossRush/bossRushTeam", "tid=7&cis=" + doll), kBadRequest);
  EXPECT_EQ(CodeOf("bossRush/bossRushTeam", "tid=2&cis=DOL9999"), kUnknownId);
  EXPECT_EQ(CodeOf("bossRush/bossRushBattle", "ex=0&tid=1"), kNotAllowed);  // No battle waits yet.
  const int battleAt = Find(stage, 0, 2);
  const Json arrived = Ask("bossRush/move", fmt::format("wp=0,{}", battleAt));
  ASSERT_EQ(arrived.Int("state"), 3);
  // Arriving sets the node to 1; the loss further down turns it to 3.
  EXPECT_EQ(Nodes(arrived, 0)[battleAt].Int("nodeState"), 1);

  const Json battle = Ask("bossRush/bossRushBattle", "ex=0&tid=1");
  ASSERT_EQ(battle.Text("code"), "1");
  EXPECT_EQ(battle.Int("supplycost"), 10);
  EXPECT_TRUE(battle["battledata"].Has("battleDataRounds"));
  // The fight is counted when the battle starts, before its outcome is known.
  EXPECT_EQ(battle["userActors"][0]["userChar"].Int("bossRushNum"), 1);
  // Left at once, the battle counts as lost; the recovery item lets it be fought again.
  const Json lost = Ask("bossRush/endBossRushBattle");
  ASSERT_EQ(lost.Text("code"), "1");
  EXPECT_EQ(lost["settlement"][0].Int("gradeid"), 3);
  // Half of the 10 supplies paid at the start come back after the loss.
  EXPECT_EQ(lost.Int("supplycostreturn"), 5);
  EXPECT_EQ(lost["userBossRush"].Int("state"), 3);
  EXPECT_EQ(Nodes(lost, 0)[battleAt].Int("nodeState"), 3);
  // This request spends the recovery item, the last of the five numbers in itemResources, which
  // drops from 1 to 0.
  const Json checked = Ask("bossRush/checkLoseItem");
  ASSERT_EQ(checked.Text("code"), "1");
  EXPECT_EQ(checked["userBossRush"].Text("itemResources"), "1,1,1,1,0");
  EXPECT_EQ(CodeOf("bossRush/checkLoseItem"), kNotAllowed);  // Written off already.
  // Lost again there, the battle may be fought once more; elsewhere, without the item, the run is lost.
  ASSERT_EQ(CodeOf("bossRush/bossRushBattle", "ex=0&tid=1"), "1");
  EXPECT_EQ(Ask("bossRush/endBossRushBattle")["userBossRush"].Int("state"), 3);
  // Setting the node back to 1 makes it look newly reached, so the recovery already paid for no
  // longer covers it and the next loss ends the run.
  WithAccount([&](Account& account) { Run(account)["nodes"][0][battleAt]["state"] = 1; });
  ASSERT_EQ(CodeOf("bossRush/bossRushBattle", "ex=0&tid=1"), "1");
  EXPECT_EQ(Ask("bossRush/endBossRushBattle")["userBossRush"].Int("state"), 7);

  const Json summary = Ask("bossRush/retreatBattle");
  ASSERT_EQ(summary.Text("code"), "1");
  // Three battles were fought and lost, and none of them counts here.
  EXPECT_EQ(summary.Int("battleNum"), 0);
  EXPECT_EQ(summary.Int("itemNum"), 3);
  // Ending the run clears the doll's fight count, so she starts the next run fresh.
  WithAccount([&](Account& account) { EXPECT_EQ(account.Doll(doll).Int("bossRushNum"), 0); });
  EXPECT_EQ(Ask("bossRush/getUsingBossRushMessage")["userBossRush"].Int("state"), 0);
  EXPECT_EQ(CodeOf("bossRush/retreatBattle"), kNotAllowed);
}

TEST_F(BossRushServer, ADollFightsAsOftenAsHerRarityAllowsAndARestGivesOneBack) {
  const Json stage = StartRun();
  const std::string doll = FirstDoll();
  ASSERT_EQ(CodeOf("bossRush/bossRushTeam", "tid=1&cis=" + doll), "1");
  ASSERT_EQ(Ask("bossRush/move", fmt::format("wp=0,{}", Find(stage, 0, 2))).Int("state"), 3);
  // Written straight to the account to reach the limit without fighting five battles.
  WithAccount([&](Account& account) { account.Doll(doll)["bossRushNum"] = 5; });
  EXPECT_EQ(CodeOf("bossRush/bossRushBattle", "ex=0&tid=1"), kNotEnough);
  // Item 0 is the rest, which takes one fight off the named doll: 5 becomes 4.
  const Json rested = Ask("bossRush/useItem", "it=0&cd=" + doll);
  ASSERT_EQ(rested.Text("code"), "1");
  EXPECT_EQ(rested.Text("charId"), doll);
  EXPECT_EQ(rested.Int("bossRushNum"), 4);
  EXPECT_EQ(CodeOf("bossRush/useItem", "it=0&cd=" + doll), kNotEnough);  // The one rest is spent.
  EXPECT_EQ(CodeOf("bossRush/useItem", "it=4&cd="), kBadRequest);
  ASSERT_EQ(CodeOf("bossRush/useItem", "it=1&cd="), "1");
  // Item 1 names no doll; it stays listed as a buff on the run until an attack uses it.
  EXPECT_EQ(Ask("bossRush/getUsingBossRushMessage")["userBossRush"].Text("itemBuff"), "[1]");
}

TEST_F(BossRushServer, TheClosedHoursAndANewWeekEndTheRunAndTheWipePaysOnceByMail) {
  const Json stage = StartRun();
  // Forward to the next Monday, 03:01 in Japan.
  int64_t now = 0;
  server->With([&] { now = Now(); });
  const int64_t japan = now + kZoneOffsetMs;
  // Day 0 of the epoch was a Thursday, so the remainder by 7 is 0 on Thursdays and 4 on Mondays.
  const int64_t day = japan / kDayMs;
  // Days until the next Monday, never 0. On a Wednesday the remainder is 6, giving (4 - 6 + 7) % 7
  // = 5; on a Monday the first part is 0 and 7 is added, so the week always changes.
  const int64_t toMonday = ((4 - (day % 7)) + 7) % 7 + (day % 7 == 4 ? 7 : 0);
  // The difference to 03:00 is turned into seconds, and 60 more give 03:01.
  server->MoveClock(((day + toMonday) * kDayMs + 3 * kHourMs - japan) / kSecondMs + 60);
  EXPECT_EQ(CodeOf("bossRush/move", fmt::format("wp=0,{}", Find(stage, 0, 1))), "100");
  EXPECT_EQ(CodeOf("bossRush/completeBossRushQuestLastWeek"), "100");
  // Giving up the run is still accepted in the closed hours, while moving, claiming and starting
  // are answered with 100.
  ASSERT_EQ(CodeOf("bossRush/retreatBattle"), "1");
  EXPECT_EQ(CodeOf("bossRush/chooseBossRushAreas", "areaId=1"), "100");
  // Three hours later it is 06:01 in Japan and the requests are open again.
  server->MoveClock(3 * kHourMs / kSecondMs);
  const Json info = Ask("bossRush/getUsingBossRushMessage");
  // The new week starts without a best score, and the old one has moved to lastScoreMax, where the
  // claim below finds it.
  EXPECT_EQ(info["userBossRush"].Int("scoreMax"), 0);
  EXPECT_EQ(info["userBossRush"].Int("lastScoreMax"), 1300);  // The veteran's week before.

  ASSERT_EQ(CodeOf("bossRush/completeBossRushQuestLastWeek"), "1");
  EXPECT_EQ(CodeOf("bossRush/completeBossRushQuestLastWeek"), kNotAllowed);
  // Claiming sets last week's score to 0.
  EXPECT_EQ(Ask("bossRush/getUsingBossRushMessage")["userBossRush"].Int("lastScoreMax"), 0);
  const Json mails = Ask("email/emailData");
  bool found = false;
  for (const Json& mail : mails["useremails"].Items())
    found = found || mail.Text("title").find("連続討伐戦") != std::string::npos;
  EXPECT_TRUE(found) << mails.Dump();
}

TEST_F(BossRushServer, TheRankingHoldsTheWeeksBestAmongTheRivals) {
  SignIn(AccountKind::Veteran);
  const Json rank = Ask("bossRush/getBossRushRank", "t=0");
  ASSERT_EQ(rank.Text("code"), "1");
  const Json& own = rank["cacherank"];
  EXPECT_EQ(own.Int("score"), 1300);
  EXPECT_EQ(own.Int("rank"), 4);
  // The expected text is built from the uid and the reply's own remainder, so only the part before
  // the first underscore is really checked.
  EXPECT_EQ(own.Text("value"), fmt::format("{}_{}", uid, own.Text("value").substr(own.Text("value").find('_') + 1)));
  EXPECT_EQ(rank["cacheranklist"]["orderList"].size(), 7u);
  EXPECT_EQ(CodeOf("bossRush/getBossRushRank", "t=1"), kBadRequest);
  SignIn(AccountKind::Novice);
  // Without a score, cacherank is a plain text instead of an object.
  EXPECT_EQ(Ask("bossRush/getBossRushRank", "t=0").Text("cacherank"), "NullScore");
}

// A surprise attack is rolled against the team's number; until one is won, each failure is set back by hand.
TEST_F(BossRushServer, AWonSurpriseAttackSettlesTheNodeAndTheBossClearsTheStage) {
  const Json stage = StartRun();
  std::vector<std::string> ground;
  WithAccount([&](Account& account) {
    for (const auto& [id, doll] : account.Dolls().Members()) {
      // Picks up to four dolls of charType 1, so that the first team meets a condition for the
      // surprise attack.
      if (Row("CharacterSet", "charid", id).Int("charType") == 1 && ground.size() < 4) ground.push_back(id);
    }
  });
  ASSERT_EQ(CodeOf("bossRush/bossRushTeam", "tid=1&cis=" + Join(ground, ",")), "1");
  ASSERT_EQ(CodeOf("bossRush/bossRushTeam", "tid=2&cis=" + ground[0]), "1");
  const int battle = Find(stage, 0, 2);
  ASSERT_EQ(Ask("bossRush/move", fmt::format("wp=0,{}", battle)).Int("state"), 3);
  EXPECT_EQ(CodeOf("bossRush/bossRushBattle", "ex=2&tid=2"), kNotAllowed);  // One doll meets no condition.

  // Tries the attack on one node until it is won. Each round restores what a failed one changed:
  // the state and place, the node, the attack item's buff, the battle that was opened and the
  // dolls' fight counts, which would otherwise run out.
  const auto attack = [&](int floor, int pos) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      WithAccount([&](Account& account) {
        Json& run = Run(account);
        run["state"] = 3;
        run["floor"] = floor;
        run["pos"] = pos;
        run["nodes"][floor][pos]["state"] = 1;
        run["buffs"] = Json::Object({{"1", 1}});
        account["battle"] = nullptr;
        for (const std::string& id : ground) account.Doll(id)["bossRushNum"] = 0;
      });
      const Json reply = Ask("bossRush/bossRushBattle", "ex=2&tid=1");
      EXPECT_EQ(reply.Text("code"), "1");
      // A failed attack turns into an ordinary battle, so battle data comes with it; a won one
      // settles the node without any.
      if (reply.Int("result") == 0) {
        EXPECT_GT(reply.Int("attackRandomNum"), 70);
        EXPECT_TRUE(reply.Has("battledata"));
        continue;
      }
      EXPECT_LE(reply.Int("attackRandomNum"), 70);  // The base 50 and the attack item's 20.
      EXPECT_FALSE(reply.Has("battledata"));
      return reply;
    }
    ADD_FAILURE() << "no attack was won";
    return Json();
  };
  const Json won = attack(0, battle);
  EXPECT_EQ(won.Int("sc"), 100);
  EXPECT_EQ(won["item"].size(), 5u);
  EXPECT_EQ(won["userBossRush"].Int("state"), 2);
  EXPECT_EQ(won["userBossRush"].Int("score"), 100);
  // The attack item's buff is used up by the attack.
  EXPECT_EQ(won["userBossRush"].Text("itemBuff"), "[]");
  EXPECT_EQ(won["userActors"].size(), ground.size());
  EXPECT_EQ(Nodes(won, 0)[battle].Int("nodeState"), 2);

  // The lambda writes the place directly, so the boss on the top floor is reached without climbing
  // the floors between.
  const Json boss = attack(3, 0);
  EXPECT_EQ(boss["userBossRush"].Int("state"), 6);
  EXPECT_EQ(boss["userBossRush"].Int("stageNum"), 2);
  EXPECT_GE(boss["userBossRush"].Int("score"), 100 + 100 + 150);  // The area's activation.
  // Clearing the boss has already raised stageNum to 2, so this number is now the right one, and
  // the new map begins with unvisited nodes.
  const Json next = Ask("bossRush/randomEvents", "sid=2");
  ASSERT_EQ(next.Text("code"), "1");
  EXPECT_EQ(next["userBossRush"].Int("state"), 2);
  EXPECT_EQ(Nodes(next, 0)[0].Int("nodeState"), 0);
}

}  // namespace
}  // namespace velkars::standin
