/*
 * Works the count stepper's own template through its buttons and checks how a held plus speeds up
 * and how the limits bound the count. Time is fed in frames of one millisecond, which makes the
 * counts after a hold exact.
 */
#include "ui/controls/CountStepper.h"

#include "engine/scene/Application.h"
#include "engine/ui/Ui.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/input/RepeatPressEventTrigger.h"

namespace velkars {
namespace {

class CountStepperTest : public EngineTest {
 protected:
  static void Pass(int milliseconds) {
    for (; milliseconds > 0; --milliseconds) Application::Step(0.001f);
  }

  CountStepper* stepper = Build(R"(<Use template="Prefabs/Common/CountStepper"/>)")->Require<CountStepper>();
  RepeatPressEventTrigger* plus = stepper->GetNode()->FindDeep("BtnAdd")->Require<RepeatPressEventTrigger>();
  PointerEvent finger;
};

TEST_F(CountStepperTest, HoldingStepsSlowlyAndThenEveryFrame) {
  stepper->Reset({.most = 9999});
  plus->OnPointerDown(finger);
  EXPECT_EQ(stepper->Count(), 1);
  // Nine slow steps fit in 950 ms, so 1 becomes 10; by 1050 ms the pace is one step a frame, and 5
  // frames add 5.
  Pass(950);
  EXPECT_EQ(stepper->Count(), 10);
  Pass(100);
  const int fast = stepper->Count();
  Pass(5);
  EXPECT_EQ(stepper->Count(), fast + 5);

  plus->OnPointerUp(finger);
  plus->OnPointerDown(finger);
  // At the fast pace these 50 frames would add 50, so a gain of one shows that a new press starts
  // slowly again.
  Pass(50);
  EXPECT_EQ(stepper->Count(), fast + 6);
  plus->Stop();
  Pass(300);
  EXPECT_EQ(stepper->Count(), fast + 6);
}

TEST_F(CountStepperTest, MaximumStopsOnTheWayAndPassesTheStepLimit) {
  stepper->Reset({.least = 1, .most = 15000, .firstStop = 2, .stepLimit = 9999});
  for (const int expected : {2, 15000}) {
    stepper->OnBtnMaxClick();
    EXPECT_EQ(stepper->Count(), expected);
  }
  // Plus lowers the count here: 15000 is already past the step limit, so it comes back to 9999.
  stepper->OnBtnAddClick();
  EXPECT_EQ(stepper->Count(), 9999);
}

// The store's popup stops at 999 of 5000 it could buy, and its plus and maximum still look usable there.
TEST_F(CountStepperTest, ACappedCountKeepsPlusAndMaximumLitBelowTheMost) {
  const auto alpha = [this](const char* button) {
    return stepper->GetNode()->FindDeep(button)->Require<CanvasGroup>()->Alpha();
  };
  stepper->Reset({.least = 1, .most = 5000, .cap = 999});
  stepper->OnBtnMaxClick();
  stepper->OnBtnAddClick();
  EXPECT_EQ(std::tuple(stepper->Count(), alpha("BtnAdd"), alpha("BtnMax"), alpha("BtnSub")), std::tuple(999, 1, 1, 1));
  stepper->Reset({.least = 1, .most = 999, .cap = 999});
  stepper->OnBtnMaxClick();
  EXPECT_LT(alpha("BtnAdd"), 1);
}

}  // namespace
}  // namespace velkars
