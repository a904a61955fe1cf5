/*
 * Serves HTTP and WebSocket connections on a loopback port, with one background thread running a
 * coroutine per connection. Each HTTP request goes to Endpoint::Answer, and the WireReply decides
 * what is sent, how much of it and when. An upgrade request turns its connection into a
 * SocketPeer, which reports to the endpoint until it ends. The endpoint is called on that thread,
 * so a slow answer holds up every connection. Other threads reach in through atomics and posted
 * work.
 */
#include "sample/server/core/Transport.h"

#include <atomic>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <charconv>
#include <chrono>
#include <deque>
#include <fstream>
#include <thread>

#include "engine/core/Files.h"

namespace velkars::standin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::use_awaitable;
using asio::ip::tcp;
using HttpMessage = http::request<http::string_body>;

constexpr int64_t kFileBlockBytes = 512 * 1024;
constexpr uint64_t kLargestRequestBytes = 32 << 20;

std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t index = 0; index < text.size(); ++index) {
    const char* digits = text.data() + index + 1;
    unsigned char byte = 0;
    // The length is tested before the digits are read. An incomplete escape stays as it is:
    // "%41%4" becomes "A%4".
    const bool isEscape = text[index] == '%' && index + 2 < text.size() &&
                          std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
    plain += isEscape ? static_cast<char>(byte) : text[index];
    if (isEscape) index += 2;
  }
  return plain;
}

// Splits before decoding, so an escaped question mark stays in the path: "/a%3Fb?c=1" gives "/a?b"
// and "c=1".
std::pair<std::string, std::string> PathAndQuery(const HttpMessage& message) {
  const std::string target(message.target());
  const size_t mark = target.find('?');
  return {Unescape(target.substr(0, mark)), mark == std::string::npos ? "" : Unescape(target.substr(mark + 1))};
}

// Atomic because Send may count on another thread than the server's, and SocketMessages reads from
// outside.
struct MessageCounters {
  std::atomic<int64_t> sent = 0;
  std::atomic<int64_t> received = 0;
};

// Must be owned by a shared_ptr, because Queue calls shared_from_this to keep the peer alive until
// its writes are done.
class SocketPeer : public Peer, public std::enable_shared_from_this<SocketPeer> {
 public:
  SocketPeer(tcp::socket socket, MessageCounters& counters) : stream_(std::move(socket)), counters_(counters) {}

  asio::awaitable<void> Serve(const HttpMessage& upgrade, Endpoint& endpoint) {
    std::tie(path, query) = PathAndQuery(upgrade);
    co_await stream_.async_accept(upgrade, use_awaitable);
    endpoint.OnOpened(*this);
    // The client counts its opening as a message; what the opening sent has been counted by now.
    ++counters_.received;
    beast::error_code error;
    // The buffer is cleared each round because a read appends to it; otherwise the next message
    // would begin with the last one.
    for (beast::flat_buffer buffer; !error; buffer.clear()) {
      co_await stream_.async_read(buffer, asio::redirect_error(use_awaitable, error));
      // After Close, messages that still arrive are counted but no longer reach the endpoint.
      if (!error && !closing_) endpoint.OnMessage(*this, beast::buffers_to_string(buffer.data()));
      if (!error) ++counters_.received;
    }
    // The end counts as a message from the side that made it.
    if (!closing_) ++counters_.received;
    endpoint.OnClosed(*this);
  }

  void Send(std::string text) override {
    ++counters_.sent;
    Queue(std::move(text));
  }
  void Close() override {
    // The exchange lets only the first call count and queue the closing, even if two threads call
    // at once.
    if (closing_.exchange(true)) return;
    ++counters_.sent;
    Queue(std::nullopt);
  }

