#pragma once

#include <string>
#include <vector>

namespace velkars {

// Which recipes the black market lists.
struct RecipeFilter {
  static constexpr char kAllRarities[] = "0";
  static constexpr size_t kRarityCount = 4;
  enum Tiers { kAllTiers, kSecondTier, kFirstTier };

  void ToggleRarity(const std::string& rarity);
  bool Holds(const std::string& rarity) const;
  bool Passes(const std::string& rarity, int tier) const;

  std::vector<std::string> SortRareList{kAllRarities};  // Empty lists nothing.
  int SortType = kAllTiers;
};

}  // namespace velkars
