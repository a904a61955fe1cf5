#include "tools/driver/SocketClock.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/net/Network.h"
#include "sample/server/Server.h"

namespace velkars {
namespace {

constexpr float kSliceSeconds = 0.002f;

// Messages on their way between the server and the connections of this process.
int64_t MessagesUnread(const standin::Server& server) {
  const Network::MessageCounts client = Network::WebSocketMessages();
  const standin::Transport::MessageCounts peers = server.SocketMessages();
  return (client.sent - peers.received) + (peers.sent - client.received);
}

// Nobody awaits a message that the server pushes, or one that a second player sends, yet the frame in which it arrives
// must not depend on how fast the machine is. One that a closing connection never read is written off.
void HoldForMessages(const standin::Server& server) {
  constexpr int kMostSlices = 1'000;
  static const standin::Server* counted = nullptr;
  static int64_t writtenOff = 0;
  // This process's connections may have counted messages with a server before this one.
  if (std::exchange(counted, &server) != &server) writtenOff = MessagesUnread(server);
  // A connection that fails, or is dropped here unread, counts an end that nobody sent.
  writtenOff = std::min(writtenOff, MessagesUnread(server));
  for (int slice = 0; MessagesUnread(server) > writtenOff; ++slice) {
    if (slice == kMostSlices) {
      writtenOff = MessagesUnread(server);
      return;
    }
    std::this_thread::sleep_for(std::chrono::duration<float>(kSliceSeconds));
  }
}

}  // namespace

void HoldClockForSockets(const standin::Server* server) {
  constexpr int kMostSlices = 15'000;
  for (int slice = 0; slice < kMostSlices; ++slice) {
    // Even a stall gets its slice. The server needs real time to see the client hang up, and until it does, the clock
    // would race through the next request's time-out too.
    if (Network::WaitUntilQuiet(kSliceSeconds) || (server && server->IsStalling())) break;
  }
  if (server) HoldForMessages(*server);
  // What arrives from now on waits for the next seal, so that it never reaches a frame that is already running.
  Network::SealArrivals();
}

}  // namespace velkars
