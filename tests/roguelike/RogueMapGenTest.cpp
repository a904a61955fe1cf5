/*
 * Checks generated room maps at two levels: whole layouts built from a size and a seed, and single
 * grid steps run on small maps whose answers can be worked out by hand. Rooms, the walls between
 * them and the corners share one row-major list of cells, so a 3 x 3 map takes 5 x 5 cells and
 * rooms sit on even rows and columns. The random table is static state shared by all grids, so a
 * test that needs a repeatable map seeds it just before generating. Seeds and draws of that table
 * are tested last, on their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/gen/MyRandom.h"
#include "roguelike/gen/RogueMapGrid.h"

namespace velkars {
namespace {

using MapGrid = RogueMapGrid;

// Only the size differs between tests; the other settings stay fixed. Width and height count
// rooms, not cells.
RoguelikeMap MapOf(int width, int height) {
  RoguelikeMap map;
  map.MapScaleArray = {width, height};
  map.BaseDoorsArray = {1, 4};
  map.ProtectRange = 1;
  map.RoomScale = 0.3f;
  map.ResourceScale = 0.2f;
  map.VisibilityScale = 0.3f;
  map.ComplexScale = 0.6f;
  return map;
}

// The rooms reached from the start through passages.
std::set<int> Reached(const MapGrid& grid) {
  // The start counts as reached from the outset, so it is in the result even if no passage leaves
  // it.
  std::set<int> seen{grid.m_StartIndex};
  std::vector<int> open{grid.m_StartIndex};
  while (!open.empty()) {
    const int room = open.back();
    open.pop_back();
    for (const int next : grid.GetRoomLinkRoom(room, true)) {
      // Passages can form loops, so a room is queued only on its first insertion; without that
      // test the walk would never end.
      if (seen.insert(next).second) open.push_back(next);
    }
  }
  return seen;
}

// Pads the number to the full seed length, so 7 gives "s7" followed by x characters. Distinct
// numbers give distinct seeds as long as the digits fit.
std::string SeedOf(int n) {
  std::string seed = "s" + std::to_string(n);
  seed.resize(MyRandom::SeedLength, 'x');
  return seed;
}

TEST(RogueMapGen, EveryRoomIsReachedAndTheBossHasOneEntranceOverManySeeds) {
  const std::pair<int, int> sizes[] = {{3, 3}, {5, 5}, {7, 4}, {9, 9}, {12, 8}};
  for (const auto& [width, height] : sizes) {
    const RoguelikeMap map = MapOf(width, height);
    for (int n = 0; n < 1000; ++n) {
      MyRandom::CreatMapSeed(SeedOf(n));
      MapGrid grid;
      ASSERT_TRUE(grid.GenerateLayout(map));
      const std::set<int> reached = Reached(grid);
      for (int i = 0; i < static_cast<int>(grid.CurMapData.size()); ++i) {
        // Walls and corners are skipped, and so are room cells that were emptied, since those need
        // not be reachable.
        if (!grid.IsRoomCell(i) || grid.CurMapData[i] == MapGrid::VoidSpace) continue;
        ASSERT_TRUE(reached.contains(i)) << width << "x" << height << " seed " << SeedOf(n) << " room " << i;
        ASSERT_GE(grid.CurMapData[i], MapGrid::Room_Normal);
        ASSERT_LE(grid.CurMapData[i], MapGrid::Room_Base);
      }
      // A second passage into the boss room would let a player enter it from two sides, so exactly
      // one link is demanded.
      ASSERT_EQ(grid.GetRoomLinkRoom(grid.BossIndex, true).size(), 1u) << SeedOf(n);
      ASSERT_EQ(grid.CurMapData[grid.BossIndex], MapGrid::Room_Boss);
      // The remainder by the width is the column and the quotient is the row; the boss may share
      // neither with the start.
      ASSERT_NE(grid.BossIndex % grid.Map_Width, grid.m_StartIndex % grid.Map_Width);
      ASSERT_NE(grid.BossIndex / grid.Map_Width, grid.m_StartIndex / grid.Map_Width);
    }
  }
}

TEST(RogueMapGen, TheSameSeedGivesTheSameMapAndAnotherSeedAnother) {
  const RoguelikeMap map = MapOf(9, 7);
  std::set<std::string> layouts;
  for (int n = 0; n < 50; ++n) {
    const std::string seed = MyRandom::CreatMapSeed();
    MapGrid first;
    first.GenerateLayout(map);
    // The first generation has drawn from the table, so the returned seed must be set again to go
    // back to the same beginning.
    MyRandom::CreatMapSeed(seed);
    MapGrid second;
    second.GenerateLayout(map);
    ASSERT_EQ(first.LayoutText(), second.LayoutText());
    layouts.insert(first.LayoutText());
  }
  // Random seeds may now and then give equal layouts, so a few repeats among the fifty are
  // tolerated.
  EXPECT_GT(layouts.size(), 40u);
}

TEST(RogueMapGen, TheLayoutHasOneCodeForEachCellAndTheStartsWalls) {
  const RoguelikeMap map = MapOf(3, 3);
  MyRandom::CreatMapSeed(SeedOf(1));
  MapGrid grid;
  ASSERT_TRUE(grid.GenerateLayout(map));
  const std::string text = grid.LayoutText();
  // Codes are separated by commas, so 25 cells give 24 commas.
  EXPECT_EQ(std::ranges::count(text, ',') + 1, 25);
  EXPECT_EQ(grid.CurMapData[6], MapGrid::VoidSpace);  // A corner between four rooms.
  for (const int wall : grid.GetRoomLinkWall(grid.m_StartIndex)) {
    EXPECT_TRUE(grid.CurMapData[wall] == MapGrid::Wall_Show || grid.CurMapData[wall] == MapGrid::VoidSpace);
  }
}

TEST(RogueMapGen, AScaleOfTwoIsRefused) {
  // One side of two is enough for refusal, even though the other is five. The grid must then stay
  // empty.
  RoguelikeMap map = MapOf(2, 5);
  MapGrid grid;
  EXPECT_FALSE(grid.GenerateLayout(map));
  EXPECT_TRUE(grid.CurMapData.empty());
}

// A 3 x 3 grid of rooms (5 x 5 cells) with every wall a passage and every room undecided.
MapGrid OpenGrid() {
  MapGrid grid;
  grid.InitNewMap(3, 3);
  return grid;
}

// The first flag picks the step: two cells to the next room, or one cell to the wall between. The
// second flag asks for an open passage as well. -1 means there is no such neighbour.
TEST(RogueMapGrid, NeighboursStayOnTheirRowAndBehindTheirWall) {
  MapGrid grid = OpenGrid();
  EXPECT_EQ(grid.GetRoomRoundIndex(0, RoomDirection::UP, true, false), -1);
  EXPECT_EQ(grid.GetRoomRoundIndex(0, RoomDirection::LEFT, true, false), -1);
  EXPECT_EQ(grid.GetRoomRoundIndex(0, RoomDirection::RIGHT, true, false), 2);
  EXPECT_EQ(grid.GetRoomRoundIndex(0, RoomDirection::RIGHT, false, false), 1);
  EXPECT_EQ(grid.GetRoomRoundIndex(4, RoomDirection::RIGHT, true, false), -1);  // Index 6 lies on the next row.
  // Two rows down and two columns right: 12 + 2 * 5 + 2 = 24. With the passage flag set, a
  // diagonal gives -1 even on this open grid.
  EXPECT_EQ(grid.GetRoomRoundIndex(12, RoomDirection::BOTTOM_RIGHT, true, false), 24);
  EXPECT_EQ(grid.GetRoomRoundIndex(12, RoomDirection::BOTTOM_RIGHT, true, true), -1);
  EXPECT_EQ(grid.GetRoomRoundIndex(4, RoomDirection::TOP_RIGHT, true, false), -1);
  // Cell 1 is the wall between rooms 0 and 2. Emptying it closes the passage but leaves room 2 as
  // a neighbour by position.
  grid.CurMapData[1] = MapGrid::VoidSpace;
  EXPECT_EQ(grid.GetRoomRoundIndex(0, RoomDirection::RIGHT, true, true), -1);
  EXPECT_EQ(grid.GetRoomRoundIndex(0, RoomDirection::RIGHT, true, false), 2);
  EXPECT_EQ(grid.GetRoomLinkRoom(0, true), std::vector<int>{10});
  // Wall 5 lies between rooms one above the other, wall 3 between rooms side by side. The vectors
  // compare in order, so the right-hand room coming first is part of the expected result.
  EXPECT_EQ(grid.GetWallLinkRoom(5), (std::vector<int>{0, 10}));
  EXPECT_EQ(grid.GetWallLinkRoom(3), (std::vector<int>{4, 2}));
  std::vector<int> around;
  // Offsets from -1 to 1 are counted in rooms on both axes. The list runs column by column and
  // includes the centre room itself.
  grid.GetRoomAround(12, around, -1, 1);
  EXPECT_EQ(around, (std::vector<int>{0, 10, 20, 2, 12, 22, 4, 14, 24}));
}

TEST(RogueMapGrid, ARoomIsRemovedOnlyWhenItsNeighboursStayJoined) {
  MapGrid grid = OpenGrid();
  // Without room 12 its neighbours 2, 10, 14 and 22 still meet through the outer ring.
  EXPECT_TRUE(grid.CheckRoomLink(grid.GetRoomLinkRoom(12, true), 12));  // The middle of a solid block.
  // A corridor: 0 - 2 - 4 with nothing below.
  for (const int cut : {5, 7, 9}) grid.CurMapData[cut] = MapGrid::VoidSpace;
  // Room 2 is the only joint between 0 and 4, so taking it out would split them.
  EXPECT_FALSE(grid.CheckRoomLink(grid.GetRoomLinkRoom(2, true), 2));
  // Four neighbours joined only in pairs: 2 with 10 by way of 0, 14 with 22 by way of 24, 4 and 20.
  MapGrid pairs = OpenGrid();
  // Cutting walls 3 and 15 breaks the ring into two parts, one holding 2 and 10, the other 14 and
  // 22. Each neighbour still reaches another one, so a check that only looks for some partner
  // would wrongly pass.
  for (const int cut : {3, 15}) pairs.CurMapData[cut] = MapGrid::VoidSpace;
  EXPECT_FALSE(pairs.CheckRoomLink(pairs.GetRoomLinkRoom(12, true), 12));
}

// With a protected band wider than the map the band shrinks to leave the corners; the shares of special rooms are
// fixed before any is drawn, and the walls put back are the given share of those that closed a loop.
TEST(RogueMapGrid, TheBossTheSpecialRoomsAndTheWallsPutBackFollowTheirShares) {
  for (int n = 0; n < 50; ++n) {
    MyRandom::CreatMapSeed(SeedOf(n));
    MapGrid grid = OpenGrid();
    const int boss = grid.BossPoint(12, 5);
    EXPECT_TRUE(boss == 0 || boss == 4 || boss == 20 || boss == 24) << boss;
    // A corner of the open grid starts with two passages, so choosing the boss room must also
    // close one of them.
    EXPECT_EQ(grid.GetRoomLinkRoom(boss, true).size(), 1u);
  }

  const auto rooms = [](const MapGrid& grid, int code) { return std::ranges::count(grid.CurMapData, code); };
  const struct {
    float res, battle;
    long resources, battles;
  } shares[] = {{0.3f, 0.7f, 3, 7}, {0.3f, 0.2f, 3, 2}, {-0.1f, 0.5f, 0, 0}, {0.5f, -1, 0, 0}};
  for (const auto& share : shares) {
    MapGrid grid;
    grid.InitNewMap(5, 2);  // Ten undecided rooms.
    grid.SetSpecialRoom(share.res, share.battle);
    EXPECT_EQ(rooms(grid, MapGrid::Room_Res), share.resources) << share.res << " " << share.battle;
    EXPECT_EQ(rooms(grid, MapGrid::Room_Battle), share.battles) << share.res << " " << share.battle;
    // The rooms left over must have become normal ones, also when a share is negative.
    EXPECT_EQ(rooms(grid, MapGrid::Room_Normal), 10 - share.resources - share.battles);
  }

  // Nine rooms and twelve walls: a tree keeps eight, and each share of the other four comes back.
  for (const auto& [scale, kept] : {std::pair{1.0f, 8L}, {0.0f, 12L}, {0.5f, 10L}}) {
    MapGrid grid = OpenGrid();
    // The scale is the part of the four loop-closing walls that is shut again: 1 leaves the bare
    // tree of 8 passages, 0.5 shuts two and leaves 10, 0 leaves all 12.
    grid.SetWallData(-1, scale);
    EXPECT_EQ(rooms(grid, MapGrid::Wall_Set), kept) << scale;
  }
}

TEST(MyRandom, TheSeedIsCutAndTheTableRepeats) {
  const std::string seed = MyRandom::CreatMapSeed("abcdefghijABCDEFGHIJxyzuv");
  EXPECT_EQ(seed, "abcdefghijABCDEFGHIJ");
  std::vector<float> table;
  for (int i = 0; i < MyRandom::ListMax; ++i) table.push_back(MyRandom::GetValue());
  EXPECT_TRUE(std::ranges::all_of(table, [](float value) { return value >= 0 && value < 1; }));
  EXPECT_EQ(MyRandom::GetValue(), table[0]);
  // An index past the end wraps round, so 250 lands on 50 in a table of 100. It also moves the
  // cursor, which is why the current index is 51 afterwards.
  EXPECT_EQ(MyRandom::GetValue(250), table[50]);
  EXPECT_EQ(MyRandom::GetCurIndex(), 51);
  EXPECT_EQ(MyRandom::GetValue(99), table[99]);
  // The draw at 99 was the last entry, so the next plain draw starts again at 0.
  EXPECT_EQ(MyRandom::GetValue(), table[0]);
  EXPECT_EQ(MyRandom::CreatMapSeed().size(), 20u);
  // The same characters in the other order: the same sum, the other sign.
  MyRandom::CreatMapSeed("ab");
  const float forward = MyRandom::GetValue();
  MyRandom::CreatMapSeed("ba");
  EXPECT_NE(MyRandom::GetValue(), forward);
  // "ac" and "bb" have the same code sum, 97 + 99 = 98 + 98, and equal characters take the same
  // sign as rising ones. Different seeds can therefore open with the same value.
  MyRandom::CreatMapSeed("ac");
  const float same = MyRandom::GetValue();
  MyRandom::CreatMapSeed("bb");
  EXPECT_EQ(MyRandom::GetValue(), same);
  // Lengths and codes are counted in UTF-16 units, not in bytes.
  EXPECT_EQ(MyRandom::CreatMapSeed("あいうえおかきくけこさしすせそたちつてとなにぬねの"),
            "あいうえおかきくけこさしすせそたちつてと");
  MyRandom::CreatMapSeed("あい");
  const float rising = MyRandom::GetValue();
  MyRandom::CreatMapSeed("いあ");
  EXPECT_NE(MyRandom::GetValue(), rising);
}

}  // namespace
}  // namespace velkars
