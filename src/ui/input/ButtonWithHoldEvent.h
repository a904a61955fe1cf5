#pragma once

#include "engine/ui/Button.h"

namespace velkars {

// A button that raises Held, in place of Clicked, when it is held for half a second of game time, and Released when
// that hold ends.
class ButtonWithHoldEvent : public Button {
 public:
  Signal<> Released;

  void Press() { OnSubmit(); }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerHold(PointerEvent&) override {}
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;

  void Bind(Binder& bind) override;

  bool BtnInteractable = true;  // Gates taps, but not holds.
  float m_holdThresholdTime = 0.5f;

 private:
  void OnFrame() override;
  void OnDisable() override;

  double pressTime_ = 0;
  bool mayHold_ = false;
  bool hasHeld_ = false;
};

}  // namespace velkars
