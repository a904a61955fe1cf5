#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "tools/driver/Driver.h"
#include "tools/driver/UiProbe.h"

namespace velkars {
namespace {

// tap plot NAME: drags the city until that building or door is in sight, and taps it.
void TapPlot(const DriverLine& line) {
  constexpr int kMostDrags = 12;
  const Node& plot = Driver::WaitFor(line.Word(0));
  for (int drags = 0; drags < kMostDrags; ++drags) {
    const Vec3 middle = plot.Position() + Vec3(0, 0.6f, 0);
    const float across = Camera::Main()->WorldToViewportPoint(middle).x;
    if (across > 0.08f && across < 0.92f) return UiProbe::Tap(Vec2(Camera::Main()->WorldToScreenPoint(middle)));
    Driver::RunLine(fmt::format("drag 500 560 {} 0.4", across > 0.5f ? -300 : 300));
    Driver::Wait(0.5f);
  }
  Fail("{} does not come into sight", line.Word(0));
}

[[maybe_unused]] const bool kCityVerbsRegistered = Driver::AddVerb("tap plot", TapPlot);

}  // namespace
}  // namespace velkars
