#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/net/detail/WebSocketLink.h"

// The TLS layer's own code, compiled once: this is the only file that uses it.
#include <boost/asio/ssl/impl/src.hpp>

namespace velkars {

boost::asio::awaitable<void> WebSocketConnection::Link::RunSecure(const Address& address,
                                                                  std::unique_ptr<AwaitedWork>& connecting) {
  namespace ssl = boost::asio::ssl;
  using SecureStream = boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>>;
  ssl::context context(ssl::context::tls_client);
  context.set_default_verify_paths();
  context.set_verify_mode(ssl::verify_peer);
  auto stream = std::make_shared<SecureStream>(io_, context);
  auto& tls = stream->next_layer();
  tls.set_verify_callback(ssl::host_name_verification(address.host));
  SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str());
  co_await Connect(tls.next_layer(), address);
  co_await tls.async_handshake(ssl::stream_base::client, boost::asio::use_awaitable);
  co_await Converse(stream, address, connecting);
}

}  // namespace velkars
