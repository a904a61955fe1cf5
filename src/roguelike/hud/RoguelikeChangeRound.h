#pragma once

#include "engine/scene/Component.h"

namespace velkars {

// The banner that opens each round. Part of the map's template, reached as RoguelikeUIControl::MyChangeRound.
class Roguelike_ChangeRound : public Component {
 public:
  void Init();
};

}  // namespace velkars
