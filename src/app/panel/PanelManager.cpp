/*
 * Keeps a stack of panel names per scene and steps back through it. PanelBack closes the active
 * panel, whose closing comes round to OnCloseComplete; that drops the closed panel's name and
 * opens the one below, or sends BackToPrevScene when none is left.
 */
#include "app/panel/PanelManager.h"

#include "app/NotificationHandler.h"
#include "app/scene/OrvSceneManager.h"
#include "app/scene/SceneRoot.h"
#include "engine/scene/Application.h"

namespace velkars {

namespace {

// The way back leads through one run of the game's scenes.
[[maybe_unused]] const bool kPanelResets = Application::AddShutdownHook([] { PanelManager::Instance() = {}; });

}  // namespace

PanelManager& PanelManager::Instance() {
  static PanelManager instance;
  return instance;
}

void PanelManager::PushPanel(const std::string& scene, const std::string& panel) { PanelStack[scene].push_back(panel); }

void PanelManager::PanelBack() {
  if (ActivePanel) return ActivePanel->ClosePanel();
  OnCloseComplete(OrvSceneManager::NowScene());
}

void PanelManager::OnCloseComplete(const std::string& scene) {
  // With A and B stacked, B is dropped here, then LoadSceneBackPanel takes A off too and loads it.
  if (!isStackEmpty(scene)) PanelStack.at(scene).pop_back();
  if (isStackEmpty(scene)) return NotificationHandler::Send("BackToPrevScene");
  LoadSceneBackPanel(scene);
}

void PanelManager::LoadSceneBackPanel(const std::string& scene) {
  auto* root = OrvSceneManager::ShownRoot<SceneRoot>();
  if (!root || isStackEmpty(scene)) return;
  // Copied, because pop_back destroys the string.
  const std::string panel = PanelStack.at(scene).back();
  PanelStack.at(scene).pop_back();
  root->LoadPanel(panel);
}

void PanelManager::ClearStack(const std::string& scene) {
  if (auto* stack = PanelStack.Find(scene)) stack->clear();
}

void PanelManager::ClearAllStacks() {
  for (auto& [scene, stack] : PanelStack) stack.clear();
}

bool PanelManager::isStackEmpty(const std::string& scene) const {
  // A scene never pushed counts as empty, which keeps the at calls from throwing.
  const auto* stack = PanelStack.Find(scene);
  return !stack || stack->empty();
}

}  // namespace velkars