 private:
  // None closes the connection once all before it has been sent.
  void Queue(std::optional<std::string> text) {
    // Posting leaves the outbox to the server thread alone, so it needs no lock.
    asio::post(stream_.get_executor(), [self = shared_from_this(), text = std::move(text)] {
      self->outbox_.push_back(text);
      // The stream allows one write at a time. A size of 1 means that no Flush is running;
      // otherwise the running one will reach the new entry.
      if (self->outbox_.size() == 1) asio::co_spawn(self->stream_.get_executor(), Flush(self), asio::detached);
    });
  }

  static asio::awaitable<void> Flush(std::shared_ptr<SocketPeer> self) {
    // An entry is popped only after its write, which still uses its text and whose presence tells
    // Queue that a Flush is active. If a write throws, the entry stays, so no later Flush starts
    // on the broken connection.
    for (; !self->outbox_.empty(); self->outbox_.pop_front()) {
      if (const auto& text = self->outbox_.front()) {
        co_await self->stream_.async_write(asio::buffer(*text), use_awaitable);
      } else {
        co_await self->stream_.async_close(beast::websocket::close_code::normal, use_awaitable);
      }
    }
  }

  beast::websocket::stream<tcp::socket> stream_;
  std::deque<std::optional<std::string>> outbox_;
  std::atomic<bool> closing_ = false;
  MessageCounters& counters_;
};

// Reads block by block to keep memory small, and other connections get their turn between writes.
// A length of 1,200,000 goes out as 524,288, 524,288 and 151,424 bytes.
asio::awaitable<void> SendFile(tcp::socket& socket, const WireReply& reply, int64_t length) {
  std::ifstream file(reply.file, std::ios::binary);
  file.seekg(reply.fileOffset);
  std::string block(std::min(length, kFileBlockBytes), '\0');
  for (; length > 0 && file.read(block.data(), std::min(length, kFileBlockBytes)); length -= file.gcount()) {
    co_await asio::async_write(socket, asio::buffer(block.data(), file.gcount()), use_awaitable);
  }
}

asio::awaitable<void> SendReply(tcp::socket& socket, const HttpMessage& message, const WireReply& reply) {
  int64_t length = reply.file.empty() ? std::ssize(reply.body) : Files::Size(reply.file) - reply.fileOffset;
  http::response<http::empty_body> head(http::status(reply.status), message.version());
  for (const auto& [name, value] : reply.headers) head.insert(name, value);
  // The header promises the full length even for a cut reply, so the client can tell that bytes
  // are missing: a 500-byte file from offset 100 promises 400 and, when cut, sends 200.
  head.content_length(length);
  head.keep_alive(message.keep_alive());
  http::response_serializer<http::empty_body> serializer(head);
  co_await http::async_write_header(socket, serializer, use_awaitable);

  if (message.method() == http::verb::head) co_return;
  if (reply.delivery == WireReply::Delivery::Cut) length /= 2;
  if (reply.file.empty()) {
    co_await asio::async_write(socket, asio::buffer(reply.body.data(), length), use_awaitable);
  } else {
    co_await SendFile(socket, reply, length);
  }
}

}  // namespace

