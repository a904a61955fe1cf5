#pragma once

#include <functional>
#include <optional>

#include "engine/device/AppSettings.h"
#include "sample/server/Server.h"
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

  // An address at which nothing listens.
  static constexpr char kDeadUrl[] = "http://127.0.0.1:1/";

  std::optional<standin::Server> server;
  Object holder;
};

}  // namespace velkars
