#include "campaignsystem/events/CampaignSystemEnemyPanel.h"
#include "campaignsystem/events/CampaignSystemPops.h"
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

  TakeSent();
  list.OpenEnemyInfo("ENM001");
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "CampaignSystemGetEnemySkill");
  EnemyDetailPanel& detail = *list.DetailPanel;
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

}  // namespace
}  // namespace velkars
