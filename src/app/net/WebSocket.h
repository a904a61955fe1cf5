#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Routine.h"

namespace velkars {

class WebSocketConnection;

// The chat room's connection. Handlers may be empty; they run on the main thread and end with this object.
class WebSocket : public Object {
 public:
  using TextHandler = std::function<void(const std::string&)>;

  // Throws unless the scheme is ws or wss.
  WebSocket(std::string url, TextHandler onError, TextHandler onMessage, std::function<void()> onClose);
  ~WebSocket() override;

  // Ends once the connection is open or has failed.
  Routine Connect();
  void SendString(const std::string& text) { Send(text); }
  void Send(const std::string& bytes);
  std::optional<std::string> Recv();
  std::optional<std::string> RecvString() { return Recv(); }
  void Close();

  bool IsConnected() const { return isConnected_; }
  const std::optional<std::string>& error() const { return error_; }
  // For the owner to fill: nothing here adds to it.
  std::deque<std::string>& MMessages() { return messages_; }

 private:
  std::string url_;
  TextHandler onError_;
  TextHandler onMessage_;
  std::function<void()> onClose_;
  std::unique_ptr<WebSocketConnection> socket_;
  std::deque<std::string> messages_;
  bool isConnected_ = false;
  bool hasEnded_ = false;
  std::optional<std::string> error_;
};

}  // namespace velkars
