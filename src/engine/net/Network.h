#pragma once

#include <cstdint>

namespace velkars {

// The main thread's side of all sockets: results arrive, and time-outs run, only inside Update.
class Network {
 public:
  // Called once a frame by the application loop, with the unscaled frame time.
  static void Update(float deltaSeconds);

  // Whether a peer or a transfer thread has yet to answer. A virtual clock stands still meanwhile.
  static bool IsSocketAwaited();
  // Blocks until nothing is awaited or the real time has passed; answers whether nothing is awaited.
  static bool WaitUntilQuiet(float realSeconds);

  // WebSocket messages that this process's connections have sent, counted when sent, and received, counted once they
  // wait for the main thread: a peer in the same process can tell when all that it sent has arrived. The end of a
  // connection counts as a message from the side that ended it, and its opening as one to the server.
  struct MessageCounts {
    std::int64_t sent = 0;
    std::int64_t received = 0;
  };
  static MessageCounts WebSocketMessages();
  static void CountWebSocketMessage(bool received);

  // For a manual clock: what threads hand over after this call waits for the next one, so that the frame in which it
  // arrives does not depend on how fast they were. Until the first call, all is handed over at once.
  static void SealArrivals();
  // The round that what arrives now belongs to; it is handed over once its round has been sealed.
  static std::int64_t ArrivalRound();
  static bool IsHandedOver(std::int64_t round);

  // Whether the device has any usable network interface.
  static bool IsReachable();
  // Takes the device off line, as flight mode does.
  static void SetOffline(bool offline);

  // Abandons every open request and closes every WebSocket, without callbacks.
  static void Shutdown();
};

// Counts as an awaited socket for as long as it lives. Usable on any thread.
class AwaitedWork {
 public:
  AwaitedWork();
  ~AwaitedWork();
  AwaitedWork(const AwaitedWork&) = delete;
  AwaitedWork& operator=(const AwaitedWork&) = delete;
};

}  // namespace velkars
