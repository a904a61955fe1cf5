#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

class Json;
struct Skill;

// A unit that a stage lends: a doll with fixed values of its own instead of the player's.
struct NpcBaseInfo {
  std::string Npcid;
  std::string Skinid;
  int CharReinforcement = 0;
  int CharLevel = 0;
  int CharRarity = 0;
  int Jobid = 0;
  int Joblv = 0;
  int Hp = 0;
  int CmdValue = 0;
  // The share of the stack that is present at the start.
  float Percent = 0;
  int Stack = 0;
  // The position in the team that was read last.
  int Point = 0;
  std::string CharId;
  std::string ArmsName;
  std::string ArmsId;
  int CharClass = 0;
  int ClassVariant = 0;
  int BulletType = 0;
  int BaseRare = 0;
  int HitWeightAG = 0;
  int HitWeightAA = 0;
  int PowerAG = 0;
  int PowerAA = 0;
  std::vector<float> PowerAT;
  int Hit = 0;
  int Dodge = 0;
  int ArmorPenetration = 0;
  int ArmorRating = 0;
  int Critical = 0;
  int CritDamage = 0;
  int Luck = 0;
  int TargetWeight = 0;
  int DamageMode = 0;
  int Pose = 0;
  int Mprc = 0;
  int Aprc = 0;
  int ReformDegree = 0;
  // Entries are a skill id and a level joined by an underscore.
  std::vector<std::string> CustomCombatSkillList, ArmsCombatSkillList, DollsCombatSkillList;
  std::vector<std::string> EquipmentCombatSkillList, MainBoardCombatSkillList;
  int Reac = 0;
  int Deviation = 0;
  // The skills of all five lists that the skill table holds.
  std::vector<const Skill*> SkilList;

  void SetBaseDataFromJson(const Json& row);
  // The ids and levels of all five lists, in order.
  std::vector<std::pair<std::string, int>> SkillEntries() const;
  float getHp() const;
  void setPoint(int point) { Point = point; }
  std::string GetJobIdString() const;
};

using NpcTable = OrderedMap<std::string, std::shared_ptr<NpcBaseInfo>>;

// A team of lent units.
struct NpcTeam {
  static constexpr int MaxTeamMemberNum = 6;

  std::string NpcListId;
  std::string Mobdata;
  NpcTable NpcBaseList;

  void SetBaseDataFromJson(const Json& row, const NpcTable& npcs);
};

}  // namespace velkars
