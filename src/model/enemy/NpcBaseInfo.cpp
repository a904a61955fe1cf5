/*
 * Reads lent units and the teams made of them. A unit takes its values and five skill lists from
 * its row, then derives its stack and looks its skills up in BaseDataLibrary, so the skill table
 * has to be loaded first. A team holds the very unit objects of the table it is given, not copies.
 */
#include "model/enemy/NpcBaseInfo.h"

#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"
#include "model/RowLists.h"
#include "model/RowReading.h"
#include "model/skill/Job.h"

namespace velkars {

void NpcBaseInfo::SetBaseDataFromJson(const Json& row) {
  Npcid = row.Text("battleNpcId");
  Skinid = row.Text("initialSkinid");
  CharReinforcement = row.Int("charReinforcement");
  CharLevel = row.Int("charLevelType");
  CharRarity = row.Int("charRarity");
  Jobid = row.Int("initialJobid");
  Joblv = row.IntOr("initialJobLevel");
  Hp = row.Int("hp");
  CmdValue = row.Int("cmdValue");
  Percent = row.Float("percent");
  CharId = row.Text("charid");
  ArmsId = row.Text("armsid");
  ArmsName = row.Text("armsName");
  // The division drops the remainder: 1204 over 5 gives 240. A reinforcement of 0 gives an empty
  // stack instead of a division by zero.
  Stack = CharReinforcement == 0 ? 0 : static_cast<int>(std::int64_t{CmdValue} / CharReinforcement);
  CharClass = row.Int("charClass");
  ClassVariant = row.Int("classVariant");
  BulletType = row.Int("bulletType");
  BaseRare = row.IntOr("baseRare");
  HitWeightAG = row.Int("hitWeightAG");
  HitWeightAA = row.Int("hitWeightAA");
  PowerAG = row.Int("powerAG");
  PowerAA = row.Int("powerAA");
  PowerAT = row::FloatList(row, "powerATStr");
  Hit = row.Int("hit");
  Dodge = row.Int("dodge");
  ArmorPenetration = row.Int("armorPenetration");
  ArmorRating = row.Int("armorRating");
  Critical = row.Int("critical");
  CritDamage = row.Int("critDamage");
  Luck = row.Int("luck");
  TargetWeight = row.Int("targetWeight");
  DamageMode = row.Int("damageMode");
  Pose = row.Int("pose");
  Mprc = row.Int("mprc");
  Aprc = row.Int("aprc");
  ReformDegree = row.Int("reformDegree");
  CustomCombatSkillList = row::TextList(row, "customCombatSkillList");
  ArmsCombatSkillList = row::TextList(row, "armsCombatSkillList");
  DollsCombatSkillList = row::TextList(row, "dollsCombatSkillList");
  EquipmentCombatSkillList = row::TextList(row, "equipmentCombatSkillList");
  MainBoardCombatSkillList = row::TextList(row, "mainBoardCombatSkillList");
  Reac = row.Int("reac");
  Deviation = row.Int("deviation");
  // This step comes after the five lists because SkillEntries reads them. Clearing keeps a second
  // read from doubling the skills.
  SkilList.clear();
  for (const auto& [skillid, level] : SkillEntries()) {
    // A skill that the table lacks is left out here, though SkillEntries still reports it, so the
    // two can differ in length.
    if (const Skill* skill = BaseDataLibrary::Instance().GetSkillData(skillid, level)) SkilList.push_back(skill);
  }
}

// Blank entries are skipped, and a skill named in two lists appears twice. The entry "1001_5"
// becomes {"1001", 5}.
std::vector<std::pair<std::string, int>> NpcBaseInfo::SkillEntries() const {
  std::vector<std::pair<std::string, int>> entries;
  for (const auto* list : {&CustomCombatSkillList, &ArmsCombatSkillList, &DollsCombatSkillList,
                           &EquipmentCombatSkillList, &MainBoardCombatSkillList}) {
    for (const std::string& entry : *list) {
      if (entry.empty()) continue;
      const std::vector<std::string> fields = row::Parts(entry, '_', 2);
      entries.emplace_back(fields[0], ParseInt(fields[1]));
    }
  }
  return entries;
}

// With Percent 0.5, Hp 100 and Stack 5 this gives 250.
float NpcBaseInfo::getHp() const { return Percent * static_cast<float>(Hp * Stack); }

std::string NpcBaseInfo::GetJobIdString() const { return Job::Key(Jobid, Joblv); }

void NpcTeam::SetBaseDataFromJson(const Json& row, const NpcTable& npcs) {
  NpcListId = row.Text("npcListId");
  Mobdata = row.Text("mobdata");
  NpcBaseList.clear();
  ParseKey(row, "mobdata", [&](std::string_view text) {
    // The point is set on the shared unit, so a unit that stands in several teams ends up with the
    // point of the last one read.
    for (const auto& [npcId, point] : row::Pairs(text)) NpcBaseList.Add(npcId, npcs.at(npcId))->setPoint(point);
  });
}

}  // namespace velkars
