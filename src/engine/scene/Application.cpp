/*
 * Drives the game's frames and keeps the state behind its clocks. Run measures real time and calls
 * Step, which advances the clocks and then runs each phase's hooks among the passes of World and
 * Routines; without Run, a caller steps the frames itself. They share one Loop, which Shutdown
 * resets, and one Registry of hooks, which outlasts it. Other threads come in through Post and
 * Wake, under the registry's mutex.
 */
#include "engine/scene/Application.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ranges>
#include <thread>

#include "engine/core/DateTime.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace velkars {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Hooks = std::vector<std::function<void()>>;

constexpr float kFixedDelta = 0.02f;
// A longer stall counts as this much, so that animations do not leap.
constexpr float kLongestDelta = 1.0f / 3;

struct Loop {
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  double now = 0;
  double unscaled = 0;
  double real = 0;
  double fixedBacklog = 0;
  int targetFrameRate = 60;
  bool manual = true;
  bool quitting = false;
  bool focused = true;
};

constinit Loop loop;
// Goes on across shutdowns, because caches are stamped with it.
constinit std::int64_t frameCount = 0;

struct Registry {
  std::array<Hooks, static_cast<int>(Phase::EndOfFrame) + 1> phases;
  Hooks shutdown;
  std::mutex postedMutex;
  Hooks posted;
  std::condition_variable woken;
  bool isWoken = false;

  // Empties the list under the lock, so that the functions run without it. One that calls Post
  // again does not deadlock, and what it posts waits for the next frame.
  Hooks TakePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
  }
};

// Built on first use, since AddHook may be called by another file's static initialiser, and never
// deleted, so that static destructors can still reach it.
Registry& TheRegistry() {
  static auto* registry = new Registry;
  return *registry;
}

// Each hook is copied before it runs, because it may add another and so move the vector's
// elements. The size is read anew each round, so a hook added to the running phase still runs in
// this pass.
void RunHooks(Phase phase) {
  const Hooks& hooks = TheRegistry().phases[static_cast<int>(phase)];
  for (std::size_t i = 0; i < hooks.size(); ++i) Guard("frame", Hooks::value_type(hooks[i]));
}

// In Run, a stall of 2 s at scale 0.5 adds the full 2 to real, but 1/3 to unscaled and 1/6 to now
// and the backlog, enough for 8 fixed steps. The manual clock has no such cap.
void AdvanceClocks(float seconds) {
  ++frameCount;
  loop.real += seconds;
  WallClock::Advance(seconds);
  loop.unscaledDelta = loop.manual ? seconds : std::min(seconds, kLongestDelta);
  loop.delta = loop.unscaledDelta * loop.scale;
  loop.unscaled += loop.unscaledDelta;
  loop.now += loop.delta;
  loop.fixedBacklog += loop.delta;
}

}  // namespace

float Time::Delta() { return loop.delta; }
float Time::UnscaledDelta() { return loop.unscaledDelta; }
float Time::FixedDelta() { return kFixedDelta; }
double Time::Now() { return loop.now; }
double Time::Unscaled() { return loop.unscaled; }
double Time::Real() { return loop.real; }
std::int64_t Time::Frame() { return frameCount; }
float Time::Scale() { return loop.scale; }
void Time::SetScale(float scale) { loop.scale = std::max(0.0f, scale); }

FrameBudget::FrameBudget(std::chrono::milliseconds share) {
  // About what a step of building a scene takes on a desktop.
  constexpr std::int64_t kStepsPerMillisecond = 250;
  // Tested first, because adding the longest duration to the current time would overflow. On the
  // manual clock 4 ms become 1000 steps, whatever the machine's speed, and the 1000th call of
  // IsSpent is the first to answer true.
  if (share == std::chrono::milliseconds::max()) {
    deadline_ = SteadyClock::time_point::max();
  } else if (loop.manual) {
    stepsLeft_ = share.count() * kStepsPerMillisecond;
  } else {
    deadline_ = SteadyClock::now() + share;
  }
}

bool FrameBudget::IsSpent() {
  if (stepsLeft_ >= 0) return --stepsLeft_ <= 0;
  return deadline_ != SteadyClock::time_point::max() && SteadyClock::now() >= deadline_;
}

bool Application::AddHook(Phase phase, std::function<void()> hook) {
  TheRegistry().phases[static_cast<int>(phase)].push_back(std::move(hook));
  return true;
}

bool Application::AddShutdownHook(std::function<void()> hook) {
  TheRegistry().shutdown.push_back(std::move(hook));
  return true;
}

