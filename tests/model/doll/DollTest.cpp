/*
 * Checks how a doll's stats, skills, upgrade tree and sort order come out of the base rows and the
 * player's own rows. The DollTest fixture reads a small set of skills, improvements, jobs, dolls,
 * arms and nodes over the sample model, and Own then hands in the player's state for doll D and
 * arms A. From there getDollInfo adds up all sources, the previews add up fewer, and the rank tree
 * functions show what the nodes' levels and demands allow. The library is a shared instance, so a
 * change to a skill or a table is seen by whatever reads it next.
 */
#include <gtest/gtest.h>

#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"
#include "model/doll/CharComparer.h"
#include "model/doll/DollSimpleData.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/RankTree.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/roguelike/UserRoguelike.h"
#include "model/skill/Buff.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"
#include "model/text/TextTables.h"
#include "tests/model/doll/DollRows.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {
namespace {

using Ids = std::vector<std::string>;

Ids IdsOf(const std::vector<const Skill*>& skills) {
  Ids ids;
  for (const Skill* skill : skills) ids.push_back(skill->ID);
  return ids;
}

// Doll D wears arms A, whose tree is N1 -> N2 on rank 1, N3 on rank 2 and the remodel N4 into arms B.
class DollTest : public testing::Test {
 protected:
  // The figures here are the terms of the sums in the tests below; changing one means recomputing
  // each expected value that it enters.
  void SetUp() override {
    Json skills = Json::Array({rows::Skill("skillid: 'OWN', skillLevel: 2, skillType: 1"),
                               rows::Skill("skillid: 'OTHERJOB', skillLevel: 1, skillType: 1, jobidsStr: '9'"),
                               rows::Skill("skillid: 'FAVOR', skillLevel: 1, skillType: 3")});
    // The replacement that this row names is not read.
    skills.Append(rows::Skill("skillid: 'EXTRA', skillLevel: 1, skillType: 1, repskillid: 'JOB'"));
    for (const std::string id : {"GUN", "BETTERGUN", "JOB", "E1", "E2"}) {
      skills.Append(rows::Skill("skillLevel: 1, skillType: 1, skillid: '" + id + "'"));
    }
    library.ReadSkillSet(skills);
    library.ReadImprovementSet(Json::Array(
        {rows::Improvement(
             "improvementid: 'WEAPON', slot: 1, powerAG: 15, hit: 25, luck: 2, critical: 3, powerATStr: '1,2,3', "
             "combatskilllist: 'GUN,1'"),
         rows::Improvement("improvementid: 'FRAME', slot: 2, hp: 50, armor: 9")}));
    library.ReadJobSet(
        Json::Array({rows::Job("jobid: 5, jobLevel: 1"),
                     rows::Job("jobid: 5, jobLevel: 2, powerAGRate: 0.5, hpRate: 0.25, hit: 1, critDamage: 4, "
                               "targetWeight: 8, combatskilllist: 'JOB'")}));
    library.GameConfig->BaseCriticalDB = 50;
    // Per-level lists start at level 1: hps '10,30' gives 10 at breakthrough 1 and 30 at 2. In
    // skillUps '2,0|2,1' the bars part the levels and the commas the doll's skills, so at
    // breakthrough 1 OWN has level 2 and UNREACHED has 0, which means not learned.
    dolls.InstDollBaseDataFromJson(Json::Array(
        {rows::Doll("charid: 'D', armsid: 'A', charStar: 3, charRarity: 1, reformDegree: 7, hpGrowthStr: '1.5,2,2.5', "
                    "combatSkillListStr: 'OWN,UNREACHED', charCmd: {charid: 'D', itemReqStr: '', priceReqStr: '', "
                    "cmdValueStr: '6,12'}",
                    "maxLevel: 2, hps: '10,30', critDamages: '1,2', reformDegrees: '5,11', skillUps: '2,0|2,1'"),
         rows::Doll("charid: 'C', charStar: 2, charRarity: 2")}));
    dolls.InstArmsBaseDataFromJson(Json::Array(
        {rows::Arms("armsid: 'A', charid: 'D', charClass: 1, hp: 100, cmdValue: 30, targetWeight: 4, reformDegree: 20, "
                    "initialJobid: 5, initialSkinid: 'PLAIN', combatskilllist: 'OTHERJOB,1', initialImprovementStr: "
                    "'WEAPON,FRAME,NONE'"),
         rows::Arms("armsid: 'B', charid: 'D', charClass: 1")}));
    // An upgradeReqs entry names a node and the level it must have: N2 needs N1 at 2, N3 is
    // content with N1 at 1, and N4 needs N3 at its full 3.
    model.UpgradeData()->InstUpGradeBaseDataFromJson(Json::Array(
        {Node("upgradeid: 'N1', rankLevel: 1, upgradePoint: '1-1', maxLevel: 2, hps: '4,9', lucks: '1,1', "
              "reformDegrees: '1,2'"),
         Node("upgradeid: 'N2', rankLevel: 1, upgradePoint: '2-1', maxLevel: 1, upgradeReqs: 'N1,2', improvementid: "
              "'FRAME'"),
         Node("upgradeid: 'N3', rankLevel: 2, upgradePoint: '1-1', maxLevel: 3, upgradeReqs: 'N1,1', hps: '1,2,3'"),
         Node("upgradeid: 'N4', rankLevel: 2, upgradePoint: '10-1', maxLevel: 1, upgradeReqs: 'N3,3', unlockArmsid: "
              "'B'"),
         rows::Upgrade("upgradeid: 'M1', armsid: 'B', rankLevel: 1, maxLevel: 1")}));
    // Puts job 5 at level 2, so the row with the rates and the skill JOB is the one that enters
    // the sums.
    dolls.SetJobLvData(Json::Array({"5_1", "5_2"}));
  }

