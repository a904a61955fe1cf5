/*
 * Carries an open byte stream through the whole WebSocket exchange. Converse does the handshake,
 * then runs Read itself and spawns Write beside it, and both share the stream through a
 * shared_ptr. Outgoing messages wait in outbox_ until the writer takes them, while incoming ones
 * go through Report to the main thread.
 */
#include <boost/asio/redirect_error.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include "engine/net/detail/WebSocketLink.h"

namespace velkars {

boost::asio::awaitable<void> WebSocketConnection::Link::Converse(ByteStream bytes, const Address& address,
                                                                 std::unique_ptr<AwaitedWork>& connecting) {
  auto stream = std::make_shared<Stream>(std::move(bytes));
  co_await Handshake(stream, address);
  Report(handlers_.opened);
  connecting.reset();
  // Detached, so an error in the writer does not reach this coroutine.
  boost::asio::co_spawn(io_, Write(stream), boost::asio::detached);
  co_await Read(stream);
}

boost::asio::awaitable<void> WebSocketConnection::Link::Handshake(std::shared_ptr<Stream> stream,
                                                                  const Address& address) {
  using namespace websocket_link;
  // Set before the handshake so that its 15 s limit covers it; afterwards 60 s of silence ends the
  // connection, and pings keep a quiet but live one open.
  stream->set_option(boost::beast::websocket::stream_base::timeout{kConnectTimeout, 60s, true});
  stream->binary(true);
  co_await stream->async_handshake(address.authority, address.target, boost::asio::use_awaitable);
}

boost::asio::awaitable<void> WebSocketConnection::Link::Read(std::shared_ptr<Stream> stream) {
  // A close or failure leaves this loop as an exception from the read. Without the clear, the next
  // message would be appended to this one.
  for (boost::beast::flat_buffer buffer;; buffer.clear()) {
    co_await stream->async_read(buffer, boost::asio::use_awaitable);
    Report(handlers_.message, boost::beast::buffers_to_string(buffer.data()));
    Network::CountWebSocketMessage(true);
    answerTimer_.cancel();
  }
}

boost::asio::awaitable<void> WebSocketConnection::Link::Write(std::shared_ptr<Stream> stream) {
  using boost::asio::use_awaitable;
  while (!closing_ || !outbox_.empty()) {
    if (outbox_.empty()) {
      boost::system::error_code woken;
      // The timer never expires by itself: a cancel wakes it, and that error must not throw here.
      co_await wakeWriter_.async_wait(boost::asio::redirect_error(use_awaitable, woken));
      continue;
    }
    // Kept in the coroutine's frame, as the write does not own its bytes.
    const std::string bytes = std::move(outbox_.front());
    outbox_.pop_front();
    co_await stream->async_write(boost::asio::buffer(bytes), use_awaitable);
  }
  if (stream->is_open()) co_await stream->async_close(boost::beast::websocket::close_code::normal, use_awaitable);
}

}  // namespace velkars
