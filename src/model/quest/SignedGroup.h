#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/RowFormats.h"

namespace velkars {

class Json;

// The reward of one day of a sign-in track.
struct Signed {
  void SetDataFromJson(const Json& row);

  int Day = 0;
  std::string Charid;
  std::array<int, 6> PriceReward{};
  CountMap ItemReward;
};

// One sign-in track; codes beginning "SM" are monthly, "SC" count days.
struct SignedGroup {
  void SetDataFromJson(const Json& row);

  std::string Code;
  std::string Name;
  int64_t DateBegin = 0;
  int64_t DateEnd = 0;
  std::vector<Signed> Signeds;
};

}  // namespace velkars
