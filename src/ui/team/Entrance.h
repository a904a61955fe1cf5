#pragma once

#include "engine/scene/Tween.h"

namespace velkars {

class UIPanel;

// The opening animation of a panel. Each part is hidden as it is added; the panel reports itself loaded at the end.
class Entrance {
 public:
  // Shows the panel and ends its earlier entrance.
  explicit Entrance(UIPanel& panel);

  Entrance& Fade(NodeArg part, float at);
  // The part's place of rest is its parent's.
  Entrance& Slide(NodeArg part, float at, Vec2 from);
  Entrance& Drop(NodeArg part, float at);

 private:
  Tween sequence_;
};

}  // namespace velkars
