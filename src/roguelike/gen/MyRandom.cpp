#include "roguelike/gen/MyRandom.h"

#include <cstdint>
#include <random>

#include "engine/core/Random.h"

namespace velkars {
namespace {

constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The table's generator is fixed, and its floats made by hand, so that a stored seed gives the same table on every
// build. Fresh seeds come from the game's shared generator: drawn from the table's, each seed would follow from the
// last map's.
std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

float NextFloat() { return static_cast<float>(Generator()() >> 8) / static_cast<float>(1u << 24); }

}  // namespace

std::string MyRandom::CreatMapSeed(std::string_view seed) {
  std::string made;
  if (seed.empty()) {
    for (int i = 0; i < SeedLength; ++i)
      made.push_back(kAlphabet[Random::Shared().Range(0, static_cast<int>(kAlphabet.size()))]);
  } else {
    made = std::string(seed.substr(0, SeedLength));
  }
  Seed = made;
  int32_t sum = 0;
  for (const char unit : Seed) sum += static_cast<unsigned char>(unit);
  const bool negate =
      Seed.size() >= 2 && static_cast<unsigned char>(Seed.front()) > static_cast<unsigned char>(Seed.back());
  Generator().seed(static_cast<uint32_t>(negate ? -sum : sum));
  for (float& value : RandomList) {
    value = NextFloat();
    if (value >= 1.0f) value = 1.0f + -0.0001f;
  }
  CutIndex = 0;
  return Seed;
}

float MyRandom::GetValue(int index) {
  if (index >= 0) {
    CutIndex = index % ListMax + 1;
    return RandomList[index % ListMax];
  }
  if (CutIndex == ListMax) CutIndex = 0;
  return RandomList[CutIndex++];
}

}  // namespace velkars
