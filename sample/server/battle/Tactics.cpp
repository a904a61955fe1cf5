/*
 * Picks an order for a unit by trying cells, poses and affordable skills and scoring each
 * combination. ChooseOrder takes the Worth of the skill from that cell, subtracts a penalty for
 * the distance CellsToGo still finds, and a little for the cost. Worth sums WorthAgainst over the
 * best targets in range. The order is only returned; carrying it out is up to the caller.
 */
#include <algorithm>
#include <numeric>

#include "sample/server/battle/Field.h"

namespace velkars::standin {
namespace {

// Worth is counted in hit points.
constexpr float kWorthOfAnEffect = 15;
constexpr float kWorthOfAStepCloser = 0.5f;
constexpr float kSafeMeleeOdds = 3;

float ExpectedDamage(const Field& field, const Fighter& attacker, const Fighter& target, const SkillRule& skill) {
  return field.Damage(attacker, target, skill.power) * std::min(1.f, field.HitChance(attacker, target)) *
         attacker.Stacks() * skill.shots;
}

float WorthAgainst(const Field& field, const Fighter& unit, const Fighter& target, const SkillRule& skill) {
  if (skill.type == SkillRule::kMelee) {
    // Both sides are weighed with the same skill, and the 1 keeps the divisor from being zero.
    // Dealing 30 with 100 hp against 10 with 50 hp gives 3000 / 501, about 6, so the target's 50
    // hp count; dealing 15 gives just under 3 and is worth nothing.
    const float odds = ExpectedDamage(field, unit, target, skill) * unit.hp /
                       (1 + ExpectedDamage(field, target, unit, skill) * target.hp);
    return odds >= kSafeMeleeOdds ? target.hp : 0;
  }
  const bool heals = !skill.effects.empty() && skill.effects[0].starts_with("heal:");
  if (heals) return target.hp * 2 < target.fullHp ? target.fullHp - target.hp : 0;
  if (skill.power == 0) return kWorthOfAnEffect;
  return std::min<float>(target.hp, ExpectedDamage(field, unit, target, skill)) / (skill.triggers ? 2 : 1);
}

float Worth(Field& field, const Fighter& unit, const Order& order) {
  if (!order.skill) return 0;
  std::vector<float> worths;
  for (const Fighter* target : field.InRange(unit, *order.skill, order.cell)) {
    worths.push_back(WorthAgainst(field, unit, *target, *order.skill));
  }
  std::ranges::sort(worths, std::greater());
  // Worths of 40, 30 and 20 with a targetCount of 2 give 70. A targetCount of 0 counts all targets
  // in range.
  if (order.skill->targetCount > 0 && std::ssize(worths) > order.skill->targetCount) {
    worths.resize(order.skill->targetCount);
  }
  const float worth = std::accumulate(worths.begin(), worths.end(), 0.f);
  // Support must never be a reason to hang back, or two sides would wait for each other.
  return order.skill->isForAllies && order.skill->targetCount != 1 ? std::min(worth, kWorthOfAnEffect) : worth;
}

// The cells that are left to go until an attack reaches someone.
int CellsToGo(Field& field, const Fighter& unit, int cell) {
  // Stays at kCells when no plain attack finds a target from any cell; the approach is then equal
  // everywhere and draws the unit nowhere.
  int least = kCells;
  for (const SkillRule& skill : unit.skills) {
    if (skill.type != SkillRule::kActive || skill.power == 0 || skill.triggers) continue;
    for (int other = 0; other < kCells; ++other) {
      if (!field.InRange(unit, skill, other).empty()) least = std::min(least, std::abs(other - cell));
    }
  }
  return least;
}

bool PassesTheFrontLine(Field& field, const Fighter& unit, int cell) {
  // With Forward() at 1, a unit in cell 2 may not go to 5 if an opponent stands in 5 or lower, but
  // may if the nearest is in 6. Moves back are let through.
  return (cell - unit.cell) * unit.Forward() > 0 &&
         std::ranges::any_of(field.Side(!unit.IsEnemy()),
                             [&](const Fighter* other) { return (other->cell - cell) * unit.Forward() <= 0; });
}

}  // namespace

Order ChooseOrder(Field& field, const Fighter& unit, int mp) {
  std::vector<const SkillRule*> choices{nullptr};
  for (const SkillRule& skill : unit.skills) {
    if (skill.IsOrderable() && skill.mp <= mp) choices.push_back(&skill);
  }
  Order best{unit.cell, unit.pose};
  float bestScore = -kCells;
  for (int cell = 0; cell < kCells; ++cell) {
    if (cell != unit.cell && (field.Crowd(unit, cell) >= kUnitsPerCell || PassesTheFrontLine(field, unit, cell)))
      continue;
    const float approach = -kWorthOfAStepCloser * CellsToGo(field, unit, cell);
    for (const int pose : {kMoving, kHolding}) {
      for (const SkillRule* skill : choices) {
        const Order order{cell, pose, skill};
        const std::optional<int> cost = field.Cost(unit, order);
        if (!cost) continue;
        const float worth = Worth(field, unit, order);
        // Of two equal orders, the one with less fuss.
        const float score = worth + approach - 0.01f * *cost;
        // A skill that gains nothing is passed over, so no points go on it. Of equal scores, the
        // first one found stays.
        if ((skill && worth == 0) || score <= bestScore) continue;
        best = order;
        bestScore = score;
      }
    }
  }
  return best;
}

}  // namespace velkars::standin
