/*
 * Checks the scout's combat value formula by itself, then drives the scout scene's team panel and
 * its doll choice through their public members. The fixture fills the shared model and opens the
 * scene; the tests then change the model or the team directly and ask the panel to refresh before
 * they read sprites, colours, texts and sent notifications. The scene's ListTeamCharIds is the
 * state that ties the screens together: the choice edits it, and confirming brings the result to
 * the panel.
 */
#include <gtest/gtest.h>

#include "app/GameHooks.h"
#include "app/NotificationHandler.h"
#include "app/Shortcuts.h"
#include "app/topbar/TopBarController.h"
#include "app/topbar/TopBarManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Ui.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/player/PlayerDataProxy.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/ScoutSceneController.h"
#include "scout/team/PopScoutSelect.h"
#include "scout/team/ScoutTeamController.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

// The value is reform over a divisor, times a class and command factor, times 7, plus 9, then
// rounded. A reform of 0 therefore leaves 9 whatever the command, as the second case shows with a
// command of 40. The sixth case pins the rounding: 1982/991 is 2, times 6/24 is 0.5, times 7 is
// 3.5, and 12.5 must become 13.
TEST(ScoutTeam, TheCombatValueFollowsRarityClassReformAndCommandInSinglePrecision) {
  struct Case {
    int rarity, armsClass, reform, command, value;
  };
  const Case cases[] = {
      {1, 1, 0, 0, 9},       // Without reform, always 9.
      {3, 5, 0, 40, 9},      //
      {1, 1, 991, 0, 11},    // 991/991 x 6/24 x 7 + 9 = 10.75.
      {2, 3, 977, 0, 11},    // The ground arms' divisor of rarity 2.
      {3, 1, 2086, 10, 21},  // 2 x 56/64 x 7 + 9 = 21.25.
      {1, 1, 1982, 0, 13},   // 12.5: halves away from zero.
      {3, 2, 10030, 1000, 96},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(ScoutTmpDollData::CalculateValue(each.rarity, each.armsClass, each.reform, each.command), each.value)
        << each.rarity << " " << each.armsClass << " " << each.reform << " " << each.command;
  }
}

// Gives each test eight owned dolls at level 1, enough to fill a team of six and leave some over.
// The scene opens last, once the dolls, the top bar and the scout's counts are set.
class ScoutTeamPanel : public ScreenTest {
 protected:
  ScoutTeamPanel() {
    for (const char* id : {"DOL1001", "DOL1007", "DOL1010", "DOL1015", "DOL1017", "DOL1020", "DOL2001", "DOL2002"}) {
      Doll& doll = model.DollData()->getDolls(id);
      doll.State = doll.Lv = 1;
      // The worn arms must be set before the next line, which looks the arms up by NowArmsID.
      doll.NowArmsID = doll.BaseArmsID;
      model.DollData()->RequireArms(doll.NowArmsID).ArmsCount = 1;
    }
    model.PlayerData()->OilCount = 1000;
    TopBarManager::Instance().SetTopBar(&Open<TopBarController>("Prefabs/Common/TopBar"));
    scout().SpyBaseData = std::make_shared<SpyBaseData>();
    scout().SpyBaseData->Chance = 3;
    scout().NumberOfUsed = 2;
    root = &Open<ScoutSceneController>("Scenes/ScoutScene");
  }

  ScoutDataProxy& scout() { return *model.ScoutData(); }
  // Clears the event of every configured area before the view opens, so that a locked area is
  // never the reason for a refusal unless a test locks one itself. The half second of steps lets
  // the opening run on before the panel is read.
  ScoutTeamController& Panel() {
    for (const auto& [id, area] : scout().ScoutBaseConfigDic) {
      model.CampaignData()->GetEvent(area->EventId)->State = CampaignEvent::kCleared;
    }
    ScoutTeamController& panel = *root->ScpScoutTeamCtr();
    panel.OpenView();
    StepFor(0.5f);
    return panel;
  }
  std::vector<std::string> OwnedDolls() const { return model.DollData()->GetUnlockDollIDList(0); }

  ScoutSceneController* root = nullptr;
};

