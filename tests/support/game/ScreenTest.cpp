#include "tests/support/game/ScreenTest.h"

#include "app/GameHooks.h"
#include "app/NotificationHandler.h"
#include "app/scene/OrvSceneManager.h"
#include "boot/Boot.h"
#include "resources/ResMgr.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {

ScreenTest::ScreenTest() : model(LoadSampleModel()) {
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
  Step();
  return screen;
}

std::vector<Notification> ScreenTest::TakeSent() {
  // The queue lets one through a frame.
  for (int frame = 0; frame < 100 && !NotificationHandler::IsIdle(); ++frame) Step();
  return std::exchange(sent_, {});
}

}  // namespace velkars
