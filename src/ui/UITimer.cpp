#include "ui/UITimer.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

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

// The callbacks may stop or replace the countdown, so they run as copies. Each step falls at its own multiple of the
// delay from the start: a delay waited from the frame that ended the step before loses a part of a frame each time,
// and a countdown of hours would end minutes late.
Routine UITimer::CountDown() {
  const int run = run_;
  const double start = Time::Now();
  for (double steps = 1; loop || current >= 0; ++steps) {
    co_await Wait{Wait::Kind::Seconds, start + steps * delay - Time::Now()};
    --current;
    if (const auto update = onUpdate) update(current);
    if (run != run_) co_return;
  }
  if (const auto finish = onFinish) finish();
}

}  // namespace velkars
