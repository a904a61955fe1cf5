#pragma once

#include <cstdint>

namespace velkars {

class Json;

// What the server says has changed since the last look, and the server's clock.
struct PlayerState {
  void UpdateDataFromJson(const Json& json);
  // Milliseconds since 1970, advancing in whole seconds.
  int64_t ServerTime() const;
  // The server's clock at another reading of the run clock, earlier or later.
  int64_t ServerTimeAt(double runSeconds) const;
  // False until a reply has told the server's clock.
  bool KnowsServerTime() const { return serverTime_ > 0; }

  int BattlePassRewardNumber = 0, QuestsComplete = 0, EmailNumber = 0, IsRefresh = 0, SecretaryGroupOpen = 0;
  bool IsCopTE = false, IsCopMP = false, IsWorkshopComplete = false;
  int64_t LastUpdateTime = 0;

 private:
  int64_t serverTime_ = 0;
};

}  // namespace velkars
