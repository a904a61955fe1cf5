#pragma once

#include "app/GameMediator.h"
#include "app/scene/SceneRoot.h"

namespace velkars {

// The root of the team set-up scene. It opens the team editor, a sortie, a mop-up or a story, as it was asked for.
class SetTeamSceneController : public SceneRoot {
 public:
  // These two outlast the scene.
  static inline std::string GoToState = "1";  // "1" for a battle, "2" for a mop-up.
  static inline int WillOpenTeamId = 1;

  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;

  // The panel when it is the one on screen, while the scene is shown.
  template <class View>
  static View* Shown() {
    auto* root = GameMediator::Shown<SetTeamSceneController>();
    return root ? root->PanelRoot->GetInChildren<View>() : nullptr;
  }
  // Made on first use.
  template <class Pop>
  Pop* Popup(const std::string& name) {
    return PopupNode(name)->Require<Pop>();
  }

  void Bind(Binder& bind) override;

  int CurrTeamId = 0;  // 0 until one is chosen.

 private:
  void OnDisable() override { WillOpenTeamId = CurrTeamId; }
  void OpenFirstPanel();
  Node* PopupNode(const std::string& name);

  Ref<Node> RectPopCanvas;
};

}  // namespace velkars
