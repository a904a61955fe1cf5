#include "app/panel/UIPanel.h"

#include "app/panel/PanelManager.h"
#include "app/scene/SceneRoot.h"
#include "engine/core/Error.h"
#include "engine/scene/Binder.h"

namespace velkars {

REGISTER_COMPONENT(UIPanel);

void UIPanel::Bind(Binder& bind) { BIND(bind, PanelName, SceneName); }

void UIPanel::ClosePanel() {
  isClosing = true;
  OnPanelClose();
  PanelManager::Instance().OnCloseComplete(SceneName);
}

Routine UIPanel::CloseCoroutine() {
  OnPanelClose();
  while (isClosing) co_await Seconds(0.1f);
  PanelManager::Instance().OnCloseComplete(SceneName);
}

void UIPanel::ReportLoaded() {
  auto* root = GetNode()->GetInParents<SceneRoot>();
  if (!root) Fail("panel {} is not under a scene root", GetNode()->Path());
  root->LoadComplete(this);
}

}  // namespace velkars
