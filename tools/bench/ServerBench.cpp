#include <benchmark/benchmark.h>

#include "sample/server/Module.h"
#include "sample/server/Server.h"

namespace velkars {
namespace {

using standin::Server;

// A rename reaches its own account and the one that may hold the name, whatever the number of others.
void StandInRename(benchmark::State& state) {
  const int accounts = static_cast<int>(state.range(0));
  Server server;
  const Json guest = Json::Parse(server.Post("VelkarsServer/logi/generateGuest", "u=&key=&c=1&subkey=1"));
  const Json login = Json::Parse(server.Post(
      "VelkarsServer/logi/login", fmt::format("u={}&key={}&v={}", guest.Text("channelKey"), guest.Text("password"),
                                              standin::ServerOptions().settings.Text("gameVersion"))));
  const int uid = login.Int("uid");
  server.With([&] {
    standin::FindAccount(uid)->AddItem(standin::Config().Text("changeNameItemId"), 999'999);
    int lowest = uid;
    while (standin::FindAccount(lowest - 1)) --lowest;
    // Accounts from lowest to uid already exist and are counted in: with uid 1003 and lowest 1001
    // that makes 3, so 7 more are created for 10.
    for (int count = uid - lowest + 1; count < accounts; ++count) {
      standin::CreateAccount(standin::AccountKind::New).Profile()["gamename"] = fmt::format("代理人{}", count);
    }
  });
  int turn = 0;
  for (auto _ : state) {
    // The number goes into both the name and the subkey, so no two requests are the same.
    ++turn;
    const std::string reply =
        server.Post("VelkarsServer/player/updateGameName",
                    fmt::format("gamename=改名{}&session={}&subkey={}&uid={}", turn, login.Text("session"), turn, uid));
    if (Json::Parse(reply).Text("code") != "1") state.SkipWithError("the rename was refused");
  }
  state.SetLabel("target: within 2x of the time with 10 accounts");
}
BENCHMARK(StandInRename)->Arg(10)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkars
