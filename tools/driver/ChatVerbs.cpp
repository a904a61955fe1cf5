/*
 * Script verbs that put a second player, the partner, into the world chat over a real WebSocket
 * and let the server send to its peers or drop them. Frames that reach the partner collect in one
 * list, which the join and the expectations poll. Server state is touched inside
 * DriverServer().With, and the clock is held after sending so that the sockets can catch up.
 */
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/net/WebSocketConnection.h"
#include "sample/server/Module.h"
#include "sample/server/Server.h"
#include "tools/driver/Driver.h"
#include "tools/driver/ServerVerbs.h"
#include "tools/driver/SocketClock.h"

// A second player in the world chat, and the chat server's own doings.
namespace velkars {
namespace {

// Null until 'chat join', and again after the driver's stop hook; a second join replaces it.
std::unique_ptr<WebSocketConnection> partner;
std::vector<std::string> heard;

void JoinAsPartner(const DriverLine&) {
  std::string address;
  DriverServer().With([&] {
    standin::Account& account = standin::CreateAccount(standin::AccountKind::Other);
    address = fmt::format("ws://{}/player?data={},partner,{}", standin::Authority(), account.Uid(),
                          standin::OpenSession(account));
  });
  WebSocketConnection::Handlers handlers;
  handlers.message = [](const std::string& frame) { heard.push_back(frame); };
  // Emptied before the new connection opens, because the wait below takes any frame as the
  // greeting.
  heard.clear();
  partner = std::make_unique<WebSocketConnection>(address, std::move(handlers));
  if (!Driver::WaitUntil([] { return !heard.empty(); })) Fail("the chat server has not greeted the partner");
}

// What is sent between frames has arrived before the next line sends more, so that two lines in a row arrive in order.
void Say(const DriverLine& line) {
  if (!partner) Fail("this needs 'chat join' first");
  partner->Send(line.text);
  HoldClockForSockets(&DriverServer());
}

void ExpectHeard(const DriverLine& line) {
  // Only the newest frame counts: "hello" matches one that ends in "#hello", and a later frame
  // hides it.
  if (!Driver::WaitUntil([&] { return !heard.empty() && heard.back().ends_with("#" + line.text); })) {
    Fail("the partner has heard: {}", Join(heard, " | "));
  }
}

void ForEachPeer(const std::function<void(standin::Peer*)>& action) {
  DriverServer().With([&] { std::ranges::for_each(standin::Peers("/player"), action); });
  HoldClockForSockets(&DriverServer());
}

[[maybe_unused]] const bool kChatVerbsRegistered = [] {
  // Closes the connection while the driver stops, rather than leaving it to the destruction of
  // static objects.
  Driver::AddStopHook([] { partner.reset(); });
  Driver::AddVerb("chat join", JoinAsPartner);
  Driver::AddVerb("chat say", Say);
  Driver::AddVerb("chat settle", [](const DriverLine&) {
    // Lets frames pass by counting polls: the condition turns true on the 60th. The counter sits
    // behind a pointer because a lambda that is not mutable cannot change its own copy.
    Driver::WaitUntil([frames = std::make_shared<int>(60)] { return --*frames <= 0; });
  });
  Driver::AddVerb("expect heard", ExpectHeard);
  Driver::AddVerb("server chat",
                  [](const DriverLine& line) { ForEachPeer([&](standin::Peer* peer) { peer->Send(line.text); }); });
  return Driver::AddVerb("server drop chat", [](const DriverLine&) { ForEachPeer(&standin::Peer::Close); });
}();

}  // namespace
}  // namespace velkars
