/*
 * Checks battle state read from JSON and the arithmetic that changes it. Small helpers turn the
 * few fields a test states into whole units and rounds, which BattleSystemProxy and
 * BattlePhaseRound then parse. Other tests set up a BattleCharInfo by hand, give it hits, skills
 * or another form, and compare the stacks and lists that result. The team test sends text through
 * TeamDataProxy and back. Damage records name a skill, so the round test puts one into the shared
 * library before it parses anything.
 */
#include <gtest/gtest.h>

#include "model/BaseDataLibrary.h"
#include "model/battle/BattlePhaseRound.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/battle/TeamDataProxy.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/skill/Skill.h"
#include "tests/model/doll/DollRows.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {
namespace {

Json Unit(const std::string& stated) {
  return rows::Make(
      "type bulletType stackhp hpMax hp pointx tm speed reac shield tw powerag poweraa hit ap armor dodge "
      "critical mprc aprc dm pose smv isNpc luck",
      "skinid actorid changArmsId", stated);
}

Json Round(const std::string& stated) {
  return Json::Array({rows::Make("rounds phases isPlayer mp", "tagids actionMove actionBattle", stated)});
}

Json RoundWith(const std::string& records) {
  return Round("tagids: '12', actionBattle: [{attackid: 1, mps: 0, action: 0, state: 0, datas: [" + records + "]}]");
}

TEST(BattleModelTest, StartObjectBuildsBothSides) {
  BattleSystemProxy& battle = *LoadSampleModel().BattleSystem();
  Json start = rows::Make("mp", "",
                          "playerFirst: 'TRUE', isAgent: 1, environmentSkills: "
                          "'EG0001,EG0001,EG0001,EG0001,EG0001,EG0001,EG0001,EG0001,EA0001'");
  start["player"] =
      Json::Array({Unit("tag: 0, armsid: 'ARM100101', charid: 'DOL1001', isNpc: 1, npcId: 'NPC1001', aprc: 9")});
  start["enemys"] = Json::Array({Unit("tag: 10, armsid: 'ENM007', stackhp: 100, hpMax: 600, hp: 250")});
  battle.InitBattleData(start, BattleSystemProxy::BattleMode::Faker);
  // The second start object lacks isAgent, and the flag still reads 1 afterwards. Starting twice
  // also shows that the lists are not added to: eight EG0001 and one EA0001 give 8 and 1, not 16
  // and 2.
  start.Erase("isAgent");
  battle.InitBattleData(start, BattleSystemProxy::BattleMode::Faker);
  battle.UpdateBattleCharData();

  EXPECT_TRUE(battle.PlayerFirst);
  EXPECT_EQ(battle.Agentflag, 1);
  EXPECT_EQ(battle.TerrianList.size(), 8u);
  EXPECT_EQ(battle.WeatherList.size(), 1u);
  ASSERT_EQ(battle.DollList.size(), 1u);
  const BattleCharInfo& doll = *battle.DollList[0];
  // The 9 action points in the row are cut to 6.
  EXPECT_EQ((std::array{doll.ActionPoint, doll.FullStack, doll.NowStack}), (std::array{6, 0, 0}));
  EXPECT_NE(doll.MyJob, nullptr);
  EXPECT_FALSE(doll.getSkillList(BattleCharInfo::kAnyPose).empty());
  const BattleCharInfo& boss = *battle.EnemyList.at(0);
  // A maximum of 600 at 100 a stack makes 6 full stacks, and the 250 hit points left round up to
  // 3.
  EXPECT_EQ(std::pair(boss.FullStack, boss.Stack), std::pair(6, 3));
  EXPECT_TRUE(boss.IsBoss);

  // No run holds this doll.
  EXPECT_ANY_THROW(battle.InitBattleData(start, BattleSystemProxy::BattleMode::Roguelike));
  // A doll is the player's own or lent, nothing else.
  start["player"] = Json::Array({Unit("tag: 0, armsid: 'ARM100101', charid: 'DOL1001', isNpc: 2")});
  EXPECT_ANY_THROW(battle.InitBattleData(start, BattleSystemProxy::BattleMode::Faker));
}

TEST(BattleModelTest, SingleTargetHitsDestroyOneStackAtMost) {
  struct Case {
    std::vector<int> hits;
    int mode, hp, stacks, shield;
  };
  // Each case starts from 250 hit points in stacks of 100 and a shield of 10 that loses 3. In mode
  // 0 a hit takes no more than what is left of the stack it strikes: 250, 200, 120. In mode 1 the
  // same hits add up and leave 90. The last case fits 200, 100, 0, -100 and, after healing, 50, so
  // the running total is not held at 0 between hits. A unit that ends at 0 has no shield either.
  for (const Case& each : {Case{{80, 80}, 0, 120, 2, 7}, Case{{80, 80}, 1, 90, 1, 7}, Case{{-60}, 0, 310, 4, 7},
                           Case{{999}, 1, 0, 0, 0}, Case{{50, 100, 100, 180, -150}, 0, 50, 1, 7}}) {
    BattleCharInfo unit;
    unit.HpPerStack = 100;
    unit.NowShield = 10;
    unit.SetRealHP(250);
    EXPECT_EQ(unit.Hurt(each.hits, 3, each.mode), each.stacks);
    EXPECT_EQ(std::pair(unit.NowHp, unit.NowShield), std::pair(each.hp, each.shield));
  }
}

TEST(BattleModelTest, SkillsAreListedByPoseWithWeaponsFirst) {
  std::vector<Skill> skills;
  for (const std::string stated : {"skillid: 'CA03'", "skillid: 'S02', posereq: 2", "skillid: 'W01'", "skillid: 'S01'",
                                   "skillid: 'S00', posereq: 1"}) {
    skills.push_back(Skill::newSkill(rows::Skill("skillLevel: 1, skillType: 1, " + stated)));
  }
  BattleCharInfo unit;
  // The unit holds bare pointers into the vector, so they are taken only once it is complete; a
  // later push_back could move the skills.
  for (const Skill& skill : skills) unit.SkillList.push_back(&skill);
  std::vector<std::string> ids;
  for (const Skill* skill : unit.getSkillList(2)) ids.push_back(skill->ID);
  // S00 asks for pose 1 and is dropped for pose 2. S01 comes before S02 although it was added
  // later, so the order of adding does not decide.
  EXPECT_EQ(Join(ids), "W01,S01,S02,CA03");
}

// A snapshot takes a stat below 0 as 1 and keeps a 0; without "aprc" it has no action points, and too many are six.
TEST(BattleModelTest, SnapshotsTakeNegativeStatsAsOne) {
  const auto nature = [](const std::string& aprc) {
    return BattleActorNature::NewInfoFromJson(Json::Parse(
        R"({"tag": "3", "hp": "-4", "powerAG": "-5", "powerAA": "0", "reac": "7", "hit": "-1", "hitWeightAG": "-2",)"
        R"("hitWeightAA": "2", "dodge": "-5", "armor": "0", "targetWeight": "-9", "armorPenetration": "4",)"
        R"("luck": "-1")" +
        aprc + "}"));
  };
  const BattleActorNature taken = nature("");
  // Hit points are not raised: -4 stays, while the -5 of PowerAG becomes 1.
  EXPECT_EQ(
      (std::array{taken.Hp, taken.PowerAG, taken.PowerAA, taken.Reac, taken.Hit, taken.HitWeightAG, taken.HitWeightAA,
                  taken.Dodge, taken.Armor, taken.TargetWeight, taken.ArmorPenetration, taken.Luck, taken.APRC}),
      (std::array{-4, 1, 0, 7, 1, 1, 2, 1, 0, 1, 4, 1, 0}));
  EXPECT_EQ(nature(R"(, "aprc": "9")").APRC, 6);
  EXPECT_EQ(nature(R"(, "aprc": "-2")").APRC, 0);
}

// A unit that changes form takes the other's record but keeps its tag, its cell, its lender and its luck, and counts
// the stacks it starts the form with from the other's.
TEST(BattleModelTest, AChangedFormKeepsTheUnitsPlaceAndLender) {
  const Skill skill = Skill::newSkill(rows::Skill("skillid: 'S01', skillLevel: 1, skillType: 1"));
  BattleCharInfo unit;
  unit.Tag = 2;
  unit.Pointx = 3;
  unit.Pointx_New = 5;
  unit.IsNpc = 1;
  unit.NpcId = "NPC1001";
  unit.Luck = 9;
  BattleCharInfo form;
  form.Tag = 7;
  form.ArmsId = "ARM100102";
  form.Pointx = form.Pointx_New = 1;
  form.Luck = 1;
  form.HpPerStack = 100;
  // At 100 a stack, 350 makes 4 stacks. The unit takes over this count, not the 6 set on the next
  // line.
  form.SetRealHP(350);
  form.Stack = 6;
  form.PowerAG = 40;
  form.SkillList = {&skill};
  unit.SetData(form);
  EXPECT_EQ((std::array{unit.Tag, unit.Pointx, unit.Pointx_New, unit.IsNpc, unit.Luck}), (std::array{2, 3, 3, 1, 9}));
  EXPECT_EQ(unit.NpcId, "NPC1001");
  EXPECT_EQ((std::array{unit.Stack, unit.NowStack, unit.PowerAG}), (std::array{4, 4, 40}));
  EXPECT_EQ(unit.ArmsId, "ARM100102");
  EXPECT_EQ(unit.SkillList, std::vector<const Skill*>{&skill});
  // The result is the number of stacks left after the damage: 350 leaves none, 120 leaves 230 and
  // so 3, and 349 leaves a single hit point and so 1.
  EXPECT_EQ((std::array{unit.GetDamageStack(350), unit.GetDamageStack(120), unit.GetDamageStack(349)}),
            (std::array{0, 3, 1}));
}

TEST(BattleModelTest, RoundsKeepKnownRecordsAndRefuseMalformedOnes) {
  MakeEmptyModel();
  BaseDataLibrary::Instance().ReadSkillSet(Json::Array({rows::Skill("skillid: 'S', skillLevel: 1")}));
  // The unknown kind FUTURE is skipped, so three records give two. The environment text pairs
  // cells with names, 0 with E1 and 3 with E2, and the blank hit in '120,,30' counts as 0.
  const auto rounds = BattlePhaseRound::NewRoundFromJson(RoundWith(
      "{obj: 'ENVL', eventid: ' X ', environmentOldStr: '0,E1,3,E2'}, {obj: 'FUTURE'}, "
      "{obj: 'DA', skillid: 'S', skillLevel: 1, attackid: 1, damageMode: 0, triggerType: 0, atkflag: '0,0,2', "
      "targets: [{unattackid: 10, damage: '120,,30', atkflagDetail: 4, damageShield: 0, unhp: 5}]}"));
  EXPECT_TRUE(rounds.at(0)->Tagids.empty());
  const auto& records = rounds[0]->BattleActionDatas.at(0)->ActionObjects;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->As<BattleDataWord_ChangeCube>()->ChangeList.at(3), "E2");
  EXPECT_TRUE(records[1]->As<BattleDamageInfo>()->MissedEntirely());
  EXPECT_EQ(records[1]->As<BattleDamageInfo>()->TargetDatas.at(0).HpDamage, (std::vector{120, 0, 30}));

