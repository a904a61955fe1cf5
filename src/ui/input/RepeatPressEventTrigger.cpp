/*
 * Turns a held press into a routine that raises Stepped until the press number changes, and passes
 * a vibration request on to the Android activity.
 */
#include "ui/input/RepeatPressEventTrigger.h"

#include "app/GameManager.h"
#include "engine/device/JavaBridge.h"
#include "engine/scene/Binder.h"
#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

constexpr int kSlowSteps = 11;
constexpr float kSlowSeconds = 0.1f;

const auto kTrigger = RegisterComponent<RepeatPressEventTrigger>("RepeatPressEventTrigger")
                          .Event("step", &RepeatPressEventTrigger::Stepped)
                          .Event("press", &RepeatPressEventTrigger::Pressed)
                          .Event("release", &RepeatPressEventTrigger::Released);

}  // namespace

REGISTER_COMPONENT(DragPanelShake);

void RepeatPressEventTrigger::OnPointerDown(PointerEvent&) {
  Pressed();
  // The new number also ends a routine still waiting from an earlier press, so two quick presses
  // do not leave two of them stepping.
  if (!Stepped.IsEmpty()) StartRoutine(Repeat(++press_));
}

void RepeatPressEventTrigger::OnPointerUp(PointerEvent&) {
  Stop();
  Released();
}

Routine RepeatPressEventTrigger::Repeat(int press) {
  for (int steps = 1; press == press_; ++steps) {
    Stepped();
    // Steps 1 to 10 are each followed by 0.1 s, so the eleventh comes after about a second and the
    // rest follow frame by frame.
    if (steps < kSlowSteps) {
      co_await Seconds(kSlowSeconds);
    } else {
      co_await NextFrame();
    }
  }
}

void DragPanelShake::Bind(Binder& bind) { BIND(bind, Shake); }

void DragPanelShake::Shake(int time) {
  if (JavaBridge::IsAvailable()) JavaBridge::CallActivity(GameManager::kActivityClass, "ClickShake", {time});
}

}  // namespace velkars
