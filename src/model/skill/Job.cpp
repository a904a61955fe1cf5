/*
 * Reads one level of a job from its table row and lists its bonuses as display lines.
 * SetDataFromJson resolves skill ids to pointers through BaseDataLibrary, so the skill table has
 * to be filled first. Key builds the text under which a job level is filed, and GetAddAttribute
 * works from the fields that SetDataFromJson filled.
 */
#include "model/skill/Job.h"

#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"
#include "model/RowLists.h"
#include "model/RowReading.h"
#include "model/text/TextTables.h"

namespace velkars {

std::string Job::Key(int jobid, int level) {
  // Job 12 at level 3 gives "12_3", at level 0 just "12".
  return level == 0 ? std::to_string(jobid) : std::to_string(jobid) + '_' + std::to_string(level);
}

void Job::SetDataFromJson(const Json& row) {
  const BaseDataLibrary& library = BaseDataLibrary::Instance();
  Jobid = row.Int("jobid");
  JobLevel = row.IntOr("jobLevel");
  JobName = row.Text("jobName");
  Groupid = row.Int("groupid");
  PlayerLevelReq = row.Int("playerLevelReq");
  MprcRate = row.Float("mprcRate");
  MeleeSkill = library.GetSkillData(row.Text("meleeSkillid"), 1);
  TargetWeight = row.Int("targetWeight");
  Hit = row.Int("hit");
  HpRate = row.Float("hpRate");
  Dodge = row.Int("dodge");
  PowerAGRate = row.Float("powerAGRate");
  PowerAARate = row.Float("powerAARate");
  ArmorPenetrationRate = row.Float("armorPenetrationRate");
  ArmorRate = row.Float("armorRate");
  Critical = row.Int("critical");
  CritDamage = row.Int("critDamage");
  Luck = row.Int("luck");
  Description = row.Text("description");
  // Cleared because the loop appends: a second read would otherwise list the skills twice.
  CombatSkillList.clear();
  for (const std::string& id : row::TextList(row, "combatskilllist")) {
    if (const Skill* skill = library.GetSkillData(id, 1)) CombatSkillList.push_back(skill);
  }
  // A cost that is not filled in leaves the held value, which is all zeros in a new job.
  if (row.FindFilled("goldCost"))
    GoldCost = ParseKey(row, "goldCost", [](std::string_view text) { return row::Amounts(text); });
  if (row.FindFilled("itemCost"))
    ItemCost = ParseKey(row, "itemCost", [](std::string_view text) { return row::Pairs(text, '&', '_'); });
}

std::vector<std::string> Job::GetAddAttribute() const {
  std::vector<std::string> lines;
  // A negative value brings its own minus sign, so only the plus is added: a Critical of 5 ends in
  // "+5%", a Dodge of -3 in "-3".
  const auto add = [&](std::string_view label, auto value, const char* unit = "") {
    if (value == 0) return;
    lines.push_back(
        FormatText("{0}{1}{2}{3}", TextTables::Instance().GetCodeTxt(label), value > 0 ? "+" : "", value, unit));
  };
  add("263", PowerAGRate);
  add("264", PowerAARate);
  add("268", ArmorPenetrationRate);
  add("269", ArmorRate);
  add("261", HpRate);
  add("266", Hit);
  add("262", Dodge);
  add("270", TargetWeight);
  add("271", Critical, "%");
  add("272", CritDamage, "%");
  add("265", Luck);
  return lines;
}

}  // namespace velkars
