/*
 * Works out what one building level yields per hour and how to show it. An item takes precedence
 * over resources, and just the first entry of either kind counts.
 */
#include "city/Production.h"

#include "app/Game.h"
#include "model/city/BuildDataProxy.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

namespace {

// For 10 units every 300 seconds this gives 3600 / 300 * 10 = 120. An interval of 0 or less gives
// 0 instead of a division by zero.
float PerHour(int amount, int interval) {
  return interval > 0 ? 3600.0f / static_cast<float>(interval) * static_cast<float>(amount) : 0;
}

}  // namespace

std::optional<int> FirstUsedSlot(std::span<const int> amounts) {
  // Amounts of 0, 0, 5 give slot 2.
  const auto used = std::ranges::find_if(amounts, [](int amount) { return amount != 0; });
  if (used == amounts.end()) return {};
  return static_cast<int>(used - amounts.begin());
}

Currency CurrencyOfSlot(int slot) { return std::min(static_cast<Currency>(slot), Currency::Token); }

std::optional<Production> Production::Of(const Build& row) {
  if (!row.ProduceItem.empty()) {
    const auto& [id, amount] = row.ProduceItem.EntryAt(0);
    const Item* item = Model().ItemData()->GetItem(id);
    // An unknown item ends in no production, without falling back to resources.
    if (item) return Production{{}, item, "Icon_Item_" + item->Icon, item->Name, PerHour(amount, row.TimeIntevalIP)};
    Log::Error("building {} produces the unknown item {}", row.BuildId, id);
    return {};
  }
  const auto slot = FirstUsedSlot(row.ProduceResource);
  if (!slot) return {};
  const Currency currency = CurrencyOfSlot(*slot);
  return Production{currency, nullptr, CurrencyIcon(currency), CurrencyName(currency),
                    PerHour(row.ProduceResource[*slot], row.TimeIntevalRP)};
}

std::string Production::RateText() const { return fmt::format("{}/{}", std::llround(perHour), CodeText("343")); }

}  // namespace velkars
