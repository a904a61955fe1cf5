#include <algorithm>

#include "engine/core/Unicode.h"
#include "engine/core/Utf8.h"
#include "sample/server/Module.h"

// The world chat. A line goes to everybody but its author.
namespace velkars::standin {
namespace {

constexpr char kChatPath[] = "/player";
constexpr size_t kLongestLine = 200;

// The query is "data=uid,name,session". The name is the account's own, whatever the query says.
void Admit(Peer& peer) {
  Require(peer.query.starts_with("data="));
  const std::vector<std::string> fields = Split(peer.query.substr(peer.query.find('=') + 1), ',');
  Require(fields.size() >= 3);
  peer.state = Json::Object({{"uid", TryParseInt(fields.front()).value_or(0)}, {"session", fields.back()}});
  Require(FindSignedIn(peer.state.Int("uid"), peer.state.Text("session")) != nullptr);
  peer.Send("2###ワールドチャットに接続しました。");
}

void Relay(Peer& author, const std::string& text) {
  Account* account = FindSignedIn(author.state.Int("uid"), author.state.Text("session"));
  Require(account != nullptr);
  // Every other player's chat draws the line.
  if (text.empty() || Utf8::Length(text) > kLongestLine || std::ranges::any_of(Utf8::Decode(text), Unicode::IsControl))
    return;
  const Json& profile = account->Profile();
  for (Peer* peer : Peers(kChatPath)) {
    if (peer != &author) peer->Send(fmt::format("1#{}#{}#{}", profile.Text("icon"), profile.Text("gamename"), text));
  }
}

const Module kChat = ModuleBuilder("chat").Socket(kChatPath, {.opened = Admit, .message = Relay, .closed = nullptr});

}  // namespace
}  // namespace velkars::standin
