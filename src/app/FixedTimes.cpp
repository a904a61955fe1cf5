/*
 * Decides whether a feature is open by finding its row in the fixed time list and comparing the
 * row's times with the present. Construction needs only an opening time that has come; roguelike
 * also closes once its closing time has passed, unless that is empty.
 */
#include "app/FixedTimes.h"

#include "app/KeltoHelper.h"
#include "engine/core/Log.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"

namespace velkars {

namespace {

struct Missing {
  const char* row;
  const char* openTime;
};

const FixedTime* FindOpened(std::string_view name, const Missing& missing) {
  for (const auto& row : BaseDataLibrary::Instance().FixedTimeList) {
    if (row->ConstructionName != name) continue;
    if (row->OpenTime.empty()) Log::Debug("{}", missing.openTime);
    // The first row of that name decides. An empty opening time counts as closed and is never
    // compared.
    return !row->OpenTime.empty() && KeltoHelper::ComPareTime(row->OpenTime) >= 0 ? &*row : nullptr;
  }
  Log::Debug("{}", missing.row);
  return nullptr;
}

}  // namespace

bool CheckConstructionEnable() {
  return FindOpened("construction", {"---大建开启前端配置表未读取到---", "---大建开启时间配置为空---"}) != nullptr;
}

bool CheckRogueLikeOpen() {
  const FixedTime* row =
      FindOpened("roguelike", {"---战术地图开启前端配置表未读取到---", "---战术地图开启时间配置为空---"});
  return row && (row->CloseTime.empty() || KeltoHelper::ComPareTime(row->CloseTime) <= 0);
}

}  // namespace velkars
