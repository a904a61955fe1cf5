/*
 * Closes a panel in a fixed order: taps are refused, the panel hides, then PanelManager steps
 * back.
 */
#include "app/panel/UIPanel.h"

#include "app/panel/PanelManager.h"
#include "app/scene/SceneRoot.h"
#include "engine/core/Error.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace velkars {

REGISTER_COMPONENT(UIPanel);

void UIPanel::Bind(Binder& bind) { BIND(bind, PanelName, SceneName); }

void UIPanel::ClosePanel() {
  isClosing = true;
  TakeTaps(false);
  OnPanelClose();
  PanelManager::Instance().OnCloseComplete(SceneName);
}

// The caller must set isClosing beforehand; if it is false the wait ends at once and the step back
// does not wait for the exit animation.
Routine UIPanel::CloseCoroutine() {
  TakeTaps(false);
  OnPanelClose();
  while (isClosing) co_await Seconds(0.1f);
  PanelManager::Instance().OnCloseComplete(SceneName);
}

void UIPanel::TakeTaps(bool take) {
  if (!take) Input::RefuseSecondTap();
  // Returns when nothing changes, so a CanvasGroup is added at the first refusal, not before.
  if (take == !refusingTaps_) return;
  refusingTaps_ = !take;
  GetNode()->GetOrAdd<CanvasGroup>()->interactable = take;
}

void UIPanel::ReportLoaded() {
  auto* root = GetNode()->GetInParents<SceneRoot>();
  if (!root) Fail("panel {} is not under a scene root", GetNode()->Path());
  root->LoadComplete(this);
}

}  // namespace velkars
