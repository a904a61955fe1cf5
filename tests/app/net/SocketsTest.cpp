/*
 * Runs the HTTP and WebSocket clients against a local sample server, directly and through a TLS
 * relay with its own certificate. Fetch and Connect run the game until the request or the
 * connecting routine has ended, which does not mean that it succeeded. Socket callbacks append to
 * `heard`, and Hear waits for a number of entries and then empties the list, so events must be
 * read in the order they happen.
 */
#include <unistd.h>

#include "app/net/WebSocket.h"
#include "engine/net/Http.h"
#include "sample/server/Module.h"
#include "tests/support/game/NetworkTest.h"
#include "tools/driver/TlsRelay.h"

namespace velkars {
namespace {

// A new peer gets its own query back, and a message goes to all peers on the path, the sender
// included. The text "bye" fails the requirement, which ends that connection from the server's
// side.
const standin::Module kEcho =
    standin::ModuleBuilder("echo").Socket("/echo", {.opened = [](standin::Peer& peer) { peer.Send(peer.query); },
                                                    .message =
                                                        [](standin::Peer& peer, const std::string& text) {
                                                          standin::Require(text != "bye");
                                                          for (standin::Peer* other : standin::Peers(peer.path))
                                                            other->Send(text);
                                                        }});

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
    // usleep returns 0 on success, so the second half is a pause of 5 ms that leaves the condition
    // false until enough has been heard.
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
  // The file holds ten bytes, so a range from 7 gives bytes 7 to 9, "789". The header is found
  // whatever the case of its name.
  request.rangeStart = 7;
  const HttpResponse tail = Fetch(request);
  EXPECT_EQ(tail.body, "789");
  EXPECT_EQ(tail.FindHeader("CONTENT-range"), "bytes 7-9/10");
  EXPECT_EQ(Fetch(HttpRequest::Get("file://" + pack / "download/a%20b.png")).body, "0123456789");
  EXPECT_FALSE(Fetch(HttpRequest::Get("file://" + pack / "absent")).Succeeded());

  // The file exists one level above `download`, so the 404 shows that an encoded slash does not
  // lead out of that directory.
  Files::WriteAtomically(pack / "secret", "hidden");
  ExpectLoggedError("has no file");
  EXPECT_EQ(Fetch(HttpRequest::Get(server->Url() + "download/..%2Fsecret")).status, 404);
}

TEST_F(SocketsTest, AnUntrustedCertificateIsRefused) {
  const TlsRelay relay(server->Port());
  const HttpResponse refused = Fetch(HttpRequest::Get("https://" + relay.Authority()));
  EXPECT_TRUE(refused.isUnverified);
  EXPECT_TRUE(Contains(refused.error, "self-signed certificate")) << refused.error;
  // A connection that fails before any certificate is seen must not be marked as unverified.
  EXPECT_FALSE(Fetch(HttpRequest::Get("https://127.0.0.1:1")).isUnverified);
  const std::string socketError = Connect("wss://" + relay.Authority())->error().value_or("");
  EXPECT_TRUE(Contains(socketError, "certificate")) << socketError;
}

TEST_F(SocketsTest, ASecureWebSocketTalksThroughATrustedCertificate) {
  const TlsRelay relay(server->Port());
  // The client reads the trusted certificates when it connects.
  setenv("SSL_CERT_FILE", relay.CertificateFile().c_str(), 1);
  const auto socket = Connect("wss://" + relay.Authority() + "/echo?hello");
  unsetenv("SSL_CERT_FILE");
  EXPECT_TRUE(socket->IsConnected()) << socket->error().value_or("");
  EXPECT_EQ(Hear(1), "hello");
  socket->SendString("again");
  EXPECT_EQ(Hear(1), "again");
  socket->Close();
  EXPECT_EQ(Hear(1), "closed");
}

// From http a redirect may go to either scheme, from https to https alone, and the case of the
// scheme does not matter.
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
  // Both sockets are on the same path, so the text is heard twice.
  first->SendString("やあ");
  EXPECT_EQ(Hear(2), "やあ,やあ");
  first->Close();
  EXPECT_EQ(Hear(1), "closed");
  // The first socket has already left, so the one "closed" heard here is the second's, closed by
  // the server.
  second->SendString("bye");
  EXPECT_EQ(Hear(1), "closed");
}

TEST_F(SocketsTest, WebSocketFailuresReachTheOwner) {
  // An http address throws out of Connect. The same dead address as ws is accepted and fails
  // through the callbacks instead, an error and then the close.
  EXPECT_EQ(ErrorOf([&] { Connect(kDeadUrl); }), "Unsupported protocol: http");
  EXPECT_FALSE(Connect(Replace(kDeadUrl, "http", "ws"))->IsConnected());
  EXPECT_EQ(Hear(2), "error,closed");

  const auto cut = Connect(EchoUrl() + "?hello");
  EXPECT_EQ(Hear(1), "hello");
  // Losing the server in the middle of a connection counts as a failure: an error comes before
  // "closed", unlike the orderly closes above.
  server.reset();
  EXPECT_EQ(Hear(2), "error,closed");
}

}  // namespace
}  // namespace velkars
