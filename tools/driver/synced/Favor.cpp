#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "tools/driver/ServerVerbs.h"

namespace velkars {
namespace {

// Each doll's favor: level and points, which stories were read, which levels' rewards were claimed, and marriage.
Json Favor() {
  Json states = Json::Object();
  const GameMainModel& model = GameMainModel::Instance();
  for (const auto& [dollId, state] : model.FavoriteData()->userFavorites) {
    const Doll* doll = model.DollData()->GetDollData(dollId);
    states[dollId] = Json::Object({{"level", state->FavoriteLevel},
                                   {"points", state->FavoriteNum},
                                   {"stories", Join(state->PlotUnlock)},
                                   {"rewards", Join(state->GetReward)},
                                   {"married", doll && doll->IsMarried ? 1 : 0}});
  }
  return states;
}

[[maybe_unused]] const bool kFavorRegistered = AddSyncedMember("favor", Favor);

}  // namespace
}  // namespace velkars
