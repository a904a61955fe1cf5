#include "app/Game.h"
#include "engine/core/DateTime.h"

namespace velkars {

// Counts down to a time of day of the game's clock.
class RefreshTimeUpdater : public Component {
  void Bind(Binder& bind) override { BIND(bind, RHr, RMin, RSec, TxtTime); }

  void OnFrame() override {
    constexpr int kHour = 3600, kDay = 24 * kHour;
    const int64_t now = ServerTime() / 1000 + GameManager::Instance->TargetTimeZone * kHour;
    const int64_t left = (RHr * kHour + RMin * 60 + RSec - now % kDay + kDay) % kDay;
    TxtTime->SetText(FormatDuration(left));
  }

  int RHr = 0, RMin = 0, RSec = 0;
  Ref<Text> TxtTime;
};
REGISTER_COMPONENT(RefreshTimeUpdater);

}  // namespace velkars
