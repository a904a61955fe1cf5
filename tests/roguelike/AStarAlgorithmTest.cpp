#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "roguelike/map/AStarAlgorithm.h"

namespace velkars {
namespace {

// One character a cell: a digit is the cell's value, '#' is -1 (a corner or a missing wall).
struct Grid {
  explicit Grid(std::vector<std::string> rows)
      : width(static_cast<int>(rows[0].size())), height(static_cast<int>(rows.size())) {
    for (const std::string& row : rows) {
      for (const char cell : row) cells.push_back(cell == '#' ? -1 : cell - '0');
    }
  }
  int At(int x, int y) const { return x + y * width; }

  int width;
  int height;
  std::vector<int> cells;
};

using Route = std::optional<std::vector<int>>;

TEST(AStarAlgorithm, RoutesListTheRoomsAfterTheStartOrNoneWhenCutOff) {
  const Grid line({"1110111"});  // Rooms at 0, 2, 4, 6; the wall at 3 is not shown yet.
  const Grid tall({"2#3", "2#1", "1#1"});
  struct Case {
    const char* what;
    const Grid& grid;
    int start, end, mask;
    Route route;
  };
  const Case cases[] = {
      {"next room through one wall", line, 0, 2, 1, std::vector{2}},
      {"a room to itself", line, 2, 2, 1, std::vector<int>{}},
      {"a wall below the mask blocks", line, 2, 4, 1, std::nullopt},
      {"the same wall at the mask is walkable", line, 2, 6, 0, std::vector{4, 6}},
      {"an end below the mask is never reached", line, 0, 2, 2, std::nullopt},
      {"the start is not tested", tall, tall.At(0, 2), tall.At(0, 0), 2, std::vector{tall.At(0, 0)}},
      {"indices are split by the width", tall, tall.At(2, 2), tall.At(2, 0), 1, std::vector{tall.At(2, 0)}},
      {"a column of corners cuts the grid", tall, tall.At(0, 0), tall.At(2, 0), 1, std::nullopt},
  };
  for (const Case& c : cases) {
    AStarAlgorithm finder(c.grid.cells, c.grid.width, c.grid.height);
    EXPECT_EQ(finder.FindPath(c.start, c.end, c.mask), c.route) << c.what;
  }
}

TEST(AStarAlgorithm, EqualRoutesAreSettledByTheNeighbourOrderAndTheFinderCanBeReused) {
  // Two routes of six steps round a block; going down is tried before going right, so the lower one wins.
  const Grid grid({"11111", "1###1", "11111"});
  AStarAlgorithm finder(grid.cells, grid.width, grid.height);
  const std::vector<int> lower{grid.At(0, 2), grid.At(2, 2), grid.At(4, 2)};
  EXPECT_EQ(finder.FindPath(grid.At(0, 0), grid.At(4, 2), 1), lower);
  EXPECT_EQ(finder.FindPath(grid.At(0, 0), grid.At(4, 2), 1), lower);
  // Back the other way, going left is tried first, so the route runs along the bottom to the left and up.
  EXPECT_EQ(finder.FindPath(grid.At(4, 2), grid.At(0, 0), 1),
            (std::vector{grid.At(2, 2), grid.At(0, 2), grid.At(0, 0)}));
  EXPECT_EQ(grid.cells, Grid({"11111", "1###1", "11111"}).cells);
}

TEST(AStarAlgorithm, FindsAShortestRouteRoundABend) {
  // A detour: the direct corridor is cut, so the route goes round through the third row.
  const Grid grid({"11101", "####1", "11111"});
  AStarAlgorithm finder(grid.cells, grid.width, grid.height);
  EXPECT_EQ(finder.FindPath(grid.At(0, 0), grid.At(4, 0), 1), std::nullopt);
  EXPECT_EQ(finder.FindPath(grid.At(0, 2), grid.At(4, 0), 1),
            (std::vector{grid.At(2, 2), grid.At(4, 2), grid.At(4, 0)}));
}

}  // namespace
}  // namespace velkars
