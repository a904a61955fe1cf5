#pragma once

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

}  // namespace velkars
