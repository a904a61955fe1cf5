#pragma once

#include <vector>

#include "engine/scene/Tween.h"

namespace velkars {

class Piece;
class SpriteRenderer;

// The spinning arrow over the unit that acts, or whose details are shown.
class SelectTip : public Component {
 public:
  void initialization();
  void ShowSelectTip(bool isShow, Piece* selectPiece, bool isShowTip);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> TipRoot, Root;
  std::vector<Ref<Node>> TipList;
  Tween TipAnim;
};

// The frame that flashes round a unit when its order is given.
class SelectEffect : public Component {
 public:
  void ShowSelectEffect(NodeArg target, int layer);

 private:
  void Bind(Binder& bind) override;

  // The floor, then the walls.
  std::vector<Ref<SpriteRenderer>> WallList;
  Ref<Node> home_;
  Tween AnimEffect;
};

}  // namespace velkars
