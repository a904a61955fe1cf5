/*
 * Reports the scouting chance as a synced member, or the not-loaded marker while the model holds
 * no base data to read it from.
 */
#include "model/GameMainModel.h"
#include "model/scout/ScoutDataProxy.h"
#include "tools/driver/ServerVerbs.h"

namespace velkars {
namespace {

// The scouting chances.
Json Scout() {
  const auto& base = GameMainModel::Instance().ScoutData()->SpyBaseData;
  if (!base) return NotLoaded();
  return Json::Object({{"chance", base->Chance}});
}

[[maybe_unused]] const bool kScoutRegistered = AddSyncedMember("scout", Scout);

}  // namespace
}  // namespace velkars