  // An empty text is one empty item: no counter, and no whole pair of cell and environment.
  for (const char* record :
       {"{obj: 'ENVL', eventid: '', environmentOldStr: '0,E1,3'}", "{obj: 'ENVL', eventid: '', environmentOldStr: ''}",
        "{obj: 'HP', tag: 1}", "{obj: 'SK', attackid: 1, skillid: 'UNKNOWN', skillLevel: 1, mps: 0}",
        "{obj: 'DA', skillid: 'S', skillLevel: 1, attackid: 1, damageMode: 0, triggerType: 0, "
        "atkflag: '', targets: []}",
        // More hit kinds than hits.
        "{obj: 'DA', skillid: 'S', skillLevel: 1, attackid: 1, damageMode: 0, triggerType: 0, atkflag: '1,0,0', "
        "targets: [{unattackid: 10, damage: '120', atkflagDetail: '0,0,0', damageShield: 0, unhp: 5}]}"}) {
    EXPECT_ANY_THROW(BattlePhaseRound::NewRoundFromJson(RoundWith(record))) << record;
  }

  // A word of the boss rush counts only with its bad word chosen.
  BossRushDataProxy& bossRush = *GameMainModel::Instance().BossRushData();
  // Indexing creates the entry, so the word is known from here on, yet the record is refused until
  // the bad word is there too. The spaces around BRE1 do not hinder the lookup.
  bossRush.WordEventDic["BRE1"];
  EXPECT_ANY_THROW(BattlePhaseRound::NewRoundFromJson(RoundWith("{obj: 'EN', eventid: ' BRE1 ', tag: 11}")));
  bossRush.BadWordDic["BRE1"] = 1;
  const auto entry = BattlePhaseRound::NewRoundFromJson(RoundWith("{obj: 'EN', eventid: ' BRE1 ', tag: 11}"));
  EXPECT_EQ(entry.at(0)->BattleActionDatas.at(0)->ActionObjects.at(0)->As<BattleDataWord_NewEnemy>()->Enemy_Tag, 11);
}

