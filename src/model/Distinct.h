/*
 * Filters repeats with a hash set of the keys seen, so the key type must be hashable and
 * comparable.
 */
#pragma once

#include <functional>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace velkars {

// The first item with each key, in order.
template <std::ranges::input_range Items, typename KeyOf>
auto Distinct(const Items& items, KeyOf keyOf) {
  using Item = std::ranges::range_value_t<Items>;
  // Decaying the type makes the set own its keys even when keyOf returns references.
  std::unordered_set<std::decay_t<std::invoke_result_t<KeyOf&, const Item&>>> seen;
  std::vector<Item> result;
  for (const Item& item : items) {
    if (seen.insert(std::invoke(keyOf, item)).second) result.push_back(item);
  }
  return result;
}

}  // namespace velkars
