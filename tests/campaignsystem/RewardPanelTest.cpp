/*
 * Opens the reward panel for a chosen number of records and list of claimed flags, then reads its
 * texts, buttons and strip position. OpenWith does the set-up for every test and must run first,
 * because the lookup helpers search the panel it stores. The tests cover the figures shown at
 * several totals, the requests sent by claiming, and a reward whose icon can't be resolved.
 */
#include "campaignsystem/info/SystemInfoRewardPanelCtrl.h"
#include "engine/core/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

// The first system's levels 2 to 8 need 50, 120, 200, 300, 420, 560 and 720 records; 4 and 8 are the big rewards.
class RewardPanel : public ScreenTest {
 protected:
  SystemInfoRewardPanelCtrl& OpenWith(int held, const std::string& flags) {
    CampaignSystemDataProxy& systems = *model.CampaignSystemDataProxy();
    systems.CampaignSystemID = "CS01";
    systems.UserCampaignSystemDic.clear();
    systems.InitNewUserData(Json::Parse(fmt::format(
        R"([{{"campaignSystemId": "CS01", "campaignSystemItemNum": "0", "rewardGetList": [{}], "exchangeCostList": []}}])",
        flags)));
    // The panel counts the item held, not the campaignSystemItemNum above, which stays "0" in
    // every case.
    model.ItemData()->GetItem("IM7201")->NowNum = held;
    auto& panel = Open<SystemInfoRewardPanelCtrl>("Prefabs/CampaignSystemScene/SystemInfoRewardPanel");
    panel.OpenPanel();
    panel_ = panel.GetNode();
    // Where the panel puts the strip; a strip that fits the view then eases back to the start.
    stripX_ = Find("RectGroup")->AnchoredPosition().x;
    Step();
    return panel;
  }
  Node* Find(const char* name) { return panel_->FindDeep(name).Get(); }
  std::string TextOf(const char* name) { return Find(name)->Require<Text>()->GetText(); }
  bool Shown(const char* name) { return Find(name)->IsActiveInHierarchy(); }

  Ref<Node> panel_;
  float stripX_ = 0;
};

TEST_F(RewardPanel, ShowsTheLevelTheBigRewardAndWhereTheStripStarts) {
  struct Case {
    int held;
    const char* flags;
    const char* level;
    const char* progress;
    float fill;
    const char* bigLevel;
    float stripX;
    bool canClaimAll, hasEarlierBig;
  };
  // The seven flags stand for levels 2 to 8, "1" meaning claimed. Progress counts from the current
  // level's need: 180 held is level 3, 180 - 120 = 60 of 200 - 120 = 80, so the bar is at 0.75. At
  // the top level the whole total stands over the last need, 800/720, with the bar held at 1. With
  // 450 held, level 4 is already claimed, so level 8 is the big reward shown and an earlier one
  // exists.
  const Case cases[] = {
      {0, R"("0","0","0","0","0","0","0")", "1", "0/50", 0, "4", 0, false, false},
      {180, R"("0","0","0","0","0","0","0")", "3", "60/80", 0.75f, "4", 0, true, false},
      // The first level to claim is level 5, the fourth row: the strip shows the row before it.
      {450, R"("1","1","1","0","0","0","0")", "6", "30/140", 30 / 140.0f, "8", -216, true, true},
      {800, R"("1","1","1","1","1","1","1")", "8", "800/720", 1, "8", -648, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    OpenWith(c.held, c.flags);
    EXPECT_EQ(TextOf("TextCurLv"), c.level);
    EXPECT_EQ(TextOf("TextExp"), c.progress);
    EXPECT_FLOAT_EQ(Find("ImageExp")->Require<Image>()->FillAmount(), c.fill);
    EXPECT_EQ(TextOf("TextBigRewardLv"), c.bigLevel);
    EXPECT_FLOAT_EQ(stripX_, c.stripX);
    EXPECT_EQ(Shown("BtnGetAll"), c.canClaimAll);
    EXPECT_EQ(Shown("BtnLeft"), c.hasEarlierBig);
  }
}

TEST_F(RewardPanel, AReachedLevelIsClaimedAloneOrWithTheOthers) {
  // 180 records reach level 3 and the first flag marks level 2 as claimed, so level 3 alone is
  // open to claim.
  OpenWith(180, R"("1","0","0","0","0","0","0")");
  EXPECT_TRUE(Shown("Level3/BtnCell/TrfCanGet"));
  EXPECT_FALSE(Shown("Level2/BtnCell/TrfCanGet"));
  EXPECT_TRUE(Shown("Level2/BtnCell/TrfGeted"));
  Tap("Level3/BtnCell/Reward/BtnCard");
  Tap("BtnGetAll");
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].Name(), "GetCampaignSystemReward");
  EXPECT_EQ(sent[0].Text(0), "CS01");
  EXPECT_EQ(sent[0].Text(1), "3");
  // Claiming everything sends level "0" where a single claim sends its own level.
  EXPECT_EQ(sent[1].Text(1), "0");
}

// Pieces naming no doll leave their cell without icon or count.
TEST_F(RewardPanel, APieceOfAnUnknownDollShowsAnEmptyCell) {
  // The last row is level 8's. This is a reference into the shared table, so the reward and the
  // item's icon are saved and put back once the panel has been filled, before the checks.
  std::string& reward = model.CampaignSystemDataProxy()->CampaignSystemBattleFieldDic.at("BF01").back().ItemReward;
  Item* piece = model.ItemData()->GetItem("IM91001");
  const std::string paid = reward, face = piece->Icon;
  reward = "IM91001,5";
  piece->Icon = "NODOLL";
  OpenWith(0, R"("0","0","0","0","0","0","0")");
  reward = paid;
  piece->Icon = face;
  EXPECT_FALSE(Shown("Level8/BtnCell/Reward"));
  EXPECT_TRUE(Shown("Level7/BtnCell/Reward"));
}

}  // namespace
}  // namespace velkars
