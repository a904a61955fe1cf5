#pragma once

// The connection's thread and its coroutines. The WebSocket stream's templates take long to optimise, so they compile
// once, over either kind of byte stream, in a file of their own beside the TLS layer's.

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream_fwd.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/net/Network.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/WebSocketConnection.h"
#include "engine/net/detail/ByteStream.h"

namespace velkars {

namespace websocket_link {

using namespace std::chrono_literals;

constexpr auto kConnectTimeout = 15s;
// How long an answer to a sent message counts as awaited; there may be none.
constexpr auto kAnswerGrace = 100ms;

struct Address {
  bool secure = false;
  std::string authority, host, port, target;
};

}  // namespace websocket_link

class WebSocketConnection::Link : public NetworkClient {
  using Address = websocket_link::Address;
  using ByteStream = websocket_link::ByteStream;
  using Stream = boost::beast::websocket::stream<ByteStream>;
  template <class Result = void>
  using Awaitable = boost::asio::awaitable<Result>;

 public:
  Link(const std::string& url, Handlers handlers);
  ~Link() override { Link::Abandon(); }

  void Send(std::string bytes);
  void Close();
  bool Poll(float) override;
  void Abandon() override;

 private:
  template <class Handler, class... Arguments>
  void Report(const Handler& handler, Arguments... arguments) {
    const std::lock_guard lock(mutex_);
    if (handler) events_.emplace_back(Network::ArrivalRound(), [&handler, arguments...] { handler(arguments...); });
  }

  Awaitable<> Run(std::string url, std::unique_ptr<AwaitedWork> connecting);
  Awaitable<> Connect(boost::beast::tcp_stream& socket, const Address& address);
  Awaitable<ByteStream> ConnectPlain(const Address& address);
  // With the TLS handshake done, in a file of its own.
  Awaitable<ByteStream> ConnectSecure(const Address& address);

  // In a file of their own.
  Awaitable<> Converse(ByteStream bytes, const Address& address, std::unique_ptr<AwaitedWork>& connecting);
  Awaitable<> Handshake(std::shared_ptr<Stream> stream, const Address& address);
  Awaitable<> Read(std::shared_ptr<Stream> stream);
  // A failed write ends this quietly: the reader reports the broken connection.
  Awaitable<> Write(std::shared_ptr<Stream> stream);

  const Handlers handlers_;
  bool ended_ = false;
  const std::function<void()> markEnded_ = [this] { ended_ = true; };

  std::mutex mutex_;
  std::deque<std::pair<std::int64_t, std::function<void()>>> events_;  // By round of arrival.

  // From here on, touched by the connection's thread alone.
  boost::asio::io_context io_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_ = boost::asio::make_work_guard(io_);
  boost::asio::steady_timer wakeWriter_{io_, boost::asio::steady_timer::time_point::max()};
  boost::asio::steady_timer answerTimer_{io_};
  std::deque<std::string> outbox_;
  bool closing_ = false;
  std::jthread thread_;
};

}  // namespace velkars
