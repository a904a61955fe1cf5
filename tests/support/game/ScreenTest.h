#pragma once

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/mvc/Notification.h"
#include "model/GameMainModel.h"
#include "tests/support/engine/UiTest.h"

namespace velkars {

// One template opened on its own, without booting the game: the sample's data, files, texts and art are in place, and
// the queue records what the screen sends instead of asking a server. `Tap`, `The` and `Box` come from UiTest.
class ScreenTest : public UiTest {
 protected:
  ScreenTest();

  // Opens the template on the canvas and lets it wake.
  Node* Open(const std::string& path);
  template <class View>
  View& Open(const std::string& path) {
    View* view = Open(path)->GetInChildren<View>(Search::All);
    if (!view) Fail("{} has no {}", path, typeid(View).name());
    return *view;
  }

  // What has been queued since the last call, in order, once the queue has let it through.
  std::vector<Notification> TakeSent();

  GameMainModel& model;

 private:
  std::vector<Notification> sent_;
};

}  // namespace velkars