  static Json Node(const std::string& stated) { return rows::Upgrade("armsid: 'A', " + stated); }

  // Makes D and A the player's, with WEAPON and FRAME fitted. A test may call it again to replace
  // the state; the keys it leaves out are then 0 or empty, not what the call before had set.
  Doll& Own(const std::string& dollState, const std::string& armsState) {
    dolls.ReSetUnLockDollData(DollSimpleData::NewDataArrayFromJson(
        Json::Array({rows::UserDoll("charid: 'D', armsid: 'A', state: 1, " + dollState)})));
    dolls.ReSetUnLockArmsData(
        Json::Array({rows::UserArms("armsid: 'A', impida: 'WEAPON', impidb: 'FRAME', " + armsState)}));
    return dolls.getDolls("D");
  }

  // Gives the levels in the order N1 to N4, where -1 is a locked node and 0 one that is open but
  // not yet taken.
  std::vector<int> NodeLevelsOfA() {
    std::vector<int> levels;
    for (const auto& [id, node] : *model.UpgradeData()->GetArmsUpGradeDic("A")) levels.push_back(node.Lv);
    return levels;
  }

  // The sample supplies item records; the tests overwrite the values that they use.
  GameMainModel& model = LoadSampleModel();
  BaseDataLibrary& library = BaseDataLibrary::Instance();
  // Members are initialised in the order of declaration, so model has to stand above this line.
  DollsDataProxy& dolls = *model.DollData();
};

TEST(DollGrowthTest, CountsBandsOfTwentyLevels) {
  const float table[] = {1.5f, 2, 2.5f};
  // Each table entry is the growth per level within one band, and the sum is cut to a whole number
  // at the end. Level 45 gives 20 * 1.5 + 20 * 2 + 5 * 2.5 = 82.5, so 82. Levels past the last
  // band add nothing, so 75 gives the same 120 as 60.
  for (const auto& [level, growth] : {std::pair{0, 0}, {19, 28}, {20, 30}, {45, 82}, {60, 120}, {75, 120}}) {
    EXPECT_EQ(Doll::charGroupValue(table, level), growth) << level;
  }
}

TEST(SkillIconTest, SplitsTheBackgroundFromTheIconAndRanksThePassiveKinds) {
  using Parts = std::optional<std::pair<std::string, std::string>>;
  const struct {
    std::string icon;
    Parts parts;
    std::optional<size_t> kind;
  } cases[] = {{"PFA,SK_Guard", std::pair{"PFA", "SK_Guard"}, 1},
               {"PFB,SK_Run,extra", std::pair{"PFB", "SK_Run"}, 3},
               {"ACT,SK_Shot", std::pair{"ACT", "SK_Shot"}, std::nullopt},
               {"PFD", std::nullopt, 0},
               {"", std::nullopt, std::nullopt}};
  // The parts need both a background and an icon and ignore what follows them, while the kind
  // depends on the background alone: "PFD" has no parts and still ranks as 0.
  for (const auto& [icon, parts, kind] : cases) {
    Skill skill;
    skill.Icon = icon;
    EXPECT_EQ(skill.IconParts(), parts) << icon;
    EXPECT_EQ(skill.PassiveKindIndex(), kind) << icon;
  }
}

TEST_F(DollTest, AddsUpEverySourceOfAnOwnedDoll) {
  FavoriteProxy& favors = *model.FavoriteData();
  favors.SetBaseDataFromJson(Json::Array({rows::Favor("dollid: 'D', skillConditionStr: '2,FAVOR&EXTRA|6,EXTRA'")}));
  favors.SetMarriageData(Json::Array({rows::Marriage("dollsid: 'D', hp: 120, criticalDamage: 8")}));
  UserFavorite favor;
  favor.Dollid = "D";
  // With one favor skill unlocked, FAVOR is the one skill that the text above contributes; EXTRA
  // must not show up in the lists below.
  favor.SkillUnlock = 1;
  favors.updateUserFavoritesByBattle(favor);
  const Doll& doll = Own("level: 45, upgradeLevel: 1, cmdLevel: 2, isMarried: 1", "upgradeids: 'N1,2'");

  // The job rate works on the improvements' Hp and not on the arms' own: 0.25 * 50 = 12.5 counts
  // as 12. N1 stands at level 2 and gives 9, and breakthrough 1 gives 10.
  const DollInfo info = doll.getDollInfo();
  // Base, frame, node, growth, job rate, breakthrough, marriage.
  EXPECT_EQ(info.Hp, 100 + 50 + 9 + 82 + 12 + 10 + 120);
  // The weapon's 15 and half of it from the job, where 7.5 is cut to 7.
  EXPECT_EQ(info.PowerAG, 15 + 7);
  EXPECT_EQ(info.Hit, 26);
  EXPECT_EQ(info.Luck, 3);
  EXPECT_EQ(info.Critical, 3);
  // Job 4, breakthrough 1, the base, and marriage 8; the BaseCriticalDB of 50 enters the sum as
  // 150.
  EXPECT_EQ(info.CritDamage, 4 + 1 + 150 + 8);
  EXPECT_EQ(info.CmdValue, 42);
  // Doll 7, arms 20 and N1 2, then the doll's level itself, 45, and 5 from the breakthrough.
  EXPECT_EQ(info.ReformDegree, 7 + 20 + 2 + 45 + 5);
  EXPECT_EQ(info.TargetWeight, 9);
  EXPECT_EQ(info.Rare, 4);
  // The frame has no AT powers at all.
  EXPECT_EQ(info.PowerAT, (PowerATs{1, 2, 3}));
  // GUN comes from the weapon, OTHERJOB from the arms, OWN from the doll and FAVOR from her favor.
  // UNREACHED has level 0 and is left out; the library has no such skill either.
  EXPECT_EQ(info.SkillIdList.Keys(), (Ids{"GUN", "OTHERJOB", "OWN", "FAVOR"}));
  // OTHERJOB is bound to job 9 and FAVOR is of skillType 3, so neither is among the job's skills,
  // and the job's own skill stands first.
  EXPECT_EQ(IdsOf(info.JobSkills), (Ids{"JOB", "GUN", "OWN"}));
  // Asking twice must not add the sources up twice.
  EXPECT_EQ(doll.getDollInfo().Hp, info.Hp);
  // This is the gain over the present level: growth 120 at level 60 less the 82 that she has at
  // 45.
  EXPECT_EQ(doll.getCharGroupValue(60).Hp, 120 - 82);
}

TEST_F(DollTest, ANodeThatTheTreeLacksIsNamedAndTheOthersStillCount) {
  const int hp = Own("level: 45, upgradeLevel: 1", "upgradeids: 'N1,2'").getDollInfo().Hp;
  // Announced before the call that logs it. Node NX is reported and skipped, and the Hp matches
  // that of the same tree without it.
  ExpectLoggedError("upid：NX");
  EXPECT_EQ(Own("level: 45, upgradeLevel: 1", "upgradeids: 'N1,2_NX,1'").getDollInfo().Hp, hp);
}

TEST_F(DollTest, EquipmentScalesTheImprovementsAndGrantsItsBestUnlockedSkill) {
  Equipment& main = *model.ItemData()->GetEquipment("IE0101");
  main.Hit = 4;
  main.Hitp = 10;
  main.SkillLv = 2;
  main.CombatSkillList = {{"E1", 1}, {"E2", 1}};
  // Each row holds the demands of the skill at the same place in CombatSkillList: E1 asks for
  // nothing and E2 for a 2. The main piece has SkillLv 2 in both rounds below, so it is the side
  // piece's level that opens E2.
  main.UnlockSkillLv = {{0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}};
  Equipment& side = *model.ItemData()->GetEquipment("IE1101");
  side.Hit = side.Hitp = 0;
  // The empty and the unknown equipment id are passed over without an error.
  const Doll& doll = Own("equipids: 'IE0101,IE1101,,UNKNOWN'", "jobid: 5");

  for (const auto& [sideLevel, granted] : {std::pair{1, "E1"}, {2, "E2"}}) {
    side.SkillLv = sideLevel;
    const DollInfo info = doll.getDollInfo();
    // Hit 4 is added as it is, and Hitp 10 adds 2, the whole part of ten percent of the weapon's
    // 25.
    EXPECT_EQ(info.Hit, 26 + 4 + 2);
    // Only the last unlocked skill of the list is granted, so E1 disappears once E2 opens.
    EXPECT_EQ(info.SkillIdList.Keys(), (Ids{"GUN", "OTHERJOB", granted}));
    EXPECT_EQ(IdsOf(info.JobSkills), (Ids{"JOB", "GUN"}));
  }
}

TEST_F(DollTest, ClassSuitHasFloorsAndSwapsSkills) {
  ItemSuit& suit = *model.ItemData()->GetAllItemSuitList().at(0);
  suit.Hp = suit.CmdValue = suit.TargetWeight = suit.PowerAG = -999;
  // The first entry is the skill to take out and the second the one to put in, not two skills to
  // add.
  suit.ReplSkillDic = {{"GUN", 1}, {"BETTERGUN", 1}};
  suit.AddSkillDic = {{"EXTRA", 1}, {"FAVOR", 1}, {"OTHERJOB", 1}};
  const DollInfo info = Own("level: 1", "classSuit: '" + suit.ID + "'").getDollInfo();
  // Each of these sums would be far below zero with the suit's -999; they stop at their floors
  // instead.
  EXPECT_EQ((std::array{info.Hp, info.CmdValue, info.TargetWeight, info.PowerAG}), (std::array{1, 6, 1, 0}));
  EXPECT_EQ(IdsOf(info.JobSkills), (Ids{"JOB", "BETTERGUN", "EXTRA"}));
  // BETTERGUN is appended and does not take GUN's old place, OTHERJOB is not listed twice, and
  // EXTRA is found only among the job skills above.
  EXPECT_EQ(info.SkillIdList.Keys(), (Ids{"OTHERJOB", "BETTERGUN", "FAVOR"}));
}

TEST_F(DollTest, AJobSkillGivesWayToTheSkillThatSupersedesIt) {
  Skill& extra = *library.SkillDic.at("EXTRA_1");
  EXPECT_TRUE(extra.Repskillid.empty());
  extra.Repskillid = "JOB";
  DollInfo info;
  // The job and the skills have to be in place before CollectJobSkills, which merges the two and
  // then drops JOB, because EXTRA names it in Repskillid.
  info.SetJob(dolls.GetCurrJob(5));
  info.AddSkill("GUN", 1);
  info.AddSkill("EXTRA", 1);
  info.CollectJobSkills();
  EXPECT_EQ(IdsOf(info.JobSkills), (Ids{"GUN", "EXTRA"}));

  // The level preview neither repeats a skill nor lets one give way.
  library.SkillDic.at("GUN_1")->Repskillid = "JOB";
  const Doll& doll = Own("level: 1", "jobid: 5");
  EXPECT_EQ(IdsOf(doll.getPreDollInfo("A", 1, nullptr).JobSkills), (Ids{"JOB", "GUN"}));
  EXPECT_EQ(IdsOf(doll.getDollInfo().JobSkills), (Ids{"GUN"}));
}

TEST_F(DollTest, PreviewsLeaveOutJobBonuses) {
  const Doll& doll = Own("level: 45, upgradeLevel: 1", "upgradeids: 'N1,1'");
  const DollInfo atLevel = doll.getPreDollInfo("A", 20, nullptr);
  // The level asked for decides the growth, 30 at level 20, although she stands at 45. N1 counts
  // at its present level 1 with 4 and the breakthrough with 10; the job's 12 is missing.
  EXPECT_EQ(atLevel.Hp, 100 + 4 + 50 + 30 + 10);
  // The weapon's 2 and the node's 1 are not carried into this preview, so this 0 does not mean
  // that she has no luck.
  EXPECT_EQ(atLevel.Luck, 0);
  EXPECT_EQ(atLevel.Job->JobLevel, 2);
  const DollInfo grown = doll.getPreCharPoolDollInfo("A");
  // Here everything is taken as fully grown, whatever the player has: N1 at 2 gives 9, N3 at 3
  // gives 3, growth stops at 120 and breakthrough 2 gives 30.
  EXPECT_EQ(grown.Hp, 100 + 50 + 9 + 3 + 120 + 30);
  EXPECT_EQ(grown.Luck, 3);
  EXPECT_EQ(grown.CritDamage, 152);
  EXPECT_EQ(grown.PowerAT, (PowerATs{1, 2, 3}));
}

TEST_F(DollTest, NodesUnlockByPrerequisiteAndRank) {
  struct Case {
    std::string levels;
    int rank;
    std::vector<int> nodes;
    RankTreeState firstPage, secondPage;
  };
  using enum RankTreeState;
  // In the second case N3's demand on N1 is met, but it stays locked because the rank is still 1;
  // completing N1 and N2 raises the rank and opens it. Underscore and bar both part the entries,
  // empty ones are skipped, and a level of 9 is cut to N3's highest, 3. The second page is
  // complete while N4 is still at 0, since a remodel does not count towards its page.
  for (const Case& each :
       {Case{"", 1, {0, -1, -1, -1}, Upable, Locked}, Case{"N1,2", 1, {2, 0, -1, -1}, Upable, Locked},
        Case{"N1,2__N2,1", 2, {2, 1, 0, -1}, Complete, Upable},
        Case{"N1,2|N2,1_N3,9", 2, {2, 1, 3, 0}, Complete, Complete}}) {
    SCOPED_TRACE(each.levels);
    Own("level: 1", "upgradeids: '" + each.levels + "'");
    EXPECT_EQ(dolls.RequireArms("A").NowRankLevel, each.rank);
    EXPECT_EQ(NodeLevelsOfA(), each.nodes);
    const std::vector<RankTree> pages = GetArmsRankTreeData("A");
    EXPECT_EQ(pages.at(0).State, each.firstPage);
    EXPECT_EQ(pages.at(1).State, each.secondPage);
  }
  EXPECT_EQ(GetArmsRemodelData("A").at(0).ArmsData->ArmsID, "B");
}

// An arms row's lists and suffixes, and what the player's state makes of the job and the chosen nation.
TEST_F(DollTest, AnArmsReadsItsRowAndFallsBackToItsFirstJobAndNation) {
  dolls.InstArmsBaseDataFromJson(
      Json::Array({rows::Arms("armsid: 'A', charid: 'D', charClass: 1, initialJobid: 5, combatskilllist: 'S1,1,S2,2', "
                              "nationality: 6, nationChoices: '2,4', upgradeSkinID: 'K2'"),
                   rows::Arms("armsid: 'B', charid: 'D', charClass: 1, nationality: 3, upgradeSkinID: ''")}));
  Arms& arms = dolls.RequireArms("A");
  const Arms& fixed = dolls.RequireArms("B");
  // The list alternates id and level in one run of commas, unlike jobidsStr, where each entry is
  // an id.
  EXPECT_EQ(arms.CombatSkillList.at("S1"), 1);
  EXPECT_EQ(arms.CombatSkillList.at("S2"), 2);
  EXPECT_EQ(arms.UpgradeSkinID, "_K2");
  EXPECT_EQ(fixed.UpgradeSkinID, "");
  // An arms has the slots 1 to 3. A slot with nothing in it answers kNoId, a number outside that
  // range an empty text, so the two cases can be told apart.
  EXPECT_EQ(arms.GetImproveIDAtSlot(1), kNoId);
  EXPECT_EQ(arms.GetImproveIDAtSlot(0), "");
  EXPECT_EQ(arms.GetImproveIDAtSlot(4), "");

  // Without a choice, at -1 or 0, the first of nationChoices counts and not the row's nationality
  // 6. A number above 0 is returned as it stands.
  for (const auto& [choice, nation] : std::vector<std::pair<int, int>>{{-1, 2}, {0, 2}, {3, 3}}) {
    arms.NationChoice = choice;
    EXPECT_EQ(arms.Nationality(), nation) << choice;
  }
  Own("level: 1", "jobid: 8, nationChoice: '4'");
  EXPECT_EQ(arms.Jobid(), 8);
  EXPECT_EQ(arms.Nationality(), 4);
  // Job 0 and a blank nation mean that nothing is chosen, so the values set just before must not
  // linger.
  Own("level: 1", "jobid: 0, nationChoice: ' '");
  EXPECT_EQ(arms.Jobid(), 5);
  EXPECT_EQ(arms.Nationality(), 2);
}

// A skin change answered for another arms than the one asked about changes that other arms.
TEST_F(DollTest, AnArmsRecordGoesToTheArmsThatItNames) {
  Own("level: 1", "skinid: 'PLAIN'");
  const Arms& taken = dolls.TakeArmsRecord(rows::UserArms("armsid: 'B', skinid: 'DRESS'"));
  EXPECT_EQ(&taken, &dolls.RequireArms("B"));
  EXPECT_EQ(taken.Skinid(), "DRESS");
  EXPECT_EQ(dolls.RequireArms("A").Skinid(), "PLAIN");
  // An unknown arms id throws; no arms is created for it.
  EXPECT_ANY_THROW(dolls.TakeArmsRecord(rows::UserArms("armsid: 'NOSUCH', skinid: 'DRESS'")));
}

TEST_F(DollTest, QuickItemCompletesTheTreeAndItsRemodel) {
  Doll& doll = Own("level: 1, cmdLevel: 1", "jobid: 0");
  const Json reply =
      Json::Object({{"level", "30"}, {"cmdLevel", ""}, {"userArmsList", Json::Array({rows::UserArms("armsid: 'B'")})}});
  // An empty cmdLevel in the reply keeps the present 1 while level 30 is taken over. With 3 as the
  // second argument the tree stays as it was.
  doll.SetQuickItemDollData(reply, 3);
  EXPECT_EQ(std::pair(doll.Lv, doll.CmdLevel), std::pair(30, 1));
  EXPECT_EQ(NodeLevelsOfA(), (std::vector{0, -1, -1, -1}));
  // With 1 each node goes to its highest level without regard to rank or demands. That also brings
  // what the nodes grant: FRAME from N2 and arms B from the remodel N4.
  doll.SetQuickItemDollData(reply, 1);
  EXPECT_EQ(NodeLevelsOfA(), (std::vector{2, 1, 3, 1}));
  EXPECT_EQ(dolls.RequireArms("A").UnlockImproveIds, Ids{"FRAME"});
  EXPECT_TRUE(dolls.RequireArms("B").IsUnlock);
}

TEST_F(DollTest, LoggingOutLeavesNothingOfTheAccount) {
  const Doll& doll = Own("level: 9, upgradeLevel: 2, cmdLevel: 1", "jobid: 8, skinid: 'FESTIVE', upgradeids: 'N1,1'");
  dolls.OnLogout();
  // The reference taken before the logout is still valid: the doll objects belong to the base
  // data, and only the player's part is cleared.
  EXPECT_EQ((std::array{doll.UpgradeLevel, doll.CmdLevel, doll.CharUpGrade.Lv, doll.CharUpGrade.Hp}),
            (std::array{0, 0, 0, 0}));
  EXPECT_EQ(dolls.RequireArms("A").Jobid(), 5);
  EXPECT_EQ(dolls.RequireArms("A").Skinid(), "PLAIN");
  // Even N1, which demands nothing, is locked while the arms is not the player's.
  EXPECT_EQ(NodeLevelsOfA(), (std::vector{-1, -1, -1, -1}));
  EXPECT_TRUE(dolls.GetUnLockDollList().empty());
}

TEST_F(DollTest, SortsByRarityOrStarsAndThenById) {
  // The orders are ascending: D has rarity 1 and C 2, while D has 3 stars and C 2, which turns the
  // order around.
  EXPECT_EQ(CharComparer::SortByRare({"C", "D"}), (Ids{"D", "C"}));
  EXPECT_EQ(CharComparer::SortByStar({"D", "C"}), (Ids{"C", "D"}));
  // Brings D level with C, whose reform degree is 0, so that the id decides.
  dolls.getDolls("D").ReformDegree = 0;
  EXPECT_EQ(CharComparer::SortByFav({"D", "C"}), (Ids{"C", "D"}));
}

// Level first, then reform degree; equal keys fall back to the id, and an id given twice stays beside itself.
TEST_F(DollTest, SortsByLevelOrReformAndThenById) {
  Doll &d = dolls.getDolls("D"), &c = dolls.getDolls("C");
  struct Case {
    int dLevel, dReform, cLevel, cReform;
    Ids byLevel, byReform;
  };
  // Lower values come first. In the second case the levels are equal and the reform degrees 2 and
  // 1 decide; in the third all keys are equal and the id does.
  for (const Case& test :
       {Case{30, 1, 10, 5, {"C", "D", "D"}, {"D", "D", "C"}}, Case{30, 2, 30, 1, {"C", "D", "D"}, {"C", "D", "D"}},
        Case{10, 3, 10, 3, {"C", "D", "D"}, {"C", "D", "D"}}}) {
    std::tie(d.Lv, d.ReformDegree, c.Lv, c.ReformDegree) =
        std::tie(test.dLevel, test.dReform, test.cLevel, test.cReform);
    EXPECT_EQ(CharComparer::SortByLv({"D", "C", "D"}), test.byLevel) << test.dLevel << " " << test.dReform;
    EXPECT_EQ(CharComparer::SortByReform({"D", "C", "D"}), test.byReform) << test.dLevel << " " << test.dReform;
  }
  EXPECT_TRUE(CharComparer::SortByLv({}).empty());
}

// The row's optional and listed keys, and the busy text that the first busy activity gives.
TEST_F(DollTest, ARowReadsItsListsAndDefaultsAndTheBusiestActivityNamesTheDoll) {
  struct Case {
    std::string stated;
    int statistics;
    std::array<int, 2> shops;
    std::vector<std::string> skills;
    bool inRoom;
    std::string description, drop;
  };
  // Left out, statistics is 1 and not 0, and a shop place without an id is -1. The shop list is
  // read with or without brackets, and a semicolon splits the description into its text and the
  // one for a drop.
  for (const Case& each : std::vector<Case>{
           {"", 1, {-1, -1}, {}, false, "", ""},
           {"statistics: 0, shopids: '[12,34]', combatSkillListStr: 'S1,S2', place: 1, charDescription: 'A;B'",
            0,
            {12, 34},
            {"S1", "S2"},
            true,
            "A",
            "B"},
           {"shopids: '[]', place: 0, charDescription: 'A'", 1, {-1, -1}, {}, false, "A", ""},
           {"shopids: '5'", 1, {5, -1}, {}, false, "", ""},
       }) {
    Doll doll;
    doll.InstBaseDataFromJson(rows::Doll("charid: 'X'" + (each.stated.empty() ? "" : ", " + each.stated)));
    EXPECT_EQ(
        std::tuple(doll.Statistics, doll.Shopids, doll.CombatSkillList, doll.InRoom, doll.CharDec, doll.CharDecDrop),
        std::tuple(each.statistics, each.shops, each.skills, each.inRoom, each.description, each.drop))
        << each.stated;
  }
  TextTables::Instance().InitCodeTxt(Json::Parse(
      R"([{"Id": "319", "Value": "train"}, {"Id": "320", "Value": "map"}, {"Id": "325", "Value": "operation"}])"));
  Doll doll;
  // A 2 marks a busy activity. The third state outranks the fourth and the fourth the second, so
  // the order is not that of the array; the first state gives no text.
  for (const auto& [states, text] :
       {std::pair(std::array{-1, 2, 2, 2}, "map"), std::pair(std::array{0, 2, 0, 2}, "operation"),
        std::pair(std::array{0, 2, 0, 0}, "train"), std::pair(std::array{2, 0, 0, 0}, "")}) {
    doll.AllState = states;
    EXPECT_EQ(doll.GetStateStr(), text) << states[0] << states[1] << states[2] << states[3];
  }
}

TEST_F(DollTest, BadRowsAreRefusedWithRowAndKey) {
  const Json skill = rows::Skill("skillid: 'S', skillLevel: 1");
  // Rows are counted from 1, so the second of two equal skills is row 2, and S_1 is the key made
  // of its id and level.
  const std::string repeated = ErrorOf([&] { library.ReadSkillSet(Json::Array({skill, skill})); });
  EXPECT_TRUE(Contains(repeated, "row 2") && Contains(repeated, "S_1")) << repeated;
  const std::string malformed =
      ErrorOf([&] { dolls.InstDollBaseDataFromJson(Json::Array({rows::Doll("charid: 'X', hpGrowthStr: '1,x'")})); });
  EXPECT_TRUE(Contains(malformed, "row 1") && Contains(malformed, "hpGrowthStr")) << malformed;
}

// A skill without a target carries a short text where the target would be; the optional keys may be left out.
TEST_F(DollTest, SkillAndBuffRowsReadTheirTargetAndOptionalKeys) {
  library.ReadSkillSet(Json::Array(
      {rows::Skill("skillid: 'T', skillLevel: 1, jobidsStr: '1,2'"),
       rows::Skill("skillid: 'T', skillLevel: 2, jobidsStr: '1', skillTarget: '{}', tag: '4,5', maxDamageValue: 12.5"),
       rows::Skill("skillid: 'U', skillLevel: 1, jobidsStr: '1', skillTarget: {force: 1, charClass: 2, charType: 3, "
                   "charVariant: 4, rangeMin: 5, rangeMax: 6, targetState: 7, targetCount: 8}")}));
  for (const int level : {1, 2}) {
    // Level 1 carries an empty text and level 2 a text of two braces; both leave each target field
    // at 0.
    const Skill& bare = library.RequireSkill("T", level);
    EXPECT_EQ(std::tuple(bare.Target, bare.TargetCharClass, bare.TargetCharType, bare.TargetCharVariant, bare.MinRange,
                         bare.MaxRange, bare.TargetState, bare.TargetCount),
              std::tuple(0, 0, 0, 0, 0, 0, 0, 0));
  }
  EXPECT_EQ(library.RequireSkill("T", 1).Jobids, (std::vector{1, 2}));
  EXPECT_EQ(library.RequireSkill("T", 1).MaxDamageValue, 0);
  EXPECT_EQ(library.RequireSkill("T", 1).Tag, "");
  EXPECT_EQ(library.RequireSkill("T", 2).Tag, "4,5");
  EXPECT_EQ(library.RequireSkill("T", 2).MaxDamageValue, 12.5f);
  // GetSkillData answers null for a level that has no row, so its result needs a check.
  EXPECT_EQ(library.GetSkillData("T", 3), nullptr);
  const Skill& aimed = library.RequireSkill("U", 1);
  EXPECT_EQ(std::tuple(aimed.Target, aimed.TargetCharClass, aimed.TargetCharType, aimed.TargetCharVariant,
                       aimed.MinRange, aimed.MaxRange, aimed.TargetState, aimed.TargetCount),
            std::tuple(1, 2, 3, 4, 5, 6, 7, 8));

  const std::string kept = R"("buffid": "B", "buffName": "a,b", "effectType": "HP,", "time": "2", "type": "1",
                              "groupid": "3", "grouplevel": "1", "groupName": "g", "icon": "x,y")";
  const auto buff = [&kept](const std::string& extra) { return Json::Parse("{" + kept + extra + "}"); };
  library.ReadBuffSet(Json::Array({buff("")}));
  const Buff& plain = library.RequireBuff("B");
  // The empty part after the last comma is kept, so that entries of effectType and effectValue at
  // the same index belong together.
  EXPECT_EQ(plain.effectType, (std::vector<std::string>{"HP", ""}));
  EXPECT_TRUE(plain.effectValue.empty() && plain.dispelValue.empty());
  EXPECT_EQ(plain.dispelable, 0);
  library.ReadBuffSet(Json::Array({buff(R"(, "effectValue": "5,", "dispelable": "1", "dispelValueStr": "2,3")")}));
  // Fetched anew, since the second read of the same id brings a new row for it.
  const Buff& full = library.RequireBuff("B");
  EXPECT_EQ(full.effectValue, (std::vector<std::string>{"5", ""}));
  EXPECT_EQ(full.dispelable, 1);
  EXPECT_EQ(full.dispelValue, (std::vector<std::string>{"2", "3"}));
}

