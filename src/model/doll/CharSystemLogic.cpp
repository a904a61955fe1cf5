/*
 * Rebuilds an arms' derived stats from its base values, then adds the fitted improvements, then
 * the raised rank-tree nodes. Both UpDateArmsData overloads share Refit and differ only in where
 * the raised nodes come from. The preview path starts from the same base but uses the initial
 * improvements. Each run overwrites the results in the arms itself, so a preview and a full update
 * replace one another's stats.
 */
#include "model/doll/CharSystemLogic.h"

#include <algorithm>

#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/RowFormats.h"
#include "model/campaign/CampaignEvent.h"
#include "model/doll/Arms.h"
#include "model/doll/DollInfo.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/skill/Improvement.h"
#include "model/skill/Skill.h"

namespace velkars {

namespace {

constexpr int kOpposingSide = 2;
constexpr size_t kBigSkillIndex = 2;

void ResetToBase(Arms& arms) {
  // Stats not named here become zero, which removes what an earlier run added.
  static_cast<CoreStats&>(arms) = {.Hp = arms.BaseHp, .Dodge = arms.BaseDodge, .Luck = arms.BaseLuck};
  arms.CmdValue = arms.BaseCmdValue;
  arms.PowerAT = {};
}

void AddSkills(Arms& arms, const CountMap& skills) {
  // try_emplace keeps a level that is already there, so the source added first wins: the arms' own
  // skills before those of its improvements.
  for (const auto& [skillid, level] : skills) arms.SkillIdList.try_emplace(skillid, level);
}

void Fit(Arms& arms, const Improvement& part) {
  arms.Add(part);
  arms.Critica += part.Critical;
  arms.CritDamage += part.CritDamage;
  AddPowerAT(arms.PowerAT, part.PowerAT);
  AddSkills(arms, part.CombatSkillList);
  // The weapon slot alone decides the variant and the big skill.
  if (part.Slot != Improvement::kWeaponSlot) return;
  arms.WeapenVariant = part.Variant;
  // Index 2 is the third entry, so the part needs at least three skills; with fewer, BigSkill
  // stays as Refit cleared it.
  if (part.CombatSkillList.size() > kBigSkillIndex) {
    const auto& [skillid, level] = part.CombatSkillList.EntryAt(kBigSkillIndex);
    arms.BigSkill = BaseDataLibrary::Instance().GetSkillData(skillid, level);
  }
}

template <class Visit>
void ForEachRaisedNode(const Arms& arms, Visit visit) {
  GameMainModel::Instance().UpgradeData()->ForEachListedNode(arms.ArmsID, arms.ValuedUpGrades, visit);
}

// A wanted value of 0 matches anything: 0 fits class 3, and 2 does not.
bool Fits(int wanted, int actual) { return wanted == 0 || wanted == actual; }

// `forEachRaised` visits the arms' raised rank-tree nodes in the tree's order.
template <class ForEachRaised>
CoreStats Refit(Arms& arms, ForEachRaised forEachRaised) {
  // Has to come before any addition, or repeated calls would pile the bonuses up.
  ResetToBase(arms);
  arms.ReformDegree = arms.BaseReformDegree;
  arms.Critica = arms.CritDamage = 0;
  arms.BigSkill = nullptr;
  arms.SkillIdList.clear();
  AddSkills(arms, arms.CombatSkillList);

  CoreStats totals;
  for (const std::string& id : arms.ImproveIds) {
    // Skips unfilled slots and the filler at index 0.
    if (id == kNoId) continue;
    const Improvement& part = BaseDataLibrary::Instance().RequireImprovement(id);
    Fit(arms, part);
    // Collected apart from the arms, so the answer holds the improvements alone, without base
    // values or nodes.
    totals.Add(part);
  }
  arms.RefreshUnlockImproves();

  forEachRaised([&](const UpGrade& node) {
    arms.Add(node);
    arms.Critica += node.Critical;
    arms.ReformDegree += node.ReformDegree;
    if (node.SkillId.empty()) return;
    int& level = arms.SkillIdList.try_emplace(node.SkillId, node.SkillLevel).first->second;
    // Unlike AddSkills, a node can raise a level: a skill at 2 with a node at 4 becomes 4, and a
    // node at 1 leaves it at 2.
    level = std::max(level, node.SkillLevel);
  });
  return totals;
}

}  // namespace

CoreStats CharSystemLogic::UpDateArmsData(Arms& arms) {
  return Refit(arms, [&](auto visit) { ForEachRaisedNode(arms, visit); });
}

// The pointers are followed unchecked, so none may be null, and the nodes should belong to this
// arms.
CoreStats CharSystemLogic::UpDateArmsData(Arms& arms, std::span<const UpGrade* const> raised) {
  return Refit(arms, [&](auto visit) {
    for (const UpGrade* node : raised) visit(*node);
  });
}

// ReformDegree and BigSkill also stay as they were; a later UpDateArmsData replaces the preview
// stats.
void CharSystemLogic::UpDatePreArmsData(Arms& arms) {
  ResetToBase(arms);
  for (const Improvement* part : arms.InitialImprovements()) {
    arms.Add(part->WithoutLuck());
    AddPowerAT(arms.PowerAT, part->PowerAT);
    AddSkills(arms, part->CombatSkillList);
  }
  arms.RefreshUnlockImproves();
  ForEachRaisedNode(arms, [&](const UpGrade& node) { arms.Add(node.WithoutLuck()); });
}

bool CharSystemLogic::IsCharTarget(const DollInfo& info, const MobData& enemy) {
  for (const auto& [skillid, level] : info.SkillIdList) {
    const Skill* skill = BaseDataLibrary::Instance().GetSkillData(skillid, level);
    // All three filters must fit the same skill; an unknown skill is passed over, and the first
    // match ends the search.
    if (skill && skill->Target == kOpposingSide && Fits(skill->TargetCharClass, enemy.CharClass) &&
        Fits(skill->TargetCharType, enemy.CharType) && Fits(skill->TargetCharVariant, enemy.Variant)) {
      return true;
    }
  }
  return false;
}

}  // namespace velkars
