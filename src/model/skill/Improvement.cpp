/*
 * Fills an improvement's stats and texts from a table row and gives the display name of its slot.
 */
#include "model/skill/Improvement.h"

#include <array>

#include "engine/core/Json.h"
#include "model/RowLists.h"

namespace velkars {

void Improvement::SetBaseDataFromJson(const Json& row) {
  ID = row.Text("improvementid");
  Name = row.Text("name");
  Dec = row.Text("description");
  Icon = row.Text("icon");
  Slot = row.Int("slot");
  Reac = row.Int("reac");
  Hp = row.Int("hp");
  Hit = row.Int("hit");
  PowerAG = row.Int("powerAG");
  PowerAA = row.Int("powerAA");
  Dodge = row.Int("dodge");
  AP = row.Int("armorPenetration");
  Armor = row.Int("armor");
  BulletType = row.Int("bulletType");
  DamageMode = row.Int("damageMode");
  HitWeightAA = row.Int("hitWeightAA");
  HitWeightAG = row.Int("hitWeightAG");
  CritDamage = row.Int("critDamage");
  Critical = row.Int("critical");
  Luck = row.Int("luck");
  // Name lookup before :: skips variables, so row::PairList means the namespace although the
  // parameter is also called row.
  CombatSkillList = row::PairList(row, "combatskilllist");
  PowerAT = row::FloatList(row, "powerATStr");
}

std::string Improvement::GetImpTypeNameCN() const {
  static constexpr std::array ImpTypeNameCN{"", "武器", "机体", "弹种"};
  // Slot is the index, so 2 gives "机体" and 0 an empty name; at() throws std::out_of_range for a
  // value outside 0 to 3.
  return ImpTypeNameCN.at(Slot);
}

}  // namespace velkars
