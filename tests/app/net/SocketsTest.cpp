#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "app/net/WebSocket.h"
#include "engine/net/Http.h"
#include "sample/server/Module.h"
#include "tests/support/game/NetworkTest.h"

namespace velkars {
namespace {

const standin::Module kEcho =
    standin::ModuleBuilder("echo").Socket("/echo", {.opened = [](standin::Peer& peer) { peer.Send(peer.query); },
                                                    .message =
                                                        [](standin::Peer& peer, const std::string& text) {
                                                          standin::Require(text != "bye");
                                                          for (standin::Peer* other : standin::Peers(peer.path))
                                                            other->Send(text);
                                                        }});

// Offers a self-signed certificate to one connection and, given a port, relays that connection's bytes to it.
class TlsServer {
 public:
  explicit TlsServer(int relayPort = 0) : relayPort_(relayPort) {
    std::signal(SIGPIPE, SIG_IGN);
    const std::string command = "cd '" + folder_.path + "' && openssl req -x509 -newkey ed25519 -nodes -subj " +
                                "/CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout key -out cert 2>log";
    EXPECT_EQ(std::system(command.c_str()), 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    authority = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    thread_ = std::jthread([this] { Serve(); });
  }
  ~TlsServer() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  std::string CertificateFile() const { return folder_ / "cert"; }

  std::string authority;

 private:
  void Serve() {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate_file(context, (folder_ / "cert").c_str(), SSL_FILETYPE_PEM);
    SSL_CTX_use_PrivateKey_file(context, (folder_ / "key").c_str(), SSL_FILETYPE_PEM);
    SSL* tls = SSL_new(context);
    const int connection = accept(listener_, nullptr, nullptr);
    SSL_set_fd(tls, connection);
    if (SSL_accept(tls) == 1 && relayPort_ != 0) Relay(tls, connection);
    SSL_free(tls);
    SSL_CTX_free(context);
    close(connection);
  }

  // Until either side ends; then the TLS side hears a close_notify.
  void Relay(SSL* tls, int connection) {
    const int plain = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(relayPort_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(plain, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (char bytes[4096];;) {
      pollfd sides[] = {{connection, POLLIN, 0}, {plain, POLLIN, 0}};
      if (SSL_pending(tls) == 0) poll(sides, 2, -1);
      if (SSL_pending(tls) > 0 || sides[0].revents != 0) {
        const int count = SSL_read(tls, bytes, sizeof bytes);
        if (count <= 0 || write(plain, bytes, count) != count) break;
      } else {
        const ssize_t count = read(plain, bytes, sizeof bytes);
        if (count <= 0 || SSL_write(tls, bytes, static_cast<int>(count)) != count) break;
      }
    }
    SSL_shutdown(tls);
    close(plain);
  }

  TemporaryDirectory folder_;
  const int relayPort_;
  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::jthread thread_;
};

class SocketsTest : public NetworkTest {
 protected:
  SocketsTest() {
    standin::ServerOptions options;
    options.packDirectory = pack.path;
    Files::WriteAtomically(pack / "download/a b.png", "0123456789");
    server.emplace(options);
  }

  HttpResponse Fetch(const HttpRequest& request) {
    const auto web = WebRequest::Send(request);
    EXPECT_TRUE(RunUntil([&] { return web->IsDone(); }));
    return web->Response();
  }
  std::unique_ptr<WebSocket> Connect(const std::string& url) {
    auto socket = std::make_unique<WebSocket>(
        url, [this](auto&) { heard.push_back("error"); }, [this](auto& text) { heard.push_back(text); },
        [this] { heard.push_back("closed"); });
    const RoutineHandle connecting = Routines::Start(&holder, socket->Connect());
    EXPECT_TRUE(RunUntil([&] { return !connecting.IsRunning(); }));
    return socket;
  }
  // A peer may speak at any time, so the clock is not held for it.
  std::string Hear(size_t count) {
    RunUntil([&] { return heard.size() >= count || usleep(5000) != 0; });
    return Join(std::exchange(heard, {}));
  }
  std::string EchoUrl() const { return Replace(server->Url(), "http", "ws") + "echo"; }

  TemporaryDirectory pack;
  std::vector<std::string> heard;
};

TEST_F(SocketsTest, HttpFetchesLengthsRangesAndPackagedFiles) {
  HttpRequest request = HttpRequest::Get(server->Url() + "download/a%20b.png");
  EXPECT_EQ(Fetch(HttpRequest::Head(request.url)).ContentLength(), 10);
  request.rangeStart = 7;
  const HttpResponse tail = Fetch(request);
  EXPECT_EQ(tail.body, "789");
  EXPECT_EQ(tail.FindHeader("CONTENT-range"), "bytes 7-9/10");
  EXPECT_EQ(Fetch(HttpRequest::Get("file://" + pack / "download/a%20b.png")).body, "0123456789");
  EXPECT_FALSE(Fetch(HttpRequest::Get("file://" + pack / "absent")).Succeeded());

  Files::WriteAtomically(pack / "secret", "hidden");
  ExpectLoggedError("has no file");
  EXPECT_EQ(Fetch(HttpRequest::Get(server->Url() + "download/..%2Fsecret")).status, 404);
}

TEST_F(SocketsTest, AnUntrustedCertificateIsRefused) {
  const TlsServer web, chat;
  const std::string httpError = Fetch(HttpRequest::Get("https://" + web.authority)).error;
  EXPECT_TRUE(Contains(httpError, "certificate")) << httpError;
  const std::string socketError = Connect("wss://" + chat.authority)->error().value_or("");
  EXPECT_TRUE(Contains(socketError, "certificate")) << socketError;
}

TEST_F(SocketsTest, ASecureWebSocketTalksThroughATrustedCertificate) {
  const TlsServer relay(std::stoi(server->Url().substr(server->Url().rfind(':') + 1)));
  // The client reads the trusted certificates when it connects.
  setenv("SSL_CERT_FILE", relay.CertificateFile().c_str(), 1);
  const auto socket = Connect("wss://" + relay.authority + "/echo?hello");
  unsetenv("SSL_CERT_FILE");
  EXPECT_TRUE(socket->IsConnected()) << socket->error().value_or("");
  EXPECT_EQ(Hear(1), "hello");
  socket->SendString("again");
  EXPECT_EQ(Hear(1), "again");
  socket->Close();
  EXPECT_EQ(Hear(1), "closed");
}

TEST(Http, ARedirectNeverLowersTheScheme) {
  EXPECT_EQ(RedirectSchemes("https://files.example/list"), "https");
  EXPECT_EQ(RedirectSchemes("HTTPS://files.example/list"), "https");
  EXPECT_EQ(RedirectSchemes("http://files.example/list"), "http,https");
}

TEST_F(SocketsTest, WebSocketsTalkAndEitherSideCloses) {
  const auto first = Connect(EchoUrl() + "?data=1,雪 村\r\n");
  EXPECT_TRUE(first->IsConnected());
  EXPECT_EQ(Hear(1), "data=1,雪 村\r\n");
  const auto second = Connect(EchoUrl() + "?second");
  EXPECT_EQ(Hear(1), "second");
  first->SendString("やあ");
  EXPECT_EQ(Hear(2), "やあ,やあ");
  first->Close();
  EXPECT_EQ(Hear(1), "closed");
  second->SendString("bye");
  EXPECT_EQ(Hear(1), "closed");
}

TEST_F(SocketsTest, WebSocketFailuresReachTheOwner) {
  EXPECT_EQ(ErrorOf([&] { Connect(kDeadUrl); }), "Unsupported protocol: http");
  EXPECT_FALSE(Connect(Replace(kDeadUrl, "http", "ws"))->IsConnected());
  EXPECT_EQ(Hear(2), "error,closed");

  const auto cut = Connect(EchoUrl() + "?hello");
  EXPECT_EQ(Hear(1), "hello");
  server.reset();
  EXPECT_EQ(Hear(2), "error,closed");
}

}  // namespace
}  // namespace velkars
