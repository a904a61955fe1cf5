#include "engine/net/WebSocketConnection.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkClient.h"

namespace velkars {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::use_awaitable;
using namespace std::chrono_literals;

constexpr auto kConnectTimeout = 15s;
// How long an answer to a sent message counts as awaited; there may be none.
constexpr auto kAnswerGrace = 100ms;

struct Address {
  bool secure = false;
  std::string authority, host, port, target;
};

Address ParseAddress(const std::string& url) {
  Address address;
  address.secure = url.starts_with("wss://");
  if (!address.secure && !url.starts_with("ws://")) throw std::invalid_argument("Not a WebSocket address");
  const size_t start = url.find("//") + 2;
  const size_t end = std::min(url.find_first_of("/?", start), url.size());
  address.authority = url.substr(start, end - start);
  // The target may carry what a player typed, which must not break out of the request line.
  address.target = EscapeUrl(url.substr(end), "/?=&,:;@+!$'()*%");
  if (!address.target.starts_with('/')) address.target.insert(0, "/");
  const size_t colon = address.authority.rfind(':');
  const bool hasPort = colon != std::string::npos && !address.authority.ends_with(']');
  address.host = address.authority.substr(0, hasPort ? colon : std::string::npos);
  if (address.host.starts_with('[')) address.host = address.host.substr(1, address.host.size() - 2);
  address.port = hasPort ? address.authority.substr(colon + 1) : address.secure ? "443" : "80";
  return address;
}

}  // namespace

// The connection's thread, and the events it leaves for the main thread.
class WebSocketConnection::Link : public NetworkClient {
 public:
  Link(const std::string& url, Handlers handlers) : handlers_(std::move(handlers)) {
    asio::co_spawn(io_, Run(url, std::make_unique<AwaitedWork>()), asio::detached);
    thread_ = std::jthread([this] { io_.run(); });
  }
  ~Link() override { Link::Abandon(); }

  void Send(std::string bytes) {
    if (ended_) return;
    asio::post(io_, [this, bytes = std::move(bytes), awaited = std::make_shared<AwaitedWork>()]() mutable {
      outbox_.push_back(std::move(bytes));
      wakeWriter_.cancel();
      answerTimer_.expires_after(kAnswerGrace);
      answerTimer_.async_wait([awaited](auto) {});
    });
  }

  void Close() {
    asio::post(io_, [this] {
      closing_ = true;
      wakeWriter_.cancel();
    });
  }

  bool Poll(float) override {
    std::deque<std::function<void()>> events;
    {
      const std::lock_guard lock(mutex_);
      events.swap(events_);
    }
    for (const auto& event : events) {
      if (!ended_) Guard("WebSocket handler", event);
    }
    return !ended_;
  }

  void Abandon() override {
    ended_ = true;
    io_.stop();
    thread_ = {};
  }

 private:
  template <class Handler, class... Arguments>
  void Report(const Handler& handler, Arguments... arguments) {
    const std::lock_guard lock(mutex_);
    if (handler) events_.emplace_back([&handler, arguments...] { handler(arguments...); });
  }

  asio::awaitable<void> Run(std::string url, std::unique_ptr<AwaitedWork> connecting) {
    try {
      const Address address = ParseAddress(url);
      if (address.secure) {
        co_await RunSecure(address, connecting);
      } else {
        auto stream = std::make_shared<websocket::stream<beast::tcp_stream>>(io_);
        co_await Connect(stream->next_layer(), address);
        co_await Converse(stream, address, connecting);
      }
    } catch (const boost::system::system_error& error) {
      if (!closing_ && error.code() != websocket::error::closed) Report(handlers_.error, error.code().message());
    } catch (const std::exception& error) {
      Report(handlers_.error, std::string(error.what()));
    }
    Report(handlers_.closed);
    Report(markEnded_);
    connecting.reset();
    outbox_.clear();
    closing_ = true;
    wakeWriter_.cancel();
    answerTimer_.cancel();
  }

  asio::awaitable<void> Connect(beast::tcp_stream& socket, const Address& address) {
    asio::ip::tcp::resolver resolver(io_);
    const auto endpoints = co_await resolver.async_resolve(address.host, address.port, use_awaitable);
    socket.expires_after(kConnectTimeout);
    co_await socket.async_connect(endpoints, use_awaitable);
  }

  asio::awaitable<void> RunSecure(const Address& address, std::unique_ptr<AwaitedWork>& connecting) {
    asio::ssl::context context(asio::ssl::context::tls_client);
    context.set_default_verify_paths();
    context.set_verify_mode(asio::ssl::verify_peer);
    auto stream = std::make_shared<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>(io_, context);
    auto& tls = stream->next_layer();
    tls.set_verify_callback(asio::ssl::host_name_verification(address.host));
    SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str());
    co_await Connect(tls.next_layer(), address);
    co_await tls.async_handshake(asio::ssl::stream_base::client, use_awaitable);
    co_await Converse(stream, address, connecting);
  }

  template <class Stream>
  asio::awaitable<void> Converse(std::shared_ptr<Stream> stream, const Address& address,
                                 std::unique_ptr<AwaitedWork>& connecting) {
    beast::get_lowest_layer(*stream).expires_never();
    stream->set_option(websocket::stream_base::timeout{kConnectTimeout, 60s, true});
    stream->binary(true);
    co_await stream->async_handshake(address.authority, address.target, use_awaitable);
    Report(handlers_.opened);
    connecting.reset();
    asio::co_spawn(io_, Write(stream), asio::detached);
    for (beast::flat_buffer buffer;; buffer.clear()) {
      co_await stream->async_read(buffer, use_awaitable);
      Report(handlers_.message, beast::buffers_to_string(buffer.data()));
      answerTimer_.cancel();
    }
  }

  // A failed write ends this quietly: the reader reports the broken connection.
  template <class Stream>
  asio::awaitable<void> Write(std::shared_ptr<Stream> stream) {
    while (!closing_ || !outbox_.empty()) {
      if (outbox_.empty()) {
        beast::error_code woken;
        co_await wakeWriter_.async_wait(asio::redirect_error(use_awaitable, woken));
        continue;
      }
      const std::string bytes = std::move(outbox_.front());
      outbox_.pop_front();
      co_await stream->async_write(asio::buffer(bytes), use_awaitable);
    }
    if (stream->is_open()) co_await stream->async_close(websocket::close_code::normal, use_awaitable);
  }

  const Handlers handlers_;
  bool ended_ = false;
  const std::function<void()> markEnded_ = [this] { ended_ = true; };

  std::mutex mutex_;
  std::deque<std::function<void()>> events_;

  // From here on, touched by the connection's thread alone.
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(io_);
  asio::steady_timer wakeWriter_{io_, asio::steady_timer::time_point::max()};
  asio::steady_timer answerTimer_{io_};
  std::deque<std::string> outbox_;
  bool closing_ = false;
  std::jthread thread_;
};

WebSocketConnection::WebSocketConnection(const std::string& url, Handlers handlers)
    : link_(std::make_shared<Link>(url, std::move(handlers))) {
  NetworkClient::Enlist(link_);
}

WebSocketConnection::~WebSocketConnection() { link_->Abandon(); }

void WebSocketConnection::Send(std::string bytes) { link_->Send(std::move(bytes)); }

void WebSocketConnection::Close() { link_->Close(); }

}  // namespace velkars
