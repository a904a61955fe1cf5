#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace velkars::standin {

enum Layer { kAnyLayer, kGround, kSky };
enum Pose { kAnyPose, kMoving, kHolding };
inline constexpr int kCells = 8;
inline constexpr int kUnitsPerCell = 3;
inline constexpr int kFirstEnemyTag = 10;
// The cell of a form that an enemy has yet to take.
inline constexpr int kReserveCell = 99;

// What the referee needs of a row of "SkillSet".
struct SkillRule {
  enum Type { kActive = 1, kMelee, kPassive, kTransform };

  static SkillRule Of(std::string_view skillId);
  bool IsOrderable() const { return type == kActive || type == kMelee; }

  std::string id;
  int type, pose, ap, mp;
  int power, shots, triggers;
  int layer, nearest, farthest;
  // 0 is everyone in range.
  int targetCount;
  bool isForAllies;
  std::vector<std::string> effects;
};

// One unit in a battle. `data` is its unit object, with the further keys "skills", "critDamage", "hitWeightAG" and
// "hitWeightAA".
struct Fighter {
  struct Buff {
    const Json* row;
    int turns;
  };

  explicit Fighter(const Json& unit);

  bool IsEnemy() const { return tag >= kFirstEnemyTag; }
  bool IsOnField() const { return hp > 0 && cell != kReserveCell; }
  int Forward() const { return IsEnemy() ? -1 : 1; }
  int Stacks() const { return (hp + stackHp - 1) / stackHp; }
  int TopStackHp() const { return (hp - 1) % stackHp + 1; }
  const SkillRule* FindSkill(std::string_view skillId) const;
  // What a buff row adds to an effect such as "armor" on this unit.
  int BuffValue(const Json& row, std::string_view effect) const;
  // Takes another form's stats and skills, where it stands.
  void Become(const Fighter& form);

  Json data;
  int tag, layer, cell, pose, hp, fullHp, stackHp;
  // Takes blows before the hit points do.
  int shield;
  std::vector<SkillRule> skills;
  std::vector<Buff> buffs;
  // The reaction it has readied, and how often that may still fire.
  std::string reaction;
  int reactionsLeft = 0;
  // The skill by which it took its present form.
  std::string transformedBy;
};

}  // namespace velkars::standin
