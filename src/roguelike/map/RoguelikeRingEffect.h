#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Image;

// Two rings that spread and fade around a placement button, without end while shown.
class Roguelike_RingEffect : public Component {
 public:
  // The rings take the colour's hue and keep their own alphas.
  void ChangeRingColor(Color SetColor);

  void Bind(Binder& bind) override;

  Ref<Image> Ring_A, Ring_B;
  float StarAlpha = 0.8f;
  float Max = 1.6f;
  float Speed = 1.2f;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Tween Anim_Ring;
};

}  // namespace velkars
