/*
 * Routes an open type to a single list panel and its confirmation popup. Init reuses a panel that
 * is already up; otherwise it goes through LoadPanel, which hands the type to the new panel
 * itself, so either path initialises the panel once. The popup is put under TrfPopCanvasRoot, so
 * RemoveAllPre clears it by destroying that node's children.
 */
#include "inventory/memory/MemorySceneController.h"

#include "app/Game.h"
#include "inventory/memory/MemoryPanelController.h"

namespace velkars {

REGISTER_COMPONENT(MemorySceneController);

void MemorySceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, TrfPopCanvasRoot);
}

void MemorySceneController::Init(int openType) {
  if (!FindPanel<MemoryPanelController>(MemoryPanelController::kName)) {
    LoadPanel(MemoryPanelController::kName, {openType});
  } else {
    Panel()->Init(openType);
  }
  if (MemoryEnterExchangePopPanelController* pop = exchangePop_.Find()) pop->OnBtnCancelClick();
}

void MemorySceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  // Other panels go no further, since what follows is meant for the list panel alone.
  if (name != MemoryPanelController::kName) return;
  Panel()->Init(values.empty() ? 0 : values.at(0).FindText() ? ParseInt(*values.at(0).FindText()) : 0);
  Panel()->ReportLoaded();
}

MemoryPanelController* MemorySceneController::Panel() {
  return SceneRoot::Panel<MemoryPanelController>(MemoryPanelController::kName);
}

MemoryEnterExchangePopPanelController* MemorySceneController::Popup() {
  return exchangePop_.Under(TrfPopCanvasRoot, [](MemoryEnterExchangePopPanelController& pop) {
    pop.GetNode()->SetName(MemoryEnterExchangePopPanelController::kName);
  });
}

void MemorySceneController::RemoveAllPre() {
  if (auto* panel = FindPanel<MemoryPanelController>(MemoryPanelController::kName)) panel->DestroyNode();
  TrfPopCanvasRoot->DestroyChildren();
}

}  // namespace velkars
