/*
 * Gathers the units and the land of a battle into the start object that Field reads. Doll,
 * LentTeam and Enemies each make units from their own tables in the same steps: stats, stacks,
 * skills, then Place, which settles cell and tag. Stats must come before stacks, because the hit
 * points are worked out from "stackhp". The order of the calls decides the tags and who gets a
 * crowded cell.
 */
#include "sample/server/battle/Muster.h"

#include <algorithm>
#include <cmath>

#include "sample/server/Module.h"
#include "sample/server/battle/Fighter.h"

namespace velkars::standin {
namespace {

constexpr int kStartMp = 10;
constexpr int kRearCell = 1;
constexpr int kEnemyFrontCell = 5;
constexpr int kLevelsPerGrowthRate = 20;
constexpr char kPlainGround[] = "EG0001";
constexpr char kClearSky[] = "EA0001";

// What each source of stats calls one of a unit's.
struct StatNames {
  // The key in the unit object, followed by its names in the rows of a doll's character, job and
  // parts, in the lists of gains by level, in the rows of lent units and in those of enemies.
  const char *unit, *part, *gain, *lent, *enemy;
};
constexpr StatNames kStats[] = {
    {"stackhp", "hp", "hps", "hp", "baseHp"},
    {"powerag", "powerAG", "powerAGs", "powerAG", "baseAGPower"},
    {"poweraa", "powerAA", "powerAAs", "powerAA", "baseAAPower"},
    {"hit", "hit", "hits", "hit", "baseHit"},
    {"ap", "armorPenetration", "armorPenetrations", "armorPenetration", "baseArmorPenetration"},
    {"armor", "armor", "armorRatings", "armorRating", "baseArmorRating"},
    {"dodge", "dodge", "dodges", "dodge", "baseDodgeRating"},
    {"reac", "reac", "reacs", "reac", "baseReac"},
    {"luck", "luck", "lucks", "luck", "baseLuckRating"},
    {"critical", "critical", "criticals", "critical", ""},
    {"tw", "targetWeight", "targetWeights", "targetWeight", ""},
    {"hitWeightAG", "hitWeightAG", "", "hitWeightAG", "baseAGHitWeight"},
    {"hitWeightAA", "hitWeightAA", "", "hitWeightAA", "baseAAHitWeight"},
};

// Sets what the sources may not give. Callers overwrite some of it afterwards, such as "aprc" and
// "bulletType".
Json NewUnit(std::string_view armsId, const Json& skinId, int layer) {
  Json unit = Json::Object({{"armsid", armsId},
                            {"skinid", skinId},
                            {"type", layer},
                            {"actorid", layer == kSky ? "ActorSky" : "ActorGround"},
                            {"pose", int{kMoving}},
                            {"aprc", 4},
                            {"smv", 1},
                            {"speed", 1},
                            {"bulletType", 1},
                            {"critDamage", 150},
                            {"changArmsId", ""}});
  for (const char* key : {"tm", "shield", "dm", "isNpc", "mprc"}) unit[key] = 0;
  return unit;
}

// Needs "stackhp" to be final: at 120, 3 stacks of 5 give 360 of 600 hit points, which
// Fighter::Stacks turns back into 3.
void SetStacks(Json& unit, int stacks, int fullStacks) {
  unit["hp"] = unit.Int("stackhp") * stacks;
  unit["hpMax"] = unit.Int("stackhp") * fullStacks;
}

// The lists give ids alone, with levels between them, or as "id_level".
void SetSkills(Json& unit, const std::vector<std::string>& lists) {
  std::vector<std::string> ids;
  // Breaking at the underscore as well makes "id_level" two items. Levels then drop out because
  // they are not found as skills, and a skill that several lists name is kept once.
  for (const std::string& item : SplitList(Replace(Join(lists), "_", ","))) {
    if (FindRow("SkillSet", "skillid", item) && std::ranges::count(ids, item) == 0) ids.push_back(item);
  }
  unit["skills"] = Join(ids);
}

float Gain(const Json& table, const char* key, int level) {
  // The list holds the whole gain for each level, so only the entry of the level reached is read:
  // level 3 takes the third. Level 0 or a missing list gives 0, and a level past the end throws.
  return level > 0 && table.Has(key) ? SplitFloats(table.Text(key)).at(level - 1) : 0;
}

float Growth(const Json& character, const std::string& stat, int level) {
  const std::vector<float> rates = SplitFloats(character.TextOr(stat + "GrowthStr"));
  float sum = 0;
  // Level 1 has no growth. Steps 1 to 19 use the first rate, 20 to 39 the second, and the last
  // rate goes on for all later ones. With rates 2 and 3, level 22 has 21 steps: 19 * 2 + 2 * 3 =
  // 44.
  for (int step = 1; step < level && !rates.empty(); ++step) {
    sum += rates[std::min<size_t>(step / kLevelsPerGrowthRate, rates.size() - 1)];
  }
  return sum;
}

Json EnemyUnit(const Json& row, int count, int strength) {
  Json unit = NewUnit(row.Text("enemyid"), row["skinid"], row.Int("charType"));
  // A stat that the enemy's row lacks becomes 4.
  for (const StatNames& stat : kStats) unit[stat.unit] = row.IntOr(stat.enemy, 4);
  const auto scale = [&](std::initializer_list<const char*> keys, float rate) {
    // The rate is added once for each point of strength: at strength 5 and rate 0.1, a stack of
    // 200 becomes 300. This has to happen before SetStacks multiplies "stackhp".
    for (const char* key : keys) unit[key] = std::lround(unit.Float(key) * (1 + rate * strength));
  };
  unit["shield"] = row.IntOr("shield");
  scale({"stackhp", "shield"}, 0.1f);
  scale({"powerag", "poweraa"}, 0.07f);
  scale({"ap", "armor"}, 0.02f);
  scale({"hit", "dodge"}, 0.005f);
  unit["aprc"] = 3;
  // Referee::Transform looks for a reserve unit whose "armsid" is this id.
  unit["changArmsId"] = row.TextOr("transformsInto");

  SetStacks(unit, count, count);
  SetSkills(unit, {row.Text("combatSkillListStr")});
  return unit;
}

}  // namespace

Muster::Muster()
    : start(Json::Object({{"mp", kStartMp},
                          {"playerFirst", "true"},
                          {"isAgent", 0},
                          {"player", Json::Array()},
                          {"enemys", Json::Array()}})) {
  Environments(kPlainGround, kClearSky);
}

Muster& Muster::Doll(Account& account, std::string_view dollId, int point) {
  const Json &doll = account.Doll(dollId), &arms = account.WornArms(dollId);
  const Json& character = Row("CharacterSet", "charid", dollId);
  const Json& info = Row("ArmsSet", "armsid", arms.Text("armsid"));
  const Json& job = Row("JobSet", "jobid", arms.Text("jobid"));
  // The arms themselves count as the first part. Slots whose id is not in the table are left out.
  std::vector<const Json*> parts{&info};
  for (const char* slot : {"impida", "impidb", "impidc"}) {
    if (const Json* part = FindRow("ImprovementSet", "improvementid", arms.Text(slot))) parts.push_back(part);
  }
  const ItemCounts upgrades = ParseItems(arms.Text("upgradeids"));

  Json unit = NewUnit(arms.Text("armsid"), arms["skinid"], character.Int("charType"));
  for (const StatNames& stat : kStats) {
    const std::string name = stat.part;
    float sum = Growth(character, name, doll.Int("level")) + job.FloatOr(name) +
                Gain(character["charUpgrade"], stat.gain, doll.Int("upgradeLevel"));
    for (const Json* part : parts) sum += part->FloatOr(name);
    for (const auto& [id, level] : upgrades) sum += Gain(Row("UpgradeSet", "upgradeid", id), stat.gain, level);
    // The job's rate applies to the whole sum and not just to the job's share: 80 with a rate of
    // 0.25 becomes 100. Fractions are cut off.
    unit[stat.unit] = static_cast<int>(sum * (1 + job.FloatOr(name + "Rate")));
  }
  std::vector<std::string> skills{character.Text("combatSkillListStr"), job.Text("combatskilllist")};
  for (const Json* part : parts) {
    skills.push_back(part->Text("combatskilllist"));
    // The last part with a bullet type decides.
    if (part->IntOr("bulletType") > 0) unit["bulletType"] = part->at("bulletType");
  }
  SetSkills(unit, skills);
  // A partly used stack still fights as a whole one: a count of 3.4 gives 4.
  const int stacks = std::ceil(arms.Float("armsCount"));
  // The full count is never below the present one, so a unit does not start with more hit points
  // than its maximum.
  SetStacks(unit, stacks, std::max(stacks, FullUnitCount(info)));
  unit["charid"] = dollId;
  for (const char* key : {"aprc", "mprc"}) unit[key] = info[key];
  Place("player", std::move(unit), kRearCell + point);
  return *this;
}

Muster& Muster::LentTeam(std::string_view listId) {
  // The second value of each pair is a position here and not an amount.
  for (const auto& [npcId, point] : ParseItems(Row("CampaignNpclistSet", "npcListId", listId).Text("mobdata"))) {
    const Json& row = Row("BattleNpcSet", "battleNpcId", npcId);
    const int layer = Row("CharacterSet", "charid", row.Text("charid")).Int("charType");
    Json unit = NewUnit(row.Text("armsid"), row["initialSkinid"], layer);
    for (const StatNames& stat : kStats) unit[stat.unit] = row[stat.lent];
    for (const char* key : {"charid", "aprc", "mprc", "bulletType"}) unit[key] = row[key];
    unit["isNpc"] = 1;
    unit["npcId"] = npcId;
    // Lent units start at full strength.
    SetStacks(unit, FullUnitCount(row), FullUnitCount(row));
    SetSkills(unit, {row.Text("armsCombatSkillList"),
                     Row("JobSet", "jobid", row.Text("initialJobid")).Text("combatskilllist")});
    Place("player", std::move(unit), kRearCell + point);
  }
  return *this;
}

Muster& Muster::Enemies(std::string_view mobData, int strength) {
  std::vector<Json> forms;
  // Entries are parted by "|" and hold id, count and cell. A cell outside 5 to 7 is moved to the
  // nearer of the two.
  for (const std::string& entry : SplitList(mobData, '|')) {
    const std::vector<std::string> items = Split(entry, ',');
    const Json& row = Row("EnemyDataSet", "enemyid", items.at(0));
    const int count = ParseInt(items.at(1));
    Place("enemys", EnemyUnit(row, count, strength), std::clamp(ParseInt(items.at(2)), kEnemyFrontCell, kCells - 1));
    if (const Json* form = row.Find("transformsInto")) {
      forms.push_back(EnemyUnit(Row("EnemyDataSet", "enemyid", form->Text()), count, strength));
    }
  }
  // Second forms are added after all the others, so the tags of the enemies on the field run on
  // without gaps.
  for (Json& form : forms) Place("enemys", std::move(form), kReserveCell);
  return *this;
}

Muster& Muster::Environments(std::string_view groundId, std::string_view skyId) {
  std::vector<std::string> ids(kCells, kPlainGround);
  // The ground given covers the two middle cells, 3 and 4, and the rest stay plain. The sky goes
  // last, at the index where Field looks for it.
  ids[kCells / 2 - 1] = ids[kCells / 2] = groundId;
  ids.emplace_back(skyId);
  start["environmentSkills"] = Join(ids);
  return *this;
}

void Muster::Place(std::string_view side, Json unit, int cell) {
  Json& units = start[side];
  const bool isEnemy = side == "enemys";
  // Holds the cell by reference, so the count follows as the loop below moves a unit out of a full
  // cell to the next lower one: a fourth ground enemy for cell 5 lands in 4. Layers are counted
  // apart, and the reserve has no limit.
  const auto isThere = [&](const Json& other) { return other.Int("pointx") == cell && other["type"] == unit["type"]; };
  while (cell != kReserveCell && std::ranges::count_if(units, isThere) >= kUnitsPerCell) --cell;
  unit["pointx"] = cell;
  // Taken before the unit is added, so players count from 0 and enemies from 10. Fighter::IsEnemy
  // goes by this number.
  unit["tag"] = (isEnemy ? kFirstEnemyTag : 0) + units.size();
  units.Append(std::move(unit));
}

}  // namespace velkars::standin
