/*
 * Wraps one socket connection and relays its events to the owner's handlers. Connect builds the
 * socket and waits until it opens, fails or closes; Send and Close do nothing before Connect has
 * run. Recv takes the oldest entry from a queue that the owner fills.
 */
#include "app/net/WebSocket.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/net/WebSocketConnection.h"

namespace velkars {

WebSocket::WebSocket(std::string url, TextHandler onError, TextHandler onMessage, std::function<void()> onClose)
    : url_(std::move(url)),
      onError_(std::move(onError)),
      onMessage_(std::move(onMessage)),
      onClose_(std::move(onClose)) {
  const std::string scheme = ToLower(url_.substr(0, url_.find(':')));
  if (scheme != "ws" && scheme != "wss") Fail("Unsupported protocol: {}", scheme);
  url_.replace(0, scheme.size(), scheme);
}

WebSocket::~WebSocket() = default;

Routine WebSocket::Connect() {
  isConnected_ = hasEnded_ = false;
  error_.reset();
  // The owner's handlers are copied in, because they may destroy this object.
  WebSocketConnection::Handlers handlers;
  handlers.message = onMessage_;
  handlers.opened = [this] { isConnected_ = true; };
  handlers.error = [this, onError = onError_](const std::string& reason) {
    // Stored before the handler runs, because the handler may destroy this object.
    error_ = reason;
    if (onError) onError(reason);
  };
  handlers.closed = [this, onClose = onClose_] {
    hasEnded_ = true;
    if (onClose) onClose();
  };
  socket_ = std::make_unique<WebSocketConnection>(url_, std::move(handlers));
  // The Ref turns null when this object is destroyed, which ends the wait without touching its
  // fields.
  co_await Until([self = Ref(this)] { return !self || self->isConnected_ || self->error_ || self->hasEnded_; });
}

void WebSocket::Send(const std::string& bytes) {
  if (socket_) socket_->Send(bytes);
}

std::optional<std::string> WebSocket::Recv() {
  if (messages_.empty()) return std::nullopt;
  std::string oldest = std::move(messages_.front());
  messages_.pop_front();
  return oldest;
}

void WebSocket::Close() {
  if (socket_) socket_->Close();
}

}  // namespace velkars
