/*
 * Declares the joystick panel's card row and its two move arrows; both keep their tweens as
 * members so that a new animation can end the one before.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Tween.h"

namespace velkars {

class Image;
class JoyUI_DollCard;
class Piece;
class ScrollView;

// The joystick panel's row of cards.
class JoyUI_DollList : public Component {
 public:
  void initialization();
  // With `isAnim` the callback waits for the animation and is lost if CloseList ends it first;
  // otherwise it runs before the call returns.
  void SelectPiece(const Piece* selected, bool isAnim, bool placeRow, Callback<> callback);
  void CloseList();
  void UpdateListStatus();

 private:
  void Bind(Binder& bind) override;
  void PlaceCard(JoyUI_DollCard& card, float x, float scale, bool isAnim);

  std::vector<Ref<JoyUI_DollCard>> CardList;
  Ref<ScrollView> TouchMove;
  Ref<Node> ListRect, Line, SelectEffect, OhterArrow;
  // Set by initialization and read by SelectPiece to place the row.
  bool scrolls_ = false;
  Tween Anim_Change;
};

// The arrows that move the selected unit.
class JoyUI_MoveController : public Component {
 public:
  void MoveLeft() { Move(false); }
  void MoveRight() { Move(true); }

 private:
  void Bind(Binder& bind) override;
  void Move(bool toRight);

  // Left, then right.
  std::vector<Ref<Image>> ArrowEffect;
  std::array<Tween, 2> flashes_;
};

}  // namespace velkars
