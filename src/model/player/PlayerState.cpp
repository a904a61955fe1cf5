/*
 * Stores the state flags of a reply and carries the server's clock forward from the moment it was
 * read.
 */
#include "model/player/PlayerState.h"

#include "engine/core/Json.h"
#include "model/RunClock.h"

namespace velkars {

void PlayerState::UpdateDataFromJson(const Json& json) {
  QuestsComplete = json.Int("questsComplete");
  EmailNumber = json.Int("emailNumber");
  IsRefresh = json.Int("isRefresh");
  IsCopTE = json.Int("isCopTE") > 0;
  IsCopMP = json.Int("isCopMP") > 0;
  IsWorkshopComplete = json.Int("studioIsComplete") > 0;
  BattlePassRewardNumber = json.IntOr("battlePassRewardNumber");
  SecretaryGroupOpen = json.IntOr("secretaryGroupOpen");
  serverTime_ = json.Long("serverTime");
  LastUpdateTime = static_cast<int64_t>(RunClock::Seconds());
}

int64_t PlayerState::ServerTime() const { return ServerTimeAt(RunClock::Seconds()); }

// Both run clock readings are cut to whole seconds: a server time of 1000000 read at 50.2 gives
// 1003000 at 53.9.
int64_t PlayerState::ServerTimeAt(double runSeconds) const {
  return serverTime_ + (static_cast<int64_t>(runSeconds) - LastUpdateTime) * 1000;
}

}  // namespace velkars
