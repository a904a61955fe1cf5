#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Math.h"

namespace velkars {

// Where the tilt parallax settles the background and the airship layer for the phone's attitude.
struct TiltPlaces {
  Vec2 background, airship;
};
TiltPlaces PlacesForAttitude(const glm::quat& attitude);

}  // namespace velkars
