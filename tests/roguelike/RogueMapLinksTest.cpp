#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/roguelike/UserRoguelikeTrainLine.h"
#include "roguelike/gen/RogueMapGrid.h"
#include "roguelike/map/RogueMapLinks.h"

namespace velkars {
namespace {

using namespace rogue_links;

// Three rooms by three round the base at 12. Rooms hold their status, walls their code; -1 is no passage.
RogueMapGrid Map() {
  RogueMapGrid grid;
  grid.Allocate(3, 3);
  grid.CurMapData = {
      0, 0,  4, 0,  4,   //
      0, -1, 0, -1, -1,  // no passage between 4 and 14
      1, 0,  4, -1, 4,   // nor between the base and 14
      0, -1, 0, -1, 0,   //
      3, 0,  4, 0,  0,   //
  };
  grid.m_StartIndex = 12;
  return grid;
}

TEST(RogueMapLinks, BuiltRoomsWithoutAChainToTheBaseAreCutOff) {
  RogueMapGrid grid = Map();
  EXPECT_EQ(CheckBaseLink(grid, -1), std::vector{14});
  EXPECT_EQ(grid.CurMapData[2], 4);
  // The room above the base loses its building, and with it the one that hung on it.
  EXPECT_EQ(CheckBaseLink(grid, 2), (std::vector{4, 14}));
  EXPECT_EQ(grid.CurMapData[2], RogueMapGrid::Room_Enter);
}

TEST(RogueMapLinks, ARunningLineBreaksWhenItsOwnRoomsNoLongerJoin) {
  RecordTable<UserRoguelikeTrainLine, int> lines;
  const auto add = [&](int id, int state, std::vector<int> rooms) {
    auto line = std::make_shared<UserRoguelikeTrainLine>();
    line->TrainLineid = id;
    line->State = state;
    line->RoomIndexArray = std::move(rooms);
    lines.Set(id, line);
  };
  add(1, 1, {12, 2, 4});
  add(2, 1, {12, 14});     // no passage
  add(3, 0, {12, 14});     // not running
  add(4, 1, {4, 22, 12});  // 4 reaches the others only through 2, which is not on the line
  add(5, 1, {22, 12, 2});
  const RogueMapGrid grid = Map();
  EXPECT_EQ(BrokenTrainLines(grid, lines), "2,4");
}

TEST(RogueMapLinks, OpenedRoomsShowAndLinkTheirWalls) {
  RogueMapGrid grid = Map();
  const RoomWalls base = LinkWalls(grid, 12);
  EXPECT_EQ(base.Visited, (std::vector{7, 17, 11}));  // up, down, left; none to the right
  EXPECT_EQ(base.Links, (std::array{true, true, false, false}));
  EXPECT_EQ((std::vector{grid.CurMapData[7], grid.CurMapData[17], grid.CurMapData[11]}), (std::vector{2, 2, 1}));

  // An entered room beside a built one leaves the wall, which the built one shows; a hidden neighbour leaves it be.
  const RoomWalls entered = LinkWalls(grid, 20);
  EXPECT_EQ(entered.Visited, (std::vector{15, 21}));
  EXPECT_EQ(entered.Links, (std::array{false, false, false, false}));
  EXPECT_EQ((std::vector{grid.CurMapData[15], grid.CurMapData[21]}), (std::vector{1, 0}));
  LinkWalls(grid, 22);
  EXPECT_EQ((std::vector{grid.CurMapData[21], grid.CurMapData[23]}), (std::vector{1, 0}));
}

}  // namespace
}  // namespace velkars