// Owns the thread and all that runs on it. The public members are what Transport reads or sets
// from other threads.
class Transport::Listener {
 public:
  Listener(int wantedPort, Endpoint& endpoint)
      : endpoint_(endpoint), acceptor_(io_, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(wantedPort)}) {
    // With a wanted port of 0 the system picks a free one, so the real number is read back.
    port = acceptor_.local_endpoint().port();
    // Spawned before the thread starts, because run() returns at once when there is no work.
    asio::co_spawn(io_, Accept(), asio::detached);
    thread_ = std::jthread([this] { io_.run(); });
  }
  // Without the stop, run() would go on accepting and the join in thread_'s destructor would never
  // end.
  ~Listener() { io_.stop(); }

  int port = 0;
  std::atomic<const tcp::socket*> stalled = nullptr;
  MessageCounters messages;

 private:
  asio::awaitable<void> Accept() {
    for (beast::error_code error;;) {
      tcp::socket socket = co_await acceptor_.async_accept(asio::redirect_error(use_awaitable, error));
      if (!error) asio::co_spawn(io_, Serve(std::move(socket)), asio::detached);
    }
  }

  // A broken connection ends this by an exception, which is dropped.
  asio::awaitable<void> Serve(tcp::socket socket) {
    socket.set_option(tcp::no_delay(true));
    // Outlives the single request, since a read may already have fetched the start of the next
    // one. The parser is good for one message and is made anew.
    for (beast::flat_buffer buffer;;) {
      http::request_parser<http::string_body> parser;
      parser.body_limit(kLargestRequestBytes);
      co_await http::async_read(socket, buffer, parser, use_awaitable);
      const HttpMessage& message = parser.get();
      if (beast::websocket::is_upgrade(message)) {
        // The socket moves into the peer, so this loop cannot go on; awaiting the peer here keeps
        // the upgrade message alive meanwhile.
        const auto peer = std::make_shared<SocketPeer>(std::move(socket), messages);
        co_return co_await peer->Serve(message, endpoint_);
      }
      // Drops the leading slash, so "/download/x" arrives as "download/x", the form in which
      // AnswerDownload compares paths.
      const WireReply reply = endpoint_.Answer(
          {std::string(message.method_string()), PathAndQuery(message).first.substr(1),
           std::string(message[http::field::cookie]), std::string(message[http::field::range]), message.body()});
      if (reply.delivery == WireReply::Delivery::Never) co_return co_await Stall(socket);
      if (reply.delivery == WireReply::Delivery::Late) co_await HoldLate(socket);
      co_await SendReply(socket, message, reply);
      // After a cut reply the connection must end, or the client would keep waiting for the rest.
      if (reply.delivery == WireReply::Delivery::Cut || !message.keep_alive()) co_return;
    }
  }

  // Sends nothing and waits until the client hangs up or sends more; returning then closes the
  // socket.
  asio::awaitable<void> Stall(tcp::socket& socket) {
    const tcp::socket* self = stalled = &socket;
    beast::error_code ignored;
    co_await socket.async_wait(tcp::socket::wait_read, asio::redirect_error(use_awaitable, ignored));
    // Clears the mark only if it is still this socket's, as another connection may have stalled
    // since.
    stalled.compare_exchange_strong(self, nullptr);
  }

  // Until the release, or the client's hang-up, after which the send fails and ends the connection.
  asio::awaitable<void> HoldLate(tcp::socket& socket) {
    // Set before holdingLate, so whoever sees IsHoldingLate and then releases finds a mark to wait
    // for.
    const tcp::socket* self = stalled = &socket;
    holdingLate = true;
    asio::steady_timer timer(io_);
    while (holdingLate && socket.is_open()) {
      timer.expires_after(std::chrono::milliseconds(1));
      co_await timer.async_wait(use_awaitable);
    }
    stalled.compare_exchange_strong(self, nullptr);
  }

 public:
  std::atomic<bool> holdingLate = false;

 private:
  Endpoint& endpoint_;
  asio::io_context io_;
  tcp::acceptor acceptor_;
  // Declared last and so destroyed first: the thread is joined before the acceptor and io_ that it
  // uses go away.
  std::jthread thread_;
};

Transport::Transport(int port, Endpoint& endpoint) : listener_(std::make_unique<Listener>(port, endpoint)) {}

Transport::~Transport() = default;

int Transport::Port() const { return listener_->port; }

bool Transport::IsStalling() const { return listener_->stalled != nullptr; }

bool Transport::IsHoldingLate() const { return listener_->holdingLate; }

// Returns once the reply is on its way, so that a manual clock holds for it as for any other.
void Transport::ReleaseLate() {
  listener_->holdingLate = false;
  // HoldLate clears the mark when it notices the release. The wait gives up after 1,000 slices of
  // at least a millisecond each.
  for (int slice = 0; slice < 1'000 && listener_->stalled != nullptr; ++slice) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

Transport::MessageCounts Transport::SocketMessages() const {
  return {.sent = listener_->messages.sent, .received = listener_->messages.received};
}

}  // namespace velkars::standin
