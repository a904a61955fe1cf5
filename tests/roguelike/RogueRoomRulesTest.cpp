/*
 * Exercises the room rules as plain functions, fed with small structs and an otherwise empty
 * model. A project takes two steps to matter in the durability and countdown tests: its row goes
 * into the run's table, and the map's BaseProjectids must also name its id in brackets. The tests
 * therefore change the map's string or round between calls and compare the results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/map/RogueRoomRules.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {
namespace {

using namespace rogue_room;

// Passing false for dolls leaves DollPointDic empty, which GuardOf reports differently from a
// garrison whose defences are used up.
UserRoguelikeSingleTeam RoomTeam(int battleCount, bool dolls = true) {
  UserRoguelikeSingleTeam team;
  team.BattleCount = battleCount;
  if (dolls) team.DollPointDic.Set("CH_wren", 1);
  return team;
}

// Only defines the project's effect; a map that does not list the project gains nothing from the
// row.
void AddProject(RoguelikeDataProxy& run, const std::string& id, RoguelikeBaseProject project) {
  run.RoguelikeBaseProjectDic[id] = std::make_shared<RoguelikeBaseProject>(project);
}

TEST(RogueRoomRules, GarrisonMarkersCountTheDefencesLeft) {
  struct Case {
    int battleCount;
    const char* text;
    int effective;
  } cases[] = {{0, "1", 1}, {1, "0", 0}, {3, "0", 0}, {-1, "0", -1}};
  // Without a map the limit is one defence, so 3 battles fought still read "0" and not a negative
  // number. A count of -1 also shows "0", but its Effective of -1 sets it apart from a spent
  // garrison.
  for (const Case& c : cases) {
    const UserRoguelikeSingleTeam team = RoomTeam(c.battleCount);
    const rogue_room::Guard guard = GuardOf(&team, nullptr);
    EXPECT_EQ(guard.Text, c.text) << c.battleCount;
    EXPECT_EQ(guard.Effective, c.effective) << c.battleCount;
  }
  // A team without dolls gives -2, while no team at all gives -1.
  const UserRoguelikeSingleTeam empty = RoomTeam(0, false);
  EXPECT_EQ(GuardOf(&empty, nullptr).Effective, -2);
  EXPECT_EQ(GuardOf(nullptr, nullptr).Effective, -1);

  // A project that lifts the limit while it runs.
  RoguelikeDataProxy& run = *MakeEmptyModel().RoguelikeData();
  AddProject(run, RoguelikeBaseProject::DEFEND_TO_DEATH, {.RoundContinued = 2});
  RoguelikeMap map;
  map.Rounds = 3;
  // The entry of 2 with RoundContinued 2 still counts in round 3, so four battles fought no longer
  // use up the garrison.
  map.BaseProjectInfos.Set(RoguelikeBaseProject::DEFEND_TO_DEATH, 2);
  const UserRoguelikeSingleTeam busy = RoomTeam(4);
  EXPECT_EQ(GuardOf(&busy, &map).Text, "∞");
  EXPECT_EQ(GuardOf(&busy, &map).Effective, 1);
}

TEST(RogueRoomRules, AHitTakesNoMoreThanTheRoomHasAndABulwarkCapsWhatIsLeft) {
  const RoguelikeBuilding bulwark{.BuildingType = 6, .DurabilityValueLimitAdd = 10};
  const RoguelikeBuilding depot{.BuildingType = 2, .DurabilityValueLimitAdd = 10};
  struct Case {
    int durability, damage;
    const RoguelikeBuilding* building;
    int left, shown, flags;
  } cases[] = {
      {20, 30, nullptr, 0, 20, 1}, {20, 30, &bulwark, 0, 20, 3}, {40, 0, &bulwark, 30, 0, 2},
      {40, 15, &depot, 25, 15, 0}, {25, 25, nullptr, 0, 25, 1},
  };
  // The limit is 40 here, and the bulwark lowers it by its own 10: an unhurt room hit by 0 still
  // drops to 30. Shown is cut to what the room had, so 30 damage on 20 shows 20. Flag 1 marks a
  // room brought to 0 and flag 2 the bulwark, set even when the cap changes nothing, hence 3 for
  // both. The depot has the same 10 but another type, so it sets no flag.
  for (const Case& c : cases) {
    const Hit hit = TakeDamage(c.durability, c.damage, 40, c.building);
    EXPECT_EQ((std::array{hit.Durability, hit.Shown, hit.Flags}), (std::array{c.left, c.shown, c.flags}))
        << c.durability << " hit by " << c.damage;
  }
}

TEST(RogueRoomRules, DurabilityAddsTheBuildingTheProjectsAndTheRunningLines) {
  RoguelikeDataProxy& run = *MakeEmptyModel().RoguelikeData();
  AddProject(run, RoguelikeBaseProject::BASE_REINFORCEMENT, {.DurabilityValueLimitAdd = 100});
  AddProject(run, RoguelikeBaseProject::ENGINEERING_DEPARTMENT, {.DurabilityValueLimitAdd = 7});
  AddProject(run, RoguelikeBaseProject::WALL_UP, {.DurabilityValueLimitAdd = 5});
  RoguelikeMap map;
  map.BaseProjectids = "[SKU019][SKU002]";
  const RoguelikeBuilding tower{.DurabilityValueLimitAdd = 20};
  UserRoguelikeTrainLine running, stopped;
  running.State = 1;
  running.AddHP = 3;
  stopped.AddHP = 50;

  // The plain room gets none of the project bonuses although two are listed: the 100 goes to the
  // base alone, and the 7 shows up only once a building stands. The stopped line's 50 never
  // counts.
  EXPECT_EQ(MaxDurability({.KindLimit = 40}, map, run.RoguelikeBaseProjectDic), 40);
  EXPECT_EQ(MaxDurability({.KindLimit = 40, .IsBase = true}, map, run.RoguelikeBaseProjectDic), 140);
  EXPECT_EQ(MaxDurability({.KindLimit = 40, .Building = &tower, .Lines = {&running, &stopped}}, map,
                          run.RoguelikeBaseProjectDic),
            40 + 20 + 7 + 3);
  // Listing the third project brings in its 5: 40 + 20 + 7 + 5 = 72, with no lines this time.
  map.BaseProjectids += "[SKU020]";
  EXPECT_EQ(MaxDurability({.KindLimit = 40, .Building = &tower}, map, run.RoguelikeBaseProjectDic), 72);
}

TEST(RogueRoomRules, ABattleRoomStaysLostForItsRoundsLessTheEngineers) {
  RoguelikeDataProxy& run = *MakeEmptyModel().RoguelikeData();
  AddProject(run, RoguelikeBaseProject::ENGINEERING_FORCE, {.ObstacleRoomRound = 1});
  RoguelikeMap map;
  const auto countdown = [&](int mapRound) {
    map.Rounds = mapRound;
    // Lost in round 5 for 3 rounds: in round 6 that leaves 5 + 3 - 6 = 2, and round 8 reaches 0.
    return LostCountdown(3, 5, map, run.RoguelikeBaseProjectDic);
  };
  EXPECT_EQ(countdown(6), 2);
  EXPECT_EQ(countdown(7), 1);
  EXPECT_EQ(countdown(8), 0);
  // The engineers' row was in the table all along; naming it here takes one round off each
  // countdown.
  map.BaseProjectids = "[SKU008]";
  EXPECT_EQ(countdown(6), 1);
  EXPECT_EQ(countdown(7), 0);
  EXPECT_EQ(LostCountdown(3, 0, map, run.RoguelikeBaseProjectDic), 0);  // never lost
}

// The direction is the one-based position of the only link, 0 when there is none and -1 when there
// are several. Directions 1 and 3 share picture 6, and 2 and 4 share picture 5; mirroring tells
// each pair apart.
TEST(RogueRoomRules, RailsEndInAPieceOnlyAtADeadEndStation) {
  EXPECT_EQ(EndDirection({0, 0, 0, 0}), 0);
  EXPECT_EQ(EndDirection({0, 0, 0, 1}), 4);
  EXPECT_EQ(EndDirection({1, 0, 0, 1}), -1);
  EXPECT_EQ((std::pair{EndPiecePicture(1), EndPieceMirrored(1)}), (std::pair{6, true}));
  EXPECT_EQ((std::pair{EndPiecePicture(4), EndPieceMirrored(4)}), (std::pair{5, false}));
  EXPECT_EQ((std::pair{EndPiecePicture(2), EndPieceMirrored(2)}), (std::pair{5, true}));
  EXPECT_EQ((std::pair{EndPiecePicture(3), EndPieceMirrored(3)}), (std::pair{6, false}));
  EXPECT_TRUE(CheckHideOverRoad("Room_3_1_L"));
  EXPECT_FALSE(CheckHideOverRoad("Build_Main_Up"));
}

}  // namespace
}  // namespace velkars
