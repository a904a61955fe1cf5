#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkars {

// The one list of resources: a price's amounts in their order, then free tokens on their own, which only counters
// show. Token holds free and paid tokens together.
enum class Currency { Oil, Iron, Diamond, IntenCoin, BuildCoin, Token, TokenMoney, FreeToken };

// Of the server's names, only those that a price can carry are known.
std::optional<Currency> CurrencyOf(std::string_view key);
std::string CurrencyName(Currency currency);
std::string CurrencyDescription(Currency currency);
// Of an item card.
std::string CurrencyIcon(Currency currency);
// Of a price line or the top bar, where the kinds of token differ from a card's.
std::string CurrencyCounterIcon(Currency currency);
int CurrencyHeld(Currency currency);

}  // namespace velkars
