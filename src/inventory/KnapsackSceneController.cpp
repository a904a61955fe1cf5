/*
 * Opens the item list when the scene starts with no panels stacked, plays the list's opening each
 * time that panel is loaded, and empties the popup canvas when the scene is left. The list's tabs
 * call back in here to show or hide the chip counter.
 */
#include "inventory/KnapsackSceneController.h"

#include "app/Game.h"
#include "engine/scene/NamedChild.h"
#include "inventory/KnapsackViewController.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(KnapsackSceneController);

void KnapsackSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, RectTop, ImageSellItemIcon, TextSellItemCount, TrfPopCanvasRoot);
}

void KnapsackSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  // Loads the list only onto an empty stack; panels already stacked for this scene stay as they
  // are.
  if (PanelManager::Instance().isStackEmpty(SceneName)) LoadPanel(KnapsackViewController::kName);
}

void KnapsackSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == KnapsackViewController::kName) View()->OpenView();
}

void KnapsackSceneController::OnExitScene() { TrfPopCanvasRoot->DestroyChildren(); }

KnapsackViewController* KnapsackSceneController::View() {
  return Panel<KnapsackViewController>(KnapsackViewController::kName);
}

Node* KnapsackSceneController::PopupNode(const char* name) {
  return FindOrMake(*TrfPopCanvasRoot, name, fmt::format("Prefabs/{}/{}", SceneName, name));
}

void KnapsackSceneController::SetSellItemCount() {
  RectTop->SetActive(true);
  const Item* chip = Model().ItemData()->GetItem(sellDollChipItemId);
  // Without a chip record the icon is cleared and the amount is 0, so the counter still shows
  // something definite.
  ImageSellItemIcon->SetSprite(chip ? ResMgr::GetIcon("Icon_Item_" + chip->Icon) : nullptr);
  TextSellItemCount->SetText(AmountText(chip ? chip->NowNum : 0));
}

void KnapsackSceneController::HideSellItemCount() { RectTop->SetActive(false); }

}  // namespace velkars
