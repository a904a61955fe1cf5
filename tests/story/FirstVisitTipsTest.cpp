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

}  // namespace
}  // namespace velkars
