#pragma once

#include <chrono>
#include <cstdint>

namespace velkars {

// The engine's clocks, in seconds. Under the manual clock all of them move only when a frame is stepped.
class Time {
 public:
  static float Delta();  // Scaled; the fixed step inside OnFixedStep.
  static float UnscaledDelta();
  static float FixedDelta();
  static double Now();  // Scaled time since the start, as of this frame.
  static double Unscaled();
  static double Real();  // Since the start; also counts stalls and time spent in the background.
  static std::int64_t Frame();

  static float Scale();
  static void SetScale(float scale);
};

// A share of a frame for work that is spread over frames. Under the manual clock a frame takes no time, so the share is
// counted in steps of the work instead: a run then spreads it over the same frames on any machine.
class FrameBudget {
 public:
  explicit FrameBudget(std::chrono::milliseconds share);
  static FrameBudget Unlimited() { return FrameBudget(std::chrono::milliseconds::max()); }

  // Counts one step of the work; true once the share is used up.
  bool IsSpent();

 private:
  std::chrono::steady_clock::time_point deadline_;
  std::int64_t stepsLeft_ = -1;  // Counted only under the manual clock.
};

}  // namespace velkars
