#include "tools/driver/SocketClock.h"

#include "engine/net/Network.h"
#include "sample/server/Server.h"

namespace velkars {

void HoldClockForSockets(const standin::Server* server) {
  constexpr float kSliceSeconds = 0.002f;
  constexpr int kMostSlices = 15'000;
  for (int slice = 0; slice < kMostSlices; ++slice) {
    // Even a stall gets its slice. The server needs real time to see the client hang up, and until it does, the clock
    // would race through the next request's time-out too.
    if (Network::WaitUntilQuiet(kSliceSeconds) || (server && server->IsStalling())) return;
  }
}

}  // namespace velkars
