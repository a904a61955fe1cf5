#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace velkars {

// A skeleton in the UI, standing on its node's pivot. It runs on scaled time while it is enabled.
class SkeletonView : public Graphic, public Skeleton {
 public:
  void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;
  bool BlocksByDefault() const override { return false; }

 protected:
  void OnFrame() override;
};

}  // namespace velkars
