#pragma once

#include "app/scene/SceneRoot.h"

namespace velkars {

class Image;
class KnapsackViewController;
class Text;

// The root of the inventory scene: the item list, the chip counter above it, and the scene's popups.
class KnapsackSceneController : public SceneRoot {
 public:
  static constexpr char sellDollChipItemId[] = "IM4004";

  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;

  KnapsackViewController* View();
  // Made on first use from "Prefabs/KnapsackScene/NAME" and kept while the scene is loaded.
  template <class Pop>
  Pop* Popup() {
    return PopupNode(Pop::kName)->template Require<Pop>();
  }
  // None until it has been made.
  template <class Pop>
  Pop* FindPopup() const {
    const Node* node = TrfPopCanvasRoot->Find(Pop::kName).Get();
    return node ? node->Get<Pop>() : nullptr;
  }

  // Shows the counter with the chips held.
  void SetSellItemCount();
  void HideSellItemCount();

  void Bind(Binder& bind) override;

  Ref<Node> RectTop;

 private:
  Node* PopupNode(const char* name);

  Ref<Image> ImageSellItemIcon;
  Ref<Text> TextSellItemCount;
  Ref<Node> TrfPopCanvasRoot;
};

}  // namespace velkars
