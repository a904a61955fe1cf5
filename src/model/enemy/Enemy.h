#pragma once

#include <string>
#include <vector>

namespace velkars {

class Json;

// An enemy unit type.
struct Enemy {
  // The enemy id, which battles use in place of an arms id.
  std::string ArmsId;
  std::string SkinId;
  std::string Name;
  std::string Dec;
  int CharType = 0;
  int CharClass = 0;
  int Variant = 0;
  int Rare = 0;
  int BaseShield = 0;
  int BaseHp = 0;
  int IsBoss = 0;
  std::vector<std::string> CombatSkillList;
  // By bullet type.
  std::vector<int> BaseArmorResistancestr;
  // The index of the first largest of them; 0 when none is above 0.
  int Resistancestr = 0;
  int BaseAAHitWeight = 0;
  int BaseAGHitWeight = 0;
  int BaseAAPower = 0;
  int BaseAGPower = 0;
  int BaseArmorPenetration = 0;
  int BaseDodgeRating = 0;
  int BaseHit = 0;
  int BaseArmorRating = 0;
  int BaseLuckRating = 0;
  int BaseReac = 0;

  static Enemy NewEnemyBaseDataFromJson(const Json& row);
};

}  // namespace velkars
