#pragma once

#include "engine/scene/Component.h"

namespace velkars {

// Beside a canvas: compares the screen's shape with the canvas's reference size.
class CanvasFix : public Component {
 public:
  bool CheckCanvasWH() const;  // Whether the screen is the wider.
};

}  // namespace velkars
