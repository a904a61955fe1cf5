/*
 * Checks the market's recipe filter: how taps build up the list of rarities, and that a recipe
 * needs both its rarity and its tier to pass.
 */
#include "city/market/RecipeFilter.h"

#include <gtest/gtest.h>

namespace velkars {
namespace {

TEST(RecipeFilter, RaritiesToggleAndAllFourBecomeAll) {
  using List = std::vector<std::string>;
  // The steps share one filter, so each starts from the list before it. "0" stands for all: a
  // rarity tapped after it replaces it, and the last tap would complete 2, 3, 4 and 5, which folds
  // back into "0".
  const std::pair<const char*, List> steps[] = {{"0", {}},         {"3", {"3"}},           {"0", {"0"}},
                                                {"2", {"2"}},      {"3", {"2", "3"}},      {"4", {"2", "3", "4"}},
                                                {"3", {"2", "4"}}, {"5", {"2", "4", "5"}}, {"3", {"0"}}};
  RecipeFilter filter;
  for (const auto& [tapped, expected] : steps) {
    filter.ToggleRarity(tapped);
    EXPECT_EQ(filter.SortRareList, expected) << tapped;
  }
}

TEST(RecipeFilter, RarityAndTierMustBothPass) {
  const RecipeFilter filter{{"3"}, RecipeFilter::kSecondTier};
  EXPECT_TRUE(filter.Passes("3", 2));
  EXPECT_FALSE(filter.Passes("3", 1));
  EXPECT_FALSE(filter.Passes("2", 2));
}

}  // namespace
}  // namespace velkars
