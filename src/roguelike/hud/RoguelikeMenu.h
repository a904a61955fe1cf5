#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/BackKey.h"

namespace velkars {

// The pause menu that the back key opens over the map: go on, leave for home with the run kept, or give up.
class Roguelike_Menu : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before);
  void CloseView();
  void Back_Save();
  void Back_Over();

  Callback<> BeforeBack;

 private:
  BackKeyHold key_{this};
};

}  // namespace velkars
