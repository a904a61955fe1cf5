#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Button;
class Image;
class Text;

// Shows how the saved commands are faring in agent mode, and lets the player take over.
class BattleAgent : public Component {
 public:
  void initialization();
  // 1 is the normal state, 2 and 3 are alerts; any other leaves the panel as it is.
  void UpdateStatus(int status);
  void CancleAgent();

 private:
  void Bind(Binder& bind) override;
  void OnFixedStep() override;
  void TakeOver();

  Ref<Image> BackGround, BackGroundEffect, GearA, GearB, Tip, Button_Effect, Image_Q;
  Ref<Text> ShowText;
  Ref<Button> Button_Cancle;
  // Both by state.
  std::vector<Color> Tints;
  std::vector<std::string> Captions;
  // The cancel button's picture: normal, then alert.
  std::vector<SpritePtr> Sprite_Button;

  std::array<SpritePtr, 8> SpriteCharQArray;
  Tween BackGroundAnim, ErrorAnim;
  int CurStatus = -1;
  float CutTime = 0;
  int CurIndex = 0;
  BackKeyHold backKey_{this};
};

// Counts the battles of a series in agent mode.
class BattleAgentSign : public Component {
 public:
  // How many battles the player asked for; at least 1.
  static int WantedBattles();

  void RefreshData();
  void CloseSign() { SetVisible(false); }

 private:
  void Bind(Binder& bind) override;

  Ref<Text> TxtReCount;
};

}  // namespace velkars
