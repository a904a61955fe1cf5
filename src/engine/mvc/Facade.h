#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mvc/Notification.h"

namespace velkars {

// Delivers at once, through the facade, to the name's command and mediators in the order they subscribed.
void SendNotification(std::string_view name, Body body = {});

// Made anew for each notification of its name. Whoever awaits its reply keeps it alive by shared_from_this().
class Command : public std::enable_shared_from_this<Command> {
 public:
  virtual ~Command() = default;
  virtual void Execute(const Notification& notification) = 0;
  // What the facade calls. A base class may do its own share before Execute.
  virtual void Run(const Notification& notification) { Execute(notification); }
};

// Holds a share of the user's state for the whole run.
class Proxy {
 public:
  explicit Proxy(std::string_view name) : name_(name) {}
  virtual ~Proxy() = default;
  const std::string& ProxyName() const { return name_; }

 private:
  std::string name_;
};

// Handles notifications on behalf of views. Its constructor lists its interests with On().
class Mediator {
 public:
  using Handler = std::function<void(const Notification&)>;

  explicit Mediator(std::string_view name);
  virtual ~Mediator();
  const std::string& MediatorName() const { return name_; }

 protected:
  void On(std::string_view name, Handler handler);
  template <class Self>
  void On(std::string_view name, void (Self::*handler)(const Notification&)) {
    On(name, [self = static_cast<Self*>(this), handler](const Notification& note) { (self->*handler)(note); });
  }

 private:
  friend class Facade;
  std::string name_;
  std::vector<std::pair<std::string, Handler>> interests_;
};

// The registries of commands, proxies and mediators. A later registration of a name replaces the earlier one.
class Facade {
 public:
  using CommandFactory = std::shared_ptr<Command> (*)();

  static Facade& Instance();
  ~Facade();

  void RegisterCommand(std::string_view name, CommandFactory factory);
  template <class Type>
  void RegisterCommand(std::string_view name) {
    RegisterCommand(name, [] { return std::shared_ptr<Command>(static_cast<Command*>(new Type)); });
  }
  void RegisterProxy(std::unique_ptr<Proxy> proxy);
  void RegisterMediator(std::unique_ptr<Mediator> mediator);
  // These answer none for an unknown name or another type.
  template <class Type = Proxy>
  Type* RetrieveProxy(std::string_view name) const {
    return dynamic_cast<Type*>(FindProxy(name));
  }
  template <class Type = Mediator>
  Type* RetrieveMediator(std::string_view name) const {
    return dynamic_cast<Type*>(FindMediator(name));
  }

  // What one subscriber throws is logged, and the others are still served. Answers whether none threw.
  bool Send(const Notification& notification);
  bool HasSubscriber(std::string_view name) const;
  // Drops every mediator with its subscriptions; commands and proxies stay.
  void RemoveMediators();
  void Clear();  // For tests.

 private:
  struct State;
  Facade();
  Proxy* FindProxy(std::string_view name) const;
  Mediator* FindMediator(std::string_view name) const;

  std::unique_ptr<State> state_;
};

}  // namespace velkars
