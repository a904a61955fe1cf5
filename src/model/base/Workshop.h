#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/RowFormats.h"

namespace velkars {

class Json;

// What one workshop level costs and offers.
struct WorkshopLevelInfo {
  void SetDataFromJson(const Json& row);

  int Level = 0;
  int WorkNum = 0;
  CountMap UpgradeResNeed;
  CountMap UpgradeItemNeed;
  std::string Desc;
  std::vector<std::string> ConditionIds;
};

// What a work pays.
struct WorkReward {
  CountMap ItemReward;
  CountMap ResReward;
  int FavReward = 0;
};

// One work that can be drawn into a slot.
struct WorkInfo {
  void SetDataFromJson(const Json& row);

  std::string WorkId;
  std::string Name;
  int Level = 0;
  int RefreshLevel = 0;
  int FatigueGet = 0;
  int MinDollNum = 0;
  int WorkTime = 0;  // Seconds.
  // Hundredths of a percent.
  int RareItemChance = 0;
  int RareResChance = 0;
  int ChanceAdd = 0;
  WorkReward BaseReward;
  WorkReward RareReward;
  std::array<std::string, 3> ConditionIds;  // An unused slot is empty.
};

// A total that the dispatched dolls can reach together to raise the rare chance.
struct WorkCondition {
  void SetDataFromJson(const Json& row);

  std::string ConditionID;
  std::string Desc;
  std::string ConditionType;
  std::string Value;
  int Num = 0;
};

// A condition for reaching a workshop level.
struct WorkshopUpgradeCondition {
  void SetDataFromJson(const Json& row);

  std::string ConditionID;
  std::string Desc;
  std::string Value;
  std::string ConditionType;  // "level", "number" or "campaign".
};

// One of the player's work slots.
struct UserWorkInfo {
  void SetDataFromJson(const Json& row);

  int Index = 0;
  std::string WorkID;
  int64_t RegTime = 0;  // Server time of the dispatch; below 1 while the slot is idle.
  std::vector<std::string> CharIds;
};

// Whether an upgrade condition is met, and the line that says so.
struct WorkshopUpgradeCheckResult {
  bool Result = false;
  std::string Resultstr;
};

}  // namespace velkars
