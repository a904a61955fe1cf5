#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace velkars {

class Texture;

// Beside a camera. Enabling it blurs the camera's next picture into `tex`, once.
class SornBlur : public Component {
 public:
  void SetTargetTexture(std::shared_ptr<Texture> texture) { tex = std::move(texture); }
  void Bind(Binder& bind) override;

  std::shared_ptr<Texture> tex;
  int iterations = 2;
  float blurSpread = 0.5f;

 private:
  void OnLateFrame() override;
};

}  // namespace velkars
