#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkars {

// In the order of a price's amounts.
enum class Currency { Oil, Iron, Diamond, IntenCoin, BuildCoin, Token, TokenMoney };

// Of the server's names, only those that a price can carry are known.
std::optional<Currency> CurrencyOf(std::string_view key);
std::string CurrencyName(Currency currency);
std::string CurrencyDescription(Currency currency);
std::string CurrencyIcon(Currency currency);
// What the player can spend of it: tokens count the paid ones too.
int CurrencyHeld(Currency currency);

}  // namespace velkars
