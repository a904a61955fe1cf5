/*
 * Answers questions about a currency from one table whose row number is the enum value, so the
 * rows must keep the enum's order: Diamond, value 2, is the row with the key "gold".
 */
#include "ui/items/Currency.h"

#include "app/Game.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

struct Entry {
  std::string_view key;
  const char *name, *description, *icon;
};
// An empty key marks a currency that no server name leads to; a null description is shown as empty
// text.
constexpr Entry kEntries[] = {{"baseStamina", "165", "222", "Icon_Res_1"},
                              {"", "164", nullptr, "Icon_Res_2"},
                              {"gold", "163", "223", "Icon_Res_3"},
                              {"intenCoin", "161", "224", "Icon_Res_4"},
                              {"", "162", "402", "Icon_Res_5"},
                              {"token", "160", "225", "Icon_Res_6"},
                              {"tokenMoney", "160", "225", "Icon_Res_6_7_it"}};

const Entry& EntryOf(Currency currency) { return kEntries[static_cast<int>(currency)]; }

}  // namespace

std::optional<Currency> CurrencyOf(std::string_view key) {
  const auto entry = std::ranges::find(kEntries, key, &Entry::key);
  // An empty key must be refused, since the search would match it with the first keyless row and
  // return Iron.
  if (key.empty() || entry == std::end(kEntries)) return std::nullopt;
  return static_cast<Currency>(entry - kEntries);
}

std::string CurrencyName(Currency currency) { return CodeText(EntryOf(currency).name); }

std::string CurrencyDescription(Currency currency) {
  return EntryOf(currency).description ? CodeText(EntryOf(currency).description) : "";
}

std::string CurrencyIcon(Currency currency) { return EntryOf(currency).icon; }

int CurrencyHeld(Currency currency) {
  const PlayerDataProxy& player = *Model().PlayerData();
  // Other currencies are read at their enum value, so the player's resources must follow the same
  // order; at() throws if they are too few.
  return currency == Currency::Token ? player.TokenAll() : player.Resources().at(static_cast<size_t>(currency));
}

}  // namespace velkars
