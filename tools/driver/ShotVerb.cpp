#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "tools/driver/Driver.h"

namespace velkars {
namespace {

// A shot is named inside the run's folder, so that two runs side by side never write the same file.
std::string ShotPath(const std::string& name) {
  if (!Files::IsPlainName(name)) Fail("a shot is a file name, kept in the folder of --shots: {}", name);
  const auto folder = Driver::Option("shots");
  return (folder ? *folder : Files::Parent(Files::ExecutablePath()) + "/shots") + "/" + name;
}

// One frame passes first, so that what the last line changed has been laid out.
const bool kShot = Driver::AddVerb("shot", [](const DriverLine& line) {
  const std::string path = ShotPath(line.Word(0));
  Driver::Step();
  Renderer::SaveScreenshot(path);
});

struct Painted {
  int frames = 0, drawn = 0, first = 0;
  double share = 0, most = 0;
  Rect bounds;

  std::string Describe(float seconds) const {
    if (drawn == 0) return fmt::format("no frame of {} drawn in {:g} seconds", frames, seconds);
    // From the top left, as the taps are given.
    return fmt::format(
        "{} of {} frames drawn in {:g} seconds, the first after {:.2f}, {:.1f}% of the screen each (at "
        "most {:.1f}%), within {:.0f} {:.0f} {:.0f}x{:.0f}",
        drawn, frames, seconds, first * Application::kFrameSeconds, 100 * share / drawn, 100 * most, bounds.x,
        Screen::Height() - bounds.Max().y, bounds.width, bounds.height);
  }
};

// Lets that much time pass, drawing each frame as a window would, and counts what is painted anew. The first two
// frames are not counted: one is compared with the last frame drawn, which may lie long before, and the next draws
// what a window would have drawn already, as the glyphs that the first one added to the atlas.
Painted Watch(float seconds) {
  struct Drawing {
    Drawing() { Renderer::DrawWithoutWindow(true); }
    ~Drawing() { Renderer::DrawWithoutWindow(false); }
  } drawing;
  Driver::Step();
  Driver::Step();
  Painted painted;
  for (int frames = CeilToInt(seconds / Application::kFrameSeconds - 0.01); painted.frames < frames; ++painted.frames) {
    Driver::Step();
    const RenderStats& stats = Renderer::Stats();
    if (!stats.changed) continue;
    const Rect box = stats.paintedBounds;
    if (painted.drawn == 0) painted.first = painted.frames + 1;
    painted.bounds = painted.drawn++ == 0 ? box
                                          : Rect::FromCorners(glm::min(painted.bounds.Min(), box.Min()),
                                                              glm::max(painted.bounds.Max(), box.Max()));
    painted.share += stats.paintedShare;
    painted.most = std::max(painted.most, stats.paintedShare);
  }
  return painted;
}

const bool kPainted = Driver::AddVerb(
    "painted", [](const DriverLine& line) { fmt::print("{}\n", Watch(line.Number(0)).Describe(line.Number(0))); });

const bool kExpectStill = Driver::AddVerb("expect still", [](const DriverLine& line) {
  if (const Painted painted = Watch(line.Number(0)); painted.drawn > 0) Fail("{}", painted.Describe(line.Number(0)));
});

// For a screen on which something small moves: no frame drawn may paint more than that share of the screen.
const bool kExpectPainted = Driver::AddVerb("expect painted", [](const DriverLine& line) {
  const float seconds = line.Number(0), percent = line.Number(1);
  if (const Painted painted = Watch(seconds); 100 * painted.most > percent)
    Fail("a frame painted more than {:g}% of the screen: {}", percent, painted.Describe(seconds));
});

}  // namespace
}  // namespace velkars
