#include "tools/driver/Driver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/device/Storage.h"
#include "engine/media/Resources.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "sample/server/Server.h"

namespace velkars {
namespace {

using Hook = std::function<void()>;

struct Session {
  std::map<std::string, std::function<void(const DriverLine&)>> verbs;
  std::multimap<int, Hook> startHooks;
  std::vector<Hook> frameHooks;
  std::vector<Hook> settleHooks;
  std::vector<Hook> stopHooks;
  std::vector<std::function<bool(const Node&)>> visibilityTests;
  std::map<std::string, std::string> options;

  // What one run leaves, forgotten at the start of the next: tests and benchmarks run several in one process.
  int listener = -1;
  std::atomic<int> errors = 0;
  std::mutex expectedMutex;
  std::vector<std::string> expectedErrors;
  std::vector<std::string> expectedWarnings;
  int lineNumber = 0;
};

Session& TheSession() {
  static auto* session = new Session;
  return *session;
}

// Unbuffered, so that a restarted process finds the rest of the script unread.
std::optional<std::string> ReadLine() {
  std::string line;
  for (char character; read(STDIN_FILENO, &character, 1) == 1; line += character) {
    if (character == '\n') return line;
  }
  return line.empty() ? std::nullopt : std::optional(line);
}

// "{yyyy}", "{yyyy-1}": this year and the last by the device's clock, as the client reads it, so that a script
// showing this year holds in every year.
std::string WithThisYear(std::string_view text) {
  const int year = DateTime::LocalFromUnixMs(WallClock::NowMs()).year;
  std::string expanded(text);
  for (const auto& [token, value] : {std::pair<std::string_view, int>{"{yyyy-1}", year - 1}, {"{yyyy}", year}}) {
    for (std::size_t at; (at = expanded.find(token)) != std::string::npos;) {
      expanded.replace(at, token.size(), std::to_string(value));
    }
  }
  return expanded;
}

DriverLine ParseLine(std::string_view text) {
  DriverLine line{.text = WithThisYear(Trim(text))};
  std::istringstream stream(line.text);
  for (std::string word; stream >> std::quoted(word);) line.words.push_back(word);
  if (line.words.size() == 1) line.text = line.words.front();
  return line;
}

void ParseCommandLine(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i].starts_with("--")) {
      const std::string name = arguments[i].substr(2);
      if (++i == arguments.size()) Fail("--{} needs a value", name);
      Driver::SetOption(name, arguments[i]);
      continue;
    }
    const int script = open(arguments[i].c_str(), O_RDONLY | O_CLOEXEC);
    if (script < 0 || dup2(script, STDIN_FILENO) < 0) Fail("Cannot read {}", arguments[i]);
  }
}

// A warning is what a player would notice too (a missing picture or text), so it fails the run like an error.
void CountError(const LogEntry& entry) {
  if (entry.level < LogLevel::Warning) return;
  Session& session = TheSession();
  const std::lock_guard lock(session.expectedMutex);
  const auto isExpected = [&](const std::string& part) { return Contains(entry.message, part); };
  const auto& expected = entry.level == LogLevel::Error ? session.expectedErrors : session.expectedWarnings;
  if (std::ranges::none_of(expected, isExpected)) ++session.errors;
}

void ForgetLastRun() {
  Session& session = TheSession();
  session.options.clear();
  session.errors = 0;
  session.lineNumber = 0;
  const std::lock_guard lock(session.expectedMutex);
  session.expectedErrors.clear();
  session.expectedWarnings.clear();
}

// A watcher removes the folder once the driver has gone, also when it was killed. A restart keeps the process, and
// with it the folder.
void RemoveWhenGone(const std::string& folder) {
  const int driver = static_cast<int>(syscall(SYS_pidfd_open, getpid(), 0));
  if (driver < 0) return;
  std::string path = folder;
  char remove[] = "rm", recursive[] = "-rf", endOfOptions[] = "--";
  char* command[] = {remove, recursive, endOfOptions, path.data(), nullptr};
  // Only calls that are safe after forking a process with threads run in the child.
  if (fork() == 0) {
    setsid();
    close_range(0, driver - 1, 0);
    close_range(driver + 1, ~0U, 0);
    pollfd gone{.fd = driver, .events = POLLIN};
    while (poll(&gone, 1, -1) < 0 && errno == EINTR) {
    }
    execv("/bin/rm", command);
    _exit(1);
  }
  close(driver);
}

