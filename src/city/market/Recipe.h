#pragma once

#include "app/topbar/CostRow.h"

namespace velkars {

struct ItemCraft;
class ItemSmallBox;

// A recipe held against what the player owns now.
struct Recipe {
  static constexpr int kMostCrafts = 999;

  // Throws when it names an unknown item.
  explicit Recipe(const ItemCraft& craft);
  int MostCrafts() const;
  void ShowCards(ItemSmallBox& takenCard, ItemSmallBox& madeCard) const;

  const ItemCraft* craft;
  const Item* taken;
  const Item* made;
  Funds funds;  // The one resource that is shown and checked.
  int price = 0;
};

}  // namespace velkars
