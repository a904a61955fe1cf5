#pragma once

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
