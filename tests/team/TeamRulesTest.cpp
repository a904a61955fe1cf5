/*
 * Checks the rules for filling a lineup, filtering and sorting dolls, clearing a team for a sortie
 * and planning a mopup, against the packed sample data. The fixture brings the sample's dolls to
 * one common condition, so a test changes only the values it is about. Tests edit the shared model
 * in place, so an edit must come before the check or plan that reads it.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "model/battle/BattleTeam.h"
#include "model/battle/Team.h"
#include "model/battle/TeamDataProxy.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/doll/DollReadiness.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/text/TextTables.h"
#include "team/mopup/MopupPlan.h"
#include "tests/support/model/SampleModel.h"
#include "ui/dolls/DollSorting.h"
#include "ui/team/ActiveStage.h"
#include "ui/team/SortieCheck.h"

namespace velkars {
namespace {

using Ids = std::vector<std::string>;

class TeamRules : public testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [id, doll] : model.DollData()->DollDic) {
      Arms& arms = model.DollData()->RequireArms(doll->BaseArmsID);
      std::copy_n(arms.InitialImprovementList.begin(), 3, arms.ImproveIds.begin() + 1);
      doll->NowArmsID = arms.ArmsID;
      doll->State = doll->Lv = 1;
      // The capacity depends on the worn arms, so it is asked for only after NowArmsID is set.
      arms.ArmsCount = MaxUnitCount(*doll);
      (doll->CharType == Doll::kGround ? ground : sky).push_back(id);
    }
    model.PlayerData()->SetOil(1000);
    model.ActiveStageData()->ActiveEventID = "EVE0101101";
  }

  // Adds a record that agrees with the doll as she stands, so a check finds no difference until a
  // test changes either side. It is filed under the event active at the call, so a test that
  // switches the event does so first.
  BattleTeam& Record(const std::string& dollId) {
    const Doll& doll = OwnedDoll(dollId);
    return *model.CampaignData()->BattleTeamList[ActiveEventId()].emplace_back(std::make_shared<BattleTeam>(
        BattleTeam{dollId, doll.NowArmsID, WornArms(doll).Jobid(), 0, UnitCount(doll), ""}));
  }

  GameMainModel& model = LoadSampleModel();
  Ids ground, sky;
};

TEST_F(TeamRules, LineupSwapsReplacesAndPutsOnlyTheFourthInFront) {
  Lineup team;
  for (int index = 0; index < 5; ++index) EXPECT_EQ(team.Add(ground[index]), index < 4);
  EXPECT_FALSE(team.Put(Doll::kSky, 1, ground[0]));
  EXPECT_FALSE(team.Put(Doll::kGround, 1, ground[0]));
  for (int index = 0; index < 3; ++index) EXPECT_EQ(team.Add(sky[index]), index < 2);
  // Positions count from 1. ground[3] is already in the lineup, so she trades places with
  // ground[0], who becomes the fourth, while sky[2] is new and displaces sky[1].
  EXPECT_TRUE(team.Put(Doll::kGround, 1, ground[3]));
  EXPECT_TRUE(team.Put(Doll::kSky, 2, sky[2]));
  EXPECT_EQ(team.Members(), (Ids{ground[3], ground[1], ground[2], ground[0], sky[0], sky[2]}));
  EXPECT_EQ(team.ToTeam(2)->UnitPoint.at(ground[0]), 1);
  // The row closes up: ground[0] moves from fourth to third and her point falls from 1 to 0.
  team.Remove(Doll::kGround, 2);
  EXPECT_EQ(team.ToTeam(2)->UnitPoint.at(ground[0]), 0);
}

TEST_F(TeamRules, FilterGroupsCollapseToAllAndWeightsRunBackwards) {
  DollFilter filter;
  FilterGroup& weights = filter.SortWeightList;
  Arms arms = WornArms(OwnedDoll(ground[0]));
  arms.Variant = 3;
  // Button n matches variant 4 - n, and 0 means all: variant 3 is refused with only 3 chosen,
  // passes once 1 joins it, and is refused again by 2 alone.
  const std::pair<int, bool> kTapsAndPasses[] = {{3, false}, {1, true}, {1, false}, {0, true}, {0, false}, {2, false}};
  for (const auto [tap, passes] : kTapsAndPasses) {
    weights.Toggle(tap, 3);
    EXPECT_EQ(filter.Passes(arms), passes) << tap;
  }
  arms.Variant = 0;
  EXPECT_TRUE(filter.Passes(arms));
  // 2 is still chosen from the loop, so 1 and 3 complete the group of three, which collapses to
  // the single 0.
  weights.Toggle(1, 3);
  weights.Toggle(3, 3);
  EXPECT_EQ(weights.values, std::vector{0});
}

TEST_F(TeamRules, SortingBreaksTiesByTheGreaterId) {
  OwnedDoll(ground[1]).Date = 5;
  std::vector<DollPair> dolls = OwnedDollPairs();
  SortDolls(dolls, DollSortKey::Date);
  EXPECT_EQ(dolls[0]->Doll->CharID, ground[1]);
  EXPECT_GT(dolls[1]->Doll->CharID, dolls[2]->Doll->CharID);
}

TEST_F(TeamRules, ADollWithoutRoomForUnitsHasAnEmptyBar) {
  Doll& doll = OwnedDoll(ground[0]);
  WornArms(doll).BaseCmdValue = 0;
  EXPECT_EQ(MaxUnitCount(doll), 0);
  EXPECT_EQ(UnitShare(doll), 0);
}

TEST_F(TeamRules, AgentNotesComeInOrderOfWeight) {
  EXPECT_TRUE(SortieCheck(kAgentTeam).NoDoll);
  BattleTeam &first = Record(ground[0]), &second = Record(sky[0]);
  EXPECT_TRUE(SortieCheck(kAgentTeam).CanGo());
  // The edits pile up, so each new note is seen to outrank the ones before it, from OtherJob as
  // the lightest to OnMopup as the heaviest.
  ++first.Jobid;
  EXPECT_EQ(SortieCheck(kAgentTeam).note, SortieCheck::Note::OtherJob);
  ++second.Stack;
  EXPECT_EQ(SortieCheck(kAgentTeam).note, SortieCheck::Note::FewerUnits);
  first.Armsid = "other";
  EXPECT_EQ(SortieCheck(kAgentTeam).note, SortieCheck::Note::OtherArms);
  OwnedDoll(sky[0]).AllState[3] = 2;
  EXPECT_EQ(SortieCheck(kAgentTeam).note, SortieCheck::Note::OnMopup);
  EXPECT_FALSE(SortieCheck(kAgentTeam).CanGo());
}

TEST_F(TeamRules, ARefusedSortieNamesItsFlagsInOrder) {
  Team& team = model.TeamData()->GetStageTeamData().GetTeamById(6);
  team.SetTeamData("0,1,0,000000", "");
  // An empty team cannot go, and has nothing to explain.
  EXPECT_FALSE(SortieCheck(6).CanGo());
  EXPECT_TRUE(SortieCheck(6).Refusals().empty());
  team.SetTeamData(fmt::format("0,1,0,000000,{},0,0", ground[0]), "");
  WornArms(OwnedDoll(ground[0])).ArmsCount = 0;
  model.PlayerData()->SetOil(-1);
  EXPECT_EQ(SortieCheck(6).Refusals(), (std::vector<std::string>{"291", "100"}));
}

TEST_F(TeamRules, ASeriesNeedsTheTicketsOfEveryBattle) {
  TextTables::Instance().InitCodeTxt(Json::Parse(R"([{"Id": "SystemToBattleItemTip", "Value": "{0}/{1}"}])"));
  model.ActiveStageData()->ActiveEventID = "CSE0101";
  model.CampaignSystemDataProxy()->GetEvent("CSE0101")->ItemCost = "IM1001,3";
  // At 3 a battle, two battles take 6 of the 8 held and pass, while three would take 9 and are
  // refused with the text filled in as 8/9.
  model.ItemData()->GetItem("IM1001")->NowNum = 8;
  Record(ground[0]);
  EXPECT_TRUE(SortieCheck(kAgentTeam).CanGo());
  EXPECT_EQ(SortieRefusal(kAgentTeam, 2), "");
  EXPECT_EQ(SortieRefusal(kAgentTeam, 3), "8/9");
}

TEST_F(TeamRules, OnlyTakingASuitOffCostsOil) {
  Record(ground[0]).Suit = Record(ground[1]).Suit = "IS0004";
  WornArms(OwnedDoll(ground[0])).ClassSuit = "IS0005";
  model.ItemData()->GetItem("IS0004")->NowNum = 1;
  model.PlayerData()->SetOil(105);
  // Reads the model as it is built, so it comes after the edits. Both records ask for IS0004 and
  // only one is held, hence itemNotFull; the 100 oil is for taking IS0005 off the first doll
  // alone.
  const SuitSwitch change;
  EXPECT_EQ(change.oil, 100);
  EXPECT_TRUE(change.itemNotFull);
  EXPECT_TRUE(change.resNotFull);
}

TEST_F(TeamRules, ADailyLimitCapsAMopup) {
  // The bosses of both levels have a daily limit, which the server counts the runs against.
  for (const std::string id : {"EVE0101210", "EVE0101110"}) {
    const CampaignCombatEvent& boss = *model.CampaignData()->GetBatEvent(id);
    // The limit is 3: two runs leave 1, and five leave 0 rather than -2.
    for (const auto [fought, most] : {std::pair{0, 3}, {2, 1}, {5, 0}}) {
      model.CampaignData()->CampaignCombatMaineventCountDic["CAM0101_" + id].count = fought;
      EXPECT_EQ(MopupPlan(boss).MaxMopCount, most) << id;
    }
  }
  EXPECT_EQ(MopupPlan(ActiveEvent()).MaxMopCount, ActiveEvent().CountLimit);
  const CampaignCombatEvent& boss = *model.CampaignData()->GetBatEvent("EVE0101210");
  CampaignCombatEvent wider = boss;
  wider.CountLimit = 5;
  model.CampaignData()->CampaignCombatMaineventCountDic["CAM0101_EVE0101210"].count = 1;
  EXPECT_EQ(MopupPlan(wider).MaxMopCount, 4);
}

TEST_F(TeamRules, TheAutomaticTeamStopsOnlyAboveTheNeededPower) {
  ActiveEvent().RecommendDegree = 0;
  const Lineup strongest = MopupPlan(ActiveEvent()).willTeam;
  ASSERT_EQ(strongest.Count(), 1);
  // A power equal to the first doll's own is not yet above it, so a second doll joins; at 0, too,
  // one doll was needed.
  ActiveEvent().RecommendDegree = strongest.ReformDegree();
  EXPECT_EQ(MopupPlan(ActiveEvent()).willTeam.Count(), 2);
  ActiveEvent().RecommendDegree = 99999;
  OwnedDoll(strongest.Members()[0]).AllState[2] = 2;
  const Lineup full = MopupPlan(ActiveEvent()).willTeam;
  EXPECT_TRUE(full.IsFull());
  EXPECT_FALSE(full.Holds(strongest.Members()[0]));

  // Sent strongest first, ground and sky mixed, as they were chosen; an edit sends the ground row first.
  std::vector<std::pair<int, std::string>> sent;
  const auto team = full.ToTeam(1);
  for (const auto& [dollId, point] : team->UnitDic) {
    sent.emplace_back(OwnedDoll(dollId).getDollInfo().ReformDegree, dollId);
  }
  EXPECT_TRUE(std::ranges::is_sorted(sent, std::greater()));
  Lineup edited = full;
  edited.Remove(Doll::kGround, 1);
  EXPECT_EQ(Ids(edited.ToTeam(1)->UnitDic.Keys()), edited.Members());
}

}  // namespace
}  // namespace velkars
