/*
 * Holds the workshop's static tables and config limits beside the player's own level, slots and
 * counters. The Init methods fill the first group and the slots, and the const methods only read.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/mvc/Facade.h"
#include "model/RecordTable.h"
#include "model/base/Workshop.h"

namespace velkars {

class Json;

// The workshop's tables and the player's work slots.
class WorkshopDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "WorkshopDataProxy";

  WorkshopDataProxy() : Proxy(NAME) {}

  void ResetUserState();
  void InitWorkshopBaseDataFromJson(const Json& data);
  void InitConfigDataFromJson(const Json& config);
  void InitCurrentWorkInfoFromJson(const Json& rows);
  // Counts rows instead of looking for the highest key, so it relies on levels running from 1
  // without gaps.
  int WorkshopLevelMax() const { return static_cast<int>(LevelInfoDic.size()); }
  int GetFatigue(const std::string& dollId) const;
  std::optional<WorkshopUpgradeCheckResult> CheckUpgradeCondition(const std::string& id) const;

  RecordTable<WorkshopLevelInfo, int> LevelInfoDic;
  RecordTable<WorkInfo> WorkDic;
  RecordTable<WorkCondition> ConditionDic;
  RecordTable<WorkshopUpgradeCondition> UpgradeConditionDic;
  int MaxFatigue = 0;
  // At 0, GetFatigue returns the stored value without any recovery.
  int FatigueRecoverTime = 0;  // Minutes a point.
  int FreeRefreshMax = 0;
  std::pair<std::string, int> RefreshWorkRes;
  std::pair<std::string, int> RefreshWorkItem;

  // The members from here on belong to the player, and ResetUserState clears them.
  int CurrentWorkshopLevel = 0;
  // Keyed by slot index; after loading, each slot's WorkID is found in WorkDic.
  RecordTable<UserWorkInfo, int> CurrentWorkInfo;
  int FreeRefreshNum = 0;
  // The count that a "number" upgrade condition is measured against.
  int TotalWorkCount = 0;
};

}  // namespace velkars
