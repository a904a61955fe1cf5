#pragma once

#include <string>

#include "model/RowFormats.h"

namespace velkars {

class Json;

// One level of a battle pass season with its three reward tracks.
struct BattlePassReward {
  void SetBaseDataFromJson(const Json& row);

  std::string PassId;
  std::string Bonus;
  std::string ExpItemId;
  int Level = 0;
  int ExpItemCount = 0;
  ResourceAmounts ConsumResourceTolevel{};
  ResourceAmounts HightPriceReward{};
  ResourceAmounts LowPriceReward{};
  ResourceAmounts SpecialPriceReward{};
  CountMap HightItemReward;
  CountMap LowItemReward;
  CountMap SpecialItemReward;
};

}  // namespace velkars
