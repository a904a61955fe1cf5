#include "sample/server/Module.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/core/Error.h"

namespace velkars::standin {
namespace {

std::vector<ModuleBuilder>& All() {
  static std::vector<ModuleBuilder> modules;
  return modules;
}

template <class Hooks, class... Arguments>
void RunAll(Hooks ModuleBuilder::* hooks, Arguments&... arguments) {
  for (const ModuleBuilder& module : All()) {
    for (const auto& hook : module.*hooks) hook(arguments...);
  }
}

}  // namespace

ModuleBuilder::ModuleBuilder(std::string name, int order) : name_(std::move(name)), order_(order) {}

ModuleBuilder& ModuleBuilder::Route(std::string path, Handler handler) {
  routes_.push_back({std::move(path), std::move(handler), true});
  return *this;
}

ModuleBuilder& ModuleBuilder::OpenRoute(std::string path, Handler handler) {
  routes_.push_back({std::move(path), std::move(handler), false});
  return *this;
}

ModuleBuilder& ModuleBuilder::Socket(std::string path, SocketHandlers handlers) {
  sockets_.emplace_back(std::move(path), std::move(handlers));
  return *this;
}

ModuleBuilder& ModuleBuilder::OnSeed(AccountHook hook) {
  seed_.push_back(std::move(hook));
  return *this;
}

ModuleBuilder& ModuleBuilder::OnVisit(AccountHook hook) {
  visit_.push_back(std::move(hook));
  return *this;
}

ModuleBuilder& ModuleBuilder::OnNewDay(AccountHook hook) {
  newDay_.push_back(std::move(hook));
  return *this;
}

ModuleBuilder& ModuleBuilder::OnLogin(MemberHook hook) {
  login_.push_back(std::move(hook));
  return *this;
}

ModuleBuilder& ModuleBuilder::OnRefresh(MemberHook hook) {
  refresh_.push_back(std::move(hook));
  return *this;
}

ModuleBuilder& ModuleBuilder::OnSnapshot(MemberHook hook) {
  snapshot_.push_back(std::move(hook));
  return *this;
}

ModuleBuilder& ModuleBuilder::OnEvent(std::string event, EventHook hook) {
  events_.emplace_back(std::move(event), std::move(hook));
  return *this;
}

Module::Module(const ModuleBuilder& builder) {
  const auto comesLater = [&](const ModuleBuilder& other) {
    return std::tie(other.order_, other.name_) > std::tie(builder.order_, builder.name_);
  };
  All().insert(std::ranges::find_if(All(), comesLater), builder);
}

const Modules::Route* Modules::FindRoute(std::string_view path) {
  for (const ModuleBuilder& module : All()) {
    for (const Route& route : module.routes_) {
      if (route.path == path) return &route;
    }
  }
  return nullptr;
}

const SocketHandlers* Modules::FindSocket(std::string_view path) {
  for (const ModuleBuilder& module : All()) {
    for (const auto& [socketPath, handlers] : module.sockets_) {
      if (socketPath == path) return &handlers;
    }
  }
  return nullptr;
}

void Modules::CheckPaths() {
  std::set<std::string_view> paths;
  for (const ModuleBuilder& module : All()) {
    for (const Route& route : module.routes_) {
      if (!paths.insert(route.path).second) Fail("Module {} repeats the route {}", module.name_, route.path);
    }
  }
}

void Modules::Seed(Account& account) { RunAll(&ModuleBuilder::seed_, account); }

void Modules::Visit(Account& account) {
  if (account["day"].Long() < Today()) {
    account["day"] = Today();
    RunAll(&ModuleBuilder::newDay_, account);
  }
  RunAll(&ModuleBuilder::visit_, account);
}

void Modules::AddToLogin(Account& account, Json& reply) { RunAll(&ModuleBuilder::login_, account, reply); }

void Modules::AddToRefresh(Account& account, Json& reply) { RunAll(&ModuleBuilder::refresh_, account, reply); }

void Modules::AddToSnapshot(Account& account, Json& snapshot) { RunAll(&ModuleBuilder::snapshot_, account, snapshot); }

void Modules::Announce(Account& account, std::string_view event, const Json& detail) {
  for (const ModuleBuilder& module : All()) {
    for (const auto& [name, hook] : module.events_) {
      if (name == event) hook(account, detail);
    }
  }
}

}  // namespace velkars::standin