// The day's turn over a scout scene without its team panel (the map, back from a battle) builds none and asks nothing.
TEST_F(ScoutTeamPanel, TheDaysTurnMakesNoTeamPanelForTheMap) {
  // Panel() is deliberately not called here: it fetches and opens the team panel, and the check
  // below would then have nothing to prove.
  Hooks().DayTurned();
  Step();
  EXPECT_FALSE(root->MadeTeam());
  EXPECT_FALSE(NotificationHandler::IsNoteInQueue("ScoutCurrentInfo"));
}

// Walks down the reasons for a refusal. With chances left but no team the panel gives 0121; with
// no chances and no team, 0120 wins; with a locked area on top of both, 0119 wins. The model is
// written to directly, so SetBtnScout() has to follow each change before the button is read.
TEST_F(ScoutTeamPanel, TheStartIsRefusedForTheFirstReasonThatHoldsAndSendsTheTeamOnceAllowed) {
  ScoutTeamController& panel = Panel();
  // No saved team: the create look, empty slots, a total of 0 0 0.
  EXPECT_TRUE(panel.TrfBtnSelectDoll_CreateRoot->IsActive());
  EXPECT_FALSE(panel.ListTeam_DollCards[0]->CardObject->IsActive());
  EXPECT_EQ(panel.ImgHundred->GetSprite(), panel.SptNums[0]);
  EXPECT_EQ(panel.btnScoutTipInfo, CodeText("tarmeln_0121"));
  EXPECT_TRUE(panel.BtnIncrease->IsInteractable());
  // Refused, the button is still tapped for its reason: its own caption greys with the spent face.
  EXPECT_TRUE(panel.BtnScout->IsInteractable());
  EXPECT_EQ(panel.TxtBtnScout->ShownColor(), Theme::GetColor("disabled"));
  EXPECT_EQ(panel.IcoBtnScout->ShownColor(), Theme::GetColor("disabled"));

  scout().SpyBaseData->Chance = 0;
  panel.SetBtnScout();
  EXPECT_EQ(panel.btnScoutTipInfo, CodeText("tarmeln_0120"));
  EXPECT_NE(panel.TxtRemainNum->GetText().find("#FF0000"), std::string::npos);
  // A locked area comes before the count.
  model.CampaignData()->GetEvent(panel.curConfigData->EventId)->State = CampaignEvent::kOpen;
  panel.SetBtnScout();
  // The message takes an argument, left blank here, so only its first six bytes are compared.
  EXPECT_TRUE(panel.btnScoutTipInfo.starts_with(CodeText("tarmeln_0119", "").substr(0, 6)));
  model.CampaignData()->GetEvent(panel.curConfigData->EventId)->State = CampaignEvent::kCleared;

  // At the day's most, nothing to restore.
  scout().SpyBaseData->Chance = scout().SpyConfig->MaxChance;
  const std::vector<std::string> dolls = OwnedDolls();
  // Two dolls are enough for the start to be allowed; the team need not be full.
  root->ListTeamCharIds = {dolls[0], dolls[1]};
  panel.SetTeamShow(&root->ListTeamCharIds);
  panel.SetBtnScout();
  // The count now equals MaxChance, so the button that adds chances is off, though it was on at 3.
  EXPECT_FALSE(panel.BtnIncrease->IsInteractable());
  EXPECT_TRUE(panel.canBtnScoutClick);
  EXPECT_EQ(panel.TxtBtnScout->ShownColor(), Theme::GetColor("ink"));
  EXPECT_TRUE(panel.TrfBtnSelectDoll_ChangeRoot->IsActive());
  EXPECT_FALSE(panel.ListTeam_DollCards[0]->TrfCombatBtm->IsActive());
  // Empties what was sent while the panel opened, so that the single notification counted below
  // can only come from the tap.
  TakeSent();
  panel.OnBtnScoutClick();
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "ScoutInit");
  EXPECT_EQ(sent[0].Text(0), panel.curConfigData->ScoutId);
  EXPECT_EQ(sent[0].Text(1), dolls[0] + "," + dolls[1]);
  EXPECT_EQ(sent[0].Text(2), "0");
}

