#include <memory>

#include "campaignsystem/info/SystemTaskPanelCtrl.h"
#include "engine/core/Json.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/quest/Quest.h"
#include "model/quest/QuestDataProxy.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

// Moved one by one: finished quests to claim end on top in the reverse of their order, claimed ones at the bottom.
TEST_F(ScreenTest, TheTaskListPutsQuestsToClaimOnTopAndClaimedOnesLast) {
  model.CampaignSystemDataProxy()->CampaignSystemID = "CS01";
  QuestStates& quests = model.QuestData()->SetUserActivityQuests(Json::Array(), 1001);
  for (const auto& [id, complete, flag] :
       {std::tuple{"7101", false, 0}, {"7102", true, 0}, {"7103", true, 1}, {"7104", true, 0}}) {
    auto state = std::make_shared<QuestSimpleData>();
    state->QuestID = id;
    state->Complete = complete;
    state->CompleteFlag = flag;
    state->CompleteDetail = complete ? "1/1" : "0/1";
    quests.push_back(state);
  }
  auto& panel = Open<SystemTaskPanelCtrl>("Prefabs/CampaignSystemScene/SystemTaskPanel");
  // Opened twice, each quest is listed once.
  for (int opening = 0; opening < 2; ++opening) {
    panel.OpenPanel();
    Step();
    std::vector<std::string> order;
    for (const Node* card : panel.GetNode()->FindDeep("TrfGroup")->Children()) order.push_back(card->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Quest7104", "Quest7102", "Quest7101", "Quest7103"}));
  }
}

}  // namespace
}  // namespace velkars
