#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace velkars {

// A still, blurred picture of the screen beneath it, taken each time it is shown. Meant to fill the screen.
class Backdrop : public Graphic {
 public:
  void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;

  int iterations = 3;

 protected:
  void OnDisable() override { picture_.reset(); }

 private:
  TexturePtr picture_;
};

}  // namespace velkars
