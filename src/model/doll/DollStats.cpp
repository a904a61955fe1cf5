/*
 * Computes battle values as DollInfo snapshots for an owned doll, two previews and an NPC.
 * getDollInfo refreshes the worn arms, then adds growth, job, skills, breakthrough, favor,
 * equipment, marriage and suit in that order. Job rates and equipment percentages are taken from
 * the totals that the arms' update returns, not from the running sum, so bonuses do not compound.
 * Skills come from several sources and the first to name one sets its level, so the order of the
 * steps matters for them too. The previews start from the arms' base values and leave out
 * equipment, favor, marriage and suit.
 */
#include "model/doll/Doll.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/config/GameConfig.h"
#include "model/doll/CharSystemLogic.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/enemy/NpcBaseInfo.h"
#include "model/favor/FavoriteProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/skill/Improvement.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"

namespace velkars {

namespace {

constexpr int kLevelsPerBand = 20;
constexpr int kFullyGrownLevel = 100;
constexpr int kLastFavorSkillLevel = 5;

// The skill levels of the worn pieces, summed by equipment type 1 to 5.
using TypeTotals = std::array<int, 5>;

// Keeps the weight in range after an offset: 8 with an offset of 3 gives 9, and 2 with -4 gives 1.
int ClampTargetWeight(int weight) { return std::clamp(weight, 1, 9); }
int ByRate(float rate, int total) { return TruncateToInt(rate * static_cast<float>(total)); }
// The product is formed as an int and then divided: 15 percent of 130 is 1950 / 100, or 19.5, and
// gives 19.
int ByPercent(int percent, int total) { return TruncateToInt(static_cast<float>(percent * total) / 100.0f); }
// The configured value comes on top of a fixed 100, so a setting of 50 gives 150.
int BaseCritDamage() { return BaseDataLibrary::Instance().GameConfig->BaseCriticalDB + 100; }

// What the values of an owned doll and both previews take over unchanged.
DollInfo Identify(const Doll& doll, const Arms& arms, int level) {
  DollInfo info;
  info.ArmsName = arms.ArmsName;
  info.ArmsId = arms.ArmsID;
  info.CharName = arms.CharName;
  info.CharNameEn = arms.CharNameEn;
  info.CharNameSh = arms.CharNameSh;
  info.ArmsClass = arms.CharClass;
  info.ClassVariant = arms.Variant;
  info.Mprc = arms.Mprc;
  info.Aprc = arms.Aprc;
  info.FoodNeed = arms.FoodNeed;
  info.OilCost = arms.BaseCost;
  info.IronCost = arms.HighCost;
  info.TargetWeight = arms.TargetWeight;
  // Includes the breakthrough level, so it changes with the user's progress, while BaseRare comes
  // straight from the static row.
  info.Rare = doll.Rare();
  info.BaseRare = doll.BaseRare;
  info.Level = level;
  return info;
}

// The rates work on `totals`, whatever `info` already holds: with 1000 Hp in the totals, a rate of
// 0.25 adds 250 even if info.Hp has reached 1500. Hit, Dodge, Critical, CritDamage and Luck are
// flat additions.
void ApplyJob(DollInfo& info, const Job& job, const CoreStats& totals) {
  info.SetJob(job);
  info.PowerAG += ByRate(job.PowerAGRate, totals.PowerAG);
  info.PowerAA += ByRate(job.PowerAARate, totals.PowerAA);
  info.Hp += ByRate(job.HpRate, totals.Hp);
  info.Armor += ByRate(job.ArmorRate, totals.Armor);
  info.AP += ByRate(job.ArmorPenetrationRate, totals.AP);
  info.Hit += job.Hit;
  info.Dodge += job.Dodge;
  info.Critical += job.Critical;
  info.CritDamage += job.CritDamage;
  info.Luck += job.Luck;
  info.TargetWeight = ClampTargetWeight(info.TargetWeight + job.TargetWeight);
}

void AddUpgradeGains(DollInfo& info, const CharUpGrade& table, int level) {
  // The level tables start at 1, so a doll before her first breakthrough gains nothing and no
  // lookup is made.
  if (level < 1) return;
  info.Add(table.GetStatsOnLv(level));
  info.Critical += table.GetCriticalOnLv(level);
  info.CritDamage += table.GetCritDamageOnLv(level);
}

void ApplyBreakthrough(DollInfo& info, const Doll& doll) {
  const CharUpGrade& table = doll.CharUpGrade;
  // The doll and her table hold the level separately, and both must have reached 1. The gains then
  // follow the table's level.
  if (doll.UpgradeLevel < 1 || table.Lv < 1) return;
  AddUpgradeGains(info, table, table.Lv);
  info.ReformDegree += table.ReformDegree;
  const std::vector<int>& levels = table.SkillUpOnLv(table.Lv);
  // Levels pair with the doll's skills by position, and 0 means not learnt: {2, 0, 1} adds the
  // first skill at level 2 and the third at level 1. The shorter list ends the pairing.
  for (size_t i = 0; i < doll.CombatSkillList.size() && i < levels.size(); ++i) {
    if (levels[i] != 0) info.AddSkill(doll.CombatSkillList[i], levels[i]);
  }
}

void AddFavorSkills(DollInfo& info, const Doll& doll) {
  const FavoriteProxy& favors = *GameMainModel::Instance().FavoriteData();
  const auto state = favors.FindUserFavorite(doll.CharID);
  // Stays null unless the user has a favor record with the skills unlocked, and the loop below
  // then does not start.
  const Favorite* table = state && state->SkillUnlock == 1 ? favors.FindFavorite(doll.CharID) : nullptr;
  for (int level = 1; table && level <= kLastFavorSkillLevel; ++level) {
    const std::vector<std::string>* skills = table->SkillCondition.Find(level);
    // Takes the first skill of a level's list, at skill level 1; a skill that is already present
    // keeps its level.
    if (skills && !skills->empty()) info.AddSkill(skills->front(), 1);
  }
}

// Flat and percentage bonuses are added together. With an Armor total of 200, a piece with 10
// Armor and 5 percent adds 10 + 10 = 20. The slots share the same totals, so their order does not
// affect the values.
void ApplyPiece(DollInfo& info, const Equipment& piece, const CoreStats& totals) {
  info.Add({.Hp = piece.Hp,
            .Reac = piece.Reac,
            .PowerAG = piece.PowerAG,
            .PowerAA = piece.PowerAA,
            .Dodge = piece.Dodge + ByPercent(piece.Dodgep, totals.Dodge),
            .AP = piece.ArmorPenetration + ByPercent(piece.ArmorPenetrationp, totals.AP),
            .Armor = piece.Armor + ByPercent(piece.Armorp, totals.Armor),
            .Hit = piece.Hit + ByPercent(piece.Hitp, totals.Hit),
            .Luck = piece.Luck + ByPercent(piece.Luckp, totals.Luck)});
  info.Critical += piece.Critical;
  info.CritDamage += piece.CritDamage;
  AddPowerAT(info.PowerAT, piece.PowerAT);
}

// Entry i is the sum needed from pieces of type i + 1: {3, 0, 4} asks for 3 from type 1 and 4 from
// type 3. Types past the end of a short list are not restricted.
bool Meets(const TypeTotals& totals, const std::vector<int>& required) {
  for (size_t type = 0; type < totals.size() && type < required.size(); ++type) {
    if (totals[type] < required[type]) return false;
  }
  return true;
}

// The first slot's piece grants the best of its skills that the other pieces unlock.
void AddMainPieceSkill(DollInfo& info, const Equipment& piece, const TypeTotals& totals) {
  // The unlock conditions pair with the skills by position, so the shorter list limits the index.
  const int count = static_cast<int>(std::min(piece.UnlockSkillLv.size(), piece.CombatSkillList.size()));
  // The piece's level caps the search, which runs from the top down: level 3 with five skills
  // tries indexes 2, 1 and 0 and stops at the first whose condition is met. Level 0 tries none,
  // and if no condition is met no skill is granted.
  for (int index = std::clamp(piece.SkillLv, 0, count) - 1; index >= 0; --index) {
    if (!Meets(totals, piece.UnlockSkillLv[index])) continue;
    const auto& [skillid, level] = *std::next(piece.CombatSkillList.begin(), index);
    return info.AddSkill(skillid, level);
  }
}

void ApplyEquipment(DollInfo& info, const Doll& doll, const CoreStats& totals) {
  const ItemsDataProxy& items = *GameMainModel::Instance().ItemData();
  TypeTotals typeTotals{};
  const Equipment* main = nullptr;
  for (const std::string& id : doll.EquipIDs) {
    const Equipment* piece = items.GetEquipment(id);
    // Compared by address, since several slots can hold equal text such as the none id. `main`
    // stays null if the first slot has no piece, and then no main skill is granted.
    if (&id == &doll.EquipIDs[0]) main = piece;
    if (!piece) continue;
    ApplyPiece(info, *piece, totals);
    // The first slot's own level counts towards the sums as well. A type below 1 is left out, and
    // one above 5 makes at() throw.
    if (piece->EquType >= 1) typeTotals.at(piece->EquType - 1) += piece->SkillLv;
  }
  // Has to wait for the end of the loop, because the conditions are checked against the sums over
  // all slots.
  if (main) AddMainPieceSkill(info, *main, typeTotals);
}

void ApplyMarriage(DollInfo& info, const Doll& doll) {
  const MarryInfo* bonus =
      doll.IsMarried ? GameMainModel::Instance().FavoriteData()->FindMarryInfo(doll.CharID) : nullptr;
  // Covers both an unmarried doll and a married one without a bonus entry.
  if (!bonus) return;
  info.Add({.Hp = bonus->Hp,
            .PowerAG = bonus->PowerAG,
            .PowerAA = bonus->PowerAA,
            .Dodge = bonus->Dodge,
            .AP = bonus->ArmorPenetration,
            .Armor = bonus->Armor,
            .Hit = bonus->Hit,
            .Luck = bonus->Luck});
  info.Critical += bonus->Critical;
  info.CritDamage += bonus->CriticalDamage;
}

// The floors matter when a suit lowers a value: Armor 5 with -20 becomes 1, while Luck 5 with -20
// becomes 0. The command value stays at 6 or more, and Mprc has no floor. A later subtraction
// could break these limits.
void ApplySuitStats(DollInfo& info, const ItemSuit& suit) {
  info.Reac = std::max(0, info.Reac + suit.Reac);
  info.Hp = std::max(1, info.Hp + suit.Hp);
  info.PowerAG = std::max(0, info.PowerAG + suit.PowerAG);
  info.PowerAA = std::max(0, info.PowerAA + suit.PowerAA);
  info.Hit = std::max(1, info.Hit + suit.Hit);
  info.Dodge = std::max(1, info.Dodge + suit.Dodge);
  info.AP = std::max(1, info.AP + suit.ArmorPenetration);
  info.Armor = std::max(1, info.Armor + suit.ArmorRating);
  info.TargetWeight = ClampTargetWeight(info.TargetWeight + suit.TargetWeight);
  info.Luck = std::max(0, info.Luck + suit.Luck);
  info.CmdValue = std::max(6, info.CmdValue + suit.CmdValue);
  info.Mprc += suit.Mprc;
  info.Aprc = std::max(1, info.Aprc + suit.Aprc);
}

// The suit's skill, or none when the doll's job cannot use it.
const Skill* FindSuitSkill(const DollInfo& info, const std::string& skillid, int level) {
  const Skill* skill = BaseDataLibrary::Instance().GetSkillData(skillid, level);
  if (!skill) return nullptr;
  // A 0 opens the skill to any job when it is the sole entry. In a longer list the doll's own job
  // has to appear: {0, 5} fits job 5 but not job 6.
  const bool anyJob = skill->Jobids.size() == 1 && skill->Jobids[0] == 0;
  return anyJob || std::ranges::count(skill->Jobids, info.Jobid) > 0 ? skill : nullptr;
}

// CollectJobSkills has already run by now, so an active skill has to go straight into JobSkills;
// added to SkillIdList it would not reach them. A passive one belongs in SkillIdList, where an
// existing entry keeps its level.
void GrantSuitSkill(DollInfo& info, const Skill& skill) {
  if (skill.IsPassive()) {
    info.AddSkill(skill.ID, skill.Level);
  } else {
    info.JobSkills.push_back(&skill);
  }
}

void ApplySuitSkills(DollInfo& info, const ItemSuit& suit) {
  // Entries come in twos, the old skill followed by its replacement, so the order of the map
  // carries meaning. An unpaired last entry is ignored.
  for (size_t i = 0; i + 1 < suit.ReplSkillDic.size(); i += 2) {
    const auto& [oldId, oldLevel] = suit.ReplSkillDic.EntryAt(i);
    const auto& [newId, newLevel] = suit.ReplSkillDic.EntryAt(i + 1);
    if (const int* level = info.SkillIdList.Find(oldId); level && *level == newLevel) {
      info.SkillIdList.erase(oldId);
      info.AddSkill(newId, newLevel);
    }
    const auto replaced = std::ranges::find(info.JobSkills, FindSuitSkill(info, oldId, oldLevel));
    const Skill* replacement = FindSuitSkill(info, newId, newLevel);
    // If the old skill is not among the job skills, or the job cannot use the new one, the list
    // stays as it is, so no skill is removed without a successor. An active replacement goes to
    // the end, not into the old position.
    if (replaced == info.JobSkills.end() || !replacement) continue;
    info.JobSkills.erase(replaced);
    GrantSuitSkill(info, *replacement);
  }
  for (const auto& [skillid, level] : suit.AddSkillDic) {
    if (const Skill* skill = FindSuitSkill(info, skillid, level)) GrantSuitSkill(info, *skill);
  }
}

// A preview lists each skill that its job can use once, and none of them gives way to another.
void AddPreviewJobSkills(DollInfo& info) {
  for (const auto& [skillid, level] : info.SkillIdList) {
    const Skill* skill = BaseDataLibrary::Instance().GetSkillData(skillid, level);
    if (!skill || skill->IsPassive()) continue;
    const bool usable =
        std::ranges::any_of(skill->Jobids, [&](int jobid) { return jobid == 0 || jobid == info.Job->Jobid; });
    if (usable && std::ranges::count(info.JobSkills, skill) == 0) info.JobSkills.push_back(skill);
  }
}

// Whether the luck of the arms' initial improvements enters a preview: the recruitment preview
// counts it, the other leaves it out.
enum class PreviewLuck { Counted, LeftOut };

// The arms as it is first obtained, on a doll of the given level.
DollInfo StartPreview(const Doll& doll, const Arms& arms, int level, PreviewLuck improvementLuck) {
  DollInfo info = Identify(doll, arms, level);
  // Reads the base fields, not the current ones, so improvements and upgrades the user has put on
  // the arms stay out of the preview.
  info.Add({.Hp = arms.BaseHp, .Dodge = arms.BaseDodge, .Luck = arms.BaseLuck});
  info.Add(doll.GrowthAt(level));
  info.CmdValue = arms.BaseCmdValue;
  info.CritDamage = BaseCritDamage();
  // Copied before the improvements add theirs, so where both name a skill the arms' level stands.
  info.SkillIdList = arms.CombatSkillList;
  for (const Improvement* part : arms.InitialImprovements()) {
    info.Add(improvementLuck == PreviewLuck::Counted ? CoreStats(*part) : part->WithoutLuck());
    AddPowerAT(info.PowerAT, part->PowerAT);
    for (const auto& [skillid, skillLevel] : part->CombatSkillList) info.AddSkill(skillid, skillLevel);
  }
  return info;
}

}  // namespace

// Sums full bands and then the started one. With growth {2, 3}, level 25 gives 2 * 20 + 3 * 5 =
// 55; level 20 already falls into the second band with 0 levels of it, giving 40. From level 40 on
// the result stays at 100. Truncating once at the end lets fractions carry over from band to band.
int Doll::charGroupValue(std::span<const float> growth, int level) {
  float sum = 0;
  int bandEnd = 0;
  for (const float perLevel : growth) {
    bandEnd += kLevelsPerBand;
    if (level < bandEnd) return TruncateToInt(sum + perLevel * static_cast<float>(level % kLevelsPerBand));
    sum += perLevel * static_cast<float>(kLevelsPerBand);
  }
  return TruncateToInt(sum);
}

CoreStats Doll::GrowthAt(int level) const {
  // Reac has no growth table and stays 0.
  return {.Hp = charGroupValue(HpGrowth, level),
          .PowerAG = charGroupValue(PowerAGGrowth, level),
          .PowerAA = charGroupValue(PowerAAGrowth, level),
          .Dodge = charGroupValue(DodgeGrowth, level),
          .AP = charGroupValue(ArmorPenetrationGrowth, level),
          .Armor = charGroupValue(ArmorGrowth, level),
          .Hit = charGroupValue(HitGrowth, level),
          .Luck = charGroupValue(LuckGrowth, level)};
}

DollInfo Doll::getCharGroupValue(int level) const {
  // Both sides are truncated before the subtraction, so the gain matches the difference between
  // the two levels' whole values: growth of 0.5 from level 1 to 2 gives 1 - 0 = 1. A target below
  // the current level gives negative values. Fields outside CoreStats keep their defaults.
  DollInfo gains;
  gains.Add(GrowthAt(level));
  gains.Subtract(GrowthAt(Lv));
  return gains;
}

DollInfo Doll::getDollInfo() const {
  const GameMainModel& model = GameMainModel::Instance();
  // The method is const for the doll, yet it writes to these shared arms and to their rank-tree
  // nodes.
  Arms& arms = model.DollData()->RequireArms(NowArmsID);
  // One walk of the rank tree both sets its levels and finds the raised nodes; a node the tree lacks takes the
  // walk that reports it.
  std::vector<const UpGrade*> raised;
  raised.reserve(arms.ValuedUpGrades.size());
  model.UpgradeData()->UpdataUpGradeDic(arms.ArmsID, Lv, arms.ValuedUpGrades, &raised);
  const CoreStats totals = raised.size() == arms.ValuedUpGrades.size() ? CharSystemLogic::UpDateArmsData(arms, raised)
                                                                       : CharSystemLogic::UpDateArmsData(arms);

  DollInfo info = Identify(*this, arms, Lv);
  // Must follow the update above, which brings the arms' own values up to date.
  info.Add(arms);
  info.Add(GrowthAt(Lv));
  info.DollCount = DollCount;
  // Critical, CritDamage, ReformDegree and PowerAT are assigned here and added to by later steps,
  // so moving these lines down would discard those additions.
  info.Critical = arms.Critica;
  info.CritDamage = arms.CritDamage + BaseCritDamage();
  info.CmdValue = arms.CmdValue + CharCmd.GetCmdValue(CmdLevel);
  // Each level counts as one degree: 10 from the doll, 5 from the arms and level 30 give 45,
  // before a breakthrough adds its own.
  info.ReformDegree = ReformDegree + arms.ReformDegree + Lv;
  info.PowerAT = arms.PowerAT;
  // Needed again at the end, when the suit's skills are matched against this id.
  info.Jobid = arms.Jobid();
  ApplyJob(info, model.DollData()->GetCurrJob(info.Jobid), totals);

  // The arms come first, and AddSkill keeps what is there: a skill the arms give at level 3 stays
  // at 3 even if the breakthrough lists it at 5.
  for (const auto& [skillid, level] : arms.SkillIdList) info.AddSkill(skillid, level);
  ApplyBreakthrough(info, *this);
  AddFavorSkills(info, *this);
  // Before the equipment, whose skill never becomes a job skill.
  info.CollectJobSkills();

  ApplyEquipment(info, *this, totals);
  ApplyMarriage(info, *this);
  // Last, because its floors hold for the final values.
  if (const ItemSuit* suit = arms.ClassSuit.empty() ? nullptr : model.ItemData()->GetItemSuit(arms.ClassSuit)) {
    ApplySuitStats(info, *suit);
    ApplySuitSkills(info, *suit);
  }
  return info;
}

DollInfo Doll::getPreDollInfo(const std::string& armsid, int level, const Job* job) const {
  const GameMainModel& model = GameMainModel::Instance();
  const Arms& arms = model.DollData()->RequireArms(armsid);
  DollInfo info = StartPreview(*this, arms, level, PreviewLuck::LeftOut);
  if (const auto* nodes = model.UpgradeData()->GetArmsUpGradeDic(armsid)) {
    // Adds the values held by the node itself, without luck, while the recruitment preview asks
    // for those of its top level.
    for (const auto& [id, node] : *nodes) info.Add(node.WithoutLuck());
  }
  // Has to come before AddPreviewJobSkills, which reads the job without a null check. Since
  // ApplyJob is not used, the job's rates and flat bonuses stay out of this preview.
  info.SetJob(job ? *job : model.DollData()->GetCurrJob(arms.Jobid()));
  AddPreviewJobSkills(info);
  AddUpgradeGains(info, CharUpGrade, CharUpGrade.Lv);
  info.CmdValue += CharCmd.GetCmdValue(CmdLevel);
  return info;
}

DollInfo Doll::getPreCharPoolDollInfo(const std::string& armsid) const {
  const GameMainModel& model = GameMainModel::Instance();
  // No job is set in this preview, so JobSkills stays empty and the skills remain in SkillIdList.
  DollInfo info = StartPreview(*this, model.DollData()->RequireArms(armsid), kFullyGrownLevel, PreviewLuck::Counted);
  if (const auto* nodes = model.UpgradeData()->GetArmsUpGradeDic(armsid)) {
    for (const auto& [id, node] : *nodes) info.Add(node.GetStatsOnLv(node.MaxLv));
  }
  // Uses the top level, so these gains do not depend on how far the user has taken her.
  AddUpgradeGains(info, CharUpGrade, CharUpGrade.MaxLv);
  return info;
}

DollInfo Doll::getNpcInfo(const NpcBaseInfo& npc) const {
  // The values come from the NPC's row; of the doll herself, DollCount alone is used.
  DollInfo info;
  info.Add({.Hp = npc.Hp,
            .Reac = npc.Reac,
            .PowerAG = npc.PowerAG,
            .PowerAA = npc.PowerAA,
            .Dodge = npc.Dodge,
            .AP = npc.ArmorPenetration,
            .Armor = npc.ArmorRating,
            .Hit = npc.Hit,
            .Luck = npc.Luck});
  AddPowerAT(info.PowerAT, npc.PowerAT);
  info.ArmsName = info.CharName = npc.ArmsName;
  info.ArmsId = npc.ArmsId;
  info.ArmsClass = npc.CharClass;
  info.ClassVariant = npc.ClassVariant;
  info.Rare = info.BaseRare = npc.CharRarity;
  info.Level = npc.CharLevel;
  info.Critical = npc.Critical;
  info.CmdValue = npc.CmdValue;
  info.BulletType = npc.BulletType;
  info.ReformDegree = npc.ReformDegree;
  info.Mprc = npc.Mprc;
  info.Aprc = npc.Aprc;
  info.DollCount = DollCount;
  info.TargetWeight = ClampTargetWeight(npc.TargetWeight);
  // SetJob and not ApplyJob: the row's values stand as they are, and the job contributes its
  // skills. It has to be set before CollectJobSkills, which without a job would accept just the
  // skills open to every job.
  info.SetJob(BaseDataLibrary::Instance().RequireJob(npc.GetJobIdString()));
  for (const auto& [skillid, level] : npc.SkillEntries()) info.AddSkill(skillid, level);
  info.CollectJobSkills();
  return info;
}

}  // namespace velkars
