/*
 * Checks the boss rush rules that can be asked without opening a screen: map reach, wipe pay,
 * opening hours, popup pivots, enemy scaling and attack conditions. Most cases are tables of
 * inputs with worked results passed to static or free functions. The last two tests work on the
 * shared model instead, so they must fill it before asking for a value.
 */
#include <gtest/gtest.h>

#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushRules.h"
#include "bossrush/act/BossRushMap.h"
#include "bossrush/enemy/BossRushEnemyPanel.h"
#include "bossrush/main/BossRushMainPanel.h"
#include "bossrush/words/BossRushDescPop.h"
#include "engine/core/DateTime.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollSimpleData.h"
#include "model/doll/DollsDataProxy.h"
#include "tests/support/model/ModelTest.h"

namespace velkars {
namespace {

using Place = std::pair<int, int>;

TEST(BossRushRules, AMapReachesItsNodeItsNeighboursAndTheNodesAboveAndListsThemInLayoutOrder) {
  // Floors hold 5, 4, 3 and 1 nodes. Reach lists the node itself, its left and right neighbours,
  // then positions p-1 and p on the floor above, leaving out places that don't exist: (0, 4) has
  // no right neighbour and no (1, 4).
  const std::pair<Place, std::vector<Place>> cases[] = {
      {{0, 0}, {{0, 0}, {0, 1}, {1, 0}}},
      {{0, 4}, {{0, 4}, {0, 3}, {1, 3}}},
      {{1, 2}, {{1, 2}, {1, 1}, {1, 3}, {2, 1}, {2, 2}}},
      {{2, 1}, {{2, 1}, {2, 0}, {2, 2}, {3, 0}}},
      {{3, 0}, {{3, 0}}},
  };
  for (const auto& [from, reached] : cases) EXPECT_EQ(BossRushMap::Reachable(from.first, from.second), reached);
  // All 13 indexes must survive the trip to a place and back. Floor 0 takes 0 to 4 and floor 1
  // takes 5 to 8, so index 9 starts floor 2.
  for (int index = 0; index < 13; ++index) {
    const auto [floor, pos] = BossRushMap::ListConversion(index);
    EXPECT_EQ(BossRushMap::PosConversion(floor, pos), index);
  }
  EXPECT_EQ(BossRushMap::ListConversion(8), Place(1, 3));
  EXPECT_EQ(BossRushMap::ListConversion(9), Place(2, 0));
}

TEST(BossRushRules, TheWipePaysUpToTwoMilestonesBelowTheFirstAboveLastWeeksBest) {
  const std::vector<int> milestones{4000, 3000, 2000, 1000};
  // A best of 2500 has 3000 as the first milestone above it, and two below that is 1000. At 4000
  // and beyond no milestone is above, and the second highest is paid. With fewer milestones
  // beneath, the pay is 0.
  const std::pair<int, int> cases[] = {{2500, 1000}, {2000, 1000}, {999, 0}, {500, 0}, {4000, 3000}, {5000, 3000}};
  for (const auto& [best, paid] : cases) EXPECT_EQ(WipeScore(milestones, best), paid) << best;
  EXPECT_EQ(WipeScore({100}, 500), 0);
}

TEST(BossRushRules, TheWeekIsClosedOnlyOnMondayBeforeSixInJapan) {
  const auto at = [](int year, int month, int day, int hour, int minute) {
    return DateTime{year, month, day, hour, minute}.ToUnixMs(9 * kHourMs);
  };
  const std::pair<int64_t, bool> cases[] = {{at(2027, 1, 4, 0, 0), false},  // Monday.
                                            {at(2027, 1, 4, 5, 59), false},
                                            {at(2027, 1, 4, 6, 0), true},
                                            {at(2027, 1, 3, 23, 59), true},  // Sunday.
                                            {at(2027, 1, 5, 3, 0), true}};
  for (const auto& [instant, open] : cases) EXPECT_EQ(BossRushMainPanel::CheckTime(instant), open) << instant;
}

TEST(BossRushRules, TheDescriptionOpensAwayFromTheScreensEdges) {
  // Horizontally the pivot flips between 240 and 300 on the right and between -300 and -100 on the
  // left. Vertically it is still 1 at -160 and becomes 0 by -200.
  const std::pair<Vec2, Vec2> cases[] = {{{-100, 0}, {1, 1}}, {{100, 0}, {0, 1}},  {{300, 0}, {1, 1}},
                                         {{-300, 0}, {0, 1}}, {{0, -200}, {0, 0}}, {{240, -160}, {0, 1}}};
  for (const auto& [offset, pivot] : cases)
    EXPECT_EQ(BossRushDescPop::PivotFor(offset), pivot) << offset.x << " " << offset.y;
}

TEST_F(ModelTest, AnEnemysValuesScaleByAreaAndStageInSinglePrecision) {
  BossRushDataProxy& run = *model.BossRushData();
  const BossRushEnemyInfoCalculator calc;
  struct Case {
    int area, stage, base, shown;
  };
  // Fractions are dropped, so 99 at stage 1 shows 4. Results such as 1949 and 15599 sit just under
  // a round number, so a change of precision or of the order of operations can move them by one.
  const Case cases[] = {{0, 1, 99, 4},       {0, 21, 100, 104},     {0, 13, 3000, 1949}, {1, 10, 12000, 8400},
                        {2, 1, 100, 52},     {2, 27, 10000, 15599}, {3, 18, 100, 120},   {3, 19, 100, 126},
                        {3, 20, 1000, 1320}, {4, 5, 1000, 0}};
  for (const Case& each : cases) {
    // The calculator takes only a name and a base value; area and stage come from the run, where
    // areas count from 1.
    run.ChosenArea = each.area + 1;
    run.StageNum = each.stage;
    EXPECT_EQ(calc.GetValue("HP", each.base), each.shown) << each.area << " " << each.stage;
  }
  EXPECT_EQ(calc.GetValue("Reaction", 77), 77);  // Not scaled.
}

TEST_F(ModelTest, AnAttackConditionTakesOneSideOfTheFieldAndCountsEveryStartedUnit) {
  Doll& doll = model.DollData()->getDolls("DOL1001");
  DollSimpleData data;
  data.CharID = doll.CharID;
  data.ArmsID = doll.BaseArmsID;
  data.Lv = 10;
  data.State = 1;
  // Two and a half units count as three, which multiplies the hit points but not the reaction.
  data.ArmsCount = 2.5f;
  doll.SetDollData(data);
  const DollInfo info = doll.getDollInfo();
  EXPECT_EQ(BossRushDetailRoot::GetAttackValue("hp", doll.CharID), info.Hp * 3);
  EXPECT_EQ(BossRushDetailRoot::GetAttackValue("reacG", doll.CharID), info.Reac);
  EXPECT_EQ(BossRushDetailRoot::GetAttackValue("reacA", doll.CharID), 0);  // A ground doll.
  EXPECT_EQ(BossRushDetailRoot::GetAttackValue("powerAA", doll.CharID), 0);
  EXPECT_EQ(BossRushDetailRoot::GetAttackValue("reformDegree", doll.CharID), info.ReformDegree);
  EXPECT_EQ(BossRushDetailRoot::GetAttackValue("luck", doll.CharID), 0);
}

}  // namespace
}  // namespace velkars
