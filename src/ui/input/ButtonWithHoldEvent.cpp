/*
 * Tells a tap from a hold: a press notes the time, OnFrame raises Held once the threshold has
 * passed, and hasHeld_ then decides between Released and Clicked.
 */
#include "ui/input/ButtonWithHoldEvent.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

namespace velkars {

REGISTER_COMPONENT(ButtonWithHoldEvent);

void ButtonWithHoldEvent::Bind(Binder& bind) { BIND(bind, BtnInteractable, m_holdThresholdTime); }

void ButtonWithHoldEvent::OnPointerDown(PointerEvent& event) {
  Button::OnPointerDown(event);
  pressTime_ = Time::Now();
  mayHold_ = true;
  hasHeld_ = false;
}

void ButtonWithHoldEvent::OnFrame() {
  if (!mayHold_ || Time::Now() <= pressTime_ + m_holdThresholdTime) return;
  // Cleared so that one press raises Held once: pressed at 10 s, it comes in the first frame after
  // 10.5 s.
  mayHold_ = false;
  hasHeld_ = true;
  Held();
}

void ButtonWithHoldEvent::OnPointerUp(PointerEvent& event) {
  Button::OnPointerUp(event);
  mayHold_ = false;
  if (hasHeld_) Released();
}

void ButtonWithHoldEvent::OnPointerExit(PointerEvent& event) {
  Button::OnPointerExit(event);
  // Only the waiting ends here; hasHeld_ stays, so a hold already raised still gets its Released.
  mayHold_ = false;
}

void ButtonWithHoldEvent::OnDisable() {
  Button::OnDisable();
  mayHold_ = false;
}

void ButtonWithHoldEvent::OnPointerClick(PointerEvent&) {
  if (hasHeld_ || !BtnInteractable) return;
  AnyClicked()(*this);
  Clicked();
}

}  // namespace velkars
