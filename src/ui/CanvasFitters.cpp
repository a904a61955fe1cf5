/*
 * Adapts canvases to the screen's shape, either by choosing the side they scale with on waking or
 * by reporting how the screen compares with the reference size.
 */
#include "ui/CanvasFitters.h"

#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "engine/ui/Ui.h"

namespace velkars {

namespace {

// Chooses by the screen's shape whether its canvas follows the height or the width.
template <bool kWideFollowsHeight>
class Fitter : public Component {
  void OnWake() override {
    auto* canvas = Get<Canvas>();
    if (!canvas) return;
    // Compares with a ratio of 1.7 in whole numbers: 1920 by 1080 gives 19200 > 18360, so it is
    // wide.
    const bool isWide = Screen::Width() * 10 > Screen::Height() * 17;
    // A match of 1 follows the height and 0 the width; FitterTool2 chooses the opposite of
    // FitterTool.
    canvas->match = isWide == kWideFollowsHeight ? 1 : 0;
    canvas->Fit();
  }
};

using FitterTool = Fitter<true>;
using FitterTool2 = Fitter<false>;

}  // namespace

REGISTER_COMPONENT(FitterTool);
REGISTER_COMPONENT(FitterTool2);
REGISTER_COMPONENT(CanvasFix);

bool CanvasFix::CheckCanvasWH() const {
  const Vec2 reference = GetNode()->Require<Canvas>()->referenceSize;
  // A 2400 by 1080 screen on a 1920 by 1080 reference gives 1.25 and 1, so the result is true.
  const float across = Screen::Width() / reference.x, down = Screen::Height() / reference.y;
  Log::Debug("{} {}", across, down);
  return across > down;
}

}  // namespace velkars
