#pragma once

#include <functional>

namespace velkars {

// Where a doll's level and experience would stand after a signed amount of experience. The caller gives the need of
// each level, 0 at or above the cap.
struct LevelForecast {
  using Need = std::function<int(int level)>;

  void Reset(int level, int exp, int upExp);
  // A positive amount adds, a negative one removes.
  void Move(int add);
  // Adds and answers whether the cap was reached.
  bool AddReachesCap(int add);

  Need need;
  int maxLv = 0;
  int lv = 0, exp = 0, upExp = 0;
  bool isLvMax = false;
  int offsetLvMaxExp = 0;  // What a capped forecast holds beyond the cap.

 private:
  void Cap(int rest);
  void Add(int add);
  void Remove(int amount);
};

}  // namespace velkars
