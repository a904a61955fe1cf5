#include "roguelike/gen/MyRandom.h"

#include <cstdint>
#include <random>

#include "engine/core/Random.h"
#include "engine/core/Utf8.h"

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
  }
  // The seed is measured and summed in UTF-16 units, as the server stores it; a character that would not fit whole in
  // the first 20 units is dropped.
  std::u16string units;
  const std::u32string characters = Utf8::Decode(seed.empty() ? std::string_view(made) : seed);
  std::u32string kept;
  for (const char32_t character : characters) {
    std::u16string unit;
    if (character > 0xFFFF) {
      unit = {static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10)),
              static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF))};
    } else {
      unit = {static_cast<char16_t>(character)};
    }
    if (units.size() + unit.size() > static_cast<size_t>(SeedLength)) break;
    units += unit;
    kept.push_back(character);
  }
  Seed = Utf8::Encode(kept);
  int32_t sum = 0;
  for (const char16_t unit : units) sum += static_cast<int32_t>(unit);
  const bool negate = units.size() >= 2 && units.front() > units.back();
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
