/*
 * Loads the workshop's tables, config and work slots from JSON, computes a doll's present fatigue
 * and judges upgrade conditions. The slots are checked against WorkDic as they are read, so the
 * base tables have to be loaded before them. Fatigue and conditions are worked out afresh at each
 * call from the doll, player and campaign proxies; nothing is written back.
 */
#include "model/base/WorkshopDataProxy.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/RowGroups.h"
#include "model/TableReading.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

// Reaching the required number exactly counts as met. With 7 of 10, the subject replaces "{0}" in
// the description and "<color=red>(7/10)</color>" follows it; at 10 of 10 the colour is green.
WorkshopUpgradeCheckResult Describe(const WorkshopUpgradeCondition& condition, const std::string& subject, int current,
                                    int required) {
  const bool met = current >= required;
  return {met, fmt::format("{}<color={}>({}/{})</color>", Replace(condition.Desc, "{0}", subject),
                           met ? "green" : "red", current, required)};
}

}  // namespace

// Clears the player's part alone; the tables and config limits stay loaded.
void WorkshopDataProxy::ResetUserState() {
  CurrentWorkshopLevel = FreeRefreshNum = TotalWorkCount = 0;
  CurrentWorkInfo.clear();
}

void WorkshopDataProxy::InitWorkshopBaseDataFromJson(const Json& data) {
  LevelInfoDic = ReadTable(data["studio"], &WorkshopLevelInfo::SetDataFromJson, &WorkshopLevelInfo::Level);
  UpgradeConditionDic = ReadTable(data["studioCondition"], &WorkshopUpgradeCondition::SetDataFromJson,
                                  &WorkshopUpgradeCondition::ConditionID);
  ConditionDic = ReadTable(data["studioWorkCondition"], &WorkCondition::SetDataFromJson, &WorkCondition::ConditionID);
  WorkDic = ReadTable(data["studioWork"], &WorkInfo::SetDataFromJson, &WorkInfo::WorkId);
}

void WorkshopDataProxy::InitConfigDataFromJson(const Json& config) {
  RefreshWorkItem = row::Pair(config.Text("refreshWorkItem"), ':');
  RefreshWorkRes = row::Pair(config.Text("refreshWorkResource"), ':');
  FatigueRecoverTime = config.Int("tirednessRecoverTime");
  MaxFatigue = config.Int("tirednessMaxValue");
  FreeRefreshMax = config.Int("refreshWorkNum");
}

// The cards read every slot's work from the tables, so a slot naming a work that they lack is left out, with one
// error naming them all, and the other slots stay usable.
void WorkshopDataProxy::InitCurrentWorkInfoFromJson(const Json& rows) {
  CurrentWorkInfo = ReadTable(rows, &UserWorkInfo::SetDataFromJson, &UserWorkInfo::Index);
  // The slots are collected first and erased after the loop, since erasing while walking the table
  // could upset the iteration.
  std::vector<int> slots;
  std::vector<std::string> unknown;
  for (const auto& [slot, work] : CurrentWorkInfo) {
    if (Lookup(WorkDic, work->WorkID)) continue;
    slots.push_back(slot);
    unknown.push_back(fmt::format("{} ({})", slot, work->WorkID));
  }
  if (unknown.empty()) return;
  for (const int slot : slots) CurrentWorkInfo.erase(slot);
  Log::Error("the workshop's slots {} name works that the tables lack; they are left out", Join(unknown, ", "));
}

int WorkshopDataProxy::GetFatigue(const std::string& dollId) const {
  const Doll* doll = GameMainModel::Instance().DollData()->GetDollData(dollId);
  if (!doll) Fail("unknown doll: {}", dollId);
  // A stored value at or above the maximum is returned uncut. The test for 0 also keeps the
  // division below from dividing by zero.
  if (doll->FatigueValue >= MaxFatigue || FatigueRecoverTime == 0) return doll->FatigueValue;
  // Only whole points count: at 5 minutes a point, 12 minutes give 2, so 97 becomes 99, and after
  // 30 minutes 103 is cut to 100. The cap is applied in 64 bits before narrowing, so a long
  // absence cannot overflow the int.
  const int64_t recovered = (GameMainModel::Instance().PlayerData()->PlayerState.ServerTime() - doll->FatigueTime) /
                            (FatigueRecoverTime * kMinuteMs);
  return static_cast<int>(std::min<int64_t>(doll->FatigueValue + recovered, MaxFatigue));
}

// An empty result means that the condition could not be judged, because its id or its type is
// unknown; it differs from a result whose Result is false. A campaign condition naming an unknown
// event goes to Fail instead.
std::optional<WorkshopUpgradeCheckResult> WorkshopDataProxy::CheckUpgradeCondition(const std::string& id) const {
  const WorkshopUpgradeCondition* condition = Lookup(UpgradeConditionDic, id);
  if (!condition) {
    Log::Debug("未配置的工作室升级条件:{}", id);
    return std::nullopt;
  }
  const std::string& type = condition->ConditionType;
  if (type == "level" || type == "number") {
    const int required = ParseInt(condition->Value);
    return Describe(*condition, std::to_string(required),
                    type == "level" ? GameMainModel::Instance().PlayerData()->Lv : TotalWorkCount, required);
  }
  if (type == "campaign") {
    const CampaignEvent* event = GameMainModel::Instance().CampaignData()->GetEvent(condition->Value);
    if (!event) Fail("unknown event: {}", condition->Value);
    // The event's state is reduced to 0 or 1, so the line reads (0/1) until the state passes 1.
    return Describe(*condition, event->EventName, event->State > 1 ? 1 : 0, 1);
  }
  Log::Debug("未知的工作室升级条件类型：{}", type);
  return std::nullopt;
}

}  // namespace velkars