void Application::Run() {
  loop.manual = false;
  auto previous = SteadyClock::now();
  while (!loop.quitting) {
    const auto start = SteadyClock::now();
    Step(std::chrono::duration<float>(start - previous).count());
    previous = start;
    if (loop.targetFrameRate <= 0) continue;
    // Between frames, a wake lets the routines that wait for it go on at once.
    const auto due = start + std::chrono::microseconds(1'000'000 / loop.targetFrameRate);
    for (Registry& registry = TheRegistry();;) {
      {
        std::unique_lock lock(registry.postedMutex);
        // Even when the frame has overrun `due`, a pending wake is still served. The flag is
        // cleared before Resume, so that a wake during it starts another round, and the lock is
        // released because Post and Wake take the same mutex.
        if (!registry.woken.wait_until(lock, due, [&] { return registry.isWoken; })) break;
        registry.isWoken = false;
      }
      Routines::Resume(Wait::Kind::WokenCondition);
    }
  }
  Shutdown();
}

void Application::Step(float seconds) {
  AdvanceClocks(seconds);
  RunHooks(Phase::Input);
  RunHooks(Phase::Network);
  for (const auto& function : TheRegistry().TakePosted()) Guard("posted call", function);
  RunHooks(Phase::Loading);

  // Time::Delta answers 0.02 during fixed steps. Frames of 1/60 s give 5 steps in 6 frames; the
  // sixth brings the backlog to just 0.02, where the 1e-6 keeps rounding from delaying the step.
  const float frameDelta = std::exchange(loop.delta, kFixedDelta);
  for (; loop.fixedBacklog + 1e-6 >= kFixedDelta; loop.fixedBacklog -= kFixedDelta) {
    World::RunFixedStep();
    Routines::Resume(Wait::Kind::FixedStep);
    RunHooks(Phase::FixedStep);
  }
  loop.delta = frameDelta;

  World::RunFrame();
  RunHooks(Phase::Frame);
  Routines::Resume(Wait::Kind::Frame);
  for (Phase phase : {Phase::Routines, Phase::Tweens, Phase::Animation, Phase::Media}) RunHooks(phase);
  World::RunLateFrame();
  for (Phase phase : {Phase::LateFrame, Phase::Layout, Phase::Render}) RunHooks(phase);
  Routines::Resume(Wait::Kind::EndOfFrame);
  RunHooks(Phase::EndOfFrame);
  World::FinishFrame();
}

void Application::StepFor(float seconds) {
  // The 0.01 absorbs rounding: 0.5 s stays at 30 frames if the division gives slightly more, while
  // 0.51 s, or 30.6 frames, becomes 31.
  for (int frames = CeilToInt(seconds / kFrameSeconds - 0.01); frames > 0; --frames) Step();
}

bool Application::HasManualClock() { return loop.manual; }

void Application::SetUptime(double seconds) { loop.now = loop.unscaled = loop.real = seconds; }

// Nodes go before the hooks that may serve them, calls still posted are dropped unrun, and the
// second FinishFrame follows up on what the hooks did. The reset comes last and restores the
// manual clock; frameCount goes on.
void Application::Shutdown() {
  loop.quitting = true;
  World::SendQuit();
  Scenes::Clear();
  Routines::Clear();
  World::FinishFrame();
  const Hooks& hooks = TheRegistry().shutdown;
  for (std::size_t i = hooks.size(); i-- > 0;) Guard("shutdown", hooks[i]);
  TheRegistry().TakePosted();
  World::FinishFrame();
  loop = {};
}

void Application::Quit() { loop.quitting = true; }
bool Application::IsQuitting() { return loop.quitting; }

void Application::SetFocused(bool focused) {
  if (std::exchange(loop.focused, focused) != focused) World::SendFocus(focused);
}

bool Application::IsFocused() { return loop.focused; }
void Application::SetTargetFrameRate(int framesPerSecond) { loop.targetFrameRate = framesPerSecond; }
int Application::TargetFrameRate() { return loop.targetFrameRate; }

void Application::Post(std::function<void()> function) {
  const std::lock_guard lock(TheRegistry().postedMutex);
  TheRegistry().posted.push_back(std::move(function));
}

void Application::ResumeWoken() {
  if (loop.manual) return;
  {
    const std::lock_guard lock(TheRegistry().postedMutex);
    if (!std::exchange(TheRegistry().isWoken, false)) return;
  }
  Routines::Resume(Wait::Kind::WokenCondition);
}

void Application::Wake() {
  {
    const std::lock_guard lock(TheRegistry().postedMutex);
    TheRegistry().isWoken = true;
  }
  TheRegistry().woken.notify_one();
}

}  // namespace velkars
