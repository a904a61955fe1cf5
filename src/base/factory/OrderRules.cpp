/*
 * Works out, from plain numbers and without state, the counts, digits, tip keys and looks that an
 * order box shows.
 */
#include "base/factory/OrderRules.h"

namespace velkars {

int OrderCountOfSlider(float value) {
  if (value <= 0) return 0;
  constexpr float kSteps[] = {0.0866f, 0.189f, 0.29f, 0.39f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
  int count = 1;
  // The first step above the value ends the count: 0.45 passes four steps and stops at 0.5, giving
  // 5. From 0.9 up all nine are passed, giving 10.
  for (const float step : kSteps) {
    if (value < step) return count;
    ++count;
  }
  return count;
}

std::array<std::string, 4> OrderTimeDigits(int s) {
  return {std::to_string(s / 600), std::to_string(s / 60 - s / 600 * 10), std::to_string(s % 60 / 10),
          std::to_string(s % 60 % 10)};
}

std::array<std::string, 4> OrderTimeDigitsOfTenths(int t) {
  // 7543 tenths are 754 seconds; less 12 full minutes, u is 34 and the digits read 1, 2, 3, 4.
  const int u = t / 10 - t / 600 * 60;
  return {std::to_string(t / 6000), std::to_string(t / 600 - t / 6000 * 10), std::to_string(u / 10),
          std::to_string(u % 10)};
}

std::array<std::string, 3> OrderStockDigits(int n) {
  return {n >= 100 ? std::to_string(n / 100) : "0", n >= 10 ? std::to_string(n % 100 / 10) : "0",
          std::to_string(n % 10)};
}

std::string OrderCancelTipKey(int stock, int builtUnits, bool allBuilt) {
  if (stock >= kOrderMostStock) return "87";
  if (stock + builtUnits > kOrderMostStock) return "88";
  return allBuilt ? "89" : "90";
}

std::array<int, 10> OrderUnitLooks(int builtUncollected, int unitsLeft) {
  std::array<int, 10> looks{};
  // Built is tested before empty, so it wins where both would fit.
  for (int i = 0; i < 10; ++i) looks[i] = i < builtUncollected ? 3 : i >= unitsLeft ? 0 : 2;
  return looks;
}

}  // namespace velkars
