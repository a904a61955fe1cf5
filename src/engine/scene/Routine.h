#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Ref.h"

namespace velkars {

struct RoutineState;

// The result of a coroutine that resumes on later frames. It does nothing until it is started or awaited.
// Take parameters by value: a reference would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  ~Routine();

  // Awaiting runs the routine as a part of the caller: it stops with it and throws into it.
  bool await_ready() const { return !coroutine_ || coroutine_.done(); }
  void await_suspend(Coroutine caller);
  void await_resume() const;

 private:
  friend class Routines;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

// Something a routine can `co_await`.
struct [[nodiscard]] Wait {
  enum class Kind { Frame, Seconds, RealSeconds, Condition, WokenCondition, FixedStep, EndOfFrame };

  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const;
  void await_suspend(Routine::Coroutine caller);
  void await_resume() const {}
};

Wait NextFrame();
Wait Seconds(float seconds);  // Scaled time; at least one frame.
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);  // Does not wait when it already holds.
Wait While(std::function<bool()> condition);
// As Until, and also tried between frames whenever Application::Wake is called, for the end of work on a thread.
Wait UntilWoken(std::function<bool()> condition);
Wait NextFixedStep();
Wait EndOfFrame();

// Names a started routine or timer. Awaiting it waits until that has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  // A routine that stops itself runs on to its next wait.
  void Stop() const;
  Wait operator co_await() const;

 private:
  friend class Routines;
  std::weak_ptr<RoutineState> state_;
};

// The scheduler. Components use their own StartRoutine and After; other owners come here. A null owner is the run.
class Routines {
 public:
  enum class Kind { Routine, Timer };

  // The first step runs at once.
  static RoutineHandle Start(const Object* owner, Routine routine, std::string name = {}, Kind kind = Kind::Routine);
  // For a coroutine lambda, whose captures are kept for as long as it runs.
  static RoutineHandle Start(const Object* owner, std::function<Routine()> body, std::string name = {});
  static RoutineHandle After(const Object* owner, float seconds, std::function<void()> call, std::string name = {});
  static RoutineHandle Every(const Object* owner, float firstDelay, float interval, std::function<void()> call,
                             std::string name = {});
  // An empty name means all of the owner's.
  static void Stop(const Object* owner, Kind kind, const std::string& name = {});
  static bool IsRunning(const Object* owner, Kind kind, const std::string& name = {});
  // Of every owner, for a count of what a run holds.
  static int RunningCount(Kind kind);

 private:
  friend class Application;
  static void Resume(Wait::Kind moment);
  static void Clear();
};

}  // namespace velkars
