#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/RowFormats.h"

namespace velkars {

class Json;

// The rules of one arms within a run.
struct RoguelikeArmsBaseData {
  void SetBaseDataFromJson(const Json& row);

  std::string Armsid;
  std::string ArmsName;
  std::string Charid;
  std::string InitialSkinid;
  int CharClass = 0;
  int ClassVariant = 0;
  int TargetWeight = 0;
  int CharReinforcement = 0;
  int CmdValue = 0;
  int Pose = 0;
  int InitialJobid = 0;
  int Mprc = 0;
  int Aprc = 0;
  int Nationality = 0;
  int BuildCost = 0;
  int DamageMode = 0;
  int RemodelType = 0;
  CountMap CombatSkillList;
  std::vector<int> Jobids;
  std::vector<std::string> ImprovementGrowth;  // For each level, up to three ids joined by "#".
  // Entry L - 2 is the whole increase at level L.
  std::vector<int> PowerAAGrowth;
  std::vector<int> PowerAGGrowth;
  std::vector<int> HpGrowth;
  std::vector<int> ArmorGrowth;
  std::vector<int> DodgeGrowth;
  std::vector<int> HitGrowth;
  std::vector<int> ArmorPenetrationGrowth;
  std::vector<int> ReacGrowth;
  std::vector<int> CriticalGrowth;
  std::vector<int> CriticalDBGrowth;
  std::vector<int> LuckGrowth;
  std::vector<int> HitWeightAGGrowth;
  std::vector<int> HitWeightAAGrowth;
  std::vector<int> BulletTypeGrowth;
};

// Every doll's run levels are priced by the same five rows, one for each level from 2.
inline constexpr int kHighestRunLevel = 6;

// The rules of one doll within a run, apart from its growth outside.
struct RoguelikeCharBaseData {
  void SetBaseDataFromJson(const Json& row);
  int GetMaxLevel() const { return static_cast<int>(LevelBaseResourceCost.size()) + 1; }
  int GetMaxCmdLevel() const { return static_cast<int>(CmdBaseResourceCost.size()); }

  std::string Charid;
  std::string CharName;
  std::string Armsid;
  std::string CounterEnvironmentBase;
  int CharType = 0;
  int ReacBase = 0;
  int CriticalBase = 0;
  int CritDamageBase = 0;
  int LuckBase = 0;
  int EquipmentSlotBase = 0;
  int PowerAABase = 0;
  int PowerAGBase = 0;
  int HpBase = 0;
  int ArmorBase = 0;
  int DodgeBase = 0;
  int HitBase = 0;
  int ArmorPenetrationBase = 0;
  int HitWeightAGBase = 0;
  int HitWeightAABase = 0;
  int BulletTypeBase = 0;
  int WeekDay = 0;
  float DeviationBase = 0;
  CountMap CombatSkillList;
  std::vector<int> Jobids;
  std::vector<int> CmdValue;  // Entry c - 1 is what command level c adds.
  std::array<std::vector<int>, kHighestRunLevel - 1> LevelBaseResourceCost;
  std::array<std::vector<int>, 2> CmdBaseResourceCost;
  std::vector<const RoguelikeArmsBaseData*> ArmsList;
  // Entry L - 2 is what reaching level L gives.
  std::vector<int> EquipmentSlotGrowth;
  std::vector<int> UnlockJobidGrowth;
  std::vector<std::string> UnlockArmsidGrowth;
  std::vector<std::string> EquipmentGrowth;
};

// A part shown on an arms at some run level.
struct RoguelikeArmsImprovement {
  void SetBaseDataFromJson(const Json& row);

  std::string Improvementid;
  std::string Name;
  std::string Icon;
  std::string Description;
};

// Something that a doll can wear during a run.
struct RoguelikeEquipment {
  void SetBaseDataFromJson(const Json& row);
  // One display line for each bonus that is not 0.
  std::vector<std::string> GetAddAttribute() const;

  std::string Equipmentid;
  std::string Name;
  std::string Icon;
  std::string Desc;
  std::string CounterEnvironment;
  int PowerAA = 0;
  int PowerAG = 0;
  int Hp = 0;
  int Armor = 0;
  int Dodge = 0;
  int Hit = 0;
  int ArmorPenetration = 0;
  int Reac = 0;
  int Critical = 0;
  int CriticalDB = 0;
  int Luck = 0;
  CountMap CombatSkillList;
  std::vector<std::string> CharRequire;  // An empty list restricts nothing.
  std::vector<int> CharTypeRequire;
};

}  // namespace velkars
