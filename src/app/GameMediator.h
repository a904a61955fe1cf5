#pragma once

#include "app/ApplicationFacade.h"
#include "engine/scene/Node.h"

namespace velkars {

// A mediator that also answers what comes through the request queue, which stays held until it is released. One that
// keeps it held on purpose after the reply says so with NotificationHandler::HoldQueue.
class GameMediator : public Mediator {
 protected:
  using Mediator::Mediator;

  // Releases the queue, then runs the handler, if any, whatever the code. Also serves scene arrivals.
  void OnReply(std::string_view name, Handler handler = nullptr);
  // Releases the queue; runs the handler on code "1", and shows the error popup on any other.
  void OnSuccess(std::string_view name, Handler handler, std::function<void()> afterError = nullptr);

  template <class Self>
  void OnReply(std::string_view name, void (Self::*handler)(const Notification&)) {
    OnReply(name, Bound(handler));
  }
  template <class Self>
  void OnSuccess(std::string_view name, void (Self::*handler)(const Notification&),
                 std::function<void()> afterError = nullptr) {
    OnSuccess(name, Bound(handler), std::move(afterError));
  }

  // The scene root that an arrival notification carries.
  template <class Root>
  static Root* RootOf(const Notification& arrival) {
    return arrival.Get<Ref<Node>>()->template Require<Root>();
  }

 private:
  template <class Self>
  Handler Bound(void (Self::*handler)(const Notification&)) {
    return [self = static_cast<Self*>(this), handler](const Notification& note) { (self->*handler)(note); };
  }
};

}  // namespace velkars
