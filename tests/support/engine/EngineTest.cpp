#include "tests/support/engine/EngineTest.h"

#include "engine/core/Random.h"
#include "engine/device/Storage.h"
#include "engine/media/Resources.h"

namespace velkars {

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
