#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class CanvasGroup;
class Roguelike_TeamList;

// The HUD over the map for the whole run. Part of the map's template, reached as RoguelikeUIControl::MainUI.
class Roguelike_MainUI : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  void ShowUI(float AnimTime);
  void UpdateUI();
  // The dolls shown in the team strip.
  void UpdateCharStatus();
  // Fades the HUD out or in around the map's edit modes: Mode false the train-line edit, true the set mode.
  void HideMainUI(bool isHide, bool Mode);
  void Close();

  Ref<CanvasGroup> MyCG;
  Ref<Roguelike_TeamList> TeamList;

 private:
  Tween MyUIAnim;
  Tween HideAnim;
};

}  // namespace velkars
