#include "app/scene/SceneRoot.h"

#include "app/Game.h"
#include "app/GameHooks.h"

namespace velkars {

namespace {

// Time spent waiting for the server does not count.
constexpr double kReportSeconds = 5;

// A cancelled queue drops the reply that a loading panel waits on, such as an empty answer that ends in the login
// view: that panel will never report, and is not at fault.
int cancelledQueues = 0;
[[maybe_unused]] const bool kHooked = Hooks().QueueCancelled.Add([] { ++cancelledQueues; });

}  // namespace

REGISTER_COMPONENT(SceneRoot);

void SceneRoot::Bind(Binder& bind) { BIND_OPTIONAL(bind, SceneName, PanelRoot); }

void SceneRoot::LoadComplete(UIPanel* panel) {
  panel->TakeTaps(true);
  PanelManager::Instance().ActivePanel = panel;
  m_ActivePanel = panel;
  isLoading = false;
  awaitingReport_.Stop();
  IgnoreUserAction(false);
}

void SceneRoot::LoadPanel(const std::string& name, const Body&) {
  IgnoreUserAction(true);
  TopBarManager::Instance().LoadTopBar(SceneName, name);
  PanelManager::Instance().PushPanel(SceneName, name);
  awaitingReport_.Stop();
  awaitingReport_ = StartRoutine(AwaitReport(name));
}

Routine SceneRoot::AwaitReport(std::string panel) {
  const int cancelledBefore = cancelledQueues;
  for (double waited = 0; waited < kReportSeconds;) {
    co_await NextFrame();
    if (cancelledQueues != cancelledBefore) co_return;
    waited = NotificationHandler::IsIdle() ? waited + Time::UnscaledDelta() : 0;
  }
  Log::Error("the panel \"{}\" of {} never reported itself loaded", panel, SceneName);
}

void SceneRoot::InitializeScene() { GameManager::Instance->IsBtweenScene = false; }

void SceneRoot::ForgetPanelsOfEarlierLoad() {
  if (!std::exchange(isInitialized_, true)) PanelManager::Instance().ClearStack(SceneName);
}

Ref<UIPanel> SceneRoot::ActivePanel() const { return m_ActivePanel; }

Ref<Node> SceneRoot::FindPanelNode(const std::string& name) const {
  return (PanelRoot ? PanelRoot.Get() : GetNode())->Find(name);
}

Ref<Node> SceneRoot::PanelNode(const std::string& name) {
  if (Ref<Node> made = FindPanelNode(name)) return made;
  Node* node = Instantiate(fmt::format("Prefabs/{}/{}", SceneName, name), PanelRoot ? PanelRoot.Get() : GetNode());
  node->SetName(name);
  if (auto* panel = node->Get<UIPanel>()) {
    if (panel->PanelName.empty()) panel->PanelName = name;
    if (panel->SceneName.empty()) panel->SceneName = SceneName;
  }
  return node;
}

}  // namespace velkars
