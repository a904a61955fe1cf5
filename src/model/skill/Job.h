#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

class Json;
struct Skill;

// One level of a job that an arms can take. Its rates multiply the totals of the fitted improvements.
struct Job {
  int Jobid = 0;
  int JobLevel = 0;
  std::string JobName;
  // 1 for ground jobs, 2 for sky jobs.
  int Groupid = 0;
  int PlayerLevelReq = 0;
  const Skill* MeleeSkill = nullptr;
  float MprcRate = 0;
  // Ids that the skill table lacks are left out.
  std::vector<const Skill*> CombatSkillList;
  float HpRate = 0;
  float PowerAGRate = 0;
  float PowerAARate = 0;
  float ArmorPenetrationRate = 0;
  float ArmorRate = 0;
  int TargetWeight = 0;
  int Hit = 0;
  int Dodge = 0;
  int Critical = 0;
  int CritDamage = 0;
  int Luck = 0;
  std::string Description;
  std::array<int, 7> GoldCost{};
  OrderedMap<std::string, int> ItemCost;

  // The key in the registry's job table; level 0 stands for a job without levels.
  static std::string Key(int jobid, int level);
  void SetDataFromJson(const Json& row);
  // One display line for each bonus that is not 0.
  std::vector<std::string> GetAddAttribute() const;
};

}  // namespace velkars
