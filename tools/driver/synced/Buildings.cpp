/*
 * Reports the level of each building above level 0 as a synced member.
 */
#include "model/GameMainModel.h"
#include "model/city/BuildDataProxy.h"
#include "tools/driver/ServerVerbs.h"

namespace velkars {
namespace {

Json Levels() {
  Json levels = Json::Object();
  for (const auto& [type, building] : GameMainModel::Instance().BuildSystem()->BuildInfoDic) {
    // Json keys are text, so the type number is converted: type 3 becomes "3".
    if (building->Buildlevel > 0) levels[std::to_string(type)] = building->Buildlevel;
  }
  return levels;
}

[[maybe_unused]] const bool kBuildingsRegistered = AddSyncedMember("buildings", Levels);

}  // namespace
}  // namespace velkars
