/*
 * Steps a 64-bit state by a fixed amount and scrambles it into each number, so the state alone
 * decides all that follow.
 */
#include "engine/core/Random.h"

#include <random>

namespace velkars {

Random& Random::Shared() {
  static Random shared{std::random_device()()};
  return shared;
}

// SplitMix64.
uint64_t Random::Next() {
  uint64_t value = state_ += 0x9E3779B97F4A7C15;
  value = (value ^ value >> 30) * 0xBF58476D1CE4E5B9;
  value = (value ^ value >> 27) * 0x94D049BB133111EB;
  return value ^ value >> 31;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first, because the distance between two ints can exceed int.
  const auto span = static_cast<uint64_t>(int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }
// The top 24 bits fit a float exactly, so the result never rounds up to 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

}  // namespace velkars
