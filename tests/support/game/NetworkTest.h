#pragma once

#include <functional>
#include <optional>

#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/popup/GeneralPopups.h"
#include "boot/Boot.h"
#include "engine/device/AppSettings.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "sample/server/Server.h"
#include "tests/support/TestPaths.h"
#include "tests/support/engine/EngineTest.h"
#include "tools/driver/SocketClock.h"

namespace velkars {

// An empty engine beside a stand-in server, over real sockets.
class NetworkTest : public EngineTest {
 protected:
  NetworkTest() { AppSettings::Load("sample/settings.json"); }

  // Answers false when the condition still does not hold after that long on the engine's clock.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 60) {
    constexpr float kStep = 0.05f;
    for (; !condition() && seconds > 0; seconds -= kStep) {
      HoldClockForSockets(server ? &*server : nullptr);
      Application::Step(kStep);
    }
    return condition();
  }

  // The whole game without a channel, signing in at a stand-in of its own; it opens at the login scene.
  void StartGameAtStandIn() {
    server.emplace(standin::ServerOptions());
    AppSettings::Load(PackPath("settings.json"));
    AppSettings::Set("channel", "0");
    AppSettings::Set("serverSwitch", "JP_Server");
    AppSettings::Set("loginServers.JP_Server", server->Url());
    StartGame(PackPath("app"));
  }

  // The game's first notice closed, and the login scene standing: answers false when either does not come.
  bool PastTheFirstNoticeAtLogin() {
    if (!RunUntil([] { return GameManager::Instance && GameManager::Instance->GeneralPopwin->IsOpen(); })) return false;
    GameManager::Instance->GeneralPopwin->CloseView();
    return RunUntil([] { return OrvSceneManager::NowScene() == "LoginScene"; });
  }

  // Past the first notice, and two seconds on, when the login scene's own requests have been answered.
  bool SettledAtLogin() {
    if (!PastTheFirstNoticeAtLogin()) return false;
    RunUntil([] { return false; }, 2);
    return true;
  }

  // An address at which nothing listens.
  static constexpr char kDeadUrl[] = "http://127.0.0.1:1/";

  std::optional<standin::Server> server;
  Object holder;
};

// The whole game signed in at a stand-in of its own and settled at its login scene.
class AtLogin : public NetworkTest {
 protected:
  AtLogin() { StartGameAtStandIn(); }

  void SetUp() override { ASSERT_TRUE(SettledAtLogin()); }
};

// The whole game settled at its login scene with every queued request kept back, so that a reply sent by hand lands
// away from the scene that asked for it.
class AwayAtLogin : public AtLogin {
 protected:
  void SetUp() override {
    AtLogin::SetUp();
    if (HasFatalFailure()) return;
    Hooks().InterceptQueued = [](const Notification&) { return true; };
  }

  // The oil paid by a reply that `send` sends round a settlement of 30 oil, heard twice as a repeated reply may be:
  // 30 when it is paid once whatever scene is shown, 0 when it is refused.
  int OilPaidTwiceHeard(const std::function<void(const std::shared_ptr<Settlement>&)>& send) {
    auto settlement = std::make_shared<Settlement>();
    settlement->Oil = 30;
    const int oil = Model().PlayerData()->OilCount;
    send(settlement);
    send(settlement);
    EXPECT_EQ(settlement->IsUsed, Model().PlayerData()->OilCount != oil);
    return Model().PlayerData()->OilCount - oil;
  }

  // Each of the replies, heard twice with the body that `body` makes round a settlement of 30 oil, pays it once.
  void ExpectEachPaidOnce(std::initializer_list<const char*> replies,
                          const std::function<Body(std::string_view, const std::shared_ptr<Settlement>&)>& body) {
    for (const char* reply : replies) {
      SCOPED_TRACE(reply);
      EXPECT_EQ(OilPaidTwiceHeard([&](const auto& settlement) { SendNotification(reply, body(reply, settlement)); }),
                30);
    }
  }
};

}  // namespace velkars
