#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class CanvasGroup;
class ImageNumber;

// The banner that slides across when a round changes hands: the player's round with its number, or the enemy's.
// Part of the map's template, reached as RoguelikeUIControl::MyChangeRound.
class Roguelike_ChangeRound : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  // Ends WaitTime + 1.5 s later, then runs OverAction. A banner started anew drops the callback of the old one.
  void ShowRound(bool isPlayer, float WaitTime, Callback<> OverAction = {});

  Ref<CanvasGroup> Tip_CG;
  Ref<Node> Round_Player;
  Ref<Node> Round_Enemy;
  Ref<ImageNumber> RoundText;

 private:
  Tween ShowAnim;
};

}  // namespace velkars
