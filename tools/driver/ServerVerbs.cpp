#include "tools/driver/ServerVerbs.h"

#include <algorithm>
#include <deque>
#include <map>

#include "app/net/NetFunc.h"
#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "sample/server/Server.h"
#include "sample/server/core/World.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameVerbs.h"
#include "tools/driver/SocketClock.h"
#include "tools/driver/TlsRelay.h"

namespace velkars {
namespace {

std::unique_ptr<standin::Server> server;
// In front of the server when the client is to meet a certificate that it cannot trust.
std::unique_ptr<TlsRelay> relay;
// Requests before this one have been claimed by an `expect request`.
size_t firstUnclaimed = 0;
// The seconds for which each waiting fault "late" holds its answer, and how long the first has held it.
std::deque<float> lateness;
float heldLate = 0;
// Between `server down` and `server up`, also across a `restart`, nothing listens, and the option "server-down"
// keeps the port for the server's return, where the client already knows it to be.
bool IsDown() { return !Driver::Option("server-down").value_or("").empty(); }

std::map<std::string, std::function<Json()>>& SyncedMembers() {
  static std::map<std::string, std::function<Json()>> members;
  return members;
}

// A restart is a new process. The server comes back with its saved accounts, and with its clock and waiting faults,
// which travel as options.
void StartServer(int port = 0) {
  if (IsDown()) return;
  if (Driver::Option("server") && !Driver::Option("server-clock")) return;
  standin::ServerOptions options;
  options.guests = standin::ParseAccountKind(Driver::Option("account").value_or("new"));
  options.seed = ParseLong(Driver::Option("seed").value_or("1"));
  if (const auto folder = Driver::Option("data-dir")) options.stateDirectory = Files::Join(*folder, "server");
  // No run weighs a password's hash, whose full rounds would add tens of milliseconds to each login of every journey.
  options.settings["standIn"]["passwordRounds"] = 1;
  options.port = port;
  server = std::make_unique<standin::Server>(std::move(options));
  firstUnclaimed = 0;
  server->MoveClock(ParseLong(Driver::Option("server-clock").value_or("0")));
  for (const std::string& fault : SplitList(Driver::Option("server-faults").value_or(""))) server->FailNext(fault);
  lateness.clear();
  for (const std::string& seconds : SplitList(Driver::Option("server-late").value_or("")))
    lateness.push_back(ParseFloat(seconds));
  Driver::SetOption("server", server->Url());
  if (const auto tls = Driver::Option("tls")) {
    if (*tls != "self-signed") Fail("--tls takes self-signed, not {}", *tls);
    relay = std::make_unique<TlsRelay>(server->Port());
    Driver::SetOption("server", "https://" + relay->Authority() + "/");
  }
}

void StopServer() {
  if (!server) return;
  Driver::SetOption("server-clock", std::to_string(server->ClockOffsetSeconds()));
  Driver::SetOption("server-faults", Join(server->WaitingFaults()));
  std::vector<std::string> late;
  for (const float seconds : lateness) late.push_back(fmt::format("{}", seconds));
  Driver::SetOption("server-late", Join(late));
  relay.reset();
  server.reset();
}

// A late answer goes once the client's clock has waited for it that long, or has given up.
// Under `server fail first late`, each first answer is so late, well inside the client's patience.
void ReleaseLateAnswer() {
  constexpr float kFirstLateSeconds = 4;
  if (!server || !server->IsHoldingLate()) return;
  const bool isOrdered = !lateness.empty();
  if (!isOrdered && Driver::Option("server-fail-first") != "late") return;
  if ((heldLate += Application::kFrameSeconds) < (isOrdered ? lateness.front() : kFirstLateSeconds)) return;
  if (isOrdered) lateness.pop_front();
  heldLate = 0;
  server->ReleaseLate();
}

// A retry posts the very text of an earlier request, and asks for nothing new: `expect request` and `expect no
// request` pass it by, so that a journey holds also when a lost reply has been asked for again.
bool IsRetry(const std::vector<standin::LoggedRequest>& requests, size_t index) {
  const standin::LoggedRequest& request = requests[index];
  return !request.data.empty() && std::any_of(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(index),
                                              [&](const standin::LoggedRequest& other) {
                                                return other.path == request.path && other.data == request.data;
                                              });
}

// expect request PATH [FIELD VALUE]...: a new request for PATH, whose posted fields hold those values.
void ExpectRequest(const DriverLine& line) {
  const std::string& path = line.Word(0);
  if (line.words.size() % 2 == 0) Fail("expect request PATH [FIELD VALUE]...");
  std::string seen;
  const bool arrived = Driver::WaitUntil([&] {
    const auto requests = DriverServer().Requests();
    for (size_t index = firstUnclaimed; index < requests.size(); ++index) {
      if (!requests[index].path.ends_with(path) || IsRetry(requests, index)) continue;
      const Json& form = requests[index].form;
      bool holds = true;
      for (size_t word = 1; word < line.words.size(); word += 2) {
        holds = holds && form.TextOr(line.Word(word), "(none)") == line.Word(word + 1);
      }
      if (!holds) {
        seen = form.Dump();
        continue;
      }
      firstUnclaimed = index + 1;
      return true;
    }
    return false;
  });
  if (!arrived && !seen.empty()) Fail("the last request for {} posted {}", path, seen);
  if (!arrived) Fail("the server has had no new request for {}", path);
}

// Once the client has settled, nothing since the last claimed request may end so.
void ExpectNoRequest(const DriverLine& line) {
  WaitUntilIdle();
  const auto requests = DriverServer().Requests();
  for (size_t index = firstUnclaimed; index < requests.size(); ++index) {
    if (requests[index].path.ends_with(line.Word(0)) && !IsRetry(requests, index))
      Fail("the server was asked for {}", requests[index].path);
  }
}

// Scalars compare as text, since the server keeps some numbers as strings.
void ListDifferences(const std::string& where, const Json& client, const Json& served,
                     std::vector<std::string>& found) {
  static const Json kAbsent;
  if (client == NotLoaded()) return;
  if (client.IsObject() && served.IsObject()) {
    for (const auto& [key, member] : served.Members()) {
      ListDifferences(where + "." + key, client.Has(key) ? client[key] : kAbsent, member, found);
    }
    for (const auto& [key, member] : client.Members()) {
      if (!served.Has(key)) ListDifferences(where + "." + key, member, kAbsent, found);
    }
  } else if (RemoveChars(client.Dump(), "\"") != RemoveChars(served.Dump(), "\"")) {
    found.push_back(fmt::format("{} is {} on the client and {} on the server", where, client.Dump(), served.Dump()));
  }
}

// After "but", the places that may differ, as a difference names them: "state.dolls.DOL1017".
void ExpectSynced(const DriverLine& line) {
  if (!line.words.empty() && line.Word(0) != "but") Fail("expect synced [but PLACE…]");
  const auto isExcused = [&](const std::string& difference) {
    return std::ranges::any_of(line.words, [&](const std::string& place) {
      return difference.starts_with(place) && Contains(". ", difference.substr(place.size(), 1));
    });
  };
  std::vector<std::string> differences;
  const bool synced = Driver::WaitUntil([&] {
    Json client = Json::Object();
    for (const auto& [name, describe] : SyncedMembers()) client[name] = describe();
    differences.clear();
    ListDifferences("state", client, DriverServer().Snapshot(ParseInt(NetFunc::Uid)), differences);
    std::erase_if(differences, isExcused);
    return differences.empty();
  });
  if (!synced) Fail("{}", Join(differences, "\n"));
}

// "server clock to Monday 05:59": forward to the next such moment of the game's zone, so that a script needing a
// weekday holds on whichever day the sample was packed for.
void MoveClockTo(const DriverLine& line) {
  static const std::vector<std::string> kWeekdays{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};
  const auto weekday = std::ranges::find(kWeekdays, line.Word(0));
  const std::vector<int> clock = SplitInts(line.Word(1), ':');
  if (weekday == kWeekdays.end() || clock.size() != 2 || clock[0] < 0 || clock[0] > 23 || clock[1] < 0 ||
      clock[1] > 59) {
    Fail("server clock to takes a weekday in English and HH:MM, not {}", line.text);
  }
  constexpr int64_t kWeekMs = 7 * kDayMs;
  const int64_t local = WallClock::NowMs() + DriverServer().ClockOffsetSeconds() * kSecondMs + standin::kZoneOffsetMs;
  const int64_t monday = standin::WeekOf(local / kDayMs) * 7 - 3;
  int64_t target = (monday + (weekday - kWeekdays.begin())) * kDayMs + clock[0] * kHourMs + clock[1] * kMinuteMs;
  if (target <= local) target += kWeekMs;
  // Rounded up: the clock moves in whole seconds and must not stop short of the moment asked for.
  DriverServer().MoveClock((target - local + kSecondMs - 1) / kSecondMs);
}

[[maybe_unused]] const bool kServerVerbsRegistered = [] {
  Driver::AddStartHook(10, [] { StartServer(); });
  Driver::AddStopHook(StopServer);
  Driver::AddSettleHook([] { HoldClockForSockets(server.get()); });
  Driver::AddVerb("server clock", [](const DriverLine& line) { DriverServer().MoveClock(ParseLong(line.Word(0))); });
  Driver::AddVerb("server clock to", MoveClockTo);
  Driver::AddVerb("server fail", [](const DriverLine& line) { DriverServer().FailNext(line.text); });
  Driver::AddVerb("server fail late", [](const DriverLine& line) {
    const float seconds = line.Number(0);
    DriverServer().FailNext("late");
    lateness.push_back(seconds);
  });
  Driver::AddFrameHook(ReleaseLateAnswer);
  Driver::AddVerb("server fail download", [](const DriverLine& line) { DriverServer().FailNextDownload(line.text); });
  Driver::AddVerb("server spoil",
                  [](const DriverLine& line) { DriverServer().SpoilNext(line.Word(0), line.Word(1), line.Word(2)); });
  Driver::AddVerb("server mend", [](const DriverLine&) {
    DriverServer().ForgetFaults();
    lateness.clear();
    heldLate = 0;
  });
  Driver::AddVerb("server mangle", [](const DriverLine& line) {
    DriverServer().MangleReplies(ParseInt(line.Word(0)), line.words.size() > 1 ? ParseInt(line.Word(1)) : 0,
                                 line.words.size() > 2 ? line.Word(2) : "");
  });
  Driver::AddVerb("server down", [](const DriverLine&) {
    if (Driver::Option("tls")) Fail("server down is not offered behind --tls, whose relay would move");
    const int port = DriverServer().Port();
    StopServer();
    Driver::SetOption("server-down", std::to_string(port));
  });
  Driver::AddVerb("server up", [](const DriverLine&) {
    if (!IsDown()) Fail("the stand-in server is not down");
    const int port = ParseInt(Driver::Option("server-down").value());
    Driver::SetOption("server-down", "");
    StartServer(port);
  });
  Driver::AddVerb("expect request", ExpectRequest);
  Driver::AddVerb("expect no request", ExpectNoRequest);
  return Driver::AddVerb("expect synced", ExpectSynced);
}();

}  // namespace

standin::Server& DriverServer() {
  if (IsDown()) Fail("the stand-in server is down until `server up`");
  if (!server) Fail("this needs the stand-in server that the driver starts itself");
  return *server;
}

standin::Account& ServedAccount(const std::string& uid) {
  standin::Account* account = standin::FindAccount(ParseInt(uid));
  if (!account) Fail("the server has no account {}", uid);
  return *account;
}

Json NotLoaded() { return Json("(not loaded)"); }

bool AddSyncedMember(std::string name, std::function<Json()> describe) {
  SyncedMembers()[std::move(name)] = std::move(describe);
  return true;
}

}  // namespace velkars
