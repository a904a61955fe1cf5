/*
 * Walks a level and the experience held in it up or down through the per-level needs, on plain
 * numbers and without touching a doll. Move and AddReachesCap are the ways in; Add and Remove do
 * the walking and Cap sets the final state at the top. The walkers can leave upExp on the old
 * level, so both entry points reload it afterwards. The caller must set need and maxLv before the
 * first move, since Reset fills neither.
 */
#include "character/feeding/LevelForecast.h"

namespace velkars {

void LevelForecast::Reset(int level, int nowExp, int nowUpExp) {
  lv = level;
  exp = nowExp;
  upExp = nowUpExp;
  isLvMax = false;
  offsetLvMaxExp = 0;
}

void LevelForecast::Cap(int rest) {
  lv = maxLv;
  exp = 0;
  upExp = 0;
  isLvMax = true;
  offsetLvMaxExp = rest;
}

void LevelForecast::Add(int add) {
  const int room = upExp - exp;
  if (add < room) {
    exp += add;
    return;
  }
  // With needs of 100, 200 and 300 for levels 1 to 3, 400 added at level 1 with 50 held leaves 350
  // after filling level 1. Level 2 takes 200 of it, so the result is level 3 with 150.
  int rest = add - room;
  if (need(lv + 1) == 0) return Cap(rest);
  if (rest < need(lv + 1)) {
    ++lv;
    exp = rest;
    return;
  }
  for (int level = lv + 2; level <= maxLv; ++level) {
    rest -= need(level - 1);
    if (level == maxLv) return Cap(rest);
    if (rest < need(level)) {
      lv = level;
      exp = rest;
      return;
    }
  }
}

void LevelForecast::Remove(int amount) {
  const int base = isLvMax ? offsetLvMaxExp : exp;
  isLvMax = false;
  if (amount <= base) {
    exp = base - amount;
    return;
  }
  int rest = amount - base;
  // From level 3 with 50 held, removing 120 leaves 70 to take from level 2; with a need of 200
  // that ends at level 2 with 130. A rest equal to the whole need stops at that level with 0.
  if (rest <= need(lv - 1)) {
    --lv;
    exp = need(lv) - rest;
    return;
  }
  for (int level = lv - 2; level >= 1; --level) {
    rest -= need(level + 1);
    if (rest <= need(level)) {
      lv = level;
      exp = need(level) - rest;
      return;
    }
  }
}

void LevelForecast::Move(int add) {
  if (add >= 1) {
    Add(add);
  } else {
    Remove(-add);
  }
  upExp = need(lv);
}

bool LevelForecast::AddReachesCap(int add) {
  Add(add);
  upExp = need(lv);
  return isLvMax;
}

}  // namespace velkars
