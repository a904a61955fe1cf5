/*
 * Checks the rank reward helpers on hand-built tiers and rows, with no model or screen behind
 * them. Places are zero-based rows throughout. The row lookup gives -1 for a player who is not in
 * the list, the same value the tier check has to turn away.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/roguelike/RoguelikeMap.h"
#include "model/social/UserRank.h"
#include "roguelike/lobby/RoguelikeRank.h"

namespace velkars {
namespace {

RoguelikeMapRankReward Tier(int mode, int lower, int upper) {
  RoguelikeMapRankReward tier;
  tier.ExtendIndex = mode;
  tier.RankRange = {lower, upper};
  return tier;
}

TEST(RogueRank, ATierHoldsThePlacesStrictlyBetweenItsBounds) {
  struct Case {
    int lower, upper, own;
    bool inside;
  };
  // The first place is row 0: a tier from 0 never holds it; a player not ranked (-1) is in none from -1.
  for (const Case& c :
       std::vector<Case>{{-1, 1, 0, true}, {0, 3, 0, false}, {0, 3, 1, true}, {0, 3, 3, false}, {-1, 1, -1, false}}) {
    EXPECT_EQ(InRogueRankTier(Tier(1, c.lower, c.upper), c.own), c.inside) << c.lower << " " << c.upper << " " << c.own;
  }
  // A range with a single value lacks its upper bound, so it holds nothing, not even row 0.
  RoguelikeMapRankReward broken;
  broken.RankRange = {-1};
  EXPECT_FALSE(InRogueRankTier(broken, 0));
}

TEST(RogueRank, TheModesTiersComeLowestBoundFirst) {
  RoguelikeMap map;
  // The mode 2 tier has the same bounds as one of mode 1, so only ExtendIndex can keep it out.
  map.RoguelikeMapRankRewardList = {Tier(1, 9, 30), Tier(2, -1, 1), Tier(1, -1, 1), Tier(1, 0, 3)};
  const auto tiers = RogueRankTiers(map, 1);
  ASSERT_EQ(tiers.size(), 3u);
  EXPECT_EQ(tiers[0]->RankRange[0], -1);
  EXPECT_EQ(tiers[1]->RankRange[0], 0);
  EXPECT_EQ(tiers[2]->RankRange[0], 9);
  EXPECT_TRUE(RogueRankTiers(map, 0).empty());
}

TEST(RogueRank, TheOwnRowIsTheLastWithThePlayersId) {
  std::vector<UserRank> rows(4);
  rows[1].Userid = rows[3].Userid = "42";
  rows[0].Userid = rows[2].Userid = "7";
  EXPECT_EQ(OwnRogueRankRow(rows, "42"), 3);
  EXPECT_EQ(OwnRogueRankRow(rows, "9"), -1);
}

TEST(RogueRank, TheCountdownCountsWholeMinutesAndStopsAtZero) {
  const int64_t day = 24 * 3600'000LL, hour = 3600'000, minute = 60'000;
  // Both times are in milliseconds, now first and then the end; the spare 59,999 ms are dropped,
  // not rounded up to a fifth minute.
  EXPECT_EQ(RogueRankCountdown(0, 2 * day + 3 * hour + 4 * minute + 59'999), (std::array<int64_t, 3>{2, 3, 4}));
  EXPECT_EQ(RogueRankCountdown(5 * minute, 0), (std::array<int64_t, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace velkars
