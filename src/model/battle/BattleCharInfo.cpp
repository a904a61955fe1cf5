/*
 * Builds battle units from the server's JSON and changes them as hits, skills and form changes are
 * applied. NewInfoFromJson reads the shared fields, then the tag decides whether skills come from
 * the enemy tables or from the doll's, run's or NPC's data. NowStack is derived from NowHp and
 * HpPerStack, so HP changes end in SetRealHP to keep the two in step.
 */
#include "model/battle/BattleCharInfo.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/TableReading.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/enemy/Enemy.h"
#include "model/enemy/NpcDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/skill/Skill.h"

namespace velkars {

namespace {

constexpr int kMostActionPoints = 6;

// Rounds up, so a wounded stack still counts: 250 HP at 100 a stack gives 3. The sum is made in 64
// bits because it could overflow an int.
int StacksOf(int hp, int hpPerStack) {
  return hpPerStack <= 0 ? 0 : static_cast<int>((int64_t{hp} + hpPerStack - 1) / hpPerStack);
}

// Needs CharID and IsNpc to be set already. The roguelike mode is tested first, so in a run the
// lent mark does not change the source. A lent doll also gets its NpcId here, and its BulletType
// replaces the one read from the JSON.
DollInfo InfoOf(BattleCharInfo& unit, const Json& json) {
  const GameMainModel& model = GameMainModel::Instance();
  if (model.BattleSystem()->CurMode == BattleSystemProxy::BattleMode::Roguelike) {
    const auto info = RoguelikeDollInfo::GetRoguelikeDollInfo(unit.CharID);
    if (!info) Fail("the run has no doll \"{}\"", unit.CharID);
    return *info;
  }
  const Doll& doll = model.DollData()->getDolls(unit.CharID);
  if (unit.IsNpc != 1) return doll.getDollInfo();
  unit.NpcId = json.Text("npcId");
  DollInfo info = doll.getNpcInfo(model.NpcData()->RequireNpc(unit.NpcId));
  unit.BulletType = info.BulletType;
  return info;
}

void ReadDoll(BattleCharInfo& unit, const Json& json) {
  unit.CharID = json.Text("charid");
  if (unit.IsNpc != 0 && unit.IsNpc != 1) Fail("unit {} has the lent mark {}", unit.Tag, unit.IsNpc);
  const DollInfo info = InfoOf(unit, json);
  unit.SkillList = info.JobSkills;
  unit.Level = info.Level;
  unit.MyJob = info.Job;
  for (const auto& [skillId, level] : info.SkillIdList) {
    const Skill* skill = BaseDataLibrary::Instance().GetSkillData(skillId, level);
    // Skills that are missing at this level or not passive are passed over; AppendOnce keeps one
    // that the job already brought from being listed twice.
    if (skill && skill->IsPassive()) AppendOnce(unit.SkillList, skill);
  }
}

// An enemy's ArmsId is its key in the enemy table and doubles as its CharID. Its skills are all
// taken at level 1, and Level and MyJob keep their defaults, so MyJob is null for enemies.
void ReadEnemy(BattleCharInfo& unit, const Json& json) {
  const BaseDataLibrary& library = BaseDataLibrary::Instance();
  unit.CharID = unit.ArmsId;
  for (const Json& skillId : OptionalRows(json, "jobSkillList"))
    unit.SkillList.push_back(&library.RequireSkill(skillId.Text(), 1));
  for (const std::string& skillId : library.RequireEnemy(unit.ArmsId).CombatSkillList) {
    AppendOnce(unit.SkillList, &library.RequireSkill(skillId, 1));
  }
}

// Every other skill type counts as passive for getSkillList_BeiDong, which lists exactly what this
// rejects.
bool IsActive(const Skill& skill) { return skill.SkillType == 1 || skill.SkillType == 2; }

// Takes the list by value, so filtering and sorting leave the unit's own SkillList untouched.
template <class Wanted>
std::vector<const Skill*> Sorted(std::vector<const Skill*> skills, Wanted wanted) {
  std::erase_if(skills, [&](const Skill* skill) { return !wanted(*skill); });
  std::ranges::stable_sort(skills, BattleCharInfo::SortSkill);
  return skills;
}

}  // namespace

std::shared_ptr<BattleCharInfo> BattleCharInfo::NewInfoFromJson(const Json& json) {
  const auto unit = std::make_shared<BattleCharInfo>();
  unit->Tag = json.Int("tag");
  unit->ArmsId = json.Text("armsid");
  unit->SkinId = json.Text("skinid");
  unit->CharType = json.Int("type");
  unit->BulletType = json.Int("bulletType");
  unit->ActorId = json.Text("actorid");
  unit->HpPerStack = json.Int("stackhp");
  unit->FullHp = json.Int("hpMax");
  // HpPerStack must be read before this call, which derives NowStack from it; the starting Stack
  // is then copied from NowStack.
  unit->SetRealHP(json.Int("hp"));
  unit->Stack = unit->NowStack;
  unit->FullStack = unit->HpPerStack <= 0 ? 0 : unit->FullHp / unit->HpPerStack;
  unit->Pointx = unit->Pointx_New = json.Int("pointx");
  unit->TarMob = json.Int("tm");
  unit->Speed = json.Int("speed");
  unit->Reac = json.Int("reac");
  unit->MaxShield = unit->NowShield = json.Int("shield");
  unit->TargetWeight = json.Int("tw");
  unit->PowerAG = json.Int("powerag");
  unit->PowerAA = json.Int("poweraa");
  unit->Hit = json.Int("hit");
  unit->AP = json.Int("ap");
  unit->Armor = json.Int("armor");
  unit->Dodge = json.Int("dodge");
  unit->Critical = json.Int("critical");
  unit->MPRC = json.Int("mprc");
  // Both start equal and within 0 to 6; a sent 9 becomes 6.
  unit->APRC = unit->ActionPoint = Clamp(json.Int("aprc"), 0, kMostActionPoints);
  unit->DamageMode = json.Int("dm");
  unit->Pose = json.Int("pose");
  unit->SkillMeleeValue = json.Float("smv");
  unit->ChangeArmsId = json.Text("changArmsId");
  unit->IsNpc = json.Int("isNpc");
  unit->Luck = json.Int("luck");
  // Comes last because the readers depend on Tag, ArmsId and IsNpc, and may replace BulletType.
  unit->IsEnemy() ? ReadEnemy(*unit, json) : ReadDoll(*unit, json);
  return unit;
}

// HP, shield, pose and skills come from the new form, and Stack restarts from its present stacks.
// The planned cell falls back to the old actual cell, dropping any pending move.
void BattleCharInfo::SetData(const BattleCharInfo& form) {
  const BattleCharInfo old = std::exchange(*this, form);
  Tag = old.Tag;
  Pointx = Pointx_New = old.Pointx;
  IsNpc = old.IsNpc;
  NpcId = old.NpcId;
  Luck = old.Luck;
  Stack = NowStack;
}

// A Posereq of 0 fits every pose.
std::vector<const Skill*> BattleCharInfo::getSkillList(int pose) const {
  return Sorted(SkillList, [pose](const Skill& skill) {
    return IsActive(skill) && (pose == kAnyPose || skill.Posereq == 0 || skill.Posereq == pose);
  });
}

std::vector<const Skill*> BattleCharInfo::getSkillList_BeiDong() const {
  return Sorted(SkillList, std::not_fn(IsActive));
}

// Ranks by prefix, then by ID as text: "W2", "B10", "B2", "CM1" is a sorted order, with "B10"
// before "B2" because characters are compared, not numbers.
bool BattleCharInfo::SortSkill(const Skill* first, const Skill* second) {
  const auto key = [](std::string_view id) {
    return std::pair(id.starts_with('W') ? 0 : id.starts_with("CM") || id.starts_with("CA") ? 2 : 1, id);
  };
  return key(first->ID) < key(second->ID);
}

const ActorPoseData& BattleCharInfo::getPoseData(int pose) const {
  return BaseDataLibrary::Instance().RequirePose(ActorId, pose);
}

void BattleCharInfo::useSkill(const Skill* skill) {
  if (skill && skill->Posecha != 0) Pose = skill->Posecha;
}

// With 100 HP a stack, 250 HP and hits of 80 and 200 in mode 0, the first is cut to 50 and the
// second to 100, leaving 100 HP and 1 stack. NowHp may fall below 0 inside the loop; the cap is
// skipped then, since a negative remainder would turn the hit into healing.
int BattleCharInfo::Hurt(std::span<const int> hits, int shieldDamage, int damageMode) {
  for (int hit : hits) {
    // At most the top stack's HP, a whole stack when the stacks are full.
    if (damageMode == 0 && HpPerStack > 0 && NowHp >= 0 && hit > 0) {
      hit = std::min(hit, NowHp % HpPerStack == 0 ? HpPerStack : NowHp % HpPerStack);
    }
    NowHp -= hit;
  }
  SetRealHP(std::max(NowHp, 0));
  // Uses the HP settled just above: a unit at 0 loses its whole shield.
  NowShield = NowHp == 0 ? 0 : NowShield - shieldDamage;
  return NowStack;
}

void BattleCharInfo::SetRealHP(int hp) {
  NowHp = hp;
  NowStack = StacksOf(hp, HpPerStack);
}

// A forecast that leaves the unit unchanged and applies no cap per stack: 250 HP less 120 leaves 2
// stacks of 100.
int BattleCharInfo::GetDamageStack(int damage) const { return StacksOf(std::max(NowHp - damage, 0), HpPerStack); }

// A negative stat becomes 1, while 0 stays 0; tag and hp are taken as sent. The values are matched
// to the fields by position, so their order must follow the struct's declaration.
BattleActorNature BattleActorNature::NewInfoFromJson(const Json& object) {
  const auto stat = [&](std::string_view key) { return object.Int(key) < 0 ? 1 : object.Int(key); };
  return {object.Int("tag"),    object.Int("hp"),
          stat("powerAG"),      stat("powerAA"),
          stat("reac"),         stat("hit"),
          stat("hitWeightAG"),  stat("hitWeightAA"),
          stat("dodge"),        stat("armor"),
          stat("targetWeight"), stat("armorPenetration"),
          stat("luck"),         Clamp(object.IntOr("aprc"), 0, kMostActionPoints)};
}

}  // namespace velkars
