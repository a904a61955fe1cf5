#include "model/GameMainModel.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "tools/driver/ServerVerbs.h"

namespace velkars {
namespace {

// Each owned doll's stored fatigue and the time from which it recovers.
Json Fatigue() {
  Json fatigue = Json::Object();
  for (const Doll* doll : GameMainModel::Instance().DollData()->GetUnLockDollList()) {
    fatigue[doll->CharID] = Json::Array({doll->FatigueValue, doll->FatigueTime});
  }
  return fatigue;
}

[[maybe_unused]] const bool kFatigueRegistered = AddSyncedMember("fatigue", Fatigue);

}  // namespace
}  // namespace velkars
