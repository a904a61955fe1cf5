#pragma once

#include "engine/scene/Attribute.h"

namespace velkars {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on
DECLARE_ATTRIBUTE_PARSER(Ease);  // By name: "OutBack".

// Maps progress 0..1 to the eased progress, which is exactly 0 and 1 at the ends.
float ApplyEase(Ease ease, float progress);

}  // namespace velkars
