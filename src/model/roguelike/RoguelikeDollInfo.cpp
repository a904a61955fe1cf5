/*
 * Builds a snapshot of a run doll's battle values from four records: the rules of the doll and of
 * its arms, and the run's own state of both. GetRoguelikeDollInfo gathers the records first, then
 * stacks base values, level growth, job, equipment and skills in an order on which the numbers
 * depend. The job and arms getters read the records kept in the snapshot but ask the run proxy
 * again which arms are held, so they need an object whose records were all found.
 */
#include "model/roguelike/RoguelikeDollInfo.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/RecordTable.h"
#include "model/config/GameConfig.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollRecords.h"
#include "model/skill/Job.h"

namespace velkars {

namespace {

RoguelikeDataProxy& Run() { return *GameMainModel::Instance().RoguelikeData(); }

// The increase is cut toward zero before it is added: 50 at rate 0.25 gives 50 + 12 = 62, and at
// rate -0.25 it gives 50 - 12 = 38. A rate of 0 changes nothing.
int Scaled(int value, float rate) { return value + static_cast<int>(static_cast<float>(value) * rate); }

template <class Record>
std::shared_ptr<Record> FindOrReport(const RecordTable<Record>& table, std::string_view tableName,
                                     const std::string& id) {
  // A missing id is logged but does not stop the lookup; callers must test the returned pointer.
  if (!table.contains(id)) Log::Debug("{}中没有该ID：{}", tableName, id);
  return table.ValueOr(id);
}

// Held means that the run has a user record under this arms id. The counts in that record are not
// looked at.
bool IsDollHeld(const RoguelikeArmsBaseData& arms) { return Run().UserRoguelikeArmsDic.contains(arms.Armsid); }

}  // namespace

std::shared_ptr<RoguelikeDollInfo> RoguelikeDollInfo::GetRoguelikeDollInfo(const std::string& charId, int level) {
  auto info = std::make_shared<RoguelikeDollInfo>();
  info->charid = charId;
  if (!info->FindRecords()) return nullptr;
  // The given level is taken unchecked, so a preview can differ from the run's own level. It
  // steers growth and improvements, while GetUnLockJob keeps to the level in CharData.
  info->Level = level == kCurrentLevel ? info->CharData->Level : level;
  info->SetIdentity();
  info->SetBaseAttributes();
  info->AddGrowth();
  // The job must come after growth and before equipment, because its rates multiply what has been
  // summed so far. With Hp 100, a rate of 0.5 and equipment worth 20, the result is 150 + 20 =
  // 170; applying the job last would give 180.
  info->ApplyJob();
  for (const std::string& id : info->CharData->EquipmentArrray) {
    // An empty id is an unfilled slot. The same id in two slots counts twice.
    if (!id.empty()) info->AddEquipment(*Run().RoguelikeEquipmentDic.at(id));
  }
  info->AddSkills(info->CharBaseData->CombatSkillList);
  info->AddSkills(info->ArmsBaseData->CombatSkillList);
  info->CollectJobSkills(true);
  // Added last and unscaled, on top of the doll, growth, job and equipment shares of the critical
  // damage.
  info->CritDamage += BaseDataLibrary::Instance().GameConfig->BaseCriticalDB + 100;
  return info;
}

// Each lookup runs only if the one before it succeeded, since the arms id comes from the doll's
// run record. The first gap therefore leaves ArmsData null, which is the single value tested at
// the end. The rule records are raw pointers that rely on the proxy's tables to keep them alive;
// the run records are shared, so they outlive a replacement in the table.
bool RoguelikeDollInfo::FindRecords() {
  CharBaseData = FindOrReport(Run().RoguelikeCharBaseDataDic, "RoguelikeCharBaseDataDic", charid).get();
  if (CharBaseData) CharData = FindOrReport(Run().UserRoguelikeCharDic, "UserRoguelikeCharDic", charid);
  if (CharData)
    ArmsBaseData = FindOrReport(Run().RoguelikeArmsBaseDataDic, "RoguelikeArmsBaseDataDic", CharData->Armsid).get();
  if (ArmsBaseData) ArmsData = FindOrReport(Run().UserRoguelikeArmsDic, "UserRoguelikeArmsDic", CharData->Armsid);
  return ArmsData != nullptr;
}

void RoguelikeDollInfo::SetIdentity() {
  const RoguelikeArmsBaseData& arms = *ArmsBaseData;
  SkinID = ArmsData->Skinid;
  ArmsCount = ArmsData->ArmsCount;
  DollCount = ArmsData->StockCount;
  CharType = CharBaseData->CharType;
  ArmsId = arms.Armsid;
  ArmsName = arms.ArmsName;
  ArmsClass = arms.CharClass;
  ClassVariant = arms.ClassVariant;
  FoodNeed = arms.CharReinforcement;
  Aprc = arms.Aprc;
  CharName = GameMainModel::Instance().DollData()->ArmsDic.at(ArmsId)->CharName;
  // Command level 1 reads entry 0. Level 0 adds nothing and must not reach the list, as its index
  // would be -1.
  CmdValue = arms.CmdValue + (CharData->CmdLevel > 0 ? CharBaseData->CmdValue.at(CharData->CmdLevel - 1) : 0);
}

void RoguelikeDollInfo::SetBaseAttributes() {
  const RoguelikeCharBaseData& doll = *CharBaseData;
  const CountMap& extended = CharData->ExtendAttributesDic;
  // A value in the run's extended attributes replaces the doll's base instead of adding to it: a
  // base of 100 with an "hp" entry of 120 starts at 120. The four values from Reac down have no
  // such override here.
  Hp = extended.ValueOr("hp", doll.HpBase);
  PowerAG = extended.ValueOr("powerAG", doll.PowerAGBase);
  PowerAA = extended.ValueOr("powerAA", doll.PowerAABase);
  AP = extended.ValueOr("armorPenetration", doll.ArmorPenetrationBase);
  Armor = extended.ValueOr("armor", doll.ArmorBase);
  Dodge = extended.ValueOr("dodge", doll.DodgeBase);
  Hit = extended.ValueOr("hit", doll.HitBase);
  Reac = doll.ReacBase;
  Critical = doll.CriticalBase;
  CritDamage = doll.CritDamageBase;
  Luck = doll.LuckBase;
}

void RoguelikeDollInfo::AddGrowth() {
  // Level 1 is the base itself, and the lists start at level 2.
  if (Level < 2) return;
  const RoguelikeArmsBaseData& arms = *ArmsBaseData;
  const int step = Level - 2;
  // One entry is the total for its level, so nothing is summed over the levels: level 4 reads
  // entry 2 alone. A list too short for the level makes at() throw.
  Hp += arms.HpGrowth.at(step);
  Reac += arms.ReacGrowth.at(step);
  PowerAG += arms.PowerAGGrowth.at(step);
  PowerAA += arms.PowerAAGrowth.at(step);
  AP += arms.ArmorPenetrationGrowth.at(step);
  Armor += arms.ArmorGrowth.at(step);
  Critical += arms.CriticalGrowth.at(step);
  Dodge += arms.DodgeGrowth.at(step);
  Hit += arms.HitGrowth.at(step);
  Luck += arms.LuckGrowth.at(step);
  CritDamage += arms.CriticalDBGrowth.at(step);
}

void RoguelikeDollInfo::ApplyJob() {
  const velkars::Job& job = Run().GetRoguelikeJob(ArmsData->Jobid);
  SetJob(job);
  PowerAG = Scaled(PowerAG, job.PowerAGRate);
  PowerAA = Scaled(PowerAA, job.PowerAARate);
  Hp = Scaled(Hp, job.HpRate);
  Armor = Scaled(Armor, job.ArmorRate);
  AP = Scaled(AP, job.ArmorPenetrationRate);
  // Starts from the arms' rule and not from a running sum, as neither the doll nor its equipment
  // contributes to it.
  Mprc = Scaled(ArmsBaseData->Mprc, job.MprcRate);
  Hit += job.Hit;
  Dodge += job.Dodge;
  Critical += job.Critical;
  CritDamage += job.CritDamage;
  Luck += job.Luck;
  // The sum is held within 1 to 9: 8 + 3 becomes 9, and 2 - 4 becomes 1.
  TargetWeight = std::clamp(ArmsBaseData->TargetWeight + job.TargetWeight, 1, 9);
}

void RoguelikeDollInfo::AddEquipment(const RoguelikeEquipment& equipment) {
  Hp += equipment.Hp;
  PowerAG += equipment.PowerAG;
  PowerAA += equipment.PowerAA;
  AP += equipment.ArmorPenetration;
  Armor += equipment.Armor;
  Dodge += equipment.Dodge;
  Hit += equipment.Hit;
  Reac += equipment.Reac;
  Critical += equipment.Critical;
  CritDamage += equipment.CriticalDB;
  Luck += equipment.Luck;
  AddSkills(equipment.CombatSkillList);
}

void RoguelikeDollInfo::AddSkills(const CountMap& skills) {
  for (const auto& [id, level] : skills) AddSkill(id, level);
}

std::vector<int> RoguelikeDollInfo::GetAllJob() const {
  std::vector<int> jobs;
  for (const auto* arms : CharBaseData->ArmsList) {
    for (const int job : arms->Jobids) AppendOnce(jobs, job);
  }
  return jobs;
}

// Collects open jobs from four sources: the doll's rules, the run record, the first job of each
// held arms, and the levels reached.
std::vector<int> RoguelikeDollInfo::GetUnLockJob() const {
  std::vector<int> jobs;
  for (const int job : CharBaseData->Jobids) AppendOnce(jobs, job);
  for (const int job : CharData->JobidArray) AppendOnce(jobs, job);
  for (const auto* arms : CharBaseData->ArmsList) {
    if (IsDollHeld(*arms)) AppendOnce(jobs, arms->InitialJobid);
  }
  const std::vector<int>& growth = CharBaseData->UnlockJobidGrowth;
  // At run level 3 this reads entries 0 and 1. An empty list opens no jobs by level, and the check
  // for it keeps at() from throwing.
  for (int level = 2; level <= CharData->Level && !growth.empty(); ++level) AppendOnce(jobs, growth.at(level - 2));
  return jobs;
}

// Removes the open jobs from the full list and keeps the order of the rest. An open job that no
// arms lists is simply not found: all {1, 2, 3} with open {2, 9} leaves {1, 3}.
std::vector<int> RoguelikeDollInfo::GetLockJob() const {
  std::vector<int> jobs = GetAllJob();
  for (const int open : GetUnLockJob()) std::erase(jobs, open);
  return jobs;
}

Arms* RoguelikeDollInfo::GetArmsData() const { return GameMainModel::Instance().DollData()->GetArmsData(ArmsId); }

std::array<const RoguelikeArmsImprovement*, 3> RoguelikeDollInfo::GetArmsImprovement() const {
  std::array<const RoguelikeArmsImprovement*, 3> improvements{};
  size_t slot = 0;
  // Entry 0 belongs to level 1 here, unlike the growth lists, and levels above 6 stay on entry 5.
  // Slots without an id remain null, so callers must check each one; a fourth id would make at()
  // throw.
  for (const std::string& id : SplitList(ArmsBaseData->ImprovementGrowth.at(std::clamp(Level - 1, 0, 5)), '#'))
    improvements.at(slot++) = Run().RoguelikeArmsImprovementDic.at(id).get();
  return improvements;
}

// Arms of remodel type 1 are set apart and dropped once an arms of type 3 is held; otherwise they
// go to the end. For a list A (type 1), B (type 2), C (type 3), holding all gives C, B, while
// holding A and B gives B, A.
std::vector<std::string> RoguelikeDollInfo::GetArmsListCanUse() const {
  std::vector<std::string> usable;
  std::vector<std::string> replaceable;
  bool replaced = false;
  for (auto next = CharBaseData->ArmsList.rbegin(); next != CharBaseData->ArmsList.rend(); ++next) {
    const RoguelikeArmsBaseData& arms = **next;
    // Skipping here also keeps an arms of type 3 that is not held from pushing out the others.
    if (!IsDollHeld(arms)) continue;
    (arms.RemodelType == 1 ? replaceable : usable).push_back(arms.Armsid);
    replaced |= arms.RemodelType == 3;
  }
  if (!replaced) usable.insert(usable.end(), replaceable.begin(), replaceable.end());
  return usable;
}

}  // namespace velkars
