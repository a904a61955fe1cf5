#pragma once

#include <string>
#include <string_view>

namespace velkars {

// The one source of chance of a roguelike map: a table of 100 values made from the map's seed. Generation and the
// rooms' looks take them in a fixed order, so the stored seed gives the same map again.
class MyRandom {
 public:
  static constexpr int ListMax = 100;
  static constexpr int SeedLength = 20;

  // Makes a fresh seed when none is given; a longer one is cut to its first 20 characters.
  static std::string CreatMapSeed(std::string_view seed = {});
  // Below 0: the next value; otherwise entry index mod 100, the cursor then standing behind it.
  static float GetValue(int index = -1);
  static int GetCurIndex() { return CutIndex; }
  static const std::string& GetSeed() { return Seed; }
  static void Reset() { CutIndex = 0; }
  // The whole part of the next value times count: one of count candidates.
  static int Pick(int count) { return static_cast<int>(GetValue(-1) * static_cast<float>(count)); }

 private:
  static inline std::string Seed;
  static inline float RandomList[ListMax] = {};
  static inline int CutIndex = 0;
};

}  // namespace velkars
