/*
 * Opens the skill description and shows skills with and without power and AP, checking that each
 * Show replaces what the one before it left.
 */
#include "engine/ui/Ui.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/bossrush/BossRushSkillDescRoot.h"

namespace velkars {
namespace {

using BossRushWidgets = ScreenTest;

// Counts by each node's own active flag among the children of ApGroup's parent, ApGroup included.
int ShownPips(Node& desc) {
  int shown = 0;
  for (Node* pip : desc.FindDeep("ApGroup")->Parent()->Children()) shown += pip->IsActive();
  return shown;
}

TEST_F(BossRushWidgets, TheSkillDescriptionShowsPowerAsAPercentAndOnePipForEachAp) {
  auto& desc = Open<BossRushSkillDescRoot>("Prefabs/Common/Skill/BossRushSkillDesc");
  desc.Show("WE07");  // Power 120, AP 2, CP 0.
  EXPECT_EQ(The<Text>("TxtSkillName")->GetText(), "蒸気砲");
  EXPECT_EQ(The<Text>("TxtPower")->GetText(), "120%");
  EXPECT_EQ(The<Text>("TxtCPCost")->GetText(), "0");
  EXPECT_EQ(ShownPips(*desc.GetNode()), 2);
  EXPECT_TRUE(desc.GetNode()->FindDeep("ApRow")->IsActive());
  desc.Show("ST001");  // No power and no AP: the AP label goes with its pips.
  EXPECT_EQ(The<Text>("TxtPower")->GetText(), "0%");
  EXPECT_EQ(ShownPips(*desc.GetNode()), 0);
  EXPECT_FALSE(desc.GetNode()->FindDeep("ApRow")->IsActive());
  // Showing the first skill again proves that the row hidden for ST001 comes back.
  desc.Show("WE07");
  EXPECT_TRUE(desc.GetNode()->FindDeep("ApRow")->IsActive());
  desc.Hide();
  EXPECT_FALSE(desc.GetNode()->Require("Root")->IsActiveInHierarchy());
}

}  // namespace
}  // namespace velkars
