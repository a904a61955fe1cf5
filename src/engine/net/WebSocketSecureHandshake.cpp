/*
 * Names the WebSocket stream over TLS over TCP and explicitly instantiates the handshake for it,
 * so that its template code is generated in this translation unit.
 */
#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/net/detail/WebSocketLink.h"

namespace velkars {

using SecureStream = boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>>;
template boost::asio::awaitable<void> WebSocketConnection::Link::Handshake(std::shared_ptr<SecureStream>,
                                                                           const websocket_link::Address&);

}  // namespace velkars
