#include "app/WaitEffectManager.h"

#include "engine/ui/Ui.h"

namespace velkars {

REGISTER_COMPONENT(WaitEffectManager);

void WaitEffectManager::Bind(Binder& bind) { BIND(bind, Root, OprMask, BG, Spinner); }

void WaitEffectManager::Start(bool& reason) {
  if (Root->IsActive()) return;
  reason = true;
  Root->SetActive(true);
  // Taps are swallowed at once, but a quick reply should not make the screen flicker.
  auto* opacity = BG->Require<CanvasGroup>();
  opacity->SetAlpha(0);
  Tween::Fade(opacity, 1, 0.2f).Delay(0.25f).Unscaled();
  Tween::LocalRotate(Spinner, Vec3(0, 0, -360), 1, RotateMode::Add).Ease(Ease::Linear).Loops(-1).Unscaled();
}

void WaitEffectManager::End(bool& reason, bool otherReason) {
  reason = false;
  if (otherReason) return;
  Root->SetActive(false);
  Tween::KillAll(BG.Get());
  Tween::KillAll(Spinner.Get());
}

}  // namespace velkars
