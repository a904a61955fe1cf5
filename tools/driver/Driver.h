#pragma once

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace velkars {

// What follows the verb on a line of a script.
struct DriverLine {
  std::vector<std::string> words;  // Split at spaces; "double quotes" keep a word together.
  std::string text;                // All of it, without quotes that enclose the whole.

  // Both throw when the word is missing or malformed.
  const std::string& Word(std::size_t index) const;
  float Number(std::size_t index) const;
};

// Plays a script on the manual clock. Verbs register from their own files and fail by throwing:
// `const bool kTap = Driver::AddVerb("tap", [](const DriverLine& line) { ... });`
class Driver {
 public:
  static constexpr float kPatienceSeconds = 10;

  // A verb may be several words, as in "expect text"; the longest that fits is used.
  static bool AddVerb(std::string verb, std::function<void(const DriverLine&)> run);
  // Start-up hooks run before the first line, lowest order first: the window is 0, the server 10, the game 20.
  static bool AddStartHook(int order, std::function<void()> hook);
  // Runs before every frame, for instance to draw it.
  static bool AddFrameHook(std::function<void()> hook);
  // Runs before every frame and after it, so that a line looks at the game only once what a frame has started on
  // another thread has come back: to hold the clock while a socket is awaited.
  static bool AddSettleHook(std::function<void()> hook);
  // Runs after the last line and before a restart, once the engine has shut down.
  static bool AddStopHook(std::function<void()> hook);

  // The value of "--name value" on the command line. What is set here survives a restart.
  static std::optional<std::string> Option(const std::string& name);
  static void SetOption(const std::string& name, std::string value);
  // The device's time zone, a name of the zone database ("Asia/Tokyo") or a rule ("PST8PDT"); kept over a restart.
  static void SetDeviceZone(const std::string& zone);

  static void Step();
  static void Wait(float seconds);
  // Steps until the condition holds; false when it still does not after that long.
  static bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatienceSeconds);
  // The nodes whose path ends so, in tree order; "PATH#N" keeps only the N-th of them.
  static std::vector<Node*> FindAll(std::string_view path, Search search = Search::Active);
  // Waits for an active node of that path and answers the last; throws when none comes.
  static Node& WaitFor(std::string_view path);
  // Narrows "visible" beyond being active, for instance to what is not transparent.
  static bool AddVisibilityTest(std::function<bool(const Node&)> isVisible);
  static bool IsVisible(const Node& node);

  // An error or warning that the script has not allowed has been logged.
  static bool HasFailed();
  static void RunLine(const std::string& line);
  // Runs the script named on the command line, or standard input. Answers the exit status.
  static int Main(int argc, char** argv);
};

}  // namespace velkars