void Start() {
  TheSession().listener = Log::AddListener(CountError);
  // "--log info" shows, for instance, which replies the stand-in spoilt.
  if (Driver::Option("log") == "info") Log::SetConsoleLevel(LogLevel::Info);
  const std::string pack = Files::Parent(Files::Parent(Files::ExecutablePath())) + "/pack";
  Resources::AddRoot(pack + "/app");
  Resources::AddRoot(pack + "/fixtures");
  if (!Driver::Option("data-dir")) {
    Driver::SetOption("data-dir", Files::MakeTemporaryDirectory());
    Driver::SetOption("temporary-dir", *Driver::Option("data-dir"));
    RemoveWhenGone(*Driver::Option("data-dir"));
  }
  Storage::SetPersistentFolder(*Driver::Option("data-dir"));
  Random::Shared().Seed(ParseLong(Driver::Option("seed").value_or("1")));
  // The client shows times in the device's zone; one zone on every machine, so that a run repeats anywhere.
  Driver::SetDeviceZone(Driver::Option("zone").value_or("UTC0"));
  const auto clock = Driver::Option("clock");
  // At noon, so that whether a run crosses the day's turn does not depend on the hour it starts at, and of the day that
  // the sample was packed for, whose seasons are dated by it, even when the day has turned since.
  WallClock::Pin(clock ? ParseLong(*clock) : standin::NoonOfThePackedDay());
  const std::vector<int> size = SplitInts(Driver::Option("size").value_or("1280x720"), 'x');
  if (size.size() != 2 || size[0] <= 0 || size[1] <= 0) Fail("--size is WIDTHxHEIGHT");
  Screen::SetSize(size[0], size[1]);
  TheSession().lineNumber = ParseInt(Driver::Option("line").value_or("0"));
  if (const auto uptime = Driver::Option("uptime")) {
    const std::optional<double> seconds = TryParseDouble(*uptime);
    if (!seconds || *seconds < 0) Fail("--uptime is SECONDS");
    Application::SetUptime(*seconds);
  }
  for (const auto& [order, hook] : TheSession().startHooks) hook();
}

void Stop() {
  Application::Shutdown();
  for (const Hook& hook : TheSession().stopHooks) Guard("stopping", hook);
  Log::RemoveListener(std::exchange(TheSession().listener, -1));
  std::fflush(nullptr);
}

// A new process has no leftovers in any singleton, just as on a device.
void Restart(const DriverLine&) {
  Driver::SetOption("clock", std::to_string(WallClock::NowMs()));
  Driver::SetOption("line", std::to_string(TheSession().lineNumber));
  Stop();
  if (TheSession().errors > 0) Fail("an error or warning was logged while quitting");
  std::vector<std::string> arguments{Files::ExecutablePath()};
  for (const auto& [name, value] : TheSession().options) arguments.insert(arguments.end(), {"--" + name, value});
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
  execv(pointers.front(), pointers.data());
  Fail("cannot start {}", arguments.front());
}

template <std::vector<std::string> Session::* kExpected>
void Allow(const DriverLine& line) {
  line.Word(0);
  const std::lock_guard lock(TheSession().expectedMutex);
  (TheSession().*kExpected).push_back(line.text);
}

void PrintVerbs(const DriverLine&) {
  for (const auto& [verb, run] : TheSession().verbs) fmt::print("{}\n", verb);
}

// "go NAME" plays tests/journeys/go/NAME.steps, the way to a place where many journeys start. A way ends in a
// condition, so that the line after it finds the place ready.
void Go(const DriverLine& line) {
  const std::string& name = line.Word(0);
  if (!Files::IsPlainName(name)) Fail("a way is named by its file in tests/journeys/go: {}", name);
  const std::string checkout = Files::Parent(Files::Parent(Files::Parent(Files::ExecutablePath())));
  const auto steps = Files::TryRead(checkout + "/tests/journeys/go/" + name + ".steps");
  if (!steps) Fail("there is no way tests/journeys/go/{}.steps", name);
  int number = 0;
  for (const std::string& text : Split(*steps, '\n')) {
    ++number;
    // The process that a restart starts reads on from the journey, not from here.
    if (Trim(text) == "restart") Fail("{}.steps:{}: a way cannot restart", name, number);
    try {
      Driver::RunLine(text);
    } catch (const std::exception& error) {
      Fail("{}.steps:{}: {}: {}", name, number, Trim(text), error.what());
    }
  }
}

[[maybe_unused]] const bool kDriverRegistered = Driver::AddVerb("restart", Restart) && Driver::AddVerb("go", Go) &&
                                                Driver::AddVerb("allow error", Allow<&Session::expectedErrors>) &&
                                                Driver::AddVerb("allow warning", Allow<&Session::expectedWarnings>) &&
                                                Driver::AddVerb("help", PrintVerbs);

void Collect(Node& node, std::string_view path, Search search, std::vector<Node*>& found) {
  if (search == Search::Active && !node.IsActive()) return;
  if (node.PathEndsWith(path)) found.push_back(&node);
  for (Node* child : node.Children()) Collect(*child, path, search, found);
}

}  // namespace

