/*
 * Takes an event's battle popup through its two forms, one with enemies and one with a story. The
 * first test goes from the popup to the enemy list and on to one enemy's detail, checking the
 * notifications sent as well as the panels. The second hands the popup an event built here and
 * swaps the story hooks that lead to its cover.
 */
#include "app/StoryHooks.h"
#include "campaignsystem/events/CampaignSystemEnemyPanel.h"
#include "campaignsystem/events/CampaignSystemPops.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/skill/Skill.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/enemy/EnemyDetailPanel.h"

namespace velkars {
namespace {

using CampaignSystemEnemies = ScreenTest;

// Every entry of the event gets its card, repeats kept; an empty skill text from the server adds nothing.
TEST_F(CampaignSystemEnemies, TheListKeepsRepeatsAndAnEmptySkillTextAddsNoSkill) {
  model.CampaignSystemDataProxy()->CampaignSystemID = "CS01";
  auto& pop = Open<CampaignSystemToBattlePopCtrl>("Prefabs/CampaignSystemScene/CampaignSystemToBattlePop");
  const auto* event = dynamic_cast<const CampaignSystemEvent*>(model.CampaignData()->GetEvent("CSE0101"));
  ASSERT_TRUE(event);
  pop.OpenPop(*event);
  Step();
  pop.OnBtnHelpClick();
  CampaignSystemEnemyPanel& list = *pop.EnemyPanel;
  list.OpenPanel({"ENM001", "ENM002", "ENM001"});
  Step();
  EXPECT_EQ(list.CardRoot->ChildCount(), 3);
  EXPECT_FALSE(list.DetailPanel->Root->IsActiveInHierarchy());

  // Drops what opening the popup and the list has sent, so the single notification counted below
  // is OpenEnemyInfo's own.
  TakeSent();
  list.OpenEnemyInfo("ENM001");
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "CampaignSystemGetEnemySkill");
  EnemyDetailPanel& detail = *list.DetailPanel;
  // Taken as the baseline, so the test holds however many skills the sample record gives.
  const size_t fromRecord = detail.activeskilllist.size();
  for (const char* text : {"", ",", "NOSKILL"}) {
    detail.SetActiveSkill(text);
    EXPECT_EQ(detail.activeskilllist.size(), fromRecord) << '"' << text << '"';
  }
  detail.OpenActiveSkillPanel();
  EXPECT_EQ(detail.cardlist.size(), fromRecord);

  // Closing brings the popup's body back.
  list.ClosePanel();
  Step();
  EXPECT_FALSE(list.IsVisible());
}

// A story in place of the battle shows its cover and its description instead of the enemy.
TEST_F(CampaignSystemEnemies, AStoryEventShowsItsCoverAndDescription) {
  StoryHooks& story = Story();
  // The hooks are changed through a reference, so this copy is needed to put them back.
  const StoryHooks saved = story;
  // Both stubs answer for one key only: BG_Yard can appear only if the popup takes the event's
  // plot key on to the cover lookup.
  story.GetPlotKey = [](const std::string& eventId, int checkPoint) {
    return eventId == "CSE0199" && checkPoint == 10 ? "CSAVG_CS01_1" : "";
  };
  story.GetCover = [](const std::string& plotKey) { return plotKey == "CSAVG_CS01_1" ? "BG_Yard" : ""; };
  CampaignSystemEvent event;
  event.EventID = "CSE0199";
  event.LandEsid = "EG0001";
  // The literal holds a backslash and an n, which the popup must turn into a real line break.
  event.Describe = "一行目\\n二行目";
  auto& pop = Open<CampaignSystemToBattlePopCtrl>("Prefabs/CampaignSystemScene/CampaignSystemToBattlePop");
  pop.OpenPop(event);
  Step();
  story = saved;
  Node& node = *pop.GetNode();
  const auto cover = node.FindDeep("ImageAVGCover")->Require<Image>()->GetSprite();
  EXPECT_EQ(cover ? cover->name : "", "BG_Yard_Max");
  EXPECT_EQ(node.FindDeep("TextAvgDes")->Require<Text>()->GetText(), "一行目\n二行目");
  EXPECT_FALSE(node.FindDeep("TrfNormal")->IsActiveInHierarchy());
}

}  // namespace
}  // namespace velkars
