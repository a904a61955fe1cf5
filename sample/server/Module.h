#pragma once

#include <functional>
#include <string>
#include <vector>

// With these, a module needs no other include.
#include "engine/core/Strings.h"
#include "sample/server/core/Account.h"
#include "sample/server/core/Peer.h"
#include "sample/server/core/Request.h"
#include "sample/server/core/Reward.h"
#include "sample/server/core/World.h"

namespace velkars::standin {

// One feature's routes and hooks. It registers itself when it is copied into a variable of its file:
// `const Module kShop = ModuleBuilder("shop").Route("VelkarsServer/shop/buy", Buy).OnSeed(ShopSeed);`
class ModuleBuilder {
 public:
  // Answers the reply's members. "code" is "1" unless it is set, and numbers are sent as strings.
  using Handler = std::function<Json(Request&)>;
  using AccountHook = std::function<void(Account&)>;
  // Adds members to a reply or a snapshot.
  using MemberHook = std::function<void(Account&, Json&)>;
  using EventHook = std::function<void(Account&, const Json& detail)>;

  // Hooks run by ascending order, then by name. The player, dolls and items come before 0.
  explicit ModuleBuilder(std::string name, int order = 0);

  // Needs a valid session.
  ModuleBuilder& Route(std::string path, Handler handler);
  // Needs none, and has no account.
  ModuleBuilder& OpenRoute(std::string path, Handler handler);
  ModuleBuilder& Socket(std::string path, SocketHandlers handlers);

  // Fills a new account as its Kind() asks.
  ModuleBuilder& OnSeed(AccountHook hook);
  // Before each request of the account: the place for timers that have run out.
  ModuleBuilder& OnVisit(AccountHook hook);
  // At the account's first request after 05:00, once however many days have passed.
  ModuleBuilder& OnNewDay(AccountHook hook);
  ModuleBuilder& OnLogin(MemberHook hook);
  // The reply already holds "playerstate", with every counter at 0.
  ModuleBuilder& OnRefresh(MemberHook hook);
  // States what the driver's `expect synced` compares with the client.
  ModuleBuilder& OnSnapshot(MemberHook hook);
  // Hears Account::Announce. Every successful request announces its path, with its form as the detail.
  ModuleBuilder& OnEvent(std::string event, EventHook hook);

 private:
  friend class Module;
  friend class Modules;
  std::string name_;
  int order_;
  struct Path {
    std::string path;
    Handler handler;
    bool needsSession;
  };
  std::vector<Path> routes_;
  std::vector<std::pair<std::string, SocketHandlers>> sockets_;
  std::vector<AccountHook> seed_, visit_, newDay_;
  std::vector<MemberHook> login_, refresh_, snapshot_;
  std::vector<std::pair<std::string, EventHook>> events_;
};

class Module {
 public:
  Module(const ModuleBuilder& builder);
};

// Everything that has registered.
class Modules {
 public:
  using Route = ModuleBuilder::Path;

  static const Route* FindRoute(std::string_view path);
  static const SocketHandlers* FindSocket(std::string_view path);
  // Throws when two modules claim one path.
  static void CheckPaths();

  static void Seed(Account& account);
  // Changes the day if it is due, then runs the visit hooks.
  static void Visit(Account& account);
  static void AddToLogin(Account& account, Json& reply);
  static void AddToRefresh(Account& account, Json& reply);
  static void AddToSnapshot(Account& account, Json& snapshot);
  static void Announce(Account& account, std::string_view event, const Json& detail);
};

}  // namespace velkars::standin
