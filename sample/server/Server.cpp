#include "sample/server/Server.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>
#include <unordered_set>

#include "engine/core/Crypto.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "sample/server/Module.h"
#include "sample/server/core/Downloads.h"
#include "sample/server/core/Mangle.h"
#include "sample/server/core/Transport.h"
#include "sample/server/core/WorldState.h"

namespace velkars::standin {
namespace {

constexpr int kOtherPlayers = 6;
constexpr size_t kLongestLog = 10'000;
constexpr int kNobody = -1;
constexpr size_t kRememberedOpenAnswers = 64;
// Of each session; a client repeats only its last request, but a refresh may come between.
constexpr size_t kRememberedAnswers = 8;
constexpr char kServerError[] = "500";
constexpr char kNoSession[] = "UNLOGIN";
constexpr char kRefreshPath[] = "VelkarsServer/player/playerdata";
constexpr char kCookie[] = "route=standin; Path=/";

void NumbersToStrings(Json& value) {
  if (value.IsNumber()) {
    value = Json(value.Text());
  } else if (value.IsArray()) {
    for (Json& item : value.Items()) NumbersToStrings(item);
  } else if (value.IsObject()) {
    for (auto& [key, member] : value.Members()) NumbersToStrings(member);
  }
}

std::string ReplyText(Json reply) {
  if (!reply.Has("code")) reply["code"] = "1";
  NumbersToStrings(reply);
  return reply.Dump();
}

std::string CodeReply(std::string_view code) { return ReplyText(Json::Object({{"code", code}})); }

std::string Mangled(const std::string& path, const std::string& formText, const std::string& body, uint64_t seed) {
  if (!body.starts_with('{')) return body;
  Json reply = Json::Parse(body);
  // Below warning level: what the client makes of it is what a run judges.
  Log::Info("The stand-in server mangles {}: {}", path, MangleReply(reply, Request(formText).Form(), seed));
  return reply.Dump();
}

void CheckFault(const std::string& fault, std::initializer_list<std::string_view> known) {
  const std::vector<std::string> words = Split(fault, ' ');
  // A result code is text, and some hold letters ("A010034").
  const bool isCode = words.size() == 2 && words[0] == "code" && !words[1].empty() &&
                      std::ranges::all_of(words[1], [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
  const std::string form = words.size() == 2 && (TryParseInt(words[1]) || isCode) ? words[0] + " N" : fault;
  // "code N" itself is the placeholder left unfilled, not a code.
  const bool placeholder = words.size() == 2 && words[1] == "N";
  if (std::ranges::find(known, form) == known.end() || placeholder) Fail("Unknown fault \"{}\"", fault);
}

std::string TakeFault(std::deque<std::string>& faults) {
  if (faults.empty()) return "";
  std::string fault = std::move(faults.front());
  faults.pop_front();
  return fault;
}

}  // namespace

AccountKind ParseAccountKind(std::string_view name) {
  if (name == "new") return AccountKind::New;
  if (name == "novice") return AccountKind::Novice;
  if (name == "veteran") return AccountKind::Veteran;
  Fail("An account is new, novice or veteran, not \"{}\"", name);
}

ServerOptions::ServerOptions() {
  const std::string build = Files::Parent(Files::Parent(Files::ExecutablePath()));
  packDirectory = build + "/pack";
  settings = Json::Parse(Files::Read(Files::Parent(build) + "/sample/settings.json"));
}

int64_t NoonOfThePackedDay(const ServerOptions& options) {
  const auto packed = Files::TryRead(options.packDirectory + "/day");
  const int64_t day = packed ? DateTime::Parse(*packed).ToUnixMs() / kDayMs
                             : (WallClock::NowMs() + kZoneOffsetMs - kDayChangeMs) / kDayMs;
  return day * kDayMs + 12 * kHourMs - kZoneOffsetMs;
}

// The wire protocol: cipher, sessions, repeats and faults.
class Server::Service : public Endpoint {
 public:
  explicit Service(ServerOptions options) : world(std::move(options)) {
    Modules::CheckPaths();
    const std::lock_guard lock(mutex);
    transport = std::make_unique<Transport>(world.options.port, *this);
    world.port = transport->Port();
  }

  WireReply Answer(const WireRequest& request) override {
    const std::lock_guard lock(mutex);
    if (log.size() == kLongestLog) log.pop_front();
    log.push_back({request.method, request.path, request.cookie, request.range});
    WireReply reply{.status = 400};
    Guard("The stand-in server, answering " + request.path,
          [&] { reply = request.method == "POST" ? AnswerPost(request) : AnswerFetch(request); });
    return reply;
  }

  void OnOpened(Peer& peer) override {
    RunSocket(peer, [&](const SocketHandlers& handlers) {
      world.peers.push_back(&peer);
      if (handlers.opened) handlers.opened(peer);
    });
  }

  void OnMessage(Peer& peer, const std::string& text) override {
    RunSocket(peer, [&](const SocketHandlers& handlers) {
      if (handlers.message) handlers.message(peer, text);
    });
  }

  void OnClosed(Peer& peer) override {
    RunSocket(peer, [&](const SocketHandlers& handlers) {
      std::erase(world.peers, &peer);
      if (handlers.closed) handlers.closed(peer);
    });
  }

  std::string Act(const std::string& path, const std::string& formText) {
    const Modules::Route* route = Modules::FindRoute(path);
    if (!route) {
      Log::Error("The stand-in server has no route {}", path);
      return kServerError;
    }
    Request request(formText);
    if (route->needsSession) {
      const int uid = TryParseInt(request.TextOr("uid")).value_or(kNobody);
      if (auto rejection = CheckSession(uid, request.TextOr("session"))) return *rejection;
      // A client never repeats a refresh, and may send one between a request and its repeat.
      if (path == kRefreshPath) return Run(*route, request);
      return AnswerOnce(lastAnswers_[uid], request, *route, path + formText);
    }
    return OpenAnswer(*route, request, path + formText);
  }

  // Seeding waits for the first use, so that a server that only serves files needs no data tables.
  void Transact(const std::function<void()>& action) {
    if (world.accounts.empty() && Files::Exists(world.options.packDirectory + "/data")) {
      world.Transact([] {
        for (int count = 0; count < kOtherPlayers; ++count) CreateAccount(AccountKind::Other);
      });
    }
    world.Transact(action);
  }

  std::mutex mutex;
  WorldState world;
  std::deque<std::string> faults, downloadFaults;
  struct Spoil {
    std::string path, where, text;
  };
  std::deque<Spoil> spoils;
  struct Mangling {
    Random dice{0};
    int rarity = 0;
    std::string path;
  } mangling;
  struct FirstFailing {
    std::string fault;
    // The posts already spoiled once, by path and form; a retry repeats both.
    std::unordered_set<std::string> spoiled;
  } firstFailing;
  std::deque<LoggedRequest> log;

 private:
  struct LastAnswer {
    std::string request, reply;
  };
  // What a session has had acted on. Subkeys are drawn at random and may come again with another request, so a
  // request is known by its whole form, which holds the subkey.
  struct SessionAnswers {
    std::string session;
    std::unordered_set<std::string> acted;
    std::deque<LastAnswer> recent;
  };

  // A repeat of one of the last requests gets its answer again, as a client that lost the reply repeats it; an older
  // one is refused, so that nothing is acted on twice.
  std::string AnswerOnce(SessionAnswers& answers, Request& request, const Modules::Route& route,
                         const std::string& text) {
    if (answers.session != request.Text("session")) answers = {request.Text("session"), {}, {}};
    const auto recent = std::ranges::find(answers.recent, text, &LastAnswer::request);
    if (recent != answers.recent.end()) return recent->reply;
    if (answers.acted.contains(text)) {
      Log::Info("The stand-in server refuses a repeat of an older {}", route.path);
      return CodeReply(kBadRequest);
    }
    answers.acted.insert(text);
    if (answers.recent.size() == kRememberedAnswers) answers.recent.pop_front();
    answers.recent.push_back({text, Run(route, request)});
    return answers.recent.back().reply;
  }

  bool RepeatsAnswered(const std::string& path, const std::string& formText) const {
    const Request request(formText);
    const auto answers = lastAnswers_.find(TryParseInt(request.TextOr("uid")).value_or(kNobody));
    return answers != lastAnswers_.end() && answers->second.session == request.TextOr("session") &&
           std::ranges::find(answers->second.recent, path + formText, &LastAnswer::request) !=
               answers->second.recent.end();
  }

  // Before a session, devices are told apart by their code where the form has one, and requests by their subkey,
  // so that a device that repeats its sign-in after another device's gets its own answer again.
  std::string OpenAnswer(const Modules::Route& route, Request& request, const std::string& text) {
    const std::string key = request.TextOr("dc") + "/" + request.TextOr("subkey");
    const auto known = std::ranges::find(openAnswers_, key, &OpenLastAnswer::key);
    if (known != openAnswers_.end() && known->answer.request == text) return known->answer.reply;
    if (known != openAnswers_.end()) openAnswers_.erase(known);
    if (openAnswers_.size() == kRememberedOpenAnswers) openAnswers_.pop_front();
    openAnswers_.push_back({key, {text, Run(route, request)}});
    return openAnswers_.back().answer.reply;
  }

  WireReply AnswerFetch(const WireRequest& request) {
    const bool mayFail = request.method == "GET" && !request.path.starts_with(kFileList);
    return AnswerDownload(world.options.packDirectory, request, mayFail ? TakeFault(downloadFaults) : "");
  }

  WireReply AnswerPost(const WireRequest& request) {
    const Json& settings = world.options.settings;
    const std::string data = Request(request.body).Text("data");
    const std::string formText = Crypto::DesDecrypt(Crypto::HexDecode(data), settings.Text("requestKey").substr(0, 8),
                                                    Crypto::HexDecode(settings.Text("requestIv")));
    log.back().data = data;
    log.back().form = Request(formText).Form();
    std::string fault = NextFault(request.path, formText);
    // A refusal's code says that nothing was acted on, but the repeat of a request acted on is answered from memory
    // before anything could refuse it: the fault waits for a request of its own.
    if (fault.starts_with("code ") && RepeatsAnswered(request.path, formText))
      faults.push_front(std::exchange(fault, ""));
    WireReply reply = ActOrFail(request.path, formText, fault);
    SpoilReply(request.path, reply.body);
    if (request.cookie != kCookie) reply.headers.emplace_back("Set-Cookie", kCookie);
    return reply;
  }

  void SpoilReply(const std::string& path, std::string& body) {
    const auto spoil = std::ranges::find_if(spoils, [&](const Spoil& each) { return Contains(path, each.path); });
    if (spoil == spoils.end() || !body.starts_with('{')) return;
    Json reply = Json::Parse(body);
    if (Replace(reply, spoil->where, spoil->text)) {
      Log::Info("The stand-in server sets {} of {} to {}", spoil->where, path, spoil->text);
    } else {
      Log::Error("The stand-in server finds no {} to spoil in the reply to {}", spoil->where, path);
    }
    body = reply.Dump();
    spoils.erase(spoil);
  }

  std::string NextFault(const std::string& path, const std::string& formText) {
    if (faults.empty() && !firstFailing.fault.empty() && !Contains(path, kRefreshPath) &&
        firstFailing.spoiled.insert(path + formText).second)
      return firstFailing.fault;
    if (!faults.empty() || mangling.rarity == 0 || !Contains(path, mangling.path)) return TakeFault(faults);
    return mangling.dice.Range(0, mangling.rarity) == 0 ? fmt::format("mangle {}", mangling.dice.Range(0, 1 << 30))
                                                        : "";
  }

  WireReply ActOrFail(const std::string& path, const std::string& formText, const std::string& fault) {
    if (fault == "500") return {.body = kServerError};
    if (fault == "unlogin") return {.body = kNoSession};
    if (fault.starts_with("code ")) return {.body = CodeReply(fault.substr(5))};
    // Every other reply has its numbers turned into strings.
    if (fault == "numeric code") return {.body = R"({"code":1})"};
    if (fault.starts_with("status ")) return {.status = ParseInt(fault.substr(7))};
    if (fault == "maintain") {
      const std::string uid = Request(formText).TextOr("uid");
      return {.body =
                  ReplyText(Json::Object({{"code", "MAINTAIN"},
                                          {"content", "ただいまメンテナンス中です。終了までしばらくお待ちください。"},
                                          {"userid", uid == "-1" ? "" : uid}}))};
    }
    WireReply reply{.body = Act(path, formText)};
    // Half a reply, because a client quietly repeats a request whose kept-alive connection just closes.
    if (fault == "drop") reply.delivery = WireReply::Delivery::Cut;
    if (fault == "timeout") reply.delivery = WireReply::Delivery::Never;
    if (fault == "late") reply.delivery = WireReply::Delivery::Late;
    if (fault == "busy") reply.body = CodeReply("-1");
    if (fault == "garbage") reply.body.pop_back();
    if (fault == "empty") reply.body.clear();
    if (fault.starts_with("mangle ")) reply.body = Mangled(path, formText, reply.body, ParseInt(fault.substr(7)));
    return reply;
  }

  std::optional<std::string> CheckSession(int uid, const std::string& token) const {
    const auto found = world.sessions.find(uid);
    if (found == world.sessions.end() || token.empty()) return kNoSession;
    if (found->second.token == token) return std::nullopt;
    return found->second.previousToken == token ? fmt::format("{}_127.0.0.1_別の端末", kNoSession) : kNoSession;
  }

  std::string Run(const Modules::Route& route, Request& request) {
    try {
      // Time passes even for a request that is then refused.
      if (route.needsSession) Transact([&] { Modules::Visit(request.Player()); });
      Json reply;
      Transact([&] {
        reply = route.handler(request);
        if (route.needsSession && reply.TextOr("code", "1") == "1")
          request.Player().Announce(route.path, request.Form());
      });
      return ReplyText(std::move(reply));
    } catch (const Refusal& refusal) {
      Log::Info("The stand-in server: {} {}", route.path, refusal.what());
      return ReplyText(refusal.reply);
    } catch (const std::exception& error) {
      Log::Exception("The stand-in server, in " + route.path, error);
      return kServerError;
    }
  }

  void RunSocket(Peer& peer, const std::function<void(const SocketHandlers&)>& action) {
    const std::lock_guard lock(mutex);
    try {
      const SocketHandlers* handlers = Modules::FindSocket(peer.path);
      if (!handlers) Fail("there is no such socket");
      Transact([&] { action(*handlers); });
      return;
    } catch (const Refusal&) {
      // The closing is the answer.
    } catch (const std::exception& error) {
      Log::Exception("The stand-in server, on " + peer.path, error);
    }
    std::erase(world.peers, &peer);
    peer.Close();
  }

  // By user id.
  std::map<int, SessionAnswers> lastAnswers_;
  struct OpenLastAnswer {
    std::string key;
    LastAnswer answer;
  };
  // The answers to requests without a session, oldest first.
  std::deque<OpenLastAnswer> openAnswers_;

 public:
  // Last, so that its thread ends first.
  std::unique_ptr<Transport> transport;
};

Server::Server(ServerOptions options) : service_(std::make_unique<Service>(std::move(options))) {}

Server::~Server() { service_->transport.reset(); }

std::string Server::Url() const { return fmt::format("http://127.0.0.1:{}/", service_->transport->Port()); }

int Server::Port() const { return service_->transport->Port(); }

void Server::MoveClock(int64_t seconds) {
  const std::lock_guard lock(service_->mutex);
  service_->world.clockOffset += seconds * kSecondMs;
}

int64_t Server::ClockOffsetSeconds() const {
  const std::lock_guard lock(service_->mutex);
  return service_->world.clockOffset / kSecondMs;
}

std::vector<std::string> Server::WaitingFaults() const {
  const std::lock_guard lock(service_->mutex);
  return {service_->faults.begin(), service_->faults.end()};
}

void Server::ForgetFaults() {
  const std::lock_guard lock(service_->mutex);
  service_->faults.clear();
  service_->spoils.clear();
}

void Server::SpoilNext(const std::string& pathPart, const std::string& where, const std::string& text) {
  const std::lock_guard lock(service_->mutex);
  service_->spoils.push_back({pathPart, where, text});
}

void Server::FailNext(const std::string& fault) {
  CheckFault(fault, {"drop", "timeout", "late", "busy", "garbage", "empty", "500", "unlogin", "maintain", "code N",
                     "numeric code", "status N", "mangle N"});
  const std::lock_guard lock(service_->mutex);
  service_->faults.push_back(fault);
}

void Server::FailFirstAnswers(const std::string& fault) {
  if (fault != "off") CheckFault(fault, {"drop", "timeout", "late", "busy", "garbage"});
  const std::lock_guard lock(service_->mutex);
  service_->firstFailing = {fault == "off" ? "" : fault, {}};
}

void Server::MangleReplies(int rarity, uint64_t seed, const std::string& pathPart) {
  const std::lock_guard lock(service_->mutex);
  service_->mangling = {Random(seed), rarity, pathPart};
}

void Server::FailNextDownload(const std::string& fault) {
  CheckFault(fault, {"drop", "timeout", "corrupt", "norange", "status N"});
  const std::lock_guard lock(service_->mutex);
  service_->downloadFaults.push_back(fault);
}

bool Server::IsStalling() const { return service_->transport->IsStalling(); }

bool Server::IsHoldingLate() const { return service_->transport->IsHoldingLate(); }

void Server::ReleaseLate() { service_->transport->ReleaseLate(); }

Transport::MessageCounts Server::SocketMessages() const { return service_->transport->SocketMessages(); }

std::vector<LoggedRequest> Server::Requests() const {
  const std::lock_guard lock(service_->mutex);
  return {service_->log.begin(), service_->log.end()};
}

void Server::ForgetRequests() {
  const std::lock_guard lock(service_->mutex);
  service_->log.clear();
}

Json Server::Snapshot(int uid) {
  Json snapshot;
  With([&] {
    Account* account = FindAccount(uid);
    if (!account) Fail("The stand-in server has no account {}", uid);
    Modules::AddToSnapshot(*account, snapshot);
  });
  return snapshot;
}

void Server::With(const std::function<void()>& action) {
  const std::lock_guard lock(service_->mutex);
  service_->Transact(action);
}

std::string Server::Post(const std::string& path, const std::string& formText) {
  const std::lock_guard lock(service_->mutex);
  return service_->Act(path, formText);
}

}  // namespace velkars::standin
