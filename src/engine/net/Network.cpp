/*
 * Polls the open network clients once per update and keeps the process-wide counters that let a
 * clock or a test wait for sockets. Clients are held weakly and leave the list when they die or
 * their Poll answers false. Threads report pending work through AwaitedWork, and stamp results
 * with a round that IsHandedOver checks.
 */
#include "engine/net/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/net/NetworkClient.h"

namespace velkars {
namespace {

// The mutex guards awaited alone and the counters are atomic; clients and offline have no lock, so
// they belong to the main thread.
struct NetworkState {
  std::vector<std::weak_ptr<NetworkClient>> clients;
  bool offline = false;
  std::mutex mutex;
  std::condition_variable quiet;
  int awaited = 0;
  std::atomic<std::int64_t> messagesSent = 0;
  std::atomic<std::int64_t> messagesReceived = 0;
  std::atomic<std::int64_t> arrivalRound = 0;
  std::atomic<bool> isSealing = false;
};

// Never destroyed: a transfer thread may still be ending while the process exits.
NetworkState& State() {
  static auto* state = new NetworkState;
  return *state;
}

}  // namespace

void NetworkClient::Enlist(std::weak_ptr<NetworkClient> client) { State().clients.push_back(std::move(client)); }

void Network::Update(float deltaSeconds) {
  // Handlers may open further connections, so the list is rebuilt.
  for (const auto& entry : std::exchange(State().clients, {})) {
    // The lock keeps the client alive through its Poll, even if a handler drops the last other
    // handle. Clients enlisted meanwhile are first polled in the next Update.
    const auto client = entry.lock();
    if (client && client->Poll(deltaSeconds)) State().clients.push_back(entry);
  }
}

bool Network::IsSocketAwaited() {
  const std::lock_guard lock(State().mutex);
  return State().awaited > 0;
}

bool Network::WaitUntilQuiet(float realSeconds) {
  std::unique_lock lock(State().mutex);
  return State().quiet.wait_for(lock, std::chrono::duration<double>(realSeconds), [] { return State().awaited == 0; });
}

Network::MessageCounts Network::WebSocketMessages() {
  return {.sent = State().messagesSent, .received = State().messagesReceived};
}

void Network::CountWebSocketMessage(bool received) { ++(received ? State().messagesReceived : State().messagesSent); }

void Network::SealArrivals() {
  State().isSealing = true;
  ++State().arrivalRound;
}

std::int64_t Network::ArrivalRound() { return State().arrivalRound; }

// After the first seal the round is 1: a result stamped 0 passes, while one stamped 1 waits for
// the second seal.
bool Network::IsHandedOver(std::int64_t round) { return !State().isSealing || round < State().arrivalRound; }

bool Network::IsReachable() {
  if (State().offline) return false;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // Unknown, so let the request find out.
  bool reachable = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) reachable |= (entry->ifa_flags & IFF_UP) != 0;
  freeifaddrs(interfaces);
  return reachable;
}

void Network::SetOffline(bool offline) { State().offline = offline; }

void Network::Shutdown() {
  for (const auto& entry : std::exchange(State().clients, {})) {
    if (const auto client = entry.lock()) client->Abandon();
  }
}

AwaitedWork::AwaitedWork() {
  const std::lock_guard lock(State().mutex);
  ++State().awaited;
}

AwaitedWork::~AwaitedWork() {
  const std::lock_guard lock(State().mutex);
  // Changed and notified under the mutex, so WaitUntilQuiet cannot miss the drop to zero between
  // its check and its sleep.
  if (--State().awaited == 0) State().quiet.notify_all();
}

}  // namespace velkars
