/*
 * Gathers what is shown of a doll from the roguelike tables and works out her skills for a job.
 * The constructor goes from the doll id to her base record and on to her arms record, stopping at
 * the first that is missing. SelectJob works with the records found and can be called again for
 * another job.
 */
#include "model/roguelike/OutDollInfo.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollRecords.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"

namespace velkars {

OutDollInfo::OutDollInfo(const std::string& charid) : CharID(charid) {
  const RoguelikeDataProxy& rogue = *GameMainModel::Instance().RoguelikeData();
  CharBaseData = Lookup(rogue.RoguelikeCharBaseDataDic, charid);
  if (!CharBaseData) return;
  CharType = CharBaseData->CharType;
  ArmsBaseData = Lookup(rogue.RoguelikeArmsBaseDataDic, CharBaseData->Armsid);
  if (!ArmsBaseData) return;
  SkinID = ArmsBaseData->InitialSkinid;
  ArmsName = ArmsBaseData->ArmsName;
  ClassVariant = ArmsBaseData->ClassVariant;
  ArmsClass = ArmsBaseData->CharClass;
  ArmsId = ArmsBaseData->Armsid;
  if (const Arms* arms = GameMainModel::Instance().DollData()->GetArmsData(ArmsId)) CV = arms->FileData.CV;
}

void OutDollInfo::SelectJob(int JobID) {
  // Both lists are emptied before the early returns, so an unknown job shows no skills instead of
  // those of the job before.
  JobSkills.clear();
  SkillIdList.clear();
  if (!CharBaseData) return;
  const auto& jobs = BaseDataLibrary::Instance().JobDic;
  const auto job = jobs.find(GameMainModel::Instance().DollData()->GetCurrJobLevelString(JobID));
  if (job == jobs.end()) return;
  JobSkills = job->second->CombatSkillList;
  for (const auto& [id, level] : CharBaseData->CombatSkillList) SkillIdList.Set(id, level);
  if (ArmsBaseData) {
    for (const auto& [id, level] : ArmsBaseData->CombatSkillList) {
      // The doll's own level wins where both records list a skill. With a:3 from the doll and a:1,
      // b:2 from the arms, the list becomes a:3, b:2.
      if (!SkillIdList.Find(id)) SkillIdList.Set(id, level);
    }
  }
  for (const auto& [id, level] : SkillIdList) {
    const Skill* skill = BaseDataLibrary::Instance().GetSkillData(id, level);
    if (!skill) {
      Log::Error("{}技能数据不存在", id);
      continue;
    }
    if (skill->SkillType == Skill::kPassiveType) continue;
    for (const int forJob : skill->Jobids) {
      // A 0 in Jobids matches whichever job is selected.
      if (forJob != 0 && forJob != JobID) continue;
      JobSkills.push_back(skill);
      if (!skill->Repskillid.empty()) {
        // The search covers the skills gathered so far, the job's own included; the first match
        // goes, and the new skill stays at the end.
        const auto replaced =
            std::ranges::find(JobSkills, skill->Repskillid, [](const Skill* each) { return each->ID; });
        if (replaced != JobSkills.end()) JobSkills.erase(replaced);
      }
    }
  }
}

int OutDollTeamCount(const RoguelikeArmsBaseData& arms) {
  // Integer division drops the remainder: a command value of 100 over a reinforcement of 30 gives
  // 3.
  return arms.CharReinforcement == 0 ? 0 : arms.CmdValue / arms.CharReinforcement;
}

}  // namespace velkars
