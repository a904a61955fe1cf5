#include "tools/driver/SocketClock.h"

#include "engine/net/Network.h"
#include "sample/server/Server.h"

namespace velkars {

void HoldClockForSockets(const standin::Server* server) {
  constexpr float kSliceSeconds = 0.002f;
  constexpr int kMostSlices = 15'000;
  for (int slice = 0; slice < kMostSlices; ++slice) {
    if ((server && server->IsStalling()) || Network::WaitUntilQuiet(kSliceSeconds)) return;
  }
}

}  // namespace velkars
