/*
 * Builds an Enemy by value from one table row. Most fields are copied straight across, while the
 * strongest resistance is worked out from the resistance list. BaseShield is not read and keeps
 * its 0.
 */
#include "model/enemy/Enemy.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "model/RowLists.h"

namespace velkars {

Enemy Enemy::NewEnemyBaseDataFromJson(const Json& row) {
  Enemy enemy;
  enemy.ArmsId = row.Text("enemyid");
  enemy.Name = row.Text("enemyName");
  enemy.Dec = row.Text("charDescription");
  enemy.SkinId = row.Text("skinid");
  enemy.CharType = row.Int("charType");
  enemy.CharClass = row.Int("charClass");
  enemy.Variant = row.Int("classVariant");
  enemy.Rare = row.Int("charRarity");
  enemy.BaseHp = row.Int("baseHp");
  enemy.IsBoss = row.Int("isBoss");
  enemy.CombatSkillList = row::TextList(row, "combatSkillListStr");
  // The assignment yields the member itself, so this reference looks into the enemy's own list and
  // makes no copy.
  const std::vector<int>& resistances = enemy.BaseArmorResistancestr = row::IntList(row, "baseArmorResistancestr");
  const auto largest = std::ranges::max_element(resistances);
  // The end check comes first because an empty list has no element to read. {0, 30, 30} gives 1,
  // the first of the equals, while {0, 0} keeps the 0.
  if (largest != resistances.end() && *largest > 0)
    enemy.Resistancestr = static_cast<int>(largest - resistances.begin());
  enemy.BaseAAHitWeight = row.Int("baseAAHitWeight");
  enemy.BaseAGHitWeight = row.Int("baseAGHitWeight");
  enemy.BaseAAPower = row.Int("baseAAPower");
  enemy.BaseAGPower = row.Int("baseAGPower");
  enemy.BaseArmorPenetration = row.Int("baseArmorPenetration");
  enemy.BaseDodgeRating = row.Int("baseDodgeRating");
  enemy.BaseHit = row.Int("baseHit");
  enemy.BaseArmorRating = row.Int("baseArmorRating");
  enemy.BaseLuckRating = row.Int("baseLuckRating");
  enemy.BaseReac = row.Int("baseReac");
  return enemy;
}

}  // namespace velkars
