#include <gtest/gtest.h>

#include "home/TuoLuoYi.h"

namespace velkars {
namespace {

// The attitude's x and y, doubled, scale the layers' travel, and the background stops at 100 on the right.
TEST(Tilt, TheLayersFollowTheAttitudeWithinTheirBounds) {
  struct Case {
    glm::quat attitude;
    Vec2 background, airship;
  };
  const Case cases[] = {
      {{1, 0, 0, 0}, {0, 0}, {0, 0}},
      {glm::normalize(glm::quat(0.97f, 0.1f, -0.2f, 0.f)), {22.1f, -20.1f}, {10.05f, -20.1f}},
      {glm::normalize(glm::quat(0.7f, 0.7f, 0.f, 0.f)), {100, 0}, {50, 0}},
      {glm::normalize(glm::quat(0.7f, -0.7f, 0.7f, 0.f)), {-110, 50}, {-50, 50}},
  };
  for (const Case& each : cases) {
    const TiltPlaces places = PlacesForAttitude(each.attitude);
    EXPECT_NEAR(places.background.x, each.background.x, 0.2f);
    EXPECT_NEAR(places.background.y, each.background.y, 0.2f);
    EXPECT_NEAR(places.airship.x, each.airship.x, 0.2f);
    EXPECT_NEAR(places.airship.y, each.airship.y, 0.2f);
  }
}

}  // namespace
}  // namespace velkars
