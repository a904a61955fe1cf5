#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

// Base of the full-screen panels that a scene root opens by name and the back step closes.
class UIPanel : public Component {
 public:
  void ClosePanel();
  // For a panel that animates its exit and clears isClosing when it is gone.
  Routine CloseCoroutine();
  // Hides the panel and clears isClosing.
  virtual void OnPanelClose() {}
  virtual void UpdatePanel() {}
  // The panel hid itself to make way for a scene that did not come.
  virtual void ShowAgain() { SetVisible(true); }

  // Tells the scene's root that the panel is ready for input.
  void ReportLoaded();
  // A closing panel has been answered: a second tap on its close button would step back a second time.
  void TakeTaps(bool take);

  void Bind(Binder& bind) override;

  // SceneRoot::Panel fills in whichever the template leaves out.
  std::string PanelName;
  std::string SceneName;
  bool isClosing = false;

 private:
  bool refusingTaps_ = false;
};

}  // namespace velkars
