#include <deque>
#include <set>

#include "app/Game.h"
#include "engine/core/Random.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "sample/device/JavaStandIn.h"
#include "sample/server/Server.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameVerbs.h"
#include "tools/driver/ServerVerbs.h"
#include "tools/driver/UiProbe.h"

// `monkey STEPS [SEED [N]]` plays at random. With N, about one answer in N fails. `monkey fast …` never lets the screen
// settle: a few frames between taps, and now and then two controls tapped in one frame.
namespace velkars {
namespace {

// About 25 steps, each with its pause.
constexpr size_t kTrailLength = 50;
// A battle that plays itself may leave nothing to tap for long.
constexpr float kLockUpSeconds = 180;
constexpr const char* kFaults[] = {"drop", "timeout", "busy", "garbage", "empty", "500", "unlogin", "code 999"};
constexpr int kMostEscapeSteps = 2000;
// These end the program or the account.
constexpr std::string_view kOutOfBounds[] = {"QuitGameDialog", "Delete",     "Migrat",
                                             "BtnClear",       "BtnFactory", "BtnToOrderScene"};

class Monkey {
 public:
  enum class Pace { Patient, Fast };

  // Of its moves, `backPercent` in a hundred are the back key.
  Monkey(int seed, int faultRarity, int backPercent = 5, Pace pace = Pace::Patient)
      : dice_(seed), faultRarity_(faultRarity), backPercent_(backPercent), pace_(pace) {}

  void Step() {
    scenes_.insert(OrvSceneManager::NowScene());
    if (OrvSceneManager::NowScene() == "LoginScene" && IsGameIdle()) return ComeBack();
    if (faultRarity_ > 0) OrderFault();
    const std::vector<Node*> controls = AwaitControls();
    const int roll = dice_.Range(0, 100);
    if (roll < backPercent_ || std::ranges::all_of(controls, IsOutOfBounds)) {
      Do("back");
    } else if (pace_ == Pace::Fast && controls.size() > 1 && dice_.Range(0, 6) == 0) {
      TouchTwo(controls);
    } else if (dice_.Range(0, 2 + static_cast<int>(controls.size()) / 8) == 0) {
      // The fewer the controls, the more of the screen is a map or a field to touch.
      TouchAnywhere();
    } else if (Node& control = *controls[dice_.Range(0, static_cast<int>(controls.size()))]; !IsOutOfBounds(&control)) {
      const Vec2 point = UiProbe::ReachablePoint(control).value();
      Touch(Vec2(point.x, Screen::Height() - point.y), roll, control.Path());
    }
    // Mostly it is patient; now and then it taps into a running animation.
    // Written out, so that the trail replays as it ran.
    if (pace_ == Pace::Fast) return Do(fmt::format("frames {}", dice_.Range(0, 4)));
    Do(fmt::format("wait {}", dice_.Range(0, 4) == 0 ? 0.05f : dice_.Range(0.2f, 0.8f)));
  }

  std::string Trail() const { return fmt::to_string(fmt::join(trail_, "\n")); }
  const std::set<std::string>& VisitedScenes() const { return scenes_; }

 private:
  static bool IsOutOfBounds(const Node* control) {
    const std::string path = control->Path();
    return std::ranges::any_of(kOutOfBounds, [&](std::string_view part) { return Contains(path, part); });
  }

  void Do(const std::string& line, const std::string& remark = "") {
    trail_.push_back(remark.empty() ? line : line + "  # " + remark);
    if (getenv("MONKEY_TRACE")) fmt::print("M: {}\n", trail_.back());
    if (trail_.size() > kTrailLength) trail_.pop_front();
    Driver::RunLine(line);
  }

  // At a point in the script's terms, from the top left.
  void Touch(Vec2 point, int roll, const std::string& remark) {
    const std::string place = fmt::format("{:.0f} {:.0f}", point.x, point.y);
    if (roll < 15) {
      Do(fmt::format("drag {} {} {}", place, dice_.Range(-400, 400), dice_.Range(-250, 250)), remark);
    } else {
      Do((roll < 18 ? "hold " : "tap ") + place, remark);
    }
    if (InputField::Focused()) Do(dice_.Range(0, 2) ? "type ねこ12" : "type <b>a,b|c&d");
  }

  // Two buttons hit at once, as two panels asked for in one frame.
  void TouchTwo(const std::vector<Node*>& controls) {
    Node& first = *controls[dice_.Range(0, static_cast<int>(controls.size()))];
    Node& second = *controls[dice_.Range(0, static_cast<int>(controls.size()))];
    if (&first == &second || IsOutOfBounds(&first) || IsOutOfBounds(&second)) return;
    const auto place = [](Node& control) {
      const Vec2 point = UiProbe::ReachablePoint(control).value();
      return fmt::format("{:.0f} {:.0f}", point.x, Screen::Height() - point.y);
    };
    Do(fmt::format("tap together {} {}", place(first), place(second)), first.Path() + " and " + second.Path());
  }

