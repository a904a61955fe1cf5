#include <gtest/gtest.h>

#include "campaign/CampaignLookup.h"
#include "model/campaign/CampaignDataProxy.h"
#include "tests/support/model/ModelTest.h"

namespace velkars {
namespace {

// A stage that is only a story has no enemy list; its card shows the story leader instead of failing.
TEST_F(ModelTest, AStageWithoutEnemiesShowsTheStoryLeader) {
  const CampaignCombatEvent* story = model.CampaignData()->GetBatEvent("FVE010001");
  ASSERT_TRUE(story);
  EXPECT_TRUE(story->MobDataArray.empty());
  EXPECT_EQ(LeaderIconName(*story), "Icon_Emy_AVG");
  const CampaignCombatEvent& battle = *model.CampaignData()->GetBatEvent("EVE0101103");
  EXPECT_EQ(LeaderIconName(battle), "Icon_Emy_" + battle.MobDataArray.at(0).SkinID);
}

}  // namespace
}  // namespace velkars
