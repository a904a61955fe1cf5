#include "model/campaign/CampaignDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "story/help/HelpSlides.h"
#include "story/tutorial/TutorialManager.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

class FirstVisitTips : public ScreenTest {
 protected:
  FirstVisitTips() : tutorial(Open<TutorialManager>("Prefabs/Story/Tutorial")) {
    model.PlayerData()->putPlayerData("i_FT_M", "0");
  }

  TutorialManager& tutorial;
};

// Tip 25 has no slides, so only the mask and its saving show.
TEST_F(FirstVisitTips, AreKeptOnlyWhileTheTutorialIsSignedIn) {
  EXPECT_FALSE(HelpSlides::CheckFirstUnLock(20));
  EXPECT_FALSE(HelpSlides::CheckFirstInScene(25));
  EXPECT_TRUE(TakeSent().empty());

  tutorial.isActive = true;
  EXPECT_TRUE(HelpSlides::CheckFirstUnLock(20));
  EXPECT_FALSE(HelpSlides::CheckFirstUnLock(21));
  EXPECT_FALSE(HelpSlides::CheckFirstInScene(26));
  EXPECT_TRUE(HelpSlides::CheckFirstInScene(25));
  EXPECT_FALSE(HelpSlides::CheckFirstInScene(25));
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "UpdatePlayerData");
  EXPECT_EQ(sent[0].Text(0), "i_FT_M");
  EXPECT_EQ(sent[0].Text(1), std::to_string(1 << 25));
}

// After a battle the chain starts the guide of a cleared stage whose bit is clear: the first two stages both fire, the
// later ones stop at the first, the mop-up's fires over any of them, and the step saved is that of the last to fire.
TEST_F(FirstVisitTips, TheChainAfterABattleKeepsTheLastStageThatFires) {
  struct Case {
    std::vector<std::string> cleared;
    int mask, step;  // The mask and the step after the call; step 0 when nothing is saved.
  };
  const int allBits = 1 << 17 | 1 << 3 | 1 << 5 | 1 << 7 | 1 << 8 | 1 << 10 | 1 << 9 | 1 << 14 | 1 << 15 | 1 << 12;
  const Case cases[] = {
      {{"EVE0101104", "EVE0101105"}, 1 << 17 | 1 << 3, 100},
      {{"EVE0101104", "EVE0101107"}, 1 << 17, 900},
      {{"EVE0101107", "EVE0101108"}, 1 << 5, 200},
      {{"EVE0101107", "EVE0103105"}, 1 << 5 | 1 << 12, 600},
      {{}, 0, 0},
  };
  tutorial.isActive = true;
  for (const Case& c : cases) {
    for (const std::string& id : {"EVE0101104", "EVE0101105", "EVE0101107", "EVE0101108", "EVE0103105"}) {
      CampaignCombatEvent* stage = model.CampaignData()->GetBatEvent(id);
      ASSERT_TRUE(stage) << id;
      stage->State = std::ranges::count(c.cleared, id) ? CampaignEvent::kCleared : CampaignEvent::kOpen;
    }
    model.PlayerData()->putPlayerData("i_FT_M", "0");
    TutorialManager::CurStep = TutorialManager::kNoStep;
    tutorial.BattelOverCheck(false);
    const std::vector<Notification> sent = TakeSent();
    if (c.step == 0) {
      EXPECT_TRUE(sent.empty()) << c.cleared.size();
      continue;
    }
    EXPECT_EQ(TutorialManager::CurStep, c.step);
    ASSERT_EQ(sent.size(), 2u) << c.step;
    EXPECT_EQ(sent[0].Text(0), "i_Tu");
    EXPECT_EQ(sent[0].Text(1), std::to_string(c.step));
    EXPECT_EQ(sent[1].Text(0), "i_FT_M");
    EXPECT_EQ(sent[1].Text(1), std::to_string(c.mask));
  }

  // With every bit set, or for an old player, nothing fires.
  model.PlayerData()->putPlayerData("i_FT_M", std::to_string(allBits));
  tutorial.BattelOverCheck(false);
  model.PlayerData()->putPlayerData("i_FT_M", "0");
  tutorial.BattelOverCheck(true);
  EXPECT_TRUE(TakeSent().empty());
}

}  // namespace
}  // namespace velkars
