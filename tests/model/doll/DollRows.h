/*
 * Builds JSON rows for the doll tests, so that a test writes down only the values it cares about.
 * The row functions pass their zero keys, their empty keys and the stated members to Make, which
 * merges them into one object. Doll also nests a row from Upgrade as its breakthrough table. Keys
 * without a default, such as the ids and maxLevel, have to be stated by the caller where a reader
 * needs them.
 */
#pragma once

#include <regex>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

// Rows in which everything that a test does not state is 0 or empty. Stated members are written as `key: value`.
namespace velkars::rows {

// The defaults go in first and the stated members last, so a stated value replaces its default.
// Zeros are stored as the text "0", not as numbers; stated values keep the type they are written
// in.
inline Json Make(std::string_view zeroKeys, std::string_view emptyKeys, const std::string& stated) {
  Json row = Json::Object();
  for (const std::string& key : SplitList(zeroKeys, ' ')) row[key] = "0";
  for (const std::string& key : SplitList(emptyKeys, ' ')) row[key] = "";
  // Each word followed by a colon and a space gets quotes, in nested objects too: "level: 1"
  // becomes "'level': 1". A text value that contains such a word would be changed as well, so
  // stated texts must avoid that pattern.
  const Json members = Json::Parse("{" + std::regex_replace(stated, std::regex(R"((\w+): )"), "'$1': ") + "}",
                                   Json::Dialect::AllowSingleQuotes);
  for (const auto& [key, value] : members.Members()) row[key] = value;
  return row;
}

inline Json Upgrade(const std::string& stated) {
  Json row =
      Make("rankLevel skillLevel unlockLevel",
           "charid name description icon goldCosts itemCosts itemSubs itemNumbers powerATs skillUps upgradePoint "
           "skillid counterEnvironment counterEnvironmentName unlockArmsid upgradeReqs improvementid",
           stated);
  // These hold one value per level. Two commas make three empty entries, enough for a maxLevel of
  // up to 3; a stated list is left alone.
  for (const std::string& key :
       Split("reacs hps powerAGs powerAAs dodges armorPenetrations armorRatings hits criticals "
             "critDamages lucks targetWeights charLevelReqs reformDegrees",
             ' ')) {
    if (!row.Has(key)) row[key] = ",,";
  }
  return row;
}

inline Json Doll(const std::string& stated, const std::string& upgrade = "maxLevel: 0") {
  Json row = Make(
      "charStar charRarity charType reformDegree hitGrowthStr dodgeGrowthStr luckGrowthStr hpGrowthStr "
      "powerAGGrowthStr powerAAGrowthStr armorGrowthStr armorPenetrationGrowthStr",
      "charName charDescription armsid combatSkillListStr shopids", stated);
  // Set after Make, so stating synthesizePiece or charUpgrade has no effect; the breakthrough
  // table comes in through the second parameter.
  row["synthesizePiece"] = "PIECE,10";
  row["charUpgrade"] = Upgrade(upgrade);
  return row;
}

inline Json Arms(const std::string& stated) {
  return Make(
      "nationality buildSecond buildBaseCost buildHighCost charClass classVariant aprc mprc charReinforcement "
      "supplyBaseCost supplyHighCost initialJobid targetWeight cmdValue hp dodge luck reformDegree",
      "initialSkinid updateList combatskilllist leaderskilllist initialImprovementStr jobidsStr", stated);
}

inline Json Skill(const std::string& stated) {
  return Make(
      "skillLevelMax skillType skillTypeMini jobidsStr posecha posereq mps mpsreq apreq skillCutin triggerCount weight",
      "skillName skillDescription icon skillTarget", stated);
}

inline Json Improvement(const std::string& stated) {
  return Make(
      "slot reac hp hit powerAG powerAA dodge armorPenetration armor bulletType damageMode hitWeightAA hitWeightAG "
      "critDamage critical luck",
      "name description icon combatskilllist powerATStr", stated);
}

inline Json Job(const std::string& stated) {
  return Make(
      "groupid playerLevelReq mprcRate targetWeight hit hpRate dodge powerAGRate powerAARate armorPenetrationRate "
      "armorRate critical critDamage luck",
      "jobName meleeSkillid description combatskilllist", stated);
}

inline Json Favor(const std::string& stated) {
  return Make(
      "",
      "favoriteLevelStr plotConditionStr cvConditionStr skillConditionStr itemConditonStr resourceConditionStr giftStr",
      stated);
}

inline Json Marriage(const std::string& stated) {
  return Make("hp powerAA powerAG dodge hit armorPenertration luck critical criticalDamage armor tokenCost",
              "plotReward itemId", stated);
}

inline Json UserDoll(const std::string& stated) {
  return Make("level exp upexp addexp armsCount state isMarried date upgradeLevel allState bossRushNum", "equipids",
              stated);
}

inline Json UserArms(const std::string& stated) {
  return Make("jobid armsCount stockCount", "impida impidb impidc skinid improvementaids upgradeids", stated);
}

}  // namespace velkars::rows