const std::string& DriverLine::Word(std::size_t index) const {
  if (index >= words.size()) Fail("the line lacks argument {}", index + 1);
  return words[index];
}

float DriverLine::Number(std::size_t index) const { return ParseFloat(Word(index)); }

bool Driver::AddVerb(std::string verb, std::function<void(const DriverLine&)> run) {
  TheSession().verbs[std::move(verb)] = std::move(run);
  return true;
}

bool Driver::AddStartHook(int order, Hook hook) {
  TheSession().startHooks.emplace(order, std::move(hook));
  return true;
}

bool Driver::AddFrameHook(Hook hook) {
  TheSession().frameHooks.push_back(std::move(hook));
  return true;
}

bool Driver::AddSettleHook(Hook hook) {
  TheSession().settleHooks.push_back(std::move(hook));
  return true;
}

bool Driver::AddStopHook(Hook hook) {
  TheSession().stopHooks.push_back(std::move(hook));
  return true;
}

bool Driver::AddVisibilityTest(std::function<bool(const Node&)> isVisible) {
  TheSession().visibilityTests.push_back(std::move(isVisible));
  return true;
}

std::optional<std::string> Driver::Option(const std::string& name) {
  const auto& options = TheSession().options;
  return options.contains(name) ? std::optional(options.at(name)) : std::nullopt;
}

void Driver::SetOption(const std::string& name, std::string value) { TheSession().options[name] = std::move(value); }

void Driver::SetDeviceZone(const std::string& zone) {
  // The C library reads a name it does not know as UTC, which would pass a run meant for another zone.
  const bool rule = zone.find_first_of("0123456789") != std::string::npos;
  if (zone.empty() || (!rule && !Files::Exists("/usr/share/zoneinfo/" + zone))) Fail("no time zone is named {}", zone);
  setenv("TZ", zone.c_str(), 1);
  tzset();
  SetOption("zone", zone);
}

void Driver::Step() {
  for (const Hook& hook : TheSession().settleHooks) hook();
  for (const Hook& hook : TheSession().frameHooks) hook();
  Application::Step();
  for (const Hook& hook : TheSession().settleHooks) hook();
}

void Driver::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (int frames = CeilToInt(seconds / Application::kFrameSeconds - 0.01); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

std::vector<Node*> Driver::FindAll(std::string_view path, Search search) {
  // "PATH#N" is the N-th match in the tree's order: a card in a later row of a list whose rows share their names.
  std::optional<int> nth;
  if (const auto mark = path.rfind('#'); mark != path.npos && (nth = TryParseInt(path.substr(mark + 1)))) {
    if (*nth < 1) Fail("{}: matches are counted from 1", path);
    path = path.substr(0, mark);
  }
  std::vector<Node*> found;
  for (Node* root : Scenes::AllRoots()) Collect(*root, path, search, found);
  if (!nth) return found;
  if (static_cast<std::size_t>(*nth) > found.size()) return {};
  return {found[*nth - 1]};
}

Node& Driver::WaitFor(std::string_view path) {
  if (WaitUntil([&] { return !FindAll(path).empty(); })) return *FindAll(path).back();
  if (FindAll(path, Search::All).empty()) Fail("there is no node {}", path);
  Fail("{} is hidden", path);
}

bool Driver::IsVisible(const Node& node) {
  return node.IsActiveInHierarchy() &&
         std::ranges::all_of(TheSession().visibilityTests, [&](const auto& test) { return test(node); });
}

bool Driver::HasFailed() { return TheSession().errors > 0; }

void Driver::RunLine(const std::string& line) {
  const std::string_view text = Trim(line);
  if (text.empty() || text.starts_with('#')) return;
  const auto& verbs = TheSession().verbs;
  for (std::size_t end = text.size(); end != text.npos; end = text.rfind(' ', end - 1)) {
    const auto verb = verbs.find(std::string(text.substr(0, end)));
    if (verb != verbs.end()) return verb->second(ParseLine(text.substr(end)));
  }
  Fail("unknown verb; \"help\" lists them");
}

int Driver::Main(int argc, char** argv) {
  Session& session = TheSession();
  std::optional<std::string> line = "(start)";
  ForgetLastRun();
  try {
    ParseCommandLine({argv + 1, argv + argc});
    Start();
    while (session.errors == 0 && (line = ReadLine())) {
      ++session.lineNumber;
      RunLine(*line);
      std::fflush(stdout);
    }
    if (session.errors > 0) Fail("an error or warning was logged");
  } catch (const std::exception& error) {
    std::fflush(stdout);
    fmt::print(stderr, "line {}: {}: {}\n", session.lineNumber, line.value_or("(end)"), error.what());
    ++session.errors;
  }
  Stop();
  if (const auto temporary = Option("temporary-dir")) Files::Remove(*temporary);
  return session.errors == 0 ? 0 : 1;
}

}  // namespace velkars
