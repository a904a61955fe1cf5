#include "tests/server/ServerTest.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace velkars::standin {
namespace {

constexpr char kSeed[] = "a1B2c3D4e5F6g7H8i9J0";
// The sample's map has 5 x 5 rooms: a grid of 9 x 9 cells.
constexpr int kWidth = 9, kCells = 81;
constexpr int kStart = 40, kBoss = 0, kAbove = 22, kBelow = 58;

// Every room ordinary and every wall a passage, with the start in the middle and the boss in a corner.
std::vector<std::string> RoomCodes() {
  std::vector<std::string> codes;
  for (int i = 0; i < kCells; ++i) {
    const bool oddColumn = (i % kWidth) % 2 == 1, oddRow = (i / kWidth) % 2 == 1;
    codes.push_back(oddColumn && oddRow ? "-1" : (oddColumn || oddRow ? "-2" : "1"));
  }
  codes[kStart] = "5";
  codes[kBoss] = "4";
  return codes;
}

std::string StartForm(const std::string& seed, const std::vector<std::string>& codes) {
  return fmt::format("gmi=RM1&gms={}&gmd={}&gcs=&gris={},{}&repi=0", seed, Join(codes, ","), kAbove, kBelow);
}

class RoguelikeServer : public ServerTest {
 protected:
  Json Start() {
    SignIn(AccountKind::Veteran);
    return Ask("roguelike/roguelikeStart", StartForm(kSeed, RoomCodes()));
  }

  Json Room(const Json& reply, std::string_view key, int index) {
    for (const Json& row : reply[key].Items()) {
      if (row.Int("roomIndex") == index) return row;
    }
    ADD_FAILURE() << "no room " << index << " in " << reply.Dump();
    return {};
  }

