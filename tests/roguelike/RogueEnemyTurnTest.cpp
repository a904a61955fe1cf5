#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/roguelike/UserRoguelike.h"
#include "roguelike/map/RogueEnemyTurn.h"

namespace velkars {
namespace {

using namespace rogue_enemy;

UserRoguelikeMonster Monster(int left, int usedThisRound, int state = UserRoguelikeMonster::COMMON_STATE) {
  UserRoguelikeMonster monster;
  monster.MonsterID = "RM_gnawer";
  monster.Index = 7;
  monster.State = state;
  monster.ActionPoint = (left << UserRoguelikeMonster::ROUND_BITS) | usedThisRound;
  return monster;
}

void AddTeam(Teams& teams, int id, int room, int battleCount = 0, bool dolls = true) {
  auto team = std::make_shared<UserRoguelikeSingleTeam>();
  team->Teamid = id;
  team->RoomIndex = room;
  team->BattleCount = battleCount;
  if (dolls) team->DollPointDic.Set("CH_wren", 1);
  teams.Set(id, team);
}

// Five rooms in a row, every wall shown: rooms at 0, 2, 4, 6 and 8, the base at 8.
const std::vector<int> kRow(9, 1);
constexpr int kBase = 8;

TEST(RogueEnemyTurn, PointsComeFromThePackedCountersAndEveryLossLowersThemTogether) {
  struct Case {
    int left, used, state, usable;
  } cases[] = {
      {2, 1, UserRoguelikeMonster::COMMON_STATE, 2},    // fewer left than a round's worth: all of them
      {5, 1, UserRoguelikeMonster::COMMON_STATE, 2},    // else the round's worth less what was used
      {5, 3, UserRoguelikeMonster::COMMON_STATE, 0},    // the round's worth used up
      {5, 0, UserRoguelikeMonster::MOVE_END_STATE, 0},  // moved already
  };
  for (const Case& c : cases) {
    const Points points = Points::Of(Monster(c.left, c.used, c.state), 3);
    EXPECT_EQ(points.CurPoint, c.usable) << c.left << " left, " << c.used << " used";
    EXPECT_EQ(points.ServerPoint, c.left);
    EXPECT_EQ(points.CurMaxPoint, c.left);
  }

  Points points = Points::Of(Monster(5, 0), 4);
  points.Spend(1);
  EXPECT_EQ((std::vector{points.CurPoint, points.ServerPoint, points.CurMaxPoint}), (std::vector{3, 4, 4}));
  points.LoseTotal(2);  // a building that eats two points
  EXPECT_EQ((std::vector{points.CurPoint, points.CurMaxPoint}), (std::vector{2, 2}));
  points.LoseTotal(9);
  EXPECT_EQ((std::vector{points.CurPoint, points.CurMaxPoint}), (std::vector{0, 0}));
}

TEST(RogueEnemyTurn, OnlyMonstersThatCanStillActTakeATurn) {
  UserRoguelikeMonster shownDeath = Monster(1, 0, UserRoguelikeMonster::DEAD_STATE);
  shownDeath.DisplayFlag = true;
  EXPECT_TRUE(CheckRunOver(Monster(3, 0), false, 0));
  EXPECT_TRUE(CheckRunOver(shownDeath, false, 0));  // still played, to show the death
  EXPECT_FALSE(CheckRunOver(Monster(3, 0, UserRoguelikeMonster::DEAD_STATE), false, 2));
  EXPECT_FALSE(CheckRunOver(Monster(3, 0, UserRoguelikeMonster::MOVE_END_STATE), false, 2));
  EXPECT_FALSE(CheckRunOver(Monster(3, 0), true, 1));  // a boss waits until its room is explored
  EXPECT_TRUE(CheckRunOver(Monster(3, 0), true, 2));
}

TEST(RogueEnemyTurn, RoutesLeadToTheBaseOrToTheFirstTeamThatIsNearer) {
  Teams teams;
  AddTeam(teams, 1, 4, 0, false);  // no dolls
  AddTeam(teams, 2, 2, -1);        // out of battle
  AddTeam(teams, 3, -1);           // not on the map
  AddTeam(teams, 4, 6);            // three rooms away
  AddTeam(teams, 5, 4);            // two rooms away, but later in the table
  EXPECT_EQ(PlanRoute(kRow, 9, 1, 0, kBase, 1, teams), (std::vector{2, 4, 6, 8}));
  EXPECT_EQ(PlanRoute(kRow, 9, 1, 0, kBase, 2, teams), (std::vector{2, 4, 6}));

  // Cut off from the base: a team is no nearer than nowhere.
  std::vector<int> cut = kRow;
  cut[5] = 0;
  EXPECT_EQ(PlanRoute(cut, 9, 1, 0, kBase, 2, teams), std::vector<int>{});
}

TEST(RogueEnemyTurn, AMonsterWithNowhereToWalkEndsItsTurnSoTheRoundGoesOn) {
  // A target-2 monster that stands in the room of a team it is after: the route to that team is empty and wins.
  Teams teams;
  AddTeam(teams, 1, 4);
  std::vector<int> path;
  auto plan = [&] { return PlanRoute(kRow, 9, 1, 4, kBase, 2, teams); };
  EXPECT_EQ(MoveStep(false, 30, 2, path, plan), Step::EndTurn);

  std::vector<int> cut = kRow;
  cut[7] = 0;
  EXPECT_EQ(MoveStep(false, 30, 2, path, [&] { return PlanRoute(cut, 9, 1, 0, kBase, 1, {}); }), Step::EndTurn);

  int plans = 0;
  auto counted = [&] {
    ++plans;
    return PlanRoute(kRow, 9, 1, 0, kBase, 1, {});
  };
  EXPECT_EQ(MoveStep(false, 30, 2, path, counted), Step::Walk);
  EXPECT_EQ(path, (std::vector{2, 4, 6, 8}));
  path.erase(path.begin());
  EXPECT_EQ(MoveStep(false, 30, 1, path, counted), Step::Walk);
  EXPECT_EQ(plans, 1);  // the route is kept while it lasts
  EXPECT_EQ(MoveStep(false, 30, 0, path, counted), Step::EndTurn);

  // On the base: a destroyed base loses the run; points left there end the turn as well.
  EXPECT_EQ(MoveStep(true, 0, 0, path, counted), Step::RunLost);
  EXPECT_EQ(MoveStep(true, 10, 2, path, counted), Step::EndTurn);
  EXPECT_EQ(MoveStep(true, 10, 0, path, counted), Step::EndTurn);
}

TEST(RogueEnemyTurn, InclinationDecidesBattlesAndAttacks) {
  struct Case {
    int inclination;
    Battle guarded;  // a garrison with a guard team ready
    Battle guardedNoneReady;
    bool attacksBuilt;  // a built room without a garrison, or the guard declined
  } cases[] = {
      {1, Battle::Offered, Battle::None, true},
      {2, Battle::Forced, Battle::Forced, false},
      {3, Battle::Offered, Battle::None, false},
      {4, Battle::Forced, Battle::Forced, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BattleCheck(c.inclination, true, 1), c.guarded) << c.inclination;
    EXPECT_EQ(BattleCheck(c.inclination, true, 0), c.guardedNoneReady) << c.inclination;
    EXPECT_EQ(BattleCheck(c.inclination, false, 1), Battle::None) << c.inclination;
    EXPECT_EQ(Attacks(c.inclination, false, 2), c.attacksBuilt) << c.inclination;
    EXPECT_TRUE(Attacks(c.inclination, true, 1)) << c.inclination;
    EXPECT_FALSE(Attacks(c.inclination, true, 0)) << c.inclination;
  }
}

TEST(RogueEnemyTurn, AnAttackSpendsThePointsThatBringTheRoomDown) {
  struct Case {
    int durability, spent, damage;
  } cases[] = {{25, 3, 30}, {50, 4, 40}, {40, 4, 40}, {0, 0, 0}};
  for (const Case& c : cases) {
    const Strike strike = AttackCost(c.durability, 10, 4);
    EXPECT_EQ(strike.Spent, c.spent) << c.durability;
    EXPECT_EQ(strike.Damage, c.damage) << c.durability;
  }
  EXPECT_EQ(AttackCost(25, 0, 4).Spent, 0);
}

TEST(RogueEnemyTurn, CutOffRoomsPutTheirTeamsOutOfBattle) {
  Teams teams;
  AddTeam(teams, 1, 4);
  AddTeam(teams, 2, 6);
  AddTeam(teams, 3, 4, 0, false);
  PutOutOfBattle(teams, {2, 4});
  EXPECT_EQ(teams.Find(1)->get()->BattleCount, -1);
  EXPECT_EQ(teams.Find(2)->get()->BattleCount, 0);
  EXPECT_EQ(teams.Find(3)->get()->BattleCount, 0);
  EXPECT_TRUE(TeamInRoom(teams, 6));
  EXPECT_FALSE(TeamInRoom(teams, 8));
}

TEST(RogueEnemyTurn, ReportsCarryTheChangedRoomsInOrder) {
  const std::vector<ChangedRoom> changed{{.Index = 12, .Status = 3, .Durability = 0},
                                         {.Index = 14, .Status = 3, .Durability = 20}};
  const Notification move("RoguelikeMonsterMoveNoBattle", MoveReport("RM01", 12, Monster(2, 0), 3, changed, -1));
  ASSERT_EQ(move.Count(), 9u);
  EXPECT_EQ(move.Text(0), "RM01");
  EXPECT_EQ(move.Int(1), 12);
  EXPECT_EQ(move.Text(2), "RM_gnawer");
  EXPECT_EQ(move.Int(3), 7);
  EXPECT_EQ(move.Int(4), 3);
  EXPECT_EQ((std::vector{move.Text(5), move.Text(6), move.Text(7)}),
            (std::vector<std::string>{"12,14", "3,3", "0,20"}));
  EXPECT_EQ(move.Int(8), 0);
  EXPECT_EQ(Notification("m", MoveReport("RM01", 12, Monster(2, 0), 0, {}, 2)).Int(8), 2);
  EXPECT_EQ(Notification("m", MoveReport("RM01", 12, Monster(2, 0), 0, {}, 2)).Text(5), "");
}

}  // namespace
}  // namespace velkars
