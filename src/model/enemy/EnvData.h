#pragma once

#include <array>
#include <string>
#include <vector>

namespace velkars {

class Json;
struct Buff;

// The terrain of a ground cell or the weather of the sky.
struct EnvData {
  std::string EnvId;
  std::string EnvName;
  std::string EnvDec;
  // Extra action points to enter the cell.
  int SpeedAdd = 0;
  // The general effects, then those of the first and of the second pose.
  std::array<std::vector<const Buff*>, 3> Buffs;
  std::string CounterSkillID;

  static EnvData GetEnvironmentDataFromNetData(const Json& row);
};

}  // namespace velkars
