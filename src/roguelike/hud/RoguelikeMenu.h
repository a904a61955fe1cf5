#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

// The pause menu that the back key opens over the map: go on, leave for home with the run kept, or give up.
class Roguelike_Menu : public Roguelike_Panel {
 public:
  Roguelike_Menu() : Roguelike_Panel(Behind::Blur) {}
  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before);
  void SetCurPanel() override;
  void CloseView();
  void Back_Save();
  void Back_Over();
};

}  // namespace velkars
