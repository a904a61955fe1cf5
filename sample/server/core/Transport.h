#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sample/server/core/Peer.h"

namespace velkars::standin {

struct WireRequest {
  std::string method;
  // Percent-decoded, without its leading "/" and its query.
  std::string path;
  std::string cookie, range, body;
};

struct WireReply {
  enum class Delivery {
    Whole,
    // The connection breaks half-way through the body.
    Cut,
    // Nothing is sent, and the connection stays open until the client gives up.
    Never,
    // Sent whole once ReleaseLate is called, unless the client has given up by then.
    Late,
  };

  int status = 200;
  std::string body;
  // When set, the body is this file from the offset on.
  std::string file;
  int64_t fileOffset = 0;
  std::vector<std::pair<std::string, std::string>> headers;
  Delivery delivery = Delivery::Whole;
};

// What a transport serves. It is called on the transport's thread.
class Endpoint {
 public:
  virtual ~Endpoint() = default;
  virtual WireReply Answer(const WireRequest& request) = 0;
  virtual void OnOpened(Peer&) {}
  virtual void OnMessage(Peer&, const std::string& /*text*/) {}
  virtual void OnClosed(Peer&) {}
};

// HTTP and WebSocket on loopback, on a thread of its own.
class Transport {
 public:
  // Port 0 takes any free one.
  Transport(int port, Endpoint& endpoint);
  ~Transport();

  int Port() const;
  // Whether a client is being kept waiting for a reply that will never come, or comes late.
  bool IsStalling() const;
  // Whether a late reply waits to be sent; ReleaseLate sends it.
  bool IsHoldingLate() const;
  void ReleaseLate();
  // WebSocket messages sent to peers, counted when sent, and received from them, counted once answered. The end of a
  // connection counts as a message from the side that ended it, and its opening as one from the client.
  struct MessageCounts {
    int64_t sent = 0;
    int64_t received = 0;
  };
  MessageCounts SocketMessages() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace velkars::standin
