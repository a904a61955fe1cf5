#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/net/detail/WebSocketLink.h"

// The TLS layer's own code, compiled once: this is the only file that uses it.
#include <boost/asio/ssl/impl/src.hpp>

namespace velkars {
namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using websocket_link::ByteStream;

// Comes first, as the stream is made with it.
struct VerifyingContext {
  VerifyingContext() {
    context.set_default_verify_paths();
    context.set_verify_mode(ssl::verify_peer);
  }

  ssl::context context{ssl::context::tls_client};
};

class TlsLayer final : VerifyingContext,
                       public websocket_link::StreamLayer<boost::beast::ssl_stream<boost::beast::tcp_stream>> {
 public:
  explicit TlsLayer(asio::io_context& io) : StreamLayer(io, context) {}
};

}  // namespace

asio::awaitable<ByteStream> WebSocketConnection::Link::ConnectSecure(const Address& address) {
  auto layer = std::make_unique<TlsLayer>(io_);
  auto& tls = layer->stream;
  tls.set_verify_callback(ssl::host_name_verification(address.host));
  SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str());
  co_await Connect(tls.next_layer(), address);
  co_await tls.async_handshake(ssl::stream_base::client, asio::use_awaitable);
  // The WebSocket handshake has a time-out of its own.
  tls.next_layer().expires_never();
  co_return ByteStream(io_.get_executor(), std::move(layer));
}

}  // namespace velkars
