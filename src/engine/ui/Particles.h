#pragma once

#include "engine/ui/Graphic.h"

namespace velkars {

// Shows the particles of its node's ParticleEmitter on a canvas, faded and masked like any other graphic.
class ParticleGraphic : public Graphic {
 public:
  bool BlocksByDefault() const override { return false; }
  void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;
};

}  // namespace velkars
