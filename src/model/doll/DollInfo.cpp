/*
 * Gathers a snapshot's skills and resolves them against its job. SetJob and AddSkill come first,
 * since CollectJobSkills matches what is in SkillIdList against Job and appends the result to
 * JobSkills.
 */
#include "model/doll/DollInfo.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "model/BaseDataLibrary.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"

namespace velkars {

void DollInfo::SetJob(const velkars::Job& job) {
  // Stores the address and no copy, so the job must outlive the snapshot.
  Job = &job;
  JobSkills.insert(JobSkills.end(), job.CombatSkillList.begin(), job.CombatSkillList.end());
}

void DollInfo::AddSkill(const std::string& skillid, int level) { SkillIdList.TryAdd(skillid, level); }

void DollInfo::CollectJobSkills(bool missingIsError) {
  for (const auto& [skillid, level] : SkillIdList) {
    const Skill* skill = BaseDataLibrary::Instance().GetSkillData(skillid, level);
    if (!skill) Log::Write(missingIsError ? LogLevel::Error : LogLevel::Debug, skillid + "技能数据不存在");
    if (!skill || skill->IsPassive()) continue;
    for (const int jobid : skill->Jobids) {
      // Job id 0 fits every job, and it is the one entry that passes when no job is set. A skill
      // that lists both 0 and the current job is appended twice.
      if (jobid != 0 && (!Job || jobid != Job->Jobid)) continue;
      JobSkills.push_back(skill);
      // A skill that supersedes another takes its place.
      if (skill->Repskillid.empty()) continue;
      const auto replaced = std::ranges::find(JobSkills, skill->Repskillid, &Skill::ID);
      if (replaced != JobSkills.end()) JobSkills.erase(replaced);
    }
  }
}

}  // namespace velkars
