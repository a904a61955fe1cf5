#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/GameMediator.h"
#include "dorm/DormSceneRoot.h"

namespace velkars {

// The dorm's error popup, for a reply that the server refused.
void ShowRoomError(const std::string& code);

// A dorm mediator: refusals show the dorm's error.
class DormMediator : public GameMediator {
 protected:
  explicit DormMediator(std::string_view name) : GameMediator(name) {
    ShowErrorsWith([](const std::string& code, const std::function<void()>&) { ShowRoomError(code); });
  }
};

}  // namespace velkars