TEST_F(ScoutTeamPanel, RewardCardsShowResourcesThenItemsAndCutWhatDoesNotFit) {
  ScoutTeamController& panel = Panel();
  // Three resources and eleven items make 14 rewards for 12 cards. The resources take cards 0 to
  // 2, the items start at card 3, and the last two items are dropped.
  panel.listGtRewarResName = {"baseStamina", "highStamina", "gold"};
  panel.listGtRewarItemName.assign(11, "IM1001");
  panel.listSucRewarResName.clear();
  panel.listSucRewarItemName = {"IM1001"};
  panel.SetRewardCards();
  const auto& cards = panel.Guaranteed_ItemCards;
  ASSERT_EQ(cards.size(), 12u);
  for (const auto& card : cards) EXPECT_TRUE(card->ImgIcon->IsVisible());
  // The backs tell the two kinds apart: a resource card uses back 1 and the first item card, at 3,
  // does not. An unfilled card hides its icon and falls back to back 0.
  EXPECT_EQ(cards[0]->ImgBtm->GetSprite(), cards[0]->SptBtms[1]);
  EXPECT_NE(cards[3]->ImgBtm->GetSprite(), cards[3]->SptBtms[1]);
  EXPECT_TRUE(panel.Sucess_ItemCards[0]->ImgIcon->IsVisible());
  EXPECT_FALSE(panel.Sucess_ItemCards[1]->ImgIcon->IsVisible());
  EXPECT_EQ(panel.Sucess_ItemCards[1]->ImgBtm->GetSprite(), panel.Sucess_ItemCards[1]->SptBtms[0]);
}

TEST_F(ScoutTeamPanel, TheChoiceListsDollsByValueAndATapOnAChosenOneTakesHerOut) {
  Panel();
  PopScoutSelect& pop = *root->ScpPopScoutSelect();
  pop.OpenView(root->ListTeamCharIds, "wilderness");
  Step();
  const std::size_t owned = OwnedDolls().size();
  ASSERT_GE(owned, 7u);
  // Rows hold five dolls and the division rounds up: 8 dolls give 12 / 5 = 2 rows.
  EXPECT_EQ(pop.RowCount(), static_cast<int>((owned + 4) / 5));
  // Highest value first.
  for (std::size_t at = 1; at < pop.tempDollWithArmseList.size(); ++at) {
    EXPECT_GE(pop.tempDollWithArmseList[at - 1]->CombatValue, pop.tempDollWithArmseList[at]->CombatValue);
  }
  // The taps follow the sorted list, so slot 0 holds the strongest doll and the team keeps the
  // order of the taps.
  for (std::size_t at = 0; at < 6; ++at) pop.CardClick(*pop.tempDollWithArmseList[at]);
  ASSERT_EQ(root->ListTeamCharIds.size(), 6u);
  EXPECT_EQ(root->ListTeamCharIds[0], pop.tempDollWithArmseList[0]->DollWithArms->Doll->CharID);
  int total = 0;
  for (std::size_t at = 0; at < 6; ++at) total += pop.tempDollWithArmseList[at]->CombatValue;
  // Picks the tens digit of the team's total: for 137, 137 % 100 is 37, and 37 / 10 gives digit 3.
  EXPECT_EQ(pop.ImgTen->GetSprite(), pop.SptNums[static_cast<std::size_t>(total % 100 / 10)]);
  // A slot's cancel takes its doll out, even with the team full.
  ASSERT_TRUE(pop.ListST_DollCards[2]->Data());
  const std::string third = pop.ListST_DollCards[2]->Data()->DollWithArms->Doll->CharID;
  pop.ListST_DollCards[2]->OnBtnCancelClick();
  EXPECT_EQ(root->ListTeamCharIds.size(), 5u);
  EXPECT_FALSE(pop.InTeam(third));
  // The third slot was cancelled, yet the sixth is the one that empties: the dolls behind the gap
  // move up by one.
  EXPECT_FALSE(pop.ListST_DollCards[5]->CardObject->IsActive());
  // Confirm hands the edited team to the panel.
  pop.OnBtnConfirmClick();
  EXPECT_TRUE(root->ScpScoutTeamCtr()->ListTeam_DollCards[4]->CardObject->IsActive());
  EXPECT_FALSE(root->ScpScoutTeamCtr()->ListTeam_DollCards[5]->CardObject->IsActive());
}

}  // namespace
}  // namespace velkars
