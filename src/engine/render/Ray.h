#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace velkars {

// A half-line; the direction has length 1.
struct Ray {
  Vec3 At(float distance) const { return origin + direction * distance; }
  // The distance at which the ray meets a plane, when it does.
  std::optional<float> HitPlane(Vec3 point, Vec3 normal) const {
    const float approach = glm::dot(direction, normal);
    if (approach == 0) return std::nullopt;
    const float distance = glm::dot(point - origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
  }

  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
};

}  // namespace velkars
