/*
 * Checks what enemy, NPC and NPC team records derive from their table rows. The row helpers
 * complete the few fields a test states, and the records then work out an index, a stack count, a
 * job key or a list of skills. Teams look their members up in a table of NPC records, which must
 * be filled before a team is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/enemy/Enemy.h"
#include "model/enemy/NpcBaseInfo.h"
#include "tests/model/doll/DollRows.h"

namespace velkars {
namespace {

Json EnemyRow(const std::string& stated) {
  return rows::Make(
      "charType charClass classVariant charRarity baseHp isBoss baseAAHitWeight baseAGHitWeight baseAAPower "
      "baseAGPower baseArmorPenetration baseDodgeRating baseHit baseArmorRating baseLuckRating baseReac",
      "enemyid enemyName charDescription skinid combatSkillListStr", stated);
}

Json NpcRow(const std::string& stated) {
  Json row = rows::Make(
      "charReinforcement charLevelType charRarity initialJobid hp cmdValue percent charClass classVariant bulletType "
      "hitWeightAG hitWeightAA powerAG powerAA hit dodge armorPenetration armorRating critical critDamage luck "
      "targetWeight damageMode pose mprc aprc reformDegree reac deviation",
      "battleNpcId initialSkinid charid armsid armsName customCombatSkillList armsCombatSkillList "
      "dollsCombatSkillList equipmentCombatSkillList mainBoardCombatSkillList",
      stated);
  // Added only when the test has not stated a value itself, so a stated one is never overwritten.
  if (!row.Has("powerATStr")) row["powerATStr"] = "1";
  return row;
}

// The unit-type icon goes by the first of the largest resistances, and by the first slot when none is above 0.
TEST(BattleRecordsTest, EnemyResistanceIndexIsTheFirstLargest) {
  // In "10,30,30,5" the largest value stands at 1 and 2, and 1 wins. In "-5,-1" the second is
  // larger, but neither is above 0, so the index stays 0.
  for (const auto& [resistances, index] : {std::pair{"10,30,30,5", 1}, {"0,0,0", 0}, {"-5,-1", 0}, {"1,2,3", 2}}) {
    const Enemy enemy =
        Enemy::NewEnemyBaseDataFromJson(EnemyRow(fmt::format("baseArmorResistancestr: '{}'", resistances)));
    EXPECT_EQ(enemy.Resistancestr, index) << resistances;
  }
  EXPECT_TRUE(Enemy::NewEnemyBaseDataFromJson(EnemyRow("baseArmorResistancestr: '1'")).CombatSkillList.empty());
}

TEST(BattleRecordsTest, NpcStackHitPointsAndJobKey) {
  // The stack is the command value divided by the reinforcement and rounded down: 300 by 7 gives
  // 42. A reinforcement of 0 gives 0 instead of a division.
  for (const auto& [command, reinforcement, stack] : {std::tuple{300, 100, 3}, {300, 0, 0}, {300, 7, 42}}) {
    NpcBaseInfo npc;
    npc.SetBaseDataFromJson(NpcRow(fmt::format("cmdValue: '{}', charReinforcement: '{}'", command, reinforcement)));
    EXPECT_EQ(npc.Stack, stack) << command << "/" << reinforcement;
  }
  NpcBaseInfo npc;
  npc.SetBaseDataFromJson(
      NpcRow("percent: '0.5', hp: '200', cmdValue: '300', charReinforcement: '100', "
             "initialJobid: '12', customCombatSkillList: 'S1_1,,S2_3'"));
  EXPECT_FLOAT_EQ(npc.getHp(), 300);
  EXPECT_EQ(npc.GetJobIdString(), "12");
  EXPECT_EQ(npc.BaseRare, 0);
  // Each entry splits at the underscore into id and level, and the blank one between the commas is
  // skipped.
  EXPECT_EQ(npc.SkillEntries(), (std::vector<std::pair<std::string, int>>{{"S1", 1}, {"S2", 3}}));
  // Only a stated job level is joined to the key.
  npc.SetBaseDataFromJson(NpcRow("initialJobid: '12', initialJobLevel: '3'"));
  EXPECT_EQ(npc.GetJobIdString(), "12_3");
}

// Teams hold the proxy's own records, so the team read last places a shared member.
TEST(BattleRecordsTest, TeamsPlaceTheSharedRecord) {
  NpcTable npcs;
  for (const char* id : {"N1", "N2"}) {
    auto npc = std::make_shared<NpcBaseInfo>();
    npc->SetBaseDataFromJson(NpcRow(fmt::format("battleNpcId: '{}'", id)));
    npcs.Add(id, npc);
  }
  NpcTeam first, second;
  // Each member is an id and a place. Both teams point at the same N1, so the 5 read second
  // replaces the 2, while N2 keeps its 4.
  first.SetBaseDataFromJson(rows::Make("", "", "npcListId: 'T1', mobdata: 'N1,2|N2,4'"), npcs);
  second.SetBaseDataFromJson(rows::Make("", "", "npcListId: 'T2', mobdata: 'N1,5'"), npcs);
  ASSERT_EQ(first.NpcBaseList.size(), 2u);
  EXPECT_EQ(first.NpcBaseList.begin()->first, "N1");
  EXPECT_EQ(npcs.at("N1")->Point, 5);
  EXPECT_EQ(npcs.at("N2")->Point, 4);
}

}  // namespace
}  // namespace velkars
