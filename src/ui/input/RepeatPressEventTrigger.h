#pragma once

#include "engine/ui/Pointer.h"

namespace velkars {

// Steps once when its control is pressed and goes on while it is held: ten times a second, then every frame.
// `<Script type="RepeatPressEventTrigger" step="OnBtnAddClick"/>`; with `press` and `release` it is a hold-to-show.
class RepeatPressEventTrigger : public Component, public PointerHandler {
 public:
  Signal<> Stepped, Pressed, Released;

  // Ends the repetition until the next press, so that a limit is announced only once.
  void Stop() { ++press_; }

  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;

 private:
  Routine Repeat(int press);

  int press_ = 0;
};

// Lets an event of a control make the phone vibrate.
class DragPanelShake : public Component {
 public:
  void Shake(int time);

  void Bind(Binder& bind) override;
};

}  // namespace velkars
