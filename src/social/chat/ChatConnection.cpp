/*
 * Opens a WebSocket to one of the configured chat servers and queues the text it delivers until
 * Receive() takes it, oldest first. Connect() starts a routine that waits for the opening and only
 * then sets isConnect_. When the socket closes, OnClosed() moves on to the next server and
 * schedules another Connect().
 */
#include "social/chat/ChatConnection.h"

#include "app/Game.h"
#include "app/net/NetFunc.h"
#include "app/net/WebSocket.h"
#include "engine/net/Http.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

constexpr float kRetrySeconds = 10;

}  // namespace

REGISTER_COMPONENT(ChatConnection);

ChatConnection::ChatConnection() = default;
ChatConnection::~ChatConnection() = default;

void ChatConnection::Connect() {
  if (isConnect_) return;
  // Also cancels a pending retry and an attempt still under way, so two sockets never feed the
  // same queue.
  DropSocket();
  const std::vector<std::string>& servers = GameManager::Instance->CHAR_IP;
  if (servers.empty()) return;
  // OnClosed() only counts up, so the index is wrapped here: with 3 servers, 3 becomes 0. The
  // empty check must come first, as a modulo by zero is undefined.
  index_ %= servers.size();
  const PlayerDataProxy& player = *Model().PlayerData();
  const std::string address =
      fmt::format("{}/player?data={},{},{}", servers[index_], player.Uid, EscapeUrl(player.Nick), NetFunc::Session);
  const auto onError = [this](const std::string& reason) {
    isConnect_ = false;
    Log::Debug("Chat: {}", reason);
  };
  const auto onMessage = [this](const std::string& text) {
    if (!text.empty()) receiveQueue_.push_back(text);
  };
  Guard("chat", [&] { socket_ = std::make_unique<WebSocket>(address, onError, onMessage, [this] { OnClosed(); }); });
  if (socket_) opening_ = StartRoutine(AwaitOpening());
}

Routine ChatConnection::AwaitOpening() {
  co_await socket_->Connect();
  isConnect_ = socket_->IsConnected() && !socket_->error();
}

void ChatConnection::OnClosed() {
  // It may have opened and closed within one frame.
  opening_.Stop();
  isConnect_ = false;
  ++index_;
  ReConnectServer = After(kRetrySeconds, [this] { Connect(); });
}

// The socket's handlers end with it, whether it was open or still connecting.
void ChatConnection::DropSocket() {
  opening_.Stop();
  ReConnectServer.Stop();
  isConnect_ = false;
  if (socket_) socket_->Close();
  socket_.reset();
}

void ChatConnection::Disconnect() {
  DropSocket();
  receiveQueue_.clear();
}

void ChatConnection::Send(const std::string& text) {
  if (socket_) socket_->SendString(text);
}

std::optional<std::string> ChatConnection::Receive() {
  // Messages queued before a drop stay there and can be read once connected again; only
  // Disconnect() discards them.
  if (!isConnect_ || receiveQueue_.empty()) return std::nullopt;
  std::string oldest = std::move(receiveQueue_.front());
  receiveQueue_.pop_front();
  return oldest;
}

}  // namespace velkars
