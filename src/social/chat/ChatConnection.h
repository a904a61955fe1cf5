#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class WebSocket;

// Keeps one socket to the chat servers open, trying them in turn, and holds what they have sent.
class ChatConnection : public Component {
 public:
  ChatConnection();
  ~ChatConnection() override;

  void Connect();
  // Also forgets what has not been read.
  void Disconnect();
  bool IsConnected() const { return isConnect_; }
  void Send(const std::string& text);
  std::optional<std::string> Receive();

 private:
  Routine AwaitOpening();
  void OnClosed();
  void DropSocket();

  std::unique_ptr<WebSocket> socket_;
  std::deque<std::string> receiveQueue_;
  RoutineHandle opening_, ReConnectServer;
  size_t index_ = 0;
  bool isConnect_ = false;
};

}  // namespace velkars
