#pragma once

// The connection's thread and its coroutines. Each kind of stream takes long to optimise, so the coroutines of each
// are compiled in a file of their own, side by side.

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <boost/beast/websocket/stream_base.hpp>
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
    if (handler) events_.emplace_back([&handler, arguments...] { handler(arguments...); });
  }

  Awaitable<> Run(std::string url, std::unique_ptr<AwaitedWork> connecting);
  Awaitable<> Connect(boost::beast::tcp_stream& socket, const Address& address);
  // Each in a file of its own.
  Awaitable<> RunPlain(const Address& address, std::unique_ptr<AwaitedWork>& connecting);
  Awaitable<> RunSecure(const Address& address, std::unique_ptr<AwaitedWork>& connecting);

  template <class Stream>
  Awaitable<> Converse(std::shared_ptr<Stream> stream, const Address& address,
                       std::unique_ptr<AwaitedWork>& connecting);
  template <class Stream>
  Awaitable<> Handshake(std::shared_ptr<Stream> stream, const Address& address);
  template <class Stream>
  Awaitable<> Read(std::shared_ptr<Stream> stream);
  // A failed write ends this quietly: the reader reports the broken connection.
  template <class Stream>
  Awaitable<> Write(std::shared_ptr<Stream> stream);

  const Handlers handlers_;
  bool ended_ = false;
  const std::function<void()> markEnded_ = [this] { ended_ = true; };

  std::mutex mutex_;
  std::deque<std::function<void()>> events_;

  // From here on, touched by the connection's thread alone.
  boost::asio::io_context io_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_ = boost::asio::make_work_guard(io_);
  boost::asio::steady_timer wakeWriter_{io_, boost::asio::steady_timer::time_point::max()};
  boost::asio::steady_timer answerTimer_{io_};
  std::deque<std::string> outbox_;
  bool closing_ = false;
  std::jthread thread_;
};

template <class Stream>
boost::asio::awaitable<void> WebSocketConnection::Link::Converse(std::shared_ptr<Stream> stream, const Address& address,
                                                                 std::unique_ptr<AwaitedWork>& connecting) {
  co_await Handshake(stream, address);
  Report(handlers_.opened);
  connecting.reset();
  boost::asio::co_spawn(io_, Write(stream), boost::asio::detached);
  co_await Read(stream);
}

template <class Stream>
boost::asio::awaitable<void> WebSocketConnection::Link::Handshake(std::shared_ptr<Stream> stream,
                                                                  const Address& address) {
  using namespace websocket_link;
  boost::beast::get_lowest_layer(*stream).expires_never();
  stream->set_option(boost::beast::websocket::stream_base::timeout{kConnectTimeout, 60s, true});
  stream->binary(true);
  co_await stream->async_handshake(address.authority, address.target, boost::asio::use_awaitable);
}

template <class Stream>
boost::asio::awaitable<void> WebSocketConnection::Link::Read(std::shared_ptr<Stream> stream) {
  for (boost::beast::flat_buffer buffer;; buffer.clear()) {
    co_await stream->async_read(buffer, boost::asio::use_awaitable);
    Report(handlers_.message, boost::beast::buffers_to_string(buffer.data()));
    answerTimer_.cancel();
  }
}

template <class Stream>
boost::asio::awaitable<void> WebSocketConnection::Link::Write(std::shared_ptr<Stream> stream) {
  using boost::asio::use_awaitable;
  while (!closing_ || !outbox_.empty()) {
    if (outbox_.empty()) {
      boost::system::error_code woken;
      co_await wakeWriter_.async_wait(boost::asio::redirect_error(use_awaitable, woken));
      continue;
    }
    const std::string bytes = std::move(outbox_.front());
    outbox_.pop_front();
    co_await stream->async_write(boost::asio::buffer(bytes), use_awaitable);
  }
  if (stream->is_open()) co_await stream->async_close(boost::beast::websocket::close_code::normal, use_awaitable);
}

}  // namespace velkars
