#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velkars {

// A ws or wss connection. Handlers run on the main thread inside Network::Update, and never after destruction.
class WebSocketConnection {
 public:
  struct Handlers {
    std::function<void()> opened;
    std::function<void(const std::string& bytes)> message;
    std::function<void(const std::string& reason)> error;
    // Runs once, last, however the connection ended.
    std::function<void()> closed;
  };

  // Starts connecting without waiting.
  WebSocketConnection(const std::string& url, Handlers handlers);
  ~WebSocketConnection();
  WebSocketConnection(const WebSocketConnection&) = delete;
  WebSocketConnection& operator=(const WebSocketConnection&) = delete;

  // Sends one binary message; those sent before the connection opens wait for it.
  void Send(std::string bytes);
  void Close();

  class Link;

 private:
  std::shared_ptr<Link> link_;
};

}  // namespace velkars
