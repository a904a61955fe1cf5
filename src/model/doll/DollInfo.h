#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "model/doll/CoreStats.h"

namespace velkars {

struct Job;
struct Skill;

// A snapshot of a doll's battle values; it goes stale when anything about the doll changes.
struct DollInfo : CoreStats {
  std::string ArmsName;
  std::string ArmsId;
  std::string CharName;
  std::string CharNameEn;
  std::string CharNameSh;
  int Rare = 0;
  int BaseRare = 0;
  int Level = 0;
  int ClassVariant = 0;
  int ArmsClass = 0;
  int AtkRange = 0;
  int FoodNeed = 0;
  int OilCost = 0;
  int IronCost = 0;
  int DollCount = 0;
  int BulletType = 0;
  PowerATs PowerAT{};
  int TargetWeight = 0;
  int ReformDegree = 0;
  int CmdValue = 0;
  int Speed = 0;
  int Scc = 0;
  int Critical = 0;
  int CritDamage = 0;
  int Mprc = 0;
  int Aprc = 0;
  int Jobid = 0;
  const velkars::Job* Job = nullptr;
  std::vector<const Skill*> JobSkills;
  OrderedMap<std::string, int> SkillIdList;

  // Takes the job and appends its combat skills.
  void SetJob(const velkars::Job& job);
  // A skill that is already there keeps its level.
  void AddSkill(const std::string& skillid, int level);
  // Appends the skills of `SkillIdList` that the job can use, once for each matching entry of their job lists;
  // each removes the first job skill that it supersedes. A skill without its record is logged, as an error for a run's
  // doll, and left out.
  void CollectJobSkills(bool missingIsError = false);
};

}  // namespace velkars
