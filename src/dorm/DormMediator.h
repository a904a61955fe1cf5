#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/GameMediator.h"
#include "dorm/DormSceneRoot.h"

namespace velkars {

// The dorm's error popup, for a reply that the server refused.
void ShowRoomError(const std::string& code);

// A dorm mediator: its replies run while the scene stands, and refusals show the dorm's error.
class DormMediator : public GameMediator {
 protected:
  using GameMediator::GameMediator;
  using RootHandler = std::function<void(DormSceneRoot&, const Notification&)>;

  // Releases the queue; on "1" runs the handler while the scene stands, and shows the error on any other code.
  void Dorm(std::string_view name, RootHandler handler) {
    OnReply(name, [handler](const Notification& note) {
      if (!note.Succeeded()) return ShowRoomError(note.Code());
      if (DormSceneRoot::Instance) handler(*DormSceneRoot::Instance, note);
    });
  }
};

}  // namespace velkars
