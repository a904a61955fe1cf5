#pragma once

#include <array>
#include <string>

namespace velkars {

// The unit count that a position of the count slider (0 to 1) stands for.
int OrderCountOfSlider(float value);

// Tens of minutes, minutes, tens of seconds and seconds, as the box's four time texts show them.
std::array<std::string, 4> OrderTimeDigits(int seconds);
std::array<std::string, 4> OrderTimeDigitsOfTenths(int tenths);

// Hundreds, tens and units of a stock.
std::array<std::string, 3> OrderStockDigits(int stock);

// The text key of the tip that tells what becomes of an order's units when it is cancelled.
std::string OrderCancelTipKey(int stock, int builtUnits, bool allBuilt);

// How a running order's ten unit places look: 3 built, 2 building, 0 empty.
std::array<int, 10> OrderUnitLooks(int builtUncollected, int unitsLeft);

inline constexpr int kOrderMostStock = 299;

}  // namespace velkars
