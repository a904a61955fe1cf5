#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "model/doll/CoreStats.h"

namespace velkars {

class Json;

// A part for one of an arms' three slots; the inherited stats are its bonuses.
struct Improvement : CoreStats {
  static constexpr int kWeaponSlot = 1;

  std::string ID;
  std::string Name;
  std::string Dec;
  std::string Icon;
  // 1 weapon, 2 frame, 3 ammunition.
  int Slot = 0;
  std::vector<float> PowerAT;
  int BulletType = 0;
  int HitWeightAG = 0;
  int HitWeightAA = 0;
  int Variant = 0;
  int Critical = 0;
  int CritDamage = 0;
  int TargetWeight = 0;
  int DamageMode = 0;
  OrderedMap<std::string, int> CombatSkillList;

  void SetBaseDataFromJson(const Json& row);
  std::string GetImpTypeNameCN() const;
};

}  // namespace velkars