// A spoilt level would make the result screen fill the bar once for every level up to it.
TEST_F(DollTest, ADollLevelPastTheHighestIsAClearError) {
  const int highest = library.maxCharLevel;
  const auto doll = [](int level) { return rows::UserDoll(fmt::format("charid: 'D', armsid: 'A', level: {}", level)); };
  // Both ends are allowed: 0 as well as the highest level itself.
  for (const int level : {0, 1, highest})
    EXPECT_EQ(DollSimpleData::NewDataArrayFromJson(Json::Array({doll(level)}))[0].Lv, level);
  for (const int level : {-1, highest + 1, 2147483647}) {
    const std::string refused = ErrorOf([&] { DollSimpleData::NewDataArrayFromJson(Json::Array({doll(level)})); });
    EXPECT_TRUE(Contains(refused, "\"level\"") && Contains(refused, std::to_string(level))) << refused;
  }
}

// Each level that a doll reaches reads its skill levels when her stats are computed, so a short list would throw
// only then; a refused table leaves the one read before.
TEST_F(DollTest, ABreakthroughTableWithSkillsShortOfItsLevelsIsAClearError) {
  const auto table = [](int maxLevel, const std::string& skillUps) {
    return rows::Doll("charid: 'X'", fmt::format("maxLevel: {}, hps: '1,2,3', skillUps: '{}'", maxLevel, skillUps));
  };
  // A table needs at least as many bar-separated groups as levels. An empty text counts as one
  // group and is enough for maxLevel 1, a single bar makes two empty groups, and groups beyond
  // maxLevel do no harm.
  for (const auto& [maxLevel, skillUps] : {std::pair{0, ""}, {1, ""}, {2, "|"}, {2, "1|1|1"}, {3, "1|1,1|2,2"}}) {
    dolls.InstDollBaseDataFromJson(Json::Array({table(maxLevel, skillUps)}));
    EXPECT_EQ(dolls.getDolls("X").CharUpGrade.MaxLv, maxLevel) << skillUps;
    // Level 0 is the state before the first breakthrough and has no skill levels.
    EXPECT_EQ(dolls.getDolls("X").CharUpGrade.SkillUpOnLv(0), std::vector<int>{}) << skillUps;
  }
  for (const auto& [maxLevel, skillUps] : {std::pair{2, ""}, {3, "1|1"}, {3, "1,0|2,1"}}) {
    const std::string refused =
        ErrorOf([&] { dolls.InstDollBaseDataFromJson(Json::Array({table(maxLevel, skillUps)})); });
    EXPECT_TRUE(Contains(refused, "row 1") && Contains(refused, fmt::format("\"skillUps\": \"{}\"", skillUps)) &&
                Contains(refused, "\"maxLevel\" " + std::to_string(maxLevel)))
        << refused;
    // These are still the levels of the last accepted table, '1|1,1|2,2', whose second group is
    // 1,1.
    EXPECT_EQ(dolls.getDolls("X").CharUpGrade.SkillUpOnLv(2), (std::vector{1, 1})) << skillUps;
  }
}

