#include "campaign/CampaignLookup.h"
#include "campaign/rewards/CampaignRewards.h"
#include "campaign/rewards/RewardPager.h"
#include "campaign/stage/EventDropLoader.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "resources/ResMgr.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/items/ItemBox.h"

namespace velkars {
namespace {

using CampaignViews = ScreenTest;

TEST_F(CampaignViews, TheRewardWindowListsTheChosenLevel) {
  Campaign& campaign = *model.CampaignData()->GetCampaign("CAM0102");
  model.ActiveStageData()->ActiveCampaignID = campaign.CampaignID;
  campaign.level = 1;
  using enum CampaignRewardDetailWin::Type;
  for (const auto& [chosen, gold, crystals] : {std::tuple{0, 1000, 100}, {1, 2000, 200}}) {
    campaign.saveLevel = chosen;
    const auto gives = [](CampaignRewardDetailWin::Type type, int resource) {
      for (const RewardEntry& entry : CampaignRewardDetailWin::Rewards(type)) {
        if (entry.kind == RewardEntry::Kind::Resource && entry.resource == resource) return entry.count;
      }
      return 0;
    };
    EXPECT_EQ(gives(ClearAll, 2), gold) << "level " << chosen;
    EXPECT_EQ(gives(AllGradeS, 5), crystals) << "level " << chosen;
  }
}

TEST_F(CampaignViews, AStageWithoutDollsOrEnemiesShowsItsDropsAndTheStoryLeader) {
  CampaignCombatEvent& stage = *model.CampaignData()->GetBatEvent("EVE0101110");
  stage.GradeId = 1;  // Without the first-clear rewards only the drops are left.
  auto* loader = &Open<EventDropLoader>("Prefabs/MapViewScene/EventInfoPanel");
  const auto dollBoxes = [&] {
    return std::ranges::count(loader->GetNode()->ComponentsInChildren(Search::Active), "EventCharBox",
                              &Component::TypeName);
  };
  loader->SetClearReward(stage.EventID);
  Step();
  EXPECT_EQ(dollBoxes(), 1);
  stage.CharDrop.clear();
  loader->SetClearReward(stage.EventID);
  Step();
  EXPECT_EQ(dollBoxes(), 0);
  EXPECT_EQ(loader->GetNode()->GetAllInChildren<ItemSmallBox>().size(), stage.EventDrop.size());

  EXPECT_EQ(LeaderIconName(stage), "Icon_Emy_" + stage.MobDataArray.front().SkinID);
  // A story stage's row has an empty enemy list.
  EXPECT_EQ(LeaderIconName(*model.CampaignData()->GetBatEvent("FVE010001")), "Icon_Emy_AVG");
}

TEST_F(CampaignViews, AFirstClearDollNeedsAnIdOfFourCharactersForItsCard) {
  CampaignCombatEvent& stage = *model.CampaignData()->GetBatEvent("EVE0101110");
  stage.State = CampaignEvent::kOpen;
  stage.GradeId = 0;
  stage.EventDrop = {""};  // Drops nothing: no drop section, and no doll box either.
  stage.FirstPassPriceReward = {};
  stage.FirstPassItemReward = {};
  stage.FirstPassCharReward = {"DOL", "DOL1010"};
  auto* loader = &Open<EventDropLoader>("Prefabs/MapViewScene/EventInfoPanel");
  loader->SetClearReward(stage.EventID);
  Step();
  // The first-clear section has a title and no card; the first S-clear one shows its doll.
  EXPECT_EQ(loader->GetNode()->GetAllInChildren<ItemSmallBox>().size(), 1u);
}

}  // namespace
}  // namespace velkars
