#include "campaignsystem/shop/SystemShopPanelCtrl.h"
#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/items/ItemBox.h"

namespace velkars {
namespace {

// The first office's milestones are at 30, 100 (resources alone) and 200; the second office has none.
class ShopPanel : public ScreenTest {
 protected:
  Node& OpenFor(const std::string& systemId, int spend, const std::string& flags) {
    CampaignSystemDataProxy& systems = *model.CampaignSystemDataProxy();
    systems.CampaignSystemID = systemId;
    systems.UserCampaignSystemDic.clear();
    systems.InitNewUserData(Json::Parse(fmt::format(
        R"([{{"campaignSystemId": "{}", "campaignSystemItemNum": "{}", "rewardGetList": [], "exchangeCostList": [{}]}}])",
        systemId, spend, flags)));
    systems.UserCampaignSystemDic.at(systemId)->SetExchangeTotal(spend);
    auto& panel = Open<SystemShopPanelCtrl>("Prefabs/CampaignSystemScene/SystemShopPanel");
    panel.SetTopInfo();
    Step();
    return *panel.GetNode();
  }
  static bool CanClaim(Node& panel) { return panel.FindDeep("BtnGetReward")->Require<Button>()->IsInteractable(); }
  static size_t Cards(Node& panel) { return panel.FindDeep("TrfRewardGroup")->GetAllInChildren<ItemSmallBox>().size(); }
};

TEST_F(ShopPanel, AnOfficeWithoutMilestonesHasNothingToClaim) {
  Node& panel = OpenFor("CS02", 50, "");
  EXPECT_FALSE(CanClaim(panel));
  EXPECT_EQ(Cards(panel), 0u);
  EXPECT_FALSE(panel.FindDeep("Star0")->IsActiveInHierarchy());
}

TEST_F(ShopPanel, TheNextMilestoneShowsItsRewardsAndWhetherItIsReached) {
  struct Case {
    int spend;
    const char* flags;
    bool canClaim;
    size_t cards;
    const char* progress;
  };
  // A milestone of resources alone shows its resource and no empty item card.
  for (const Case& c :
       {Case{20, R"("0","0","0")", false, 1, "20/30"}, Case{120, R"("1","0","0")", true, 1, "120/100"},
        Case{250, R"("1","1","0")", true, 2, "250/200"}, Case{250, R"("1","1","1")", false, 2, "250/200"},
        // The last flag of the server's list alone says that every milestone is claimed.
        Case{250, R"("1","1","0","1")", false, 2, "250/200"}}) {
    SCOPED_TRACE(c.flags);
    Node& panel = OpenFor("CS01", c.spend, c.flags);
    EXPECT_EQ(CanClaim(panel), c.canClaim);
    EXPECT_EQ(Cards(panel), c.cards);
    EXPECT_EQ(panel.FindDeep("TextUsePre")->Require<Text>()->GetText(), c.progress);
  }
}

}  // namespace
}  // namespace velkars
