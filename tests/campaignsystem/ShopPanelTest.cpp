#include "app/Currency.h"
#include "app/Shortcuts.h"
#include "campaignsystem/CampaignSystemRules.h"
#include "campaignsystem/shop/SystemShopPanelCtrl.h"
#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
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

// A first page held back by its dates says why: an opening still ahead first, else the closing that has passed.
TEST_F(ShopPanel, ALockedPageTellsWhenItOpensOrWhenItClosed) {
  auto& panel = Open<SystemShopPanelCtrl>("Prefabs/CampaignSystemScene/SystemShopPanel");
  auto& tab = Open<SystemPageItemCtrl>("Prefabs/CampaignSystemScene/SystemPageItem");
  const int64_t now = ServerTime(), ahead = now + 3'600'000, gone = now - 3'600'000;
  struct Case {
    int64_t opens, closes;
    std::string tip;
  };
  for (const Case& c : {Case{ahead, 0, CodeText("SystemShopPageLock1", ConditionTime(ahead))},
                        Case{0, gone, CodeText("SystemShopPageLock2", ConditionTime(gone))},
                        Case{ahead, gone, CodeText("SystemShopPageLock1", ConditionTime(ahead))}}) {
    SCOPED_TRACE(c.tip);
    ExchangeOfficePage page;
    page.orderid = "1";
    page.opentime = c.opens;
    page.closetime = c.closes;
    tab.SetData(page, nullptr);
    panel.OnPageSelected(tab);
    EXPECT_EQ(panel.GetNode()->FindDeep("TextLockTip")->Require<Text>()->GetText(), c.tip);
  }
}

// The price is met by exactly as many medals or tokens as it asks; one short, the price greys with the button's face
// instead of staying dark on it.
TEST_F(ShopPanel, AGoodCanBeBoughtWithExactlyItsPrice) {
  auto& panel = Open<SystemShopPanelCtrl>("Prefabs/CampaignSystemScene/SystemShopPanel");
  auto& tab = Open<SystemPageItemCtrl>("Prefabs/CampaignSystemScene/SystemPageItem");
  model.CampaignSystemDataProxy()->CampaignSystemID = "CS01";
  const ExchangeOfficePage& page = *model.CampaignSystemDataProxy()->ExchangeOfficePageDic.at("EP01");
  PlayerDataProxy& player = *model.PlayerData();
  // The first good costs 20 medals, the third 50 tokens.
  for (const auto& [medals, tokens, canPay] : {std::tuple{20, 50, true}, {19, 49, false}}) {
    SCOPED_TRACE(medals);
    model.ItemData()->GetItem("IM4004")->NowNum = medals;
    player.SetToken(tokens);
    player.SetTokenMoney(0);
    tab.SetData(page, nullptr);
    panel.OnPageSelected(tab);
    for (const char* slot : {"Slot0", "Slot2"}) {
      Button& buy = *panel.GetNode()->FindDeep(slot)->FindDeep("BtnBuy")->Require<Button>();
      EXPECT_TRUE(buy.IsVisible()) << slot;
      EXPECT_EQ(buy.IsInteractable(), canPay) << slot;
      const Text& price = *buy.GetNode()->FindDeep("TextPrice")->Require<Text>();
      EXPECT_EQ(price.ShownColor(), Theme::GetColor(canPay ? "ink" : "disabled")) << slot;
    }
  }
}

// Resources come as cards of their own kind, the two token slots apart.
TEST_F(ShopPanel, AMilestoneOfResourcesShowsACardForEachKindItGives) {
  ExchangeOfficeCost milestone;
  milestone.costId = "EC21";
  milestone.campaignsystemitemnum = 10;
  milestone.resourcereward = "0,5,0,0,0,7,9";
  model.CampaignSystemDataProxy()->ExchangeOfficeCostDic["EO02"].push_back(milestone);
  Node& panel = OpenFor("CS02", 0, R"("0")");
  std::vector<std::string> icons;
  for (ItemSmallBox* card : panel.FindDeep("TrfRewardGroup")->GetAllInChildren<ItemSmallBox>())
    icons.push_back(card->ImageIcon->GetSprite() ? card->ImageIcon->GetSprite()->name : "");
  EXPECT_EQ(icons, (std::vector<std::string>{CurrencyIcon(Currency::Iron), CurrencyIcon(Currency::FreeToken),
                                             CurrencyIcon(Currency::TokenMoney)}));
}

}  // namespace
}  // namespace velkars