// A squad's units are rounded up into a whole count wherever they are shown or fought with.
TEST(ArmsRowsTest, AUnitCountThatNoWholeNumberHoldsIsAClearError) {
  const auto arms = [](const std::string& count) {
    return rows::Make("jobid stockCount", "armsid skinid impida impidb impidc improvementaids upgradeids",
                      "armsCount: " + count);
  };
  // A fraction is allowed because it is rounded up later, 2.5 to 3. 2147483520 is the largest
  // float below 2147483648, the first value that an int cannot hold.
  for (const std::string& count : {"'0'", "'2.5'", "'2147483520'"}) {
    ArmsSimpleData squad;
    squad.SetData(arms(count));
    UserRoguelikeArms run;
    EXPECT_NO_THROW(run.SetUserDataFromJson(arms(count))) << count;
  }
  // The upper bound is itself refused, and both readers of the count have to refuse the same
  // texts.
  for (const std::string& count : {"'-1'", "'1e38'", "'2147483648'"}) {
    const std::string refused = ErrorOf([&] { ArmsSimpleData().SetData(arms(count)); });
    EXPECT_TRUE(Contains(refused, "armsCount") && Contains(refused, "is not a count of units")) << count << refused;
    EXPECT_THROW(UserRoguelikeArms().SetUserDataFromJson(arms(count)), std::exception) << count;
  }
}

TEST(SampleDollsTest, EveryNodeCanBeSeenAndEveryArmsReached) {
  const GameMainModel& model = LoadSampleModel();
  for (const auto& [id, doll] : model.DollData()->DollDic) {
    // The base arms takes one place in the list, and each other arms needs a remodel on the base
    // arms that opens it.
    EXPECT_EQ(GetArmsRemodelData(doll->BaseArmsID).size() + 1, doll->ArmsIdList.size()) << id;
    for (const std::string& armsid : doll->ArmsIdList) {
      // A node is shown either as a remodel or on a rank page. A sum below the number of nodes
      // means that one of them appears nowhere and the player could not choose it.
      size_t visible = GetArmsRemodelData(armsid).size();
      for (const RankTree& page : GetArmsRankTreeData(armsid)) visible += page.ListShowedUpdata.size();
      EXPECT_EQ(visible, GetArmsUpgradeData(armsid).size()) << armsid;
      EXPECT_FALSE(doll->getPreDollInfo(armsid, 1, nullptr).JobSkills.empty()) << armsid;
    }
  }
}

}  // namespace
}  // namespace velkars
