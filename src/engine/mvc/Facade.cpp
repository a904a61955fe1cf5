/*
 * Connects senders and receivers by notification name, and owns the commands, proxies and
 * mediators registered with it. Commands and mediators both end up as subscriptions under a name,
 * and Send calls these in the order they were added. Registering a name again replaces what was
 * there.
 */
#include "engine/mvc/Facade.h"

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"

namespace velkars {
namespace {

struct Subscription {
  std::shared_ptr<Mediator> mediator;  // None for the name's command.
  Mediator::Handler handler;
};

}  // namespace

struct Facade::State {
  OrderedMap<std::string, CommandFactory> commands;
  OrderedMap<std::string, std::unique_ptr<Proxy>> proxies;
  OrderedMap<std::string, std::shared_ptr<Mediator>> mediators;
  OrderedMap<std::string, std::vector<Subscription>> subscriptions;
};

void SendNotification(std::string_view name, Body body) { Facade::Instance().Send({name, std::move(body)}); }

Mediator::Mediator(std::string_view name) : name_(name) {}
Mediator::~Mediator() = default;
void Mediator::On(std::string_view name, Handler handler) { interests_.emplace_back(name, std::move(handler)); }

Facade::Facade() : state_(std::make_unique<State>()) {}
Facade::~Facade() = default;

Facade& Facade::Instance() {
  // Never destroyed: mediators hold handles into engine state whose destruction order is unknown.
  static auto* instance = new Facade;
  return *instance;
}

void Facade::RegisterCommand(std::string_view name, CommandFactory factory) {
  // Only the first registration subscribes. A later one swaps the factory, which is looked up at
  // each send, and keeps the command's place in the order.
  if (!state_->commands.contains(name)) {
    const auto run = [this](const Notification& note) { state_->commands.at(note.Name())()->Run(note); };
    state_->subscriptions[name].push_back({nullptr, run});
  }
  state_->commands.Set(name, factory);
}

void Facade::RegisterProxy(std::unique_ptr<Proxy> proxy) {
  // Copied before the proxy is moved away.
  const std::string name = proxy->ProxyName();
  state_->proxies.Set(name, std::move(proxy));
}

void Facade::RegisterMediator(std::unique_ptr<Mediator> mediator) {
  std::shared_ptr<Mediator>& slot = state_->mediators[mediator->MediatorName()];
  // The old mediator's subscriptions must go before the slot is overwritten, since they are
  // recognised by its pointer.
  if (slot) {
    for (auto& [name, list] : state_->subscriptions) {
      std::erase_if(list, [&](const Subscription& subscription) { return subscription.mediator == slot; });
    }
  }
  slot = std::move(mediator);
  // Interests are read once, here; a call to On after registration subscribes nothing.
  for (const auto& [name, handler] : slot->interests_) state_->subscriptions[name].push_back({slot, handler});
}

bool Facade::Send(const Notification& notification) {
  bool sound = true;
  // A copy, because a subscriber may register others.
  for (const Subscription& subscription : state_->subscriptions.ValueOr(notification.Name())) {
    // A failing handler makes the result false but does not keep the rest from running. The copied
    // list also keeps a mediator alive that is removed meanwhile, and it still gets this
    // notification.
    sound &= Guard(notification.Name(), [&] { subscription.handler(notification); });
  }
  return sound;
}

bool Facade::HasSubscriber(std::string_view name) const {
  const auto* list = state_->subscriptions.Find(name);
  // Removing mediators can leave an empty list behind, so finding one is not enough.
  return list && !list->empty();
}

void Facade::RemoveMediators() {
  for (auto& [name, list] : state_->subscriptions) {
    // Command subscriptions have no mediator and stay.
    std::erase_if(list, [](const Subscription& subscription) { return subscription.mediator != nullptr; });
  }
  state_->mediators = {};
}

// Drops commands and proxies too, unlike RemoveMediators.
void Facade::Clear() { state_ = std::make_unique<State>(); }

Proxy* Facade::FindProxy(std::string_view name) const {
  const auto* proxy = state_->proxies.Find(name);
  return proxy ? proxy->get() : nullptr;
}

// The facade keeps ownership: the pointer ends with the mediator's replacement or removal, unless
// something else still holds it.
Mediator* Facade::FindMediator(std::string_view name) const { return state_->mediators.ValueOr(name).get(); }

}  // namespace velkars
