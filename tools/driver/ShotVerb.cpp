#include "engine/render/Renderer.h"
#include "tools/driver/Driver.h"

namespace velkars {
namespace {

// One frame passes first, so that what the last line changed has been laid out.
const bool kShot = Driver::AddVerb("shot", [](const DriverLine& line) {
  Driver::Step();
  Renderer::SaveScreenshot(line.Word(0));
});

}  // namespace
}  // namespace velkars
