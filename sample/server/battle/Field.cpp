/*
 * Builds the battlefield from a start object and answers what its rules say about damage, chances,
 * ranges and the cost of orders. Most of the numbers rest on Bonus, which Stat adds to a unit's
 * own value. The units are held by value and handed out as pointers, which stay good only while
 * the list is not resized.
 */
#include "sample/server/battle/Field.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "sample/server/core/World.h"

namespace velkars::standin {
namespace {

const Json& PoseRow(const Fighter& unit, int pose) {
  for (const Json& row : Table("ActorPoseDataSet")) {
    if (row.Text("actorid") == unit.data.Text("actorid") && row.Int("pose") == pose) return row;
  }
  throw std::out_of_range("unknown pose");
}

bool CanMoveIn(const Fighter& unit, int pose) { return PoseRow(unit, pose).Bool("moveFlag"); }

// The penetration as a percentage of the armour picks a step: 60 against 100 gives 0.45, and 100
// or more gives 1.1. Armour counts as at least 1, which avoids a division by zero.
float ArmourBand(int penetration, int armour) {
  const int ratio = penetration * 100 / std::max(armour, 1);
  return ratio < 55 ? 0.2f : ratio < 70 ? 0.45f : ratio < 85 ? 0.7f : ratio < 100 ? 0.9f : 1.1f;
}

}  // namespace

Field::Field(const Json& start) {
  for (const char* side : {"player", "enemys"}) {
    for (const Json& unit : start[side]) units.emplace_back(unit);
  }
  // One id for each cell from 0 up, then the sky's at index kCells, so the list needs nine. With
  // fewer, looking up the sky throws.
  for (const std::string& id : SplitList(start.Text("environmentSkills"))) {
    environments_.push_back(&Row("EnvironmentSet", "skillid", id));
  }
}

std::vector<Fighter*> Field::Side(bool isEnemy) {
  std::vector<Fighter*> side;
  for (Fighter& unit : units) {
    if (unit.IsEnemy() == isEnemy && unit.IsOnField()) side.push_back(&unit);
  }
  // Speed is the unit's own "reac", without bonuses. Equal ones keep their order in the list.
  std::ranges::stable_sort(side, std::greater(), [](const Fighter* unit) { return unit->data.Int("reac"); });
  return side;
}

Fighter* Field::Find(int tag) {
  const auto found = std::ranges::find(units, tag, &Fighter::tag);
  return found == units.end() ? nullptr : &*found;
}

int Field::Bonus(const Fighter& unit, std::string_view effect) const {
  // An environment lists buffs for everyone, then for each pose.
  std::vector<std::string> groups = Split(Environment(unit.layer, unit.cell).Text("buffData"), '|');
  // Fills up short lists so that both lookups below find a group: "a|b" has buffs for everyone and
  // for moving units, and none for holding ones.
  groups.resize(kHolding + 1);
  int sum = 0;
  for (const std::string& list : {groups[kAnyPose], groups[unit.pose], PoseRow(unit, unit.pose).Text("buffList")}) {
    for (const std::string& id : SplitList(list)) sum += unit.BuffValue(Row("BuffSet", "buffid", id), effect);
  }
  for (const Fighter::Buff& buff : unit.buffs) sum += unit.BuffValue(*buff.row, effect);
  return sum;
}

// The floor of 1 keeps the divisor in HitChance above zero and gives each unit some weight when
// targets are drawn.
int Field::Stat(const Fighter& unit, std::string_view key) const {
  return std::max(1, unit.data.Int(key) + Bonus(unit, key));
}

float Field::HitChance(const Fighter& attacker, const Fighter& target) const {
  const float hit = Stat(attacker, "hit"), dodge = Stat(target, "dodge");
  const float weight = attacker.data.Int(target.layer == kSky ? "hitWeightAA" : "hitWeightAG");
  // A hit of 50 against a dodge of 50 with a weight of 1000 gives (0.2 * 35000 + 1000) / 10000 =
  // 0.8. The chance never falls below 0.1 and has no upper limit here.
  return std::max(0.1f, ((hit / (hit + dodge) - 0.3f) * 35000 + weight) / 10000);
}

// With an attack value of 200, power 150, a bonus of 10 and penetration 90 against armour 100,
// this is 200 * 1.5 * 1.1 * 0.9 = 297.
float Field::Damage(const Fighter& attacker, const Fighter& target, int power) const {
  return attacker.data.Float(target.layer == kSky ? "poweraa" : "powerag") * power / 100 *
         (100 + Bonus(attacker, "damageValue")) / 100 * ArmourBand(Stat(attacker, "ap"), Stat(target, "armor"));
}

std::vector<Fighter*> Field::InRange(const Fighter& user, const SkillRule& skill, int fromCell) {
  std::vector<Fighter*> found = Side(user.IsEnemy() == skill.isForAllies);
  std::erase_if(found, [&](const Fighter* other) {
    // Counts cells ahead, which for an enemy are the lower ones: from cell 5, a unit in cell 3 is
    // at 2. Those behind come out negative. The user itself is at 0 even when asked about a cell
    // it has yet to reach.
    const int distance = other == &user ? 0 : (other->cell - fromCell) * user.Forward();
    return (skill.layer != kAnyLayer && skill.layer != other->layer) || distance < skill.nearest ||
           distance > skill.farthest;
  });
  return found;
}

// A unit with the skill that counters this land pays the plain 1 point.
int Field::StepCost(const Fighter& unit, int cell) const {
  const Json& land = Environment(unit.layer, cell);
  return unit.FindSkill(land.Text("counterSkillID")) ? 1 : 1 + land.Int("speedAdd");
}

std::optional<int> Field::Cost(const Fighter& unit, const Order& order) const {
  if (order.cell < 0 || order.cell >= kCells || (order.pose != kMoving && order.pose != kHolding)) return {};
  // A change of pose alone costs 1.
  int cost = order.pose != unit.pose;
  if (order.cell != unit.cell) {
    if (Bonus(unit, "stuck") > 0) return {};
    // It has to get up and settle again.
    if (!CanMoveIn(unit, unit.pose) && !CanMoveIn(unit, order.pose)) cost = 2;
    for (const Fighter& other : units) {
      const bool isAhead = (other.cell - unit.cell) * unit.Forward() > 0;
      const bool blocks = other.IsOnField() && other.IsEnemy() != unit.IsEnemy() && other.layer == unit.layer;
      // An opponent in the same layer can be approached but not entered or passed: with one in
      // cell 4, a player's unit in cell 1 may go to 3 but not to 4. Moving back is not blocked.
      if (blocks && isAhead && (other.cell - order.cell) * unit.Forward() <= 0) return {};
    }
    const int step = order.cell > unit.cell ? 1 : -1;
    // Pays for each cell entered and not for the one left: from 1 to 3 it is cells 2 and 3.
    for (int cell = unit.cell; cell != order.cell; cell += step) cost += StepCost(unit, cell + step);
  }
  if (const SkillRule* skill = order.skill) {
    // The skill must fit the pose ordered, not the present one, because the unit takes that pose
    // first.
    if (!skill->IsOrderable() || (skill->pose != kAnyPose && skill->pose != order.pose)) return {};
    cost += skill->ap;
  }
  return cost <= unit.data.Int("aprc") ? std::optional(cost) : std::nullopt;
}

int Field::Crowd(const Fighter& unit, int cell) const {
  return std::ranges::count_if(units, [&](const Fighter& other) {
    return &other != &unit && other.IsOnField() && other.IsEnemy() == unit.IsEnemy() && other.layer == unit.layer &&
           other.cell == cell;
  });
}

void Field::ChangeSky(std::string_view environmentId) {
  environments_.at(kCells) = &Row("EnvironmentSet", "skillid", environmentId);
}

// The slot after the last cell is the sky's, so the cell has to be below kCells.
void Field::ChangeGround(int cell, std::string_view environmentId) {
  environments_.at(cell) = &Row("EnvironmentSet", "skillid", environmentId);
}

}  // namespace velkars::standin
