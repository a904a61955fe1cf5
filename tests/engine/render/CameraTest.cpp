#include "engine/render/Camera.h"

#include "engine/render/Window.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, BelowItsLeastAspectTheViewKeepsItsWidth) {
  auto* camera = Build(R"(<Camera orthographic="false" field-of-view="90" min-aspect="2"/>)")->Require<Camera>();
  // The right edge of the view at a distance of 1, by the screen's width.
  for (const auto& [width, edge] : {std::pair{600, 2.0f}, {1200, 2.0f}, {1800, 3.0f}}) {
    Screen::SetSize(width, 600);
    EXPECT_NEAR(camera->WorldToViewportPoint({edge, 0, 1}).x, 1, 1e-4f) << width;
  }
}

}  // namespace
}  // namespace velkars
