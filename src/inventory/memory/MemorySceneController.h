#pragma once

#include "app/scene/SceneRoot.h"
#include "engine/scene/Template.h"
#include "inventory/memory/MemoryPanelController.h"

namespace velkars {

// The root of the recycling scene, which decomposes doll pieces (open type 0) or exchanges experience items (1).
class MemorySceneController : public SceneRoot {
 public:
  // Opens the list afresh for the open type, and closes the confirmation if it is up.
  void Init(int openType);
  MemoryPanelController* Panel();
  MemoryEnterExchangePopPanelController* Popup();
  void RemoveAllPre();

  void LoadPanel(const std::string& name, const Body& values = {}) override;

  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfPopCanvasRoot;
  Lazy<MemoryEnterExchangePopPanelController> exchangePop_{"Prefabs/MemoryScene/MemoryEnterExchangePopPanel"};
};

}  // namespace velkars
