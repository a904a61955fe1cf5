/*
 * Changes the black market's choice of rarities and tests recipes against it.
 */
#include "city/market/RecipeFilter.h"

#include <algorithm>

namespace velkars {

void RecipeFilter::ToggleRarity(const std::string& rarity) {
  // A second tap removes a rarity, even the last one.
  if (std::erase(SortRareList, rarity) > 0) return;
  if (rarity == kAllRarities || Holds(kAllRarities)) SortRareList.clear();
  SortRareList.push_back(rarity);
  // With "2", "3" and "4" held, adding "5" makes four, and the list becomes just "0".
  if (SortRareList.size() == kRarityCount) SortRareList = {kAllRarities};
}

bool RecipeFilter::Holds(const std::string& rarity) const { return std::ranges::count(SortRareList, rarity) > 0; }

bool RecipeFilter::Passes(const std::string& rarity, int tier) const {
  return (Holds(kAllRarities) || Holds(rarity)) && (SortType == kAllTiers || tier == (SortType == kSecondTier ? 2 : 1));
}

}  // namespace velkars
