#include "ui/UITimer.h"

#include "engine/scene/Binder.h"

namespace velkars {

REGISTER_COMPONENT(UITimer);

void UITimer::SetCountDown(int startT, float delayT, std::function<void(int)> update, std::function<void()> complete) {
  StopTimer();
  current = total = startT;
  delay = delayT;
  loop = startT == -1;
  onUpdate = std::move(update);
  onFinish = std::move(complete);
}

void UITimer::StartCountDown() {
  StopTimer();
  StartRoutine(CountDown());
}

void UITimer::StopTimer() {
  ++run_;
  StopAllRoutines();
}

// The callbacks may stop or replace the countdown, so they run as copies.
Routine UITimer::CountDown() {
  const int run = run_;
  while (loop || current >= 0) {
    co_await Seconds(delay);
    --current;
    if (const auto update = onUpdate) update(current);
    if (run != run_) co_return;
  }
  if (const auto finish = onFinish) finish();
}

}  // namespace velkars
