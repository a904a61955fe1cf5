#include "app/scene/SceneRoot.h"

#include "app/Game.h"

namespace velkars {

REGISTER_COMPONENT(SceneRoot);

void SceneRoot::Bind(Binder& bind) { BIND_OPTIONAL(bind, SceneName, DefaultPanel, PanelRoot); }

void SceneRoot::LoadComplete(UIPanel* panel) {
  PanelManager::Instance().ActivePanel = panel;
  m_ActivePanel = panel;
  isLoading = false;
  IgnoreUserAction(false);
}

void SceneRoot::LoadPanel(const std::string& name, const Body&) {
  IgnoreUserAction(true);
  TopBarManager::Instance().LoadTopBar(SceneName, name);
  PanelManager::Instance().PushPanel(SceneName, name);
}

void SceneRoot::InitializeScene() { GameManager::Instance->IsBtweenScene = false; }

UIPanel* SceneRoot::ActivePanel() const { return m_ActivePanel.Get(); }

Node* SceneRoot::FindPanelNode(const std::string& name) const {
  return (PanelRoot ? PanelRoot.Get() : GetNode())->Find(name).Get();
}

Node* SceneRoot::PanelNode(const std::string& name) {
  if (Node* made = FindPanelNode(name)) return made;
  Node* node = Instantiate(fmt::format("Prefabs/{}/{}", SceneName, name), PanelRoot ? PanelRoot.Get() : GetNode());
  node->SetName(name);
  if (auto* panel = node->Get<UIPanel>()) {
    if (panel->PanelName.empty()) panel->PanelName = name;
    if (panel->SceneName.empty()) panel->SceneName = SceneName;
  }
  return node;
}

}  // namespace velkars
