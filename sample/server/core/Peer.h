#pragma once

#include <functional>
#include <string>

#include "engine/core/Json.h"

namespace velkars::standin {

// One open WebSocket.
class Peer {
 public:
  virtual ~Peer() = default;
  virtual void Send(std::string text) = 0;
  virtual void Close() = 0;

  std::string path;
  // What follows the "?", percent-decoded.
  std::string query;
  // For the module's own notes, such as who this is.
  Json state;
};

// Each may be empty. A refusal in any of them closes the connection.
struct SocketHandlers {
  std::function<void(Peer&)> opened;
  std::function<void(Peer&, const std::string& text)> message;
  std::function<void(Peer&)> closed;
};

}  // namespace velkars::standin
