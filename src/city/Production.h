#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/Currency.h"

namespace velkars {

struct Build;
struct Item;

// The place of the first amount that is not 0.
std::optional<int> FirstUsedSlot(std::span<const int> amounts);
// Both token slots count as tokens of either kind.
Currency CurrencyOfSlot(int slot);

// What one level of a building turns out: a resource or an item.
struct Production {
  // None for a level that produces nothing.
  static std::optional<Production> Of(const Build& row);
  // "120/H".
  std::string RateText() const;

  std::optional<Currency> currency;
  const Item* item = nullptr;
  std::string icon, name;
  float perHour = 0;
};

}  // namespace velkars
