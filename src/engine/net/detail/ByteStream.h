#pragma once

// The bytes under a WebSocket, plain or TLS, behind virtual functions: the WebSocket stream's templates and the
// conversation's coroutines compile once for both kinds, rather than once for each with the TLS layer's operations
// nested inside every one of them.

#include <array>
#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <cstddef>
#include <memory>
#include <utility>

namespace velkars::websocket_link {

class ByteStream {
 public:
  using executor_type = boost::asio::any_io_executor;
  using Signature = void(boost::system::error_code, std::size_t);
  using Handler = boost::asio::any_completion_handler<Signature>;
  using TeardownHandler = boost::asio::any_completion_handler<void(boost::system::error_code)>;

  // The buffers of one write. A write may send fewer bytes than it is given, so any beyond these go in a later one.
  struct Buffers {
    const boost::asio::const_buffer* begin() const { return parts.data(); }
    const boost::asio::const_buffer* end() const { return parts.data() + count; }

    std::array<boost::asio::const_buffer, 16> parts;
    std::size_t count = 0;
  };

  class Layer {
   public:
    virtual ~Layer() = default;
    virtual void ReadSome(boost::asio::mutable_buffer buffer, Handler handler) = 0;
    virtual void WriteSome(const Buffers& buffers, Handler handler) = 0;
    // Ends the connection once the WebSocket's close handshake is done.
    virtual void Teardown(boost::beast::role_type role, TeardownHandler handler) = 0;
    // At once, as on a time-out.
    virtual void Close() = 0;
  };

  ByteStream(executor_type executor, std::unique_ptr<Layer> layer)
      : executor_(std::move(executor)), layer_(std::move(layer)) {}

  executor_type get_executor() const { return executor_; }

  // Reads into the first buffer that has room, as a read may fill fewer than it is given.
  template <class MutableBuffers, class Token>
  auto async_read_some(const MutableBuffers& buffers, Token&& token) {
    boost::asio::mutable_buffer first;
    for (auto part = boost::asio::buffer_sequence_begin(buffers); part != boost::asio::buffer_sequence_end(buffers);
         ++part) {
      first = *part;
      if (first.size() != 0) break;
    }
    return boost::asio::async_initiate<Token, Signature>(
        [this](Handler handler, boost::asio::mutable_buffer buffer) { layer_->ReadSome(buffer, std::move(handler)); },
        token, first);
  }

  template <class ConstBuffers, class Token>
  auto async_write_some(const ConstBuffers& buffers, Token&& token) {
    Buffers some;
    for (auto part = boost::asio::buffer_sequence_begin(buffers);
         part != boost::asio::buffer_sequence_end(buffers) && some.count < some.parts.size(); ++part) {
      const boost::asio::const_buffer buffer = *part;
      if (buffer.size() != 0) some.parts[some.count++] = buffer;
    }
    return boost::asio::async_initiate<Token, Signature>(
        [this](Handler handler, const Buffers& buffers) { layer_->WriteSome(buffers, std::move(handler)); }, token,
        some);
  }

  // Found by argument-dependent lookup, as the WebSocket stream's own for its sockets. A template, so that it is
  // chosen over the library's catch-all one that refuses unknown streams.
  template <class Token>
  friend void async_teardown(boost::beast::role_type role, ByteStream& stream, Token&& handler) {
    stream.layer_->Teardown(role, TeardownHandler(std::forward<Token>(handler)));
  }
  friend void beast_close_socket(ByteStream& stream) { stream.layer_->Close(); }

 private:
  executor_type executor_;
  std::unique_ptr<Layer> layer_;
};

// A layer over one of the library's streams. A type-erased handler's executor cannot be required never to block, as
// those streams require when they complete, so each handler is bound to the stream's executor: the connection's own.
template <class Stream>
class StreamLayer : public ByteStream::Layer {
 public:
  template <class... Arguments>
  explicit StreamLayer(Arguments&&... arguments) : stream(std::forward<Arguments>(arguments)...) {}

  void ReadSome(boost::asio::mutable_buffer buffer, ByteStream::Handler handler) override {
    stream.async_read_some(buffer, boost::asio::bind_executor(stream.get_executor(), std::move(handler)));
  }
  void WriteSome(const ByteStream::Buffers& buffers, ByteStream::Handler handler) override {
    stream.async_write_some(buffers, boost::asio::bind_executor(stream.get_executor(), std::move(handler)));
  }
  // The stream's own: over TLS, its shutdown, then the socket's.
  void Teardown(boost::beast::role_type role, ByteStream::TeardownHandler handler) override {
    using boost::beast::websocket::async_teardown;
    async_teardown(role, stream, boost::asio::bind_executor(stream.get_executor(), std::move(handler)));
  }
  void Close() override { boost::beast::close_socket(boost::beast::get_lowest_layer(stream)); }

  Stream stream;
};

}  // namespace velkars::websocket_link
