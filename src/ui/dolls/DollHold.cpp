/*
 * Times a press with a routine that starts afresh on pointer down and is stopped on pointer up. A
 * press that lasts the full second sets a flag, and the release reads it to cancel the click, so
 * one press never gives both the details and the tap.
 */
#include "ui/dolls/DollHold.h"

#include <algorithm>

#include "app/Game.h"

namespace velkars {

namespace {
constexpr float kHoldSeconds = 1;
}

REGISTER_COMPONENT(DollHold);

void DollHold::Bind(Binder& bind) { BIND(bind, HoldRing, RingDelay); }

void DollHold::OnPointerDown(PointerEvent&) {
  hasFired_ = false;
  hold_.Stop();
  hold_ = StartRoutine(Hold());
}

void DollHold::OnPointerUp(PointerEvent& event) {
  if (hasFired_) event.eligibleForClick = false;
  hold_.Stop();
  HoldRing->SetActive(false);
}

void DollHold::OnDisable() { HoldRing->SetActive(false); }

Routine DollHold::Hold() {
  const Ref<Image> ring = HoldRing->Require("ImageRound")->Require<Image>();
  // The cap keeps the divisor below above zero: a RingDelay of 2 becomes 0.99, and the ring fills
  // over the last 0.01 seconds.
  const float delay = std::clamp(RingDelay, 0.0f, kHoldSeconds * 0.99f);
  for (const double start = Time::Now(); Time::Now() - start <= kHoldSeconds;) {
    const float held = static_cast<float>(Time::Now() - start);
    HoldRing->SetActive(held >= delay);
    ring->SetFillAmount((held - delay) / (kHoldSeconds - delay));
    co_await NextFrame();
  }
  HoldRing->SetActive(false);
  hasFired_ = true;
  if (CharId.empty()) co_return;
  BeforeOpen();
  if (Open) {
    Open(CharId);
    co_return;
  }
  NotificationHandler::Send("ChangeCharacterScene", {"CharacterInfoView", CharId, 2, 0});
}

}  // namespace velkars
