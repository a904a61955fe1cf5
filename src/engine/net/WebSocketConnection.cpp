/*
 * Runs each WebSocket connection on a thread of its own and hands its events to the main thread.
 * Run connects, converses and reports the end as a coroutine on the link's io context; Send and
 * Close post their work there, so the outbox needs no lock. Events wait in a queue guarded by a
 * mutex until Poll runs those whose round has been handed over. The connection owns the link,
 * while the network's list refers to it weakly.
 */
#include "engine/net/WebSocketConnection.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/websocket/error.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/net/detail/WebSocketLink.h"

namespace velkars {
namespace {

namespace asio = boost::asio;
using asio::use_awaitable;
using websocket_link::Address;
using websocket_link::ByteStream;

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
  // A bare IPv6 host ends in a bracket, so the colons inside it are not taken for a port's.
  const bool hasPort = colon != std::string::npos && !address.authority.ends_with(']');
  address.host = address.authority.substr(0, hasPort ? colon : std::string::npos);
  if (address.host.starts_with('[')) address.host = address.host.substr(1, address.host.size() - 2);
  address.port = hasPort ? address.authority.substr(colon + 1) : address.secure ? "443" : "80";
  return address;
}

using PlainLayer = websocket_link::StreamLayer<boost::beast::tcp_stream>;

}  // namespace

WebSocketConnection::Link::Link(const std::string& url, Handlers handlers) : handlers_(std::move(handlers)) {
  // Opening counts as a message to the peer, which counts it once it has greeted.
  Network::CountWebSocketMessage(false);
  // Queued before the thread starts, because run() returns as soon as the context has no work. The
  // AwaitedWork is made here so that the connection counts as awaited from the start.
  asio::co_spawn(io_, Run(url, std::make_unique<AwaitedWork>()), asio::detached);
  thread_ = std::jthread([this] { io_.run(); });
}

void WebSocketConnection::Link::Send(std::string bytes) {
  if (ended_) return;
  Network::CountWebSocketMessage(false);
  // The work stays awaited while the timer's handler holds it, giving the peer time to answer. A
  // further Send resets the timer, which drops the earlier handler but leaves the new one waiting.
  asio::post(io_, [this, bytes = std::move(bytes), awaited = std::make_shared<AwaitedWork>()]() mutable {
    outbox_.push_back(std::move(bytes));
    wakeWriter_.cancel();
    answerTimer_.expires_after(websocket_link::kAnswerGrace);
    answerTimer_.async_wait([awaited](auto) {});
  });
}

void WebSocketConnection::Link::Close() {
  if (!ended_) Network::CountWebSocketMessage(false);
  asio::post(io_, [this] {
    // Set on the link's thread, where Run reads it to tell a close made here from one made by the
    // peer.
    closing_ = true;
    wakeWriter_.cancel();
  });
}

bool WebSocketConnection::Link::Poll(float) {
  std::deque<std::function<void()>> events;
  {
    const std::lock_guard lock(mutex_);
    // Stops at the first event not yet handed over, which keeps the order: with rounds 3, 3, 4 and
    // a current round of 4, two events run and the third waits.
    for (; !events_.empty() && Network::IsHandedOver(events_.front().first); events_.pop_front()) {
      events.push_back(std::move(events_.front().second));
    }
  }
  for (const auto& event : events) {
    // Handlers run without the mutex, and ended_ is checked before each because one of them may
    // abandon the link.
    if (!ended_) Guard("WebSocket handler", event);
  }
  return !ended_;
}

void WebSocketConnection::Link::Abandon() {
  // Set first so that Poll runs no more events. The context must stop before the thread is
  // replaced, since that joins it and would otherwise wait for the connection to end.
  ended_ = true;
  io_.stop();
  thread_ = {};
}

// The url is taken by value, as the coroutine outlives the constructor's argument.
asio::awaitable<void> WebSocketConnection::Link::Run(std::string url, std::unique_ptr<AwaitedWork> connecting) {
  try {
    const Address address = ParseAddress(url);
    co_await Converse(address.secure ? co_await ConnectSecure(address) : co_await ConnectPlain(address), address,
                      connecting);
  } catch (const boost::system::system_error& error) {
    if (!closing_ && error.code() != boost::beast::websocket::error::closed)
      Report(handlers_.error, error.code().message());
  } catch (const std::exception& error) {
    Report(handlers_.error, std::string(error.what()));
  }
  // An end that the peer made counts as a message from it, one made here as a message to it.
  if (!closing_) Network::CountWebSocketMessage(true);
  // Comes before markEnded_, because Poll runs nothing more once ended_ is set.
  Report(handlers_.closed);
  Report(markEnded_);
  connecting.reset();
  outbox_.clear();
  closing_ = true;
  wakeWriter_.cancel();
  answerTimer_.cancel();
}

asio::awaitable<void> WebSocketConnection::Link::Connect(boost::beast::tcp_stream& socket, const Address& address) {
  asio::ip::tcp::resolver resolver(io_);
  const auto endpoints = co_await resolver.async_resolve(address.host, address.port, use_awaitable);
  // Set after the lookup, so the limit covers connecting alone.
  socket.expires_after(websocket_link::kConnectTimeout);
  co_await socket.async_connect(endpoints, use_awaitable);
}

asio::awaitable<ByteStream> WebSocketConnection::Link::ConnectPlain(const Address& address) {
  auto layer = std::make_unique<PlainLayer>(io_);
  co_await Connect(layer->stream, address);
  // The WebSocket handshake has a time-out of its own.
  layer->stream.expires_never();
  co_return ByteStream(io_.get_executor(), std::move(layer));
}

WebSocketConnection::WebSocketConnection(const std::string& url, Handlers handlers)
    : link_(std::make_shared<Link>(url, std::move(handlers))) {
  NetworkClient::Enlist(link_);
}

// Abandons explicitly, because Update may still hold the link when a handler destroys the
// connection.
WebSocketConnection::~WebSocketConnection() { link_->Abandon(); }

void WebSocketConnection::Send(std::string bytes) { link_->Send(std::move(bytes)); }

void WebSocketConnection::Close() { link_->Close(); }

}  // namespace velkars
