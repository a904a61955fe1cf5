#pragma once

namespace velkars {

// The real time since the application started, against which the model's countdowns run.
class RunClock {
 public:
  static double Seconds();
  static int WholeSecondsSince(double stamp) { return static_cast<int>(Seconds() - stamp); }
  // The game hands over the frame loop's clock, which a change of the device's date cannot move. Until then the
  // wall clock serves.
  static void SetSource(double (*source)());
};

}  // namespace velkars
