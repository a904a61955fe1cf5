/*
 * Runs an unencrypted connection in one coroutine: it connects the TCP layer beneath the WebSocket
 * stream, then hands the stream, address and pending work to the conversation.
 */
#include <boost/beast/websocket.hpp>

#include "engine/net/detail/WebSocketLink.h"

namespace velkars {

boost::asio::awaitable<void> WebSocketConnection::Link::RunPlain(const Address& address,
                                                                 std::unique_ptr<AwaitedWork>& connecting) {
  auto stream = std::make_shared<boost::beast::websocket::stream<boost::beast::tcp_stream>>(io_);
  co_await Connect(stream->next_layer(), address);
  co_await Converse(stream, address, connecting);
}

}  // namespace velkars
