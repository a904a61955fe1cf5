/*
 * Presses the tabs of the info view and checks which panel stays up and which request goes out. A
 * press only sends a request, and OpenTasks is called here in place of the reply that would open
 * the panel.
 */
#include "campaignsystem/info/CampaignSystemInfoView.h"
#include "campaignsystem/shop/SystemShopPanelCtrl.h"
#include "engine/core/Json.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

// A tab asked for again keeps its panel until the reply opens it anew, so a refusal leaves it on screen.
TEST_F(ScreenTest, ATabAskedForAgainKeepsItsPanelWhileTheOthersClose) {
  CampaignSystemDataProxy& systems = *model.CampaignSystemDataProxy();
  systems.CampaignSystemID = "CS01";
  systems.InitNewUserData(Json::Parse(
      R"([{"campaignSystemId": "CS01", "campaignSystemItemNum": "0", "rewardGetList": [], "exchangeCostList": []}])"));
  auto& view = Open<CampaignSystemInfoView>("Prefabs/CampaignSystemScene/CampaignSystemInfoView");
  view.GetNode()->SetActive(true);
  view.OnBtnDownClick(3);
  view.OpenTasks();
  EXPECT_EQ(TakeSent().at(0).Name(), "GetCampaignSystemQuestList");
  Node* tasks = view.GetNode()->FindDeep("TaskPanel").Get();
  ASSERT_TRUE(tasks && tasks->IsActiveInHierarchy());
  // The panel is already open, yet the press asks for the quests again, which is why two requests
  // are counted below; only the press on the other tab closes it.
  view.OnBtnDownClick(3);
  EXPECT_TRUE(tasks->IsActiveInHierarchy());
  view.OnBtnDownClick(2);
  EXPECT_FALSE(tasks->IsActiveInHierarchy());
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].Name(), "GetCampaignSystemQuestList");
  EXPECT_EQ(sent[1].Name(), "GetCampaignSystemShop");
  EXPECT_EQ(sent[1].Text(0), "1001");
}

}  // namespace
}  // namespace velkars
