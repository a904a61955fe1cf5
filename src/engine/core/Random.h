#pragma once

#include <cstdint>

namespace velkars {

// A small generator that gives the same numbers for the same seed on every platform.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // The main thread's generator. Starts from the system's entropy until it is seeded.
  static Random& Shared();

  void Seed(uint64_t seed) { state_ = seed; }
  uint64_t State() const { return state_; }
  uint64_t Next();
  int Range(int min, int maxExclusive);  // `min` when the range is empty.
  float Range(float min, float max);
  float Value();  // From 0 up to, but not including, 1.

 private:
  uint64_t state_;
};

}  // namespace velkars
