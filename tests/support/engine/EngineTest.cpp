#include "tests/support/engine/EngineTest.h"

#include "engine/core/Random.h"
#include "engine/device/AppSettings.h"
#include "engine/device/Storage.h"
#include "engine/media/Resources.h"

namespace velkars {
namespace {

// Settings are the process's: each test starts without them, as it would alone, whether or not it is an EngineTest.
class SettingsReset : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { AppSettings::Clear(); }
};

[[maybe_unused]] const bool kResets = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new SettingsReset);
  return true;
}();

}  // namespace

EngineTest::EngineTest() {
  Resources::AddRoot(PackPath("app"));
  Resources::AddRoot(PackPath("fixtures"));
  Storage::SetPersistentFolder(storage.path);
  Random::Shared().Seed(1);
}

EngineTest::~EngineTest() { Application::Shutdown(); }

void EngineTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) Application::Step();
}

}  // namespace velkars
