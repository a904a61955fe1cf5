/*
 * Answers questions about a currency from one table indexed by the enum's value. A server name
 * becomes a Currency through its row's position, and the other functions go from the Currency back
 * to that row for texts, icons and the player's amount.
 */
#include "app/Currency.h"

#include "app/Game.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

struct Entry {
  std::string_view key;
  const char *name, *description, *icon, *counterIcon;
  // The player's field with the amount; null means that TokenAll() gives it instead.
  int PlayerDataProxy::* held;
};
// Rows stand in the order of Currency. An empty key marks a currency that no server name leads to.
constexpr Entry kEntries[] = {
    {"baseStamina", "165", "222", "Icon_Res_1", "Icon_Res_1", &PlayerDataProxy::OilCount},
    {"", "164", nullptr, "Icon_Res_2", "Icon_Res_2", &PlayerDataProxy::IronCount},
    {"gold", "163", "223", "Icon_Res_3", "Icon_Res_3", &PlayerDataProxy::GoldCount},
    {"intenCoin", "161", "224", "Icon_Res_4", "Icon_Res_4", &PlayerDataProxy::IntenCoin},
    {"", "162", "402", "Icon_Res_5", "Icon_Res_5", &PlayerDataProxy::BulidCoin},
    {"token", "160", "225", "Icon_Res_6", "Icon_Res_6", nullptr},
    {"tokenMoney", "cost.paidTokens", "225", "Icon_Res_6_7_it", "Icon_Res_6_7", &PlayerDataProxy::TokenMoney},
    {"", "cost.freeTokens", "225", "Icon_Res_6_6_it", "Icon_Res_6_6", &PlayerDataProxy::Token}};
// Ties the number of rows to the enum, so FreeToken has to remain its last value.
static_assert(std::size(kEntries) == static_cast<size_t>(Currency::FreeToken) + 1);

const Entry& EntryOf(Currency currency) { return kEntries[static_cast<int>(currency)]; }

}  // namespace

std::optional<Currency> CurrencyOf(std::string_view key) {
  const auto entry = std::ranges::find(kEntries, key, &Entry::key);
  // An empty key would match Iron, the first row without one, so it is refused. "gold" is found at
  // index 2 and gives Diamond.
  if (key.empty() || entry == std::end(kEntries)) return std::nullopt;
  return static_cast<Currency>(entry - kEntries);
}

std::string CurrencyName(Currency currency) { return CodeText(EntryOf(currency).name); }

std::string CurrencyDescription(Currency currency) {
  return EntryOf(currency).description ? CodeText(EntryOf(currency).description) : "";
}

std::string CurrencyIcon(Currency currency) { return EntryOf(currency).icon; }

std::string CurrencyCounterIcon(Currency currency) { return EntryOf(currency).counterIcon; }

int CurrencyHeld(Currency currency) {
  const PlayerDataProxy& player = *Model().PlayerData();
  const auto held = EntryOf(currency).held;
  return held ? player.*held : player.TokenAll();
}

}  // namespace velkars
