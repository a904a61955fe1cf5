#include "app/FixedTimes.h"

#include "app/KeltoHelper.h"
#include "engine/core/Log.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"

namespace velkars {

namespace {

const FixedTime* FindOpened(std::string_view name) {
  for (const auto& row : BaseDataLibrary::Instance().FixedTimeList) {
    if (row->ConstructionName != name) continue;
    return !row->OpenTime.empty() && KeltoHelper::ComPareTime(row->OpenTime) >= 0 ? &*row : nullptr;
  }
  Log::Debug("\"FixedTimeSet\" has no row \"{}\"", name);
  return nullptr;
}

}  // namespace

bool CheckConstructionEnable() { return FindOpened("construction") != nullptr; }

bool CheckRogueLikeOpen() {
  const FixedTime* row = FindOpened("roguelike");
  return row && (row->CloseTime.empty() || KeltoHelper::ComPareTime(row->CloseTime) <= 0);
}

}  // namespace velkars
