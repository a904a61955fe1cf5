#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "sample/server/Module.h"
#include "sample/server/Server.h"

namespace velkars::standin {

// A server over the packed sample content, and a client that speaks plain form texts to it.
class ServerTest : public testing::Test {
 protected:
  // Noon of the game day that the sample was packed for, as the driver plays it, so that no test meets the day's turn
  // at 05:00, the boss rush's closed hours on a Monday morning or a season that the day's turn has ended since the pack
  // was made, whatever the hour it runs at.
  void SetUp() override { WallClock::Pin(NoonOfThePackedDay()); }
  void TearDown() override { WallClock::Unpin(); }

  void Start(ServerOptions options = {}) { server.emplace(std::move(options)); }

  // Starts a server, registers a guest and answers the login reply.
  Json SignIn(AccountKind kind, ServerOptions options = {}) {
    options.guests = kind;
    Start(std::move(options));
    guest = Ask("logi/generateGuest", "u=&key=&c=1");
    return LogIn();
  }

  Json LogIn() {
    const Json reply =
        Ask("logi/login", fmt::format("u={}&key={}&v={}", guest.Text("channelKey"), guest.Text("password"),
                                      ServerOptions().settings.Text("gameVersion")));
    session = reply.Text("session");
    uid = reply.Int("uid");
    return reply;
  }

  // The path is what follows "VelkarsServer/".
  std::string Post(const std::string& path, const std::string& form = "") {
    return server->Post("VelkarsServer/" + path,
                        fmt::format("{}&session={}&subkey={}&uid={}", form, session, ++subkey, uid));
  }
  Json Ask(const std::string& path, const std::string& form = "") { return Json::Parse(Post(path, form)); }
  std::string CodeOf(const std::string& path, const std::string& form = "") { return Ask(path, form).Text("code"); }

  void WithAccount(const std::function<void(Account&)>& action) {
    server->With([&] { action(*FindAccount(uid)); });
  }

  std::optional<Server> server;
  Json guest;
  std::string session = "UNLOGIN";
  int uid = -1;
  int subkey = 10000;
};

}  // namespace velkars::standin
