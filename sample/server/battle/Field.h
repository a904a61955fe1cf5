#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "sample/server/battle/Fighter.h"

namespace velkars::standin {

// Where a unit is to stand and what it is to do there.
struct Order {
  int cell, pose;
  const SkillRule* skill = nullptr;
};

// The units and the land, and the rules that can be read off them. These agree with the client's tips.
class Field {
 public:
  explicit Field(const Json& start);

  // Those on the field, fastest first.
  std::vector<Fighter*> Side(bool isEnemy);
  Fighter* Find(int tag);

  // The sum of an effect over the unit's buffs, its pose and the environment it is in.
  int Bonus(const Fighter& unit, std::string_view effect) const;
  int Stat(const Fighter& unit, std::string_view key) const;
  float HitChance(const Fighter& attacker, const Fighter& target) const;
  // Of one hit that is not critical.
  float Damage(const Fighter& attacker, const Fighter& target, int power) const;

  std::vector<Fighter*> InRange(const Fighter& user, const SkillRule& skill, int fromCell);
  // The action points an order takes, or none when it cannot be carried out. Crowding is not looked at.
  std::optional<int> Cost(const Fighter& unit, const Order& order) const;
  // The others of its side and layer that stand in a cell.
  int Crowd(const Fighter& unit, int cell) const;
  // The sky that an opening record shows coming in.
  void ChangeSky(std::string_view environmentId);
  void ChangeGround(int cell, std::string_view environmentId);

  std::vector<Fighter> units;

 private:
  const Json& Environment(int layer, int cell) const { return *environments_.at(layer == kSky ? kCells : cell); }
  int StepCost(const Fighter& unit, int cell) const;

  std::vector<const Json*> environments_;
};

// The order that the computer gives a unit whose side has `mp` to spend.
Order ChooseOrder(Field& field, const Fighter& unit, int mp);

}  // namespace velkars::standin