  int MapState() { return Ask("roguelike/getRoguelikeInfo")["userroguelikemaps"][0].Int("mapState"); }
};

TEST_F(RoguelikeServer, AStartIsRefusedUnlessItsSeedAndLayoutFitTheMap) {
  SignIn(AccountKind::Veteran);
  std::vector<std::string> noBoss = RoomCodes();
  noBoss[kBoss] = "1";
  std::vector<std::string> wallOnRoom = RoomCodes();
  wallOnRoom[2] = "-2";
  std::vector<std::string> shortList = RoomCodes();
  shortList.pop_back();
  const struct {
    const char* name;
    std::string form;
  } refused[] = {
      {"a seed of 19 characters", StartForm("a1B2c3D4e5F6g7H8i9J", RoomCodes())},
      {"a seed with a character outside the alphabet", StartForm("a1B2c3D4e5F6g7H8i9J-", RoomCodes())},
      {"one code too few", StartForm(kSeed, shortList)},
      {"no boss", StartForm(kSeed, noBoss)},
      {"a wall on a room's cell", StartForm(kSeed, wallOnRoom)},
  };
  for (const auto& test : refused) EXPECT_EQ(CodeOf("roguelike/roguelikeStart", test.form), kBadRequest) << test.name;
  EXPECT_EQ(MapState(), 0);
}

TEST_F(RoguelikeServer, AllTheChosenDollsJoinTheRunAndTheFirstTeamTakesThoseThatFitItsRows) {
  SignIn(AccountKind::Veteran);
  const std::string form = StartForm(kSeed, RoomCodes());
  const auto chosen = [&form](std::string_view dolls) {
    return std::string(form).replace(form.find("gcs="), 4, fmt::format("gcs={}", dolls));
  };
  // Seven of the ground and one of the sky, and one whom the mode does not know.
  const std::string eight = "DOL1001,DOL1007,DOL1010,DOL1015,DOL1017,DOL1020,DOL1021,DOL2001";
  const Json start = Ask("roguelike/roguelikeStart", chosen(eight + ",DOL2002"));
  ASSERT_EQ(start.Text("code"), "1") << start.Dump();
  WithAccount([&](Account& account) {
    std::vector<std::string> running;
    for (const auto& [id, doll] : account["roguelike"]["chars"].Members()) running.push_back(id);
    EXPECT_EQ(Join(running, ","), eight);
    // The ground row is full after four; the sky doll still finds her place.
    EXPECT_EQ(account["roguelike"]["teams"][0].Text("teamData"), "DOL1001,0,DOL1007,0,DOL1010,0,DOL1015,1,DOL2001,0");
  });
}

TEST_F(RoguelikeServer, ARunGoesThroughItsStatesInTheOrderOfARound) {
  const Json start = Start();
  ASSERT_EQ(start.Text("code"), "1") << start.Dump();
  EXPECT_EQ(start["userroguelikemap"].Text("mapShape"), kSeed);
  EXPECT_EQ(start["userroguelikemap"].Int("mapState"), 1);
  EXPECT_EQ(Room(start, "userroguelikerooms", kStart).Int("state"), 4);
  EXPECT_EQ(Room(start, "userroguelikerooms", kAbove).Int("state"), 1);
  EXPECT_EQ(Room(start, "userroguelikerooms", 20).Int("state"), 0);  // Beside the start but not named by the client.
  EXPECT_EQ(CodeOf("roguelike/roguelikeStart", StartForm(kSeed, RoomCodes())), kNotAllowed);  // One run at a time.

  // The room above has an event: it waits for its answer, and the round cannot end meanwhile.
  WithAccount([](Account& account) { account["roguelike"]["cells"].Items()[kAbove]["eventID"] = "RE1"; });
  EXPECT_EQ(CodeOf("roguelike/roguelikeTriggerEvent", "gmi=RM1&gri=4&gris="), kNotAllowed);  // Still hidden.
  EXPECT_EQ(CodeOf("roguelike/roguelikeTriggerEvent", fmt::format("gmi=RM1&gri={}&gris=6", kAbove)), kBadRequest);
  const Json opened = Ask("roguelike/roguelikeTriggerEvent", fmt::format("gmi=RM1&gri={}&gris=4,20,24", kAbove));
  ASSERT_EQ(opened.Text("code"), "1") << opened.Dump();
  EXPECT_EQ(Room(opened, "userroguelikerooms", kAbove).Int("state"), 2);
  EXPECT_EQ(Room(opened, "userroguelikerooms", 4).Int("state"), 1);
  EXPECT_EQ(opened["userroguelikemap"].Int("eventCount"), 0);  // the round's one exploration is used
  EXPECT_EQ(CodeOf("roguelike/roguelikeRoundEndPrepare", "gmi=RM1"), kNotAllowed);

  const Json chosen = Ask("roguelike/roguelikeTriggerEventChoice", fmt::format("gmi=RM1&gri={}&ei=RE1&ci=RC1", kAbove));
  ASSERT_EQ(chosen.Text("code"), "1") << chosen.Dump();
  EXPECT_EQ(chosen["userroguelikemap"].Int("eventCount"), 0);
  EXPECT_EQ(chosen["userroguelikemap"].Int("mapState"), 2);
  EXPECT_EQ(chosen["userroguelikeroom"].Int("state"), 3);
  EXPECT_EQ(chosen["roguelikesettlement"].Int("part"), 5);

  const Json bred = Ask("roguelike/roguelikeMonsterGenerate", fmt::format("gmi=RM1&gris={}&mgs=10000", kAbove));
  ASSERT_EQ(bred.Text("code"), "1") << bred.Dump();
  EXPECT_EQ(bred["userroguelikemap"].Int("mapState"), 1);

  ASSERT_EQ(CodeOf("roguelike/roguelikeRoundEndPrepare", "gmi=RM1"), "1");
  EXPECT_EQ(MapState(), 3);
  ASSERT_EQ(CodeOf("roguelike/roguelikeRoundEnd", "gmi=RM1&gria="), "1");
  const Json round = Ask("roguelike/getRoguelikeInfo")["userroguelikemaps"][0];
  EXPECT_EQ(round.Int("mapState"), 4);
  EXPECT_EQ(round.Int("rounds"), 2);
  ASSERT_EQ(CodeOf("roguelike/roguelikeCollectTrainLine", "gmi=RM1&rtlia="), "1");
  EXPECT_EQ(MapState(), 1);
}

TEST_F(RoguelikeServer, AMonsterIsDoneForTheRoundAfterItsMoveAndOnlyWearsRoomsDown) {
  ASSERT_EQ(Start().Text("code"), "1");
  WithAccount([](Account& account) {
    for (const int index : {0, 1}) {
      account["roguelike"]["monsters"].Append(Json::Object({{"monsterID", "RMN1"},
                                                            {"battleEventID", ""},
                                                            {"skinid", ""},
                                                            {"index", index},
                                                            {"state", 1},
                                                            {"roomIndex", kAbove},
                                                            {"actionPoint", 2 << 16},  // two left, none used
                                                            {"displayFlag", 0}}));
    }
    // The room below holds a trap.
    Json& below = account["roguelike"]["cells"].Items()[kBelow];
    below["state"] = 4;
    below["buildingID"] = "RBD6";
  });
  const auto move = [](int monster, int room, int points, std::string rooms, std::string states,
                       std::string durability) {
    return fmt::format("gmi=RM1&gri={}&mi=RMN1&i={}&ap={}&gris={}&grss={}&dv={}&ti=0", room, monster, points, rooms,
                       states, durability);
  };
  EXPECT_EQ(CodeOf("roguelike/roguelikeMonsterMoveNoBattle", move(0, kStart, 1, "", "", "")), kNotAllowed);
  ASSERT_EQ(CodeOf("roguelike/roguelikeRoundEndPrepare", "gmi=RM1"), "1");
  const struct {
    const char* name;
    std::string form;
  } refused[] = {
      {"more points than it has", move(0, kAbove, 3, "", "", "")},
      {"a room's durability raised", move(0, kStart, 1, "40", "4", "99")},
      {"a room's status raised", move(0, kAbove, 1, "4", "3", "0")},
      {"lists of different lengths", move(0, kStart, 1, "40", "", "")},
  };
  for (const auto& test : refused) {
    EXPECT_EQ(CodeOf("roguelike/roguelikeMonsterMoveNoBattle", test.form), kBadRequest) << test.name;
  }
  const Json moved = Ask("roguelike/roguelikeMonsterMoveNoBattle", move(0, kStart, 1, "40", "4", "10"));
  ASSERT_EQ(moved.Text("code"), "1") << moved.Dump();
  EXPECT_EQ(moved["userroguelikemonster"].Int("state"), 3);
  EXPECT_FALSE(moved.Has("roguelikesettlement"));
  EXPECT_EQ(Room(moved, "userroguelikerooms", kStart).Int("durabilityValue"), 10);
  EXPECT_EQ(CodeOf("roguelike/roguelikeMonsterMoveNoBattle", move(0, kStart, 0, "", "", "")), kNotAllowed);
  // On its way to the trap the other one brings down the base that team 1 garrisons: the team fights no more.
  WithAccount([](Account& account) { account["roguelike"]["teams"].Items()[0]["roomIndex"] = kStart; });
  const Json trapped = Ask("roguelike/roguelikeMonsterMoveNoBattle", move(1, kBelow, 2, "40", "3", "0"));
  EXPECT_EQ(trapped["userroguelikemonster"].Int("state"), 4);
  EXPECT_EQ(trapped["roguelikesettlement"].Int("part"), 5);
  ASSERT_EQ(trapped["userroguelikesingleteams"].size(), 1u) << trapped.Dump();
  EXPECT_EQ(trapped["userroguelikesingleteams"][0].Int("battleCount"), -1);

  const Json ended = Ask("roguelike/roguelikeRoundEnd", "gmi=RM1&gria=");
  ASSERT_EQ(ended["userroguelikemonsterlist"].size(), 1u);  // The dead one stays dead.
  EXPECT_EQ(ended["userroguelikemonsterlist"][0].Int("state"), 1);
  EXPECT_EQ(ended["userroguelikemonsterlist"][0].Int("actionPoint"), 1 << 16);  // one left, none used
}

TEST_F(RoguelikeServer, RailwayTrainsBridgesAndBombsChargeAndPayAsTheRunGoes) {
  SignIn(AccountKind::Veteran);
  std::vector<std::string> codes = RoomCodes();
  codes[kStart + 1] = "-1";  // No passage to the right of the start.
  codes[kAbove] = "2";       // A yard above it.
  ASSERT_EQ(Ask("roguelike/roguelikeStart", StartForm(kSeed, codes)).Text("code"), "1");
  WithAccount([](Account& account) {
    Json& run = account["roguelike"];
    run["cells"].Items()[kAbove]["state"] = 3;
    run["items"]["IEKRCIbridge"] = Json::Object({{"itemid", "IEKRCIbridge"}, {"operation", ""}, {"number", 1}});
    run["items"]["IEKRCIbomb"] = Json::Object({{"itemid", "IEKRCIbomb"}, {"operation", ""}, {"number", 1}});
    run["items"]["TU1"] = Json::Object({{"itemid", "TU1"}, {"operation", ""}, {"number", 1}});
    run["monsters"].Append(Json::Object({{"monsterID", "RMN1"},
                                         {"battleEventID", ""},
                                         {"skinid", ""},
                                         {"index", 0},
                                         {"state", 1},
                                         {"roomIndex", kAbove},
                                         {"actionPoint", 2},
                                         {"displayFlag", 0}}));
  });

  EXPECT_EQ(CodeOf("roguelike/roguelikeGetRailway", "gmi=RM1&gri=4"), kNotAllowed);  // Hidden, and far from the base.
  const Json railway = Ask("roguelike/roguelikeGetRailway", fmt::format("gmi=RM1&gri={}", kAbove));
  ASSERT_EQ(railway.Text("code"), "1") << railway.Dump();
  EXPECT_EQ(railway["userroguelikeroom"].Int("state"), 4);
  EXPECT_EQ(railway["userroguelikemap"].Int("buildingMaterial"), 18);
  const std::string line = fmt::format("gmi=RM1&rtli=1&rtlc=1&gris={},{}&rtuis=TU1,1,TU4,0,TU3,0", kStart, kAbove);
  EXPECT_EQ(CodeOf("roguelike/roguelikeCreateTrainLine", line), kNotAllowed);  // The monster stands in the yard.

  // The bomb kills the monster above, and its loot is paid.
  const Json bombed = Ask("roguelike/roguelikeUseBomb", fmt::format("gmi=RM1&gria={}&rii=IEKRCIbomb", kAbove));
  ASSERT_EQ(bombed.Text("code"), "1") << bombed.Dump();
  EXPECT_EQ(bombed["userroguelikemonsterlist"][0].Int("state"), 4);
  EXPECT_EQ(bombed["roguelikesettlementlist"].size(), 1u);
  EXPECT_EQ(CodeOf("roguelike/roguelikeUseBomb", fmt::format("gmi=RM1&gria={}&rii=IEKRCIbomb", kAbove)), kNotEnough);
  const Json laid = Ask("roguelike/roguelikeCreateTrainLine", line);
  ASSERT_EQ(laid.Text("code"), "1") << laid.Dump();
  EXPECT_EQ(laid["userrogueliketrainline"].Int("state"), 1);

  // A bridge only where no passage is, and it falls away after two rounds.
  EXPECT_EQ(CodeOf("roguelike/roguelikeUseBridge", fmt::format("gmi=RM1&gria={}&rii=IEKRCIbridge", kStart - 1)),
            kNotAllowed);
  const Json bridged = Ask("roguelike/roguelikeUseBridge", fmt::format("gmi=RM1&gria={}&rii=IEKRCIbridge", kStart + 1));
  ASSERT_EQ(bridged.Text("code"), "1") << bridged.Dump();
  EXPECT_EQ(Split(bridged["userroguelikemap"].Text("mapDetail"), ",")[kStart + 1], "-2");
  int partBefore = bridged["userroguelikemap"].Int("part");
  for (int round = 1; round <= 2; ++round) {
    ASSERT_EQ(CodeOf("roguelike/roguelikeRoundEndPrepare", "gmi=RM1"), "1");
    const Json ended = Ask("roguelike/roguelikeRoundEnd", "gmi=RM1&gria=");
    EXPECT_EQ(Split(ended["userroguelikemap"].Text("mapDetail"), ",")[kStart + 1], round == 1 ? "-2" : "-1");
    // The client draws the bridge from the item, so the item comes with its rounds counted down, and a lapsed one
    // stays listed with none, for its remains.
    ASSERT_EQ(ended["userroguelikeitemlist"].size(), 1u) << ended.Dump();
    EXPECT_EQ(ended["userroguelikeitemlist"][0].Text("operation"), fmt::format("{}:{}", kStart + 1, 2 - round))
        << round;
    const Json delivered = Ask("roguelike/roguelikeCollectTrainLine", "gmi=RM1&rtlia=");
    ASSERT_EQ(delivered.Text("code"), "1") << delivered.Dump();
    // The yard yields its reward's three parts; the base yields nothing.
    EXPECT_EQ(delivered["roguelikesettlement"].Int("part"), 3);
    EXPECT_EQ(delivered["userroguelikemap"].Int("part"), partBefore + 3);
    partBefore += 3;
  }
  // A bridge laid again over the remains of the last takes their place.
  WithAccount([](Account& account) { account["roguelike"]["items"]["IEKRCIbridge"]["number"] = 1; });
  const Json again = Ask("roguelike/roguelikeUseBridge", fmt::format("gmi=RM1&gria={}&rii=IEKRCIbridge", kStart + 1));
  ASSERT_EQ(again.Text("code"), "1") << again.Dump();
  EXPECT_EQ(again["userroguelikeitemlist"][0].Text("operation"), fmt::format("{}:2", kStart + 1));
  ASSERT_EQ(CodeOf("roguelike/roguelikeRoundEndPrepare", "gmi=RM1"), "1");
  ASSERT_EQ(CodeOf("roguelike/roguelikeRoundEnd", "gmi=RM1&gria="), "1");
  const Json stopped = Ask("roguelike/roguelikeCollectTrainLine", "gmi=RM1&rtlia=1");
  EXPECT_EQ(stopped["userrogueliketrainlinelist"][0].Int("state"), 2);
}

// Lines are numbered without gaps and pulled by a held main unit that drives no other line and is not overloaded; a
// delivery is raised by the cargo cars, and a second line through the yard gets less of it.
TEST_F(RoguelikeServer, TrainLinesAreNumberedWithoutGapsAndPulledByAHeldUnitWithinItsLoad) {
  SignIn(AccountKind::Veteran);
  std::vector<std::string> codes = RoomCodes();
  codes[kAbove] = "2";
  ASSERT_EQ(Ask("roguelike/roguelikeStart", StartForm(kSeed, codes)).Text("code"), "1");
  WithAccount([](Account& account) {
    Json& run = account["roguelike"];
    run["cells"].Items()[kAbove]["state"] = 4;
    run["items"]["TU1"] = Json::Object({{"itemid", "TU1"}, {"operation", ""}, {"number", 2}});
  });
  const auto form = [](int id, const std::string& units) {
    return fmt::format("gmi=RM1&rtli={}&rtlc=1&gris={},{}&rtuis={}", id, kStart, kAbove, units);
  };
  EXPECT_EQ(CodeOf("roguelike/roguelikeCreateTrainLine", form(2, "TU1,1,TU4,0,TU3,0")), kBadRequest);  // A gap.
  EXPECT_EQ(CodeOf("roguelike/roguelikeCreateTrainLine", form(1, "TU1,1,TU4,4,TU3,0")), kNotAllowed);  // 8 of 6.
  EXPECT_EQ(CodeOf("roguelike/roguelikeCreateTrainLine", form(1, "TU2,1,TU4,0,TU3,0")), kNotAllowed);  // Not held.
  const Json first = Ask("roguelike/roguelikeCreateTrainLine", form(1, "TU1,1,TU4,3,TU3,0"));
  ASSERT_EQ(first.Text("code"), "1") << first.Dump();
  EXPECT_EQ(first["userrogueliketrainline"].Text("trainLineInitInfo"),
            "1,1,150");  // Round 1, linked, half again thrice.
  EXPECT_EQ(first["userrogueliketrainline"].Text("roomResourcePercent"), fmt::format("{},100", kAbove));
  EXPECT_EQ(CodeOf("roguelike/roguelikeCreateTrainLine", form(1, "TU1,1,TU4,0,TU3,0")), kNotAllowed);  // Running.
  const Json second = Ask("roguelike/roguelikeCreateTrainLine", form(2, "TU1,1,TU4,0,TU3,0"));
  ASSERT_EQ(second.Text("code"), "1") << second.Dump();
  EXPECT_EQ(second["userrogueliketrainline"].Text("roomResourcePercent"), fmt::format("{},70", kAbove));
  EXPECT_EQ(CodeOf("roguelike/roguelikeCreateTrainLine", form(3, "TU1,1,TU4,0,TU3,0")), kNotAllowed);  // Both used.

  ASSERT_EQ(CodeOf("roguelike/roguelikeRoundEndPrepare", "gmi=RM1"), "1");
  ASSERT_EQ(CodeOf("roguelike/roguelikeRoundEnd", "gmi=RM1&gria="), "1");
  const Json delivered = Ask("roguelike/roguelikeCollectTrainLine", "gmi=RM1&rtlia=");
  ASSERT_EQ(delivered.Text("code"), "1") << delivered.Dump();
  // Line 1: 3 parts and half again and again (150), 3 + 4; line 2: 70 percent of 3 rounded up.
  EXPECT_EQ(delivered["roguelikesettlement"].Int("part"), 7 + 3);
  EXPECT_EQ(delivered["userrogueliketrainlinelist"].size(), 2u);
}

TEST_F(RoguelikeServer, BattlesStartFromABattleRoomOrAMonsterAndALostOneLeavesTheirStateAsItWas) {
  SignIn(AccountKind::Veteran);
  std::vector<std::string> codes = RoomCodes();
  codes[kAbove] = "3";
  ASSERT_EQ(Ask("roguelike/roguelikeStart", StartForm(kSeed, codes)).Text("code"), "1");
  const Json opened = Ask("roguelike/roguelikeTriggerEvent", fmt::format("gmi=RM1&gri={}&gris=", kAbove));
  const Json room = Room(opened, "userroguelikerooms", kAbove);
  ASSERT_EQ(room.Text("eventID"), "RE3") << opened.Dump();
  EXPECT_EQ(room.Text("battleEvent"), "RE3_RC4,RB1");
  const std::string common = "gmi=RM1&gri={}&ei=RE3&ci={}&bei=RB1&ti={}";
  EXPECT_EQ(CodeOf("roguelike/roguelikeBattleStartCommon", fmt::format(fmt::runtime(common), kAbove, "RC1", 1)),
            kNotAllowed);
  EXPECT_EQ(CodeOf("roguelike/roguelikeBattleStartCommon", fmt::format(fmt::runtime(common), kAbove, "RC4", 2)),
            kNotAllowed);  // Team 2 has no dolls.
  // Squads worn down in the run fight as they are, not at the strength the dolls have outside it.
  WithAccount([](Account& account) {
    for (auto& [id, arms] : account["roguelike"]["arms"].Members()) arms["armsCount"] = 1.5;
  });
  const Json battle = Ask("roguelike/roguelikeBattleStartCommon", fmt::format(fmt::runtime(common), kAbove, "RC4", 1));
  ASSERT_EQ(battle.Text("code"), "1") << battle.Dump();
  EXPECT_TRUE(battle["battledata"].Has("battleDataRounds"));
  ASSERT_FALSE(battle["battledata"]["player"].empty());
  for (const Json& unit : battle["battledata"]["player"].Items()) {
    EXPECT_EQ(unit.Int("hp"), 2 * unit.Int("stackhp")) << unit.Dump();
    EXPECT_GE(unit.Int("hpMax"), unit.Int("hp")) << unit.Dump();
  }
  // Left at once, the battle is lost: the event still waits.
  const Json lost = Ask("roguelike/roguelikeBattleSubmit");
  ASSERT_EQ(lost.Text("code"), "1") << lost.Dump();
  EXPECT_EQ(lost["roguelikesettlement"].Int("gradeid"), 3);
  EXPECT_EQ(lost["userroguelikeroom"].Int("state"), 2);
  EXPECT_EQ(lost["userroguelikemap"].Int("eventCount"), 0);  // The round's exploration stays spent.
  EXPECT_FALSE(lost["userroguelikearmss"].empty());
  EXPECT_NE(CodeOf("roguelike/roguelikeBattleSubmit"), "1");  // No battle runs any more.

  // A monster forces a battle on team 1 in the monsters' phase.
  WithAccount([](Account& account) {
    Json& run = account["roguelike"];
    run["cells"].Items()[kAbove]["state"] = 3;  // The event no longer waits.
    run["monsters"].Append(Json::Object({{"monsterID", "RMN1"},
                                         {"battleEventID", "RB1"},
                                         {"skinid", ""},
                                         {"index", 0},
                                         {"state", 1},
                                         {"roomIndex", kBelow},
                                         {"actionPoint", 2 << 16},
                                         {"displayFlag", 0}}));
  });
  ASSERT_EQ(CodeOf("roguelike/roguelikeRoundEndPrepare", "gmi=RM1"), "1");
  const Json attack = Ask("roguelike/roguelikeBattleStartMonster",
                          fmt::format("gmi=RM1&gri={}&mi=RMN1&i=0&ap=1&ti=1&gris=&grss=&dv=", kStart));
  ASSERT_EQ(attack.Text("code"), "1") << attack.Dump();
  EXPECT_EQ(attack["userroguelikemonster"].Int("roomIndex"), kStart);
  EXPECT_FALSE(attack.Has("userroguelikesingleteams"));  // The battle counts once it has been fought.
  const Json fought = Ask("roguelike/roguelikeBattleSubmit");
  EXPECT_EQ(fought["userroguelikemonster"].Int("state"), 3);
  EXPECT_EQ(fought["userroguelikesingleteam"].Int("battleCount"), 1);
  EXPECT_FALSE(fought.Has("roguelikesettlementmonsterdead"));
}

TEST_F(RoguelikeServer, AChoiceOffersDollsOrTeachesJobsOnceEach) {
  ASSERT_EQ(Start().Text("code"), "1");
  WithAccount([](Account& account) {
    Json& cells = account["roguelike"]["cells"];
    cells.Items()[kAbove]["eventID"] = "RE2";
    cells.Items()[kBelow]["eventID"] = "RE1";
  });
  std::vector<std::string> running;
  WithAccount([&](Account& account) {
    for (const auto& [id, doll] : account["roguelike"]["chars"].Members()) running.push_back(id);
  });
  ASSERT_EQ(running.size(), 2u);

  ASSERT_EQ(CodeOf("roguelike/roguelikeTriggerEvent", fmt::format("gmi=RM1&gri={}&gris=", kAbove)), "1");
  const Json recruited =
      Ask("roguelike/roguelikeTriggerEventChoice", fmt::format("gmi=RM1&gri={}&ei=RE2&ci=RC5", kAbove));
  const std::vector<std::string> offer = Split(recruited["userroguelikemap"].Text("roleOptions"), ":");
  ASSERT_EQ(offer.size(), 2u) << recruited.Dump();
  EXPECT_EQ(offer[0], "1");
  const std::vector<std::string> candidates = SplitList(offer[1]);
  ASSERT_EQ(candidates.size(), 3u);  // Three of the mode's dolls that the run lacks.
  for (const std::string& id : running) EXPECT_EQ(std::ranges::count(candidates, id), 0) << id;
  EXPECT_EQ(CodeOf("roguelike/roguelikeChooseRole", "gmi=RM1&rras=" + running[0]), kNotAllowed);
  const Json joined = Ask("roguelike/roguelikeChooseRole", "gmi=RM1&rras=" + candidates[0]);
  ASSERT_EQ(joined.Text("code"), "1") << joined.Dump();
  EXPECT_EQ(joined["userroguelikechars"][0].Text("charid"), candidates[0]);
  EXPECT_EQ(joined["userroguelikemap"].Text("roleOptions"), "");
  EXPECT_EQ(joined["userroguelikemap"].Int("charAddNum"), 1);
  EXPECT_EQ(CodeOf("roguelike/roguelikeChooseRole", "gmi=RM1&rras=" + candidates[1]), kNotAllowed);

  // The other choice teaches its two jobs, a group of dolls each; the room gives them once.
  ASSERT_EQ(CodeOf("roguelike/roguelikeGetJobReward", fmt::format("gmi=RM1&gri={}&gcs={}", kAbove, running[0])),
            kNotAllowed);  // That room's choice teaches nothing.
  ASSERT_EQ(CodeOf("roguelike/roguelikeCollectTrainLine", "gmi=RM1&rtlia="), kNotAllowed);
  WithAccount([](Account& account) {
    account["roguelike"]["maps"]["RM1"]["mapState"] = 1;
    account["roguelike"]["maps"]["RM1"]["eventCount"] = 1;  // One more room may be opened this round.
  });
  ASSERT_EQ(CodeOf("roguelike/roguelikeTriggerEvent", fmt::format("gmi=RM1&gri={}&gris=", kBelow)), "1");
  ASSERT_EQ(CodeOf("roguelike/roguelikeTriggerEventChoice", fmt::format("gmi=RM1&gri={}&ei=RE1&ci=RC6", kBelow)), "1");
  const std::string job = fmt::format("gmi=RM1&gri={}&gcs={},{}|", kBelow, running[0], running[1]);
  EXPECT_EQ(CodeOf("roguelike/roguelikeGetJobReward", fmt::format("gmi=RM1&gri={}&gcs=x|y|z", kBelow)), kBadRequest);
  const Json taught = Ask("roguelike/roguelikeGetJobReward", job);
  ASSERT_EQ(taught.Text("code"), "1") << taught.Dump();
  EXPECT_EQ(taught["userroguelikecharset"].size(), 2u);
  EXPECT_EQ(taught["userroguelikecharset"][0].Text("jobids"), "102");
  EXPECT_EQ(CodeOf("roguelike/roguelikeGetJobReward", job), kNotAllowed);
}

// A choice that the run does not meet is refused; a battle choice only sets up its battle, and the items that an
// answer brings go into the run's stock.
TEST_F(RoguelikeServer, AChoiceIsRefusedWhenLockedAndABattleChoiceSetsUpItsBattle) {
  ASSERT_EQ(Start().Text("code"), "1");
  WithAccount([](Account& account) { account["roguelike"]["cells"].Items()[kAbove]["eventID"] = "RE1"; });
  ASSERT_EQ(CodeOf("roguelike/roguelikeTriggerEvent", fmt::format("gmi=RM1&gri={}&gris=", kAbove)), "1");
  const std::string choice = fmt::format("gmi=RM1&gri={}&ei=RE1&ci={{}}", kAbove);
  EXPECT_EQ(CodeOf("roguelike/roguelikeTriggerEventChoice", fmt::format(fmt::runtime(choice), "RC7")), kNotAllowed);
  const Json battle = Ask("roguelike/roguelikeTriggerEventChoice", fmt::format(fmt::runtime(choice), "RC8"));
  ASSERT_EQ(battle.Text("code"), "1") << battle.Dump();
  EXPECT_EQ(battle["userroguelikeroom"].Int("state"), 2);
  EXPECT_EQ(battle["userroguelikeroom"].Text("battleEvent"), "RE1_RC8,RB1");
  EXPECT_EQ(battle["userroguelikemap"].Int("mapState"), 1);

  WithAccount([](Account& account) {
    account["roguelike"]["items"]["IEK001"] = Json::Object({{"itemid", "IEK001"}, {"operation", ""}, {"number", 1}});
  });
  const Json opened = Ask("roguelike/roguelikeTriggerEventChoice", fmt::format(fmt::runtime(choice), "RC7"));
  ASSERT_EQ(opened.Text("code"), "1") << opened.Dump();
  EXPECT_EQ(opened["roguelikesettlement"].Text("itemInnerMap"), "EP001,1");
  EXPECT_EQ(opened["userroguelikeitemlist"][0].Text("itemid"), "EP001");
  EXPECT_EQ(opened["userroguelikeitemlist"][0].Int("number"), 1);
  EXPECT_EQ(opened["userroguelikemap"].Int("mapState"), 2);
}

// Supply fills a squad from the depot's stock as far as the stock goes, and is answered "1" when it falls short.
TEST_F(RoguelikeServer, SupplyFillsASquadAsFarAsTheStockGoes) {
  ASSERT_EQ(Start().Text("code"), "1");
  std::string charId, armsId;
  WithAccount([&](Account& account) {
    Json& run = account["roguelike"];
    charId = run["chars"].Members().begin()->first;
    armsId = run["chars"][charId].Text("armsid");
    run["arms"][armsId]["armsCount"] = 0.5;
    run["arms"][armsId]["stockCount"] = 1;
  });
  const Json partial = Ask("roguelike/updateArmsSupply", "gmi=RM1&rci=" + charId);
  ASSERT_EQ(partial.Text("code"), "1") << partial.Dump();
  EXPECT_FLOAT_EQ(partial["userroguelikearms"].Float("armsCount"), 1.5f);  // Full is 3: one unit of the two needed.
  EXPECT_EQ(partial["userroguelikearms"].Int("stockCount"), 0);
  WithAccount([&](Account& account) { account["roguelike"]["arms"][armsId]["stockCount"] = 5; });
  const Json full = Ask("roguelike/updateArmsSupply", "gmi=RM1&rci=" + charId);
  EXPECT_FLOAT_EQ(full["userroguelikearms"].Float("armsCount"), 3);
  EXPECT_EQ(full["userroguelikearms"].Int("stockCount"), 3);
}

// The client takes the same rows from its copy of the map: level L pays row L - 1, command level C row C.
TEST_F(RoguelikeServer, ADollsRaisesPayTheirCostRowsFromTheRunsResources) {
  ASSERT_EQ(Start().Text("code"), "1");
  std::string doll;
  WithAccount([&](Account& account) { doll = account["roguelike"]["chars"].Members().begin()->first; });
  const Json raised = Ask("roguelike/roguelikeCharLevelUp", "gmi=RM1&rci=" + doll);
  ASSERT_EQ(raised.Text("code"), "1") << raised.Dump();
  EXPECT_EQ(raised["userroguelikechar"].Int("level"), 2);
  const Json map = Ask("roguelike/getRoguelikeInfo")["userroguelikemaps"][0];
  EXPECT_EQ(map.Int("part"), 18);
  EXPECT_EQ(map.Int("buildingMaterial"), 18);
  // Level 2 brings the piece of equipment that the doll's growth names.
  EXPECT_EQ(raised["userroguelikeitem"].Text("itemid"), "EP002");
  EXPECT_EQ(raised["userroguelikeitem"].Int("number"), 1);
  // Each of the first two command levels waits for its research.
  EXPECT_EQ(CodeOf("roguelike/roguelikeCharCmdUp", "gmi=RM1&rci=" + doll), kNotAllowed);
  ASSERT_EQ(CodeOf("roguelike/roguelikeBaseProjectUp", "gmi=RM1&rbpi=SKU001"), "1");
  ASSERT_EQ(CodeOf("roguelike/roguelikeBaseProjectUp", "gmi=RM1&rbpi=SKU014"), "1");
  ASSERT_EQ(CodeOf("roguelike/roguelikeCharCmdUp", "gmi=RM1&rci=" + doll), "1");
  EXPECT_EQ(CodeOf("roguelike/roguelikeCharCmdUp", "gmi=RM1&rci=" + doll), kNotAllowed);
  EXPECT_EQ(Ask("roguelike/getRoguelikeInfo")["userroguelikemaps"][0].Int("cmdMaterial"), 2);
  EXPECT_EQ(CodeOf("roguelike/roguelikeCharLevelUp", "gmi=RM1&rci=DOL9999"), kUnknownId);
}

TEST_F(RoguelikeServer, ResearchNeedsItsEarlierProjectsAndCostsMoreForEachRaisingOneOwned) {
  ASSERT_EQ(Start().Text("code"), "1");
  EXPECT_EQ(CodeOf("roguelike/roguelikeBaseProjectUp", "gmi=RM1&rbpi=SKU014"), "298");
  const Json first = Ask("roguelike/roguelikeBaseProjectUp", "gmi=RM1&rbpi=SKU001");
  ASSERT_EQ(first.Text("code"), "1") << first.Dump();
  EXPECT_EQ(first["userroguelikemap"].Text("baseProjectids"), "[SKU001]");
  EXPECT_EQ(first["userroguelikemap"].Int("part"), 14);
  EXPECT_EQ(CodeOf("roguelike/roguelikeBaseProjectUp", "gmi=RM1&rbpi=SKU001"), kNotAllowed);
  // Another department costs 6 parts and 3 more for the one opened.
  const Json second = Ask("roguelike/roguelikeBaseProjectUp", "gmi=RM1&rbpi=SKU002");
  EXPECT_EQ(second["userroguelikemap"].Int("part"), 5);
  EXPECT_EQ(second["userroguelikemap"].Text("baseProjectids"), "[SKU001][SKU002]");
  EXPECT_EQ(CodeOf("roguelike/roguelikeBaseProjectUp", "gmi=RM1&rbpi=SKU003"), kNotEnough);  // 12 of 5 parts.
  // A command starts in this round, as an id and a round, and may be bought again only once it has cooled down.
  const Json command = Ask("roguelike/roguelikeBaseProjectUp", "gmi=RM1&rbpi=PJT004");
  ASSERT_EQ(command.Text("code"), "1");
  EXPECT_EQ(command["userroguelikemap"].Text("baseProjectInfos"), "PJT004,1");
  EXPECT_EQ(CodeOf("roguelike/roguelikeBaseProjectUp", "gmi=RM1&rbpi=PJT004"), kNotAllowed);
}

TEST_F(RoguelikeServer, EquipmentComesFromTheStockOrAnotherDollAndFitsOnlyWhomItIsMadeFor) {
  ASSERT_EQ(Start().Text("code"), "1");
  std::string first, second;
  WithAccount([&](Account& account) {
    Json& run = account["roguelike"];
    auto dolls = run["chars"].Members().begin();
    first = (dolls++)->first;
    second = dolls->first;
    for (const char* piece : {"EP002", "EP004"}) {
      run["items"][piece] = Json::Object({{"itemid", piece}, {"operation", ""}, {"number", 1}});
    }
  });
  const Json worn =
      Ask("roguelike/roguelikeCharEquipment", fmt::format("gmi=RM1&rci={}&rcsi=0&rei=EP002&rsci=&rscsi=0", first));
  ASSERT_EQ(worn.Text("code"), "1") << worn.Dump();
  EXPECT_EQ(worn["userroguelikeitemset"][0].Int("number"), 0);
  EXPECT_EQ(
      CodeOf("roguelike/roguelikeCharEquipment", fmt::format("gmi=RM1&rci={}&rcsi=0&rei=EP002&rsci=&rscsi=0", second)),
      kNotEnough);
  const Json taken = Ask("roguelike/roguelikeCharEquipment",
                         fmt::format("gmi=RM1&rci={}&rcsi=1&rei=EP002&rsci={}&rscsi=0", second, first));
  ASSERT_EQ(taken.Text("code"), "1") << taken.Dump();
  EXPECT_EQ(taken["userroguelikecharlist"][0].Text("equipments"), ",");
  EXPECT_EQ(taken["userroguelikecharlist"][1].Text("equipments"), ",EP002");
  // The coat is made for the first doll alone.
  EXPECT_EQ(
      CodeOf("roguelike/roguelikeCharEquipment", fmt::format("gmi=RM1&rci={}&rcsi=0&rei=EP004&rsci=&rscsi=0", second)),
      kNotAllowed);
  EXPECT_EQ(
      CodeOf("roguelike/roguelikeCharEquipment", fmt::format("gmi=RM1&rci={}&rcsi=0&rei=EP004&rsci=&rscsi=0", first)),
      "1");
}

// The account's own resources and items that a choice brings are shown in its settlement and kept on the map, added to
// what it brought before, until the run ends and pays them.
TEST_F(RoguelikeServer, WhatAChoiceBringsHomeIsKeptOnTheMapAndPaidWhenTheRunEnds) {
  ASSERT_EQ(Start().Text("code"), "1");
  WithAccount([](Account& account) {
    account["roguelike"]["cells"].Items()[kAbove]["eventID"] = "RE1";
    account["roguelike"]["maps"]["RM1"]["itemRewardRecord"] = "IM2001,1,IM10001,2";
  });
  ASSERT_EQ(CodeOf("roguelike/roguelikeTriggerEvent", fmt::format("gmi=RM1&gri={}&gris=", kAbove)), "1");
  const Json chosen = Ask("roguelike/roguelikeTriggerEventChoice", fmt::format("gmi=RM1&gri={}&ei=RE1&ci=RC1", kAbove));
  ASSERT_EQ(chosen.Text("code"), "1") << chosen.Dump();
  EXPECT_EQ(chosen["roguelikesettlement"].Int("baseStamina"), 200);
  EXPECT_EQ(chosen["roguelikesettlement"].Int("gold"), 0);
  EXPECT_EQ(chosen["roguelikesettlement"].Text("itemOutMap"), "IM10001,1");
  EXPECT_EQ(chosen["userroguelikemap"].Text("priceRewardRecord"), "200,0,0,0,0,0,0");
  EXPECT_EQ(chosen["userroguelikemap"].Text("itemRewardRecord"), "IM2001,1,IM10001,3");

  int tickets = 0;
  WithAccount([&](Account& account) { tickets = account.ItemCount("IM10001"); });
  const Json submitted = Ask("roguelike/roguelikeSubmit", "gmi=RM1");
  ASSERT_EQ(submitted.Text("code"), "1") << submitted.Dump();
  const Json& paid = submitted["settlement"][0];
  EXPECT_EQ(paid.Int("baseStamina"), submitted["roguelikemapscoredata"].Int("totalScore") / 10 + 200);
  WithAccount([&](Account& account) { EXPECT_EQ(account.ItemCount("IM10001"), tickets + 3); });
  EXPECT_EQ(Ask("roguelike/getRoguelikeInfo")["userroguelikemaps"][0].Text("itemRewardRecord"), "");
}

TEST_F(RoguelikeServer, GivingUpEndsTheRunAndKeepsTheBestScore) {
  ASSERT_EQ(Start().Text("code"), "1");
  const Json submitted = Ask("roguelike/roguelikeSubmit", "gmi=RM1");
  ASSERT_EQ(submitted.Text("code"), "1") << submitted.Dump();
  // The total is what the settlement's lines add up to; the railway and the rounds played have no line.
  const Json& score = submitted["roguelikemapscoredata"];
  const std::vector<std::string> left = Split(score.Text("resource"), ",");
  ASSERT_EQ(left.size(), 5u) << score.Dump();
  const int weights[] = {4, 6, 4, 0, 8};
  int lines = score.Int("randomStartScore") + score.Int("bossDefeatScore");
  if (score.Int("randomStartScore") < 1) lines += score.Int("charAddScore");
  for (size_t i = 0; i < left.size(); ++i) lines += std::max(0, ParseInt(left[i])) * weights[i];
  EXPECT_GT(lines, 0);
  EXPECT_EQ(score.Int("totalScore"), lines);
  const Json after = Ask("roguelike/getRoguelikeInfo");
  EXPECT_EQ(after["userroguelikemaps"][0].Int("mapState"), 0);
  EXPECT_EQ(after["userroguelikemaps"][0].Int("firstScore"), submitted["roguelikemapscoredata"].Int("totalScore"));
  EXPECT_FALSE(after.Has("userroguelikerooms"));
  EXPECT_EQ(CodeOf("roguelike/roguelikeRoundEndPrepare", "gmi=RM1"), kNotAllowed);
}

}  // namespace
}  // namespace velkars::standin
