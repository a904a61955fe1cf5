#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/world/WorldRenderer.h"

namespace velkars {

// A skeleton in the world, at 100 design pixels a unit. It runs on scaled time while it is enabled.
class SkeletonRenderer : public WorldRenderer, public Skeleton {
 public:
  float UnitsPerPixel() const override { return 0.01f; }

 protected:
  void OnFrame() override;
  void DrawShape(DrawList& list, const Camera& camera, Paint paint) override;
};

}  // namespace velkars
