#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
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

}  // namespace
}  // namespace velkars