TEST(TeamTest, TextRoundTripsAndAMalformedOneLosesNothing) {
  const std::string text = "0,2,1,000000,B,0,0,A,0,1";
  TeamDataProxy proxy;
  // Five bars make six slots, one for each name. The text sits in the second, so its team is
  // called "b".
  proxy.SetTeamData("|" + text + "||||", "a,b,c,d,e,f");
  Team& team = *proxy.GetStageTeamData().GetDefaultTeam();
  EXPECT_EQ(team.TeamID, 2);
  // These have too few fields, a member cut short of its three, a team number that is no number,
  // and the member A twice.
  for (const char* malformed : {"0,1,0", "0,1,0,0,A,0", "0,x,0,0", "0,1,0,0,A,0,0,A,0,1"}) {
    EXPECT_ANY_THROW(team.SetTeamData(malformed, "new")) << malformed;
  }
  // Two slots are refused as a whole, and the team must still give its old text afterwards.
  EXPECT_ANY_THROW(proxy.SetTeamData("|", "a,b"));
  EXPECT_EQ(team.GetTeamDataStr(), text);
  team.SetTeamData("", "");
  EXPECT_EQ(team.GetTeamDataStr(), "0,1,1,000000");
  EXPECT_EQ(team.Name, "b");
}

}  // namespace
}  // namespace velkars
