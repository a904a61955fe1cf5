#include "tests/support/game/ScreenTest.h"

#include "app/GameHooks.h"
#include "app/NotificationHandler.h"
#include "app/scene/OrvSceneManager.h"
#include "app/scene/SceneRoot.h"
#include "boot/Boot.h"
#include "engine/scene/Time.h"
#include "model/RunClock.h"
#include "resources/ResMgr.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {

ScreenTest::ScreenTest() : model(LoadSampleModel()) {
  // The model's countdowns run on the frames' manual clock, as the booted game's do, and not on the machine's: a second
  // that passed between two lines of a test under load turned a product due now into one ready.
  RunClock::SetSource(&Time::Real);
  InstallSampleFiles(storage.path);
  Show("");
  root->Add<OrvSceneManager>();
  root->Add<NotificationHandler>();
  root->Add<ResMgr>();
  UseBuiltInTexts();
  ResMgr::StartResMgr();
  Hooks().InterceptQueued = [this](const Notification& note) {
    sent_.push_back(note);
    return true;
  };
}

Node* ScreenTest::Open(const std::string& path) {
  Node* screen = Instantiate(path, root);
  // A scene's root is the one shown, as it is once the scene has loaded, so that its mediators answer on it.
  if (auto* scene = screen->GetInChildren<SceneRoot>(Search::All); scene && scene->GetNode()->Tag() == "Root") {
    OrvSceneManager::Instance->ShowRoot(scene->GetNode());
  }
  Step();
  return screen;
}

std::vector<Notification> ScreenTest::TakeSent() {
  // The queue lets one through a frame.
  for (int frame = 0; frame < 100 && !NotificationHandler::IsIdle(); ++frame) Step();
  return std::exchange(sent_, {});
}

}  // namespace velkars
