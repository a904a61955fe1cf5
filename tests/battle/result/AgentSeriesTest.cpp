#include <gtest/gtest.h>

#include "battle/result/SettlementRoot.h"

namespace velkars {
namespace {

using Member = DollExView::AgentMember;

TEST(AgentSeries, AMemberIsShortWhenItsUnitRoundedUpFallsBelowItsTeamStack) {
  struct Case {
    std::vector<Member> team;
    int stageCost;
    bool isShort;
    int cost;
  };
  const std::vector<Case> cases{
      // 2.3 of a unit rounds up to 3.
      {{{3, 2.3f, 10}}, 0, false, 30},
      {{{4, 2.3f, 10}}, 0, true, 0},
      // With no cost of its own the stage takes the team's supply; a short member adds nothing.
      {{{3, 2.5f, 10}, {4, 4, 20}}, 0, false, 110},
      {{{3, 2.5f, 10}, {5, 4, 20}}, 0, true, 30},
      {{{3, 2.5f, 10}, {4, 4, 20}}, 15, false, 15},
      // A unit that is gone, or no team at all, cannot go on.
      {{{0, 0, 10}}, 0, true, 0},
      {{}, 15, true, 15},
  };
  for (size_t index = 0; index < cases.size(); ++index) {
    const auto [isShort, cost] = DollExView::SupplyOf(cases[index].team, cases[index].stageCost);
    EXPECT_EQ(isShort, cases[index].isShort) << "case " << index;
    EXPECT_EQ(cost, cases[index].cost) << "case " << index;
  }
}

}  // namespace
}  // namespace velkars