  // The world's own objects, such as the city's doors and a map's rooms, are no controls, and a drag that begins on a
  // control moves no map: now and then a touch lands anywhere.
  void TouchAnywhere() {
    const Vec2 point(static_cast<float>(dice_.Range(0, Screen::Width())),
                     static_cast<float>(dice_.Range(0, Screen::Height())));
    // A third are drags, which pan a map.
    const int roll = dice_.Range(0, 3) == 0 ? 0 : dice_.Range(15, 100);
    const std::vector<Node*> hits = Canvas::RaycastAll(Vec2(point.x, Screen::Height() - point.y));
    Node* target = hits.empty() ? nullptr : PressTargetOf(hits.front());
    if (target && IsOutOfBounds(target)) return;
    Touch(point, roll, target ? target->Path() : "anywhere");
  }

  std::vector<Node*> AwaitControls() {
    for (float waited = 0; waited < kLockUpSeconds; waited += 0.25f) {
      if (std::vector<Node*> controls = UiProbe::Controls(); !controls.empty()) return controls;
      Driver::Wait(0.25f);
    }
    Fail("nothing can be tapped in {}; the queue holds \"{}\"", OrvSceneManager::NowScene(),
         NotificationHandler::HandlingNotification());
  }

  void OrderFault() {
    if (!DriverServer().WaitingFaults().empty() || dice_.Range(0, faultRarity_ * 4) != 0) return;
    Do(std::string("server fail ") + kFaults[dice_.Range(0, static_cast<int>(std::size(kFaults)))]);
  }

  void ComeBack() {
    Do("server mend");
    Do("home");
  }

  Random dice_;
  int faultRarity_;
  int backPercent_;
  Pace pace_;
  std::deque<std::string> trail_;
  std::set<std::string> scenes_;
};

void RunMonkey(const DriverLine& line) {
  const bool fast = !line.words.empty() && line.Word(0) == "fast";
  const auto number = [&](size_t index) {
    index += fast ? 1 : 0;
    return index < line.words.size() ? ParseInt(line.Word(index)) : 0;
  };
  Monkey monkey(number(1), number(2), 5, fast ? Monkey::Pace::Fast : Monkey::Pace::Patient);
  int step = 0;
  try {
    for (; step < number(0); ++step) {
      monkey.Step();
      if (Driver::HasFailed()) Fail("an error was logged");
    }
  } catch (const std::exception& failure) {
    Fail("step {}: {}. The last steps were:\n{}", step, failure.what(), monkey.Trail());
  }
  // What a soak has reached, for seeing which scenes no seed gets to.
  fmt::print("monkey scenes: {}\n", fmt::join(monkey.VisitedScenes(), " "));
}

bool hasGivenUp = false;

// Runs the line, unless an earlier one has failed: with hostile replies a script may rightly leave its track.
void Try(const DriverLine& line) {
  try {
    if (!hasGivenUp) Driver::RunLine(line.text);
  } catch (const std::exception& failure) {
    hasGivenUp = true;
    fmt::print("gave up at \"{}\": {}\n", line.text, failure.what());
  }
}

// Shows that the player is not trapped: plays at random until home can be used again.
void Escape(const DriverLine&) {
  const auto isOut = [] {
    const std::string& scene = OrvSceneManager::NowScene();
    // Start-up has nowhere to go back to: a message that offers to retry or to update is its way out, and so is the
    // store page or the quit that an outdated app's message leads to.
    if (scene == "PreLoading") {
      const auto& calls = standin::JavaStandIn::Instance().Calls();
      return !Driver::FindAll("GeneralPopwin/Popup/BtnClose").empty() || Application::IsQuitting() ||
             std::ranges::any_of(calls, [](const std::string& call) { return call.starts_with("OpenStoreUrl"); });
    }
    return (scene == "MainScene" || scene == "LoginScene") && IsGameIdle() && !UiProbe::Controls().empty();
  };
  // The back key is a player's first way out; in a scene of many controls, taps alone wander off.
  Monkey monkey(1, 0, 25);
  for (int step = 0; !isOut(); ++step) {
    if (step == kMostEscapeSteps) Fail("no way out of {}:\n{}", OrvSceneManager::NowScene(), monkey.Trail());
    monkey.Step();
    // Lets a battle get on between the pauses that its dialogs make.
    if (Time::Scale() > 0) Driver::WaitUntil(isOut, step % 20 == 0 ? 25 : 1);
  }
  hasGivenUp = false;
}

[[maybe_unused]] const bool kMonkeyVerbRegistered =
    Driver::AddVerb("monkey", RunMonkey) && Driver::AddVerb("try", Try) && Driver::AddVerb("escape", Escape);

}  // namespace
}  // namespace velkars
