#include "app/panel/PanelManager.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

// A panel that keeps closing until told it is gone, as one that animates its exit does.
class SlowPanel : public UIPanel {
 public:
  void OnPanelClose() override { ++closes; }
  int closes = 0;
};

class PanelStack : public ScreenTest {
 protected:
  PanelStack() {
    panels.ClearAllStacks();
    panels.ActivePanel = nullptr;
    TakeSent();
  }

  int LeavesSent() {
    return static_cast<int>(std::ranges::count(TakeSent(), std::string("BackToPrevScene"), &Notification::Name));
  }

  PanelManager& panels = PanelManager::Instance();
};

TEST_F(PanelStack, BackEmptiesTheLastPanelAndThenAsksForThePreviousSceneWithoutPopping) {
  panels.PushPanel("KnapsackScene", "KnapsackView");
  panels.OnCloseComplete("KnapsackScene");
  EXPECT_TRUE(panels.isStackEmpty("KnapsackScene"));
  EXPECT_EQ(LeavesSent(), 1);
  // Once more on the empty stack: the same request, and nothing is taken from it.
  panels.OnCloseComplete("KnapsackScene");
  EXPECT_EQ(LeavesSent(), 1);
  panels.LoadSceneBackPanel("KnapsackScene");
  EXPECT_TRUE(panels.isStackEmpty("KnapsackScene"));
  EXPECT_TRUE(TakeSent().empty());

  // The entries stay, empty; a scene never pushed has none.
  panels.PushPanel("PassScene", "PassBuyView");
  panels.PushPanel("PassScene", "PassView");
  panels.ClearAllStacks();
  EXPECT_TRUE(panels.PanelStack.contains("PassScene"));
  EXPECT_TRUE(panels.isStackEmpty("PassScene"));
  EXPECT_FALSE(panels.PanelStack.contains("ChurchScene"));
  EXPECT_TRUE(panels.isStackEmpty("ChurchScene"));
  panels.ClearStack("ChurchScene");
  EXPECT_FALSE(panels.PanelStack.contains("ChurchScene"));
}

TEST_F(PanelStack, AClosingPanelStepsBackOnlyOnceItIsGoneInWholeTenthsOfASecond) {
  auto* panel = Build("<Node/>")->Add<SlowPanel>();
  panel->SceneName = "KnapsackScene";
  panels.PushPanel("KnapsackScene", "KnapsackView");
  panels.ActivePanel = panel;
  panel->isClosing = true;
  panel->StartRoutine(panel->CloseCoroutine());
  EXPECT_EQ(panel->closes, 1);
  StepFor(0.25f);
  EXPECT_FALSE(panels.isStackEmpty("KnapsackScene"));
  panel->isClosing = false;
  StepFor(0.1f);
  EXPECT_TRUE(panels.isStackEmpty("KnapsackScene"));
  EXPECT_EQ(LeavesSent(), 1);

  // Closed at once, the step follows in the same call, and the back step reaches the active panel first.
  panels.PushPanel("KnapsackScene", "KnapsackView");
  panels.PanelBack();
  EXPECT_EQ(panel->closes, 2);
  EXPECT_TRUE(panel->isClosing);
  EXPECT_TRUE(panels.isStackEmpty("KnapsackScene"));
  EXPECT_EQ(LeavesSent(), 1);
}

}  // namespace
}  // namespace velkars
