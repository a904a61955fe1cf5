/*
 * Fills the rule records of arms, dolls, improvements and equipment from table rows, and turns
 * equipment bonuses into display lines. Plain values are copied by key, while packed texts are
 * split into lists, maps or fixed slots while loading, so that later code can index them directly.
 * RoguelikeDollInfo reads these records by level, which makes the position of an entry in a list
 * as important as its value.
 */
#include "model/roguelike/RoguelikeDollRecords.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"
#include "model/text/TextTables.h"

namespace velkars {

// Assigns every field of the record, so reading another row into it leaves nothing of the former
// one.
void RoguelikeArmsBaseData::SetBaseDataFromJson(const Json& row) {
  Armsid = row.Text("armsid");
  ArmsName = row.Text("armsName");
  Charid = row.Text("charid");
  InitialSkinid = row.Text("initialSkinid");
  CharClass = row.Int("charClass");
  ClassVariant = row.Int("classVariant");
  TargetWeight = row.Int("targetWeight");
  CharReinforcement = row.Int("charReinforcement");
  CmdValue = row.Int("cmdValue");
  Pose = row.Int("pose");
  InitialJobid = row.Int("initialJobid");
  Mprc = row.Int("mprc");
  Aprc = row.Int("aprc");
  Nationality = row.Int("nationality");
  BuildCost = row.Int("buildCost");
  DamageMode = row.Int("damageMode");
  RemodelType = row.Int("remodelType");
  // Maps a skill id to its level; the doll's snapshot adds these pairs to those of the doll
  // itself.
  CombatSkillList = ParseKey(row, "combatSkillListStr", row::GroupPairs);
  Jobids = ParseKey(row, "jobidsStr", row::IntGroup);
  // Each entry stays a joined text here. GetArmsImprovement splits it at "#" when it needs the
  // parts of one level.
  ImprovementGrowth = SplitList(row.Text("improvementGrowthStr"));
  // In this and the following growth lists entry 0 belongs to level 2, so a doll at level 6 needs
  // five entries. The lengths are not checked here; a short list shows up when a doll of that
  // level is built.
  PowerAAGrowth = ParseKey(row, "powerAAGrowthStr", row::IntGroup);
  PowerAGGrowth = ParseKey(row, "powerAGGrowthStr", row::IntGroup);
  HpGrowth = ParseKey(row, "hpGrowthStr", row::IntGroup);
  ArmorGrowth = ParseKey(row, "armorGrowthStr", row::IntGroup);
  DodgeGrowth = ParseKey(row, "dodgeGrowthStr", row::IntGroup);
  HitGrowth = ParseKey(row, "hitGrowthStr", row::IntGroup);
  ArmorPenetrationGrowth = ParseKey(row, "armorPenetrationGrowthStr", row::IntGroup);
  ReacGrowth = ParseKey(row, "reacGrowthStr", row::IntGroup);
  CriticalGrowth = ParseKey(row, "criticalGrowthStr", row::IntGroup);
  CriticalDBGrowth = ParseKey(row, "criticalDBGrowthStr", row::IntGroup);
  LuckGrowth = ParseKey(row, "luckGrowthStr", row::IntGroup);
  HitWeightAGGrowth = ParseKey(row, "hitWeightAGGrowthStr", row::IntGroup);
  HitWeightAAGrowth = ParseKey(row, "hitWeightAAGrowthStr", row::IntGroup);
  BulletTypeGrowth = ParseKey(row, "bulletTypeGrowthStr", row::IntGroup);
}

// Leaves ArmsList untouched, as the row holds no pointers to arms records. The job and arms
// getters of RoguelikeDollInfo walk that list, so it has to be linked before they give results.
void RoguelikeCharBaseData::SetBaseDataFromJson(const Json& row) {
  Charid = row.Text("charid");
  CharName = row.Text("charName");
  Armsid = row.Text("armsid");
  CounterEnvironmentBase = row.Text("counterEnvironmentBase");
  CharType = row.Int("charType");
  ReacBase = row.Int("reacBase");
  CriticalBase = row.Int("criticalBase");
  CritDamageBase = row.Int("critDamageBase");
  LuckBase = row.Int("luckBase");
  EquipmentSlotBase = row.Int("equipmentSlotBase");
  PowerAABase = row.Int("powerAABase");
  PowerAGBase = row.Int("powerAGBase");
  HpBase = row.Int("hpBase");
  ArmorBase = row.Int("armorBase");
  DodgeBase = row.Int("dodgeBase");
  HitBase = row.Int("hitBase");
  ArmorPenetrationBase = row.Int("armorPenetrationBase");
  HitWeightAGBase = row.Int("hitWeightAGBase");
  HitWeightAABase = row.Int("hitWeightAABase");
  BulletTypeBase = row.Int("bulletTypeBase");
  WeekDay = row.Int("weekDay");
  DeviationBase = row.Float("deviationBase");
  CombatSkillList = ParseKey(row, "combatSkillListStr", row::GroupPairs);
  Jobids = ParseKey(row, "jobidsStr", row::IntGroup);
  // Needs an entry for each command level that a doll can have, since the level minus 1 is used as
  // the index.
  CmdValue = ParseKey(row, "cmdValueStr", row::IntGroup);
  // The array has kHighestRunLevel - 1 = 5 slots, for levels 2 to 6, and GetMaxLevel derives 6
  // from that size. Changing the constant therefore moves the level cap, the cost slots and the
  // check below together.
  LevelBaseResourceCost = row::Slots<kHighestRunLevel - 1>(row.Text("levelBaseResourceCostStr"), row::IntGroup);
  // The two slots also set the highest command level, because GetMaxCmdLevel returns the size of
  // this array.
  CmdBaseResourceCost = row::Slots<2>(row.Text("cmdBaseResourceCostStr"), row::IntGroup);
  EquipmentSlotGrowth = ParseKey(row, "equipmentSlotGrowthStr", row::IntGroup);
  // An empty list is accepted and means that levels open no jobs. Otherwise three entries are
  // refused and five pass, so GetUnLockJob can index any level up to 6.
  UnlockJobidGrowth = ParseKey(row, "unlockJobidGrowthStr", row::IntGroup);
  // The jobs open to a doll are read from this list up to its run level.
  if (const size_t levels = kHighestRunLevel - 1; !UnlockJobidGrowth.empty() && UnlockJobidGrowth.size() < levels)
    Fail("key \"unlockJobidGrowthStr\": \"{}\" has {} entries, not one for each run level from 2 to {}",
         row.Text("unlockJobidGrowthStr"), UnlockJobidGrowth.size(), kHighestRunLevel);
  UnlockArmsidGrowth = SplitList(row.Text("unlockArmsidGrowthStr"));
  EquipmentGrowth = SplitList(row.Text("equipmentGrowthStr"));
}

void RoguelikeArmsImprovement::SetBaseDataFromJson(const Json& row) {
  Improvementid = row.Text("improvementid");
  Name = row.Text("name");
  Icon = row.Text("icon");
  Description = row.Text("description");
}

// The bonuses are flat amounts, added after the job's rates; CriticalDB ends up in the snapshot's
// CritDamage.
void RoguelikeEquipment::SetBaseDataFromJson(const Json& row) {
  Equipmentid = row.Text("equipmentid");
  Name = row.Text("name");
  Icon = row.Text("icon");
  Desc = row.Text("desc");
  CounterEnvironment = row.Text("counterEnvironment");
  PowerAA = row.Int("powerAA");
  PowerAG = row.Int("powerAG");
  Hp = row.Int("hp");
  Armor = row.Int("armor");
  Dodge = row.Int("dodge");
  Hit = row.Int("hit");
  ArmorPenetration = row.Int("armorPenetration");
  Reac = row.Int("reac");
  Critical = row.Int("critical");
  CriticalDB = row.Int("criticalDB");
  Luck = row.Int("luck");
  CombatSkillList = ParseKey(row, "combatSkillListStr", row::GroupPairs);
  CharRequire = SplitList(row.Text("charRequireStr"));
  CharTypeRequire = ParseKey(row, "charTypeRequireStr", row::IntGroup);
}

// Builds the lines anew on each call, with labels taken from the text tables by code. A piece
// without bonuses gives an empty list.
std::vector<std::string> RoguelikeEquipment::GetAddAttribute() const {
  std::vector<std::string> lines;
  const auto add = [&lines](const char* label, int bonus, const char* unit = "") {
    // The sign is always written: 12 shows as "+12" and -3 as "-3". A bonus of 0 gives no line at
    // all.
    if (bonus != 0) lines.push_back(fmt::format("{}{:+}{}", TextTables::Instance().GetCodeTxt(label), bonus, unit));
  };
  // The order of these calls is the order of the lines on display, independent of the order of the
  // fields.
  add("263", PowerAG);
  add("264", PowerAA);
  add("268", ArmorPenetration);
  add("269", Armor);
  add("261", Hp);
  add("266", Hit);
  add("262", Dodge);
  add("260", Reac);
  // The unit is only appended to the text, so a value of 5 reads "+5%"; the number itself is not
  // converted.
  add("271", Critical, "%");
  add("272", CriticalDB, "%");
  add("265", Luck);
  return lines;
}

}  // namespace velkars
