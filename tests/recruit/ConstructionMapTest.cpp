#include <gtest/gtest.h>

#include "recruit/construction/BuildMap.h"

namespace velkars {
namespace {

// The oil of a construction follows the sum of its eight values, rounded up in single precision.
TEST(ConstructionMapTest, CostFollowsTheSumOfTheValues) {
  const std::pair<int, int> cases[] = {{80, 100}, {792, 189}, {400, 140}, {81, 100}, {791, 189}};
  for (const auto& [total, cost] : cases) EXPECT_EQ(BuildMap::CalculateCost(total), cost) << total;
}

TEST(ConstructionMapTest, EachPointHasItsQuadrant) {
  EXPECT_EQ(BuildMap::Signs(0), Vec2(-1, -1));
  EXPECT_EQ(BuildMap::Signs(1), Vec2(1, -1));
  EXPECT_EQ(BuildMap::Signs(2), Vec2(1, 1));
  EXPECT_EQ(BuildMap::Signs(3), Vec2(-1, 1));
}

}  // namespace
}  // namespace velkars
