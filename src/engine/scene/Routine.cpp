/*
 * Runs coroutines in steps, each from one wait to the next. Routines::Start registers a
 * RoutineState and runs its first step at once; later steps come from Routines::Resume, which
 * offers a moment of the frame to each state. A co_await on a Wait records in the state what it
 * waits for, while one on a Routine pushes that routine on the state's stack. A state ends when
 * its root finishes, a step fails, it is stopped or its owner dies, and Resume then drops it from
 * the list.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace velkars {

struct RoutineState {
  std::optional<Routine> root;
  std::vector<Routine::Coroutine> stack;  // The root, then the routines awaited inside it.
  Lifetime owner;
  Routines::Kind kind;
  std::string name;

  std::optional<Wait> wait;
  double due = 0;
  std::int64_t waitFrame = 0;
  bool executing = false;
  bool stopped = false;

  // An empty owner slot means that no owner was given, so only a stop or the routine's own end
  // finishes it.
  bool IsRunning() const { return !stopped && (!owner.slot || owner.IsAlive()); }

  void Stop() {
    stopped = true;
    // A coroutine frame must not be destroyed while it runs. Here the flag is enough: Advance
    // calls Stop again after the step, and that call frees the frames.
    if (executing) return;
    wait.reset();
    root.reset();
  }

  bool IsReady(Wait::Kind moment) const {
    // Frame times are floats: without the allowance, thirty sixtieths may fall short of half a second.
    constexpr double kAllowance = 1e-5;
    const bool isSpecial = wait->kind == Wait::Kind::FixedStep || wait->kind == Wait::Kind::EndOfFrame;
    if (moment == Wait::Kind::WokenCondition) return wait->kind == moment && wait->condition();
    if (isSpecial || moment != Wait::Kind::Frame) return wait->kind == moment;
    // A wait never ends in the frame in which it began, so even Seconds(0) lasts until a later
    // one.
    if (Time::Frame() == waitFrame) return false;
    switch (wait->kind) {
      case Wait::Kind::Seconds:
        return Time::Now() + kAllowance >= due;
      case Wait::Kind::RealSeconds:
        return Time::Real() + kAllowance >= due;
      case Wait::Kind::Condition:
      case Wait::Kind::WokenCondition:
        return wait->condition();
      default:
        return true;
    }
  }

  void RunToNextWait() {
    wait.reset();
    while (IsRunning() && !wait) {
      // Copied, because resuming may push an awaited routine and reallocate the stack. In that
      // case no wait is set, and the loop goes round to run the new top. When that is done it is
      // popped, and its caller resumes in the same step.
      const Routine::Coroutine top = stack.back();
      top.resume();
      if (!top.done()) continue;
      stack.pop_back();
      if (!stack.empty()) continue;
      stopped = true;
      if (top.promise().error) std::rethrow_exception(top.promise().error);
    }
  }

  // Without a moment it runs unconditionally.
  void Advance(std::optional<Wait::Kind> moment) {
    if (executing) return;
    executing = true;
    const bool succeeded = Guard(name.empty() ? std::string_view("routine") : name, [&] {
      if (IsRunning() && (!moment || IsReady(*moment))) RunToNextWait();
    });
    // Cleared before Stop, which would otherwise only set the flag and leave the frames in place.
    executing = false;
    if (!succeeded || !IsRunning()) Stop();
  }
};

namespace {

std::vector<std::shared_ptr<RoutineState>>& All() {
  static auto* all = new std::vector<std::shared_ptr<RoutineState>>;
  return *all;
}

Lifetime LifetimeOf(const Object* owner) { return owner ? owner->GetLifetime() : Lifetime{}; }

bool Matches(const RoutineState& state, const Object* owner, Routines::Kind kind, const std::string& name) {
  return state.owner == LifetimeOf(owner) && state.kind == kind && (name.empty() || state.name == name);
}

Routine CallLater(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

Routine CallRepeatedly(float firstDelay, float interval, std::function<void()> call) {
  // Counting from the due time keeps lateness from adding up: with an interval of 1, a call due at
  // 10 but made at 10.3 is followed by one due at 11. If it is already 12.5, the missed calls are
  // dropped and the next is due at once.
  for (double due = Time::Now() + firstDelay;; due = std::max(due + interval, Time::Now())) {
    co_await Wait{Wait::Kind::Seconds, due - Time::Now()};
    Guard("timer", call);
  }
}

}  // namespace

// A coroutine lambda reads its captures from the lambda object. As a parameter, body lives in this
// coroutine's frame and so outlasts the routine it made.
Routine KeepingCaptures(std::function<Routine()> body) { co_await body(); }

Routine::~Routine() {
  if (coroutine_) coroutine_.destroy();
}

void Routine::await_suspend(Coroutine caller) {
  // A Wait inside the awaited routine finds the scheduler's state through its own promise, so the
  // pointer must be passed down.
  coroutine_.promise().state = caller.promise().state;
  caller.promise().state->stack.push_back(coroutine_);
}

void Routine::await_resume() const {
  if (coroutine_ && coroutine_.promise().error) std::rethrow_exception(coroutine_.promise().error);
}

void Wait::await_suspend(Routine::Coroutine caller) {
  RoutineState& state = *caller.promise().state;
  state.due = (kind == Kind::RealSeconds ? Time::Real() : Time::Now()) + seconds;
  state.waitFrame = Time::Frame();
  state.wait = *this;
}

Wait NextFrame() { return {}; }
Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
Wait While(std::function<bool()> condition) { return Until(std::not_fn(std::move(condition))); }
bool Wait::await_ready() const {
  // Under the manual clock, work on a thread is looked at only between frames, where the clock waits for it: how fast
  // the thread was must not decide in which frame the routine goes on.
  if (kind == Kind::WokenCondition && Application::HasManualClock()) return false;
  return (kind == Kind::Condition || kind == Kind::WokenCondition) && condition();
}

Wait UntilWoken(std::function<bool()> condition) { return {Wait::Kind::WokenCondition, 0, std::move(condition)}; }
Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto state = state_.lock()) state->Stop();
}

Wait RoutineHandle::operator co_await() const {
  // Only watches for the end: unlike awaiting a Routine, it does not bring an exception over to
  // the waiting side.
  return While([handle = *this] { return handle.IsRunning(); });
}

RoutineHandle Routines::Start(const Object* owner, Routine routine, std::string name, Kind kind) {
  const auto state = std::make_shared<RoutineState>();
  routine.coroutine_.promise().state = state.get();
  // The handle has to be taken before the move below, which leaves routine empty.
  state->stack.push_back(routine.coroutine_);
  state->root.emplace(std::move(routine));
  state->owner = LifetimeOf(owner);
  state->kind = kind;
  state->name = std::move(name);
  // Listed before the first step, so that code run in that step can already find or stop it by
  // owner and name.
  All().push_back(state);
  state->Advance(std::nullopt);

  RoutineHandle handle;
  handle.state_ = state;
  return handle;
}

RoutineHandle Routines::Start(const Object* owner, std::function<Routine()> body, std::string name) {
  return Start(owner, KeepingCaptures(std::move(body)), std::move(name));
}

RoutineHandle Routines::After(const Object* owner, float seconds, std::function<void()> call, std::string name) {
  return Start(owner, CallLater(seconds, std::move(call)), std::move(name), Kind::Timer);
}

RoutineHandle Routines::Every(const Object* owner, float firstDelay, float interval, std::function<void()> call,
                              std::string name) {
  return Start(owner, CallRepeatedly(firstDelay, interval, std::move(call)), std::move(name), Kind::Timer);
}

void Routines::Stop(const Object* owner, Kind kind, const std::string& name) {
  for (std::size_t i = 0, count = All().size(); i < count; ++i) {
    if (Matches(*All()[i], owner, kind, name)) All()[i]->Stop();
  }
}

bool Routines::IsRunning(const Object* owner, Kind kind, const std::string& name) {
  return std::ranges::any_of(
      All(), [&](const auto& state) { return state->IsRunning() && Matches(*state, owner, kind, name); });
}

int Routines::RunningCount(Kind kind) {
  return static_cast<int>(
      std::ranges::count_if(All(), [&](const auto& state) { return state->IsRunning() && state->kind == kind; }));
}

void Routines::Resume(Wait::Kind moment) {
  // The count is fixed beforehand: a routine started during the pass has had its first step and
  // waits for the next pass. Access is by index because such a start may reallocate the list, and
  // erasing is left until after the loop.
  for (std::size_t i = 0, count = All().size(); i < count; ++i) All()[i]->Advance(moment);
  std::erase_if(All(), [](const auto& state) { return state->stopped; });
}

void Routines::Clear() {
  // Destroying frames runs destructors that may start further routines, so this repeats until the
  // list stays empty.
  while (!All().empty()) {
    for (const auto& state : std::exchange(All(), {})) state->Stop();
  }
}

}  // namespace velkars
