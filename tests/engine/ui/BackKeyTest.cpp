#include "engine/ui/BackKey.h"

#include <gtest/gtest.h>

#include "engine/scene/Binder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

// Something open that claims the back key, and writes down what the key did to it.
struct Opened : Component {
  void Close() { log += NodeName() + " "; }

  static inline std::string log;
  BackKeyHold key{this};
};
REGISTER_COMPONENT(Opened);

struct BackKeyTest : EngineTest {
  BackKeyTest() { Opened::log.clear(); }
  static Opened* Open(const char* name) {
    Opened* opened = Build(fmt::format(R"(<Opened id="{}"/>)", name))->Require<Opened>();
    opened->key.Take({opened, &Opened::Close});
    return opened;
  }
  // One press of the key, naming what it closed.
  static std::string Press() {
    BackKey::Run();
    return std::exchange(Opened::log, {});
  }
};

TEST_F(BackKeyTest, ClosingInAnyOrderGivesTheKeyToWhatIsBeneath) {
  Opened* battle = Open("battle");
  Opened* first = Open("first");
  Opened* second = Open("second");
  EXPECT_EQ(Press(), "second ");
  // One press closes one thing: until the claims change, the key waits.
  EXPECT_EQ(Press(), "");
  first->key.GiveBack();
  EXPECT_EQ(Press(), "second ");
  second->key.GiveBack();
  EXPECT_EQ(Press(), "battle ");
  battle->key.GiveBack();
  EXPECT_EQ(BackKey::Top(), BackKey::Answer::None);
  EXPECT_FALSE(BackKey::Run());
}

TEST_F(BackKeyTest, TakingAgainMovesTheClaimUpAndAHiddenOrGoneOwnerIsPassedOver) {
  Opened* lower = Open("lower");
  Opened* upper = Open("upper");
  lower->key.Take({lower, &Opened::Close});
  EXPECT_EQ(Press(), "lower ");
  EXPECT_EQ(BackKey::Count(), 2);

  // A scene left with its panel open: the panel's claim waits until the scene shows again.
  lower->GetNode()->SetActive(false);
  EXPECT_EQ(Press(), "upper ");
  lower->GetNode()->SetActive(true);
  EXPECT_EQ(Press(), "lower ");

  lower->GetNode()->Destroy();
  Step();
  EXPECT_EQ(BackKey::Count(), 1);
  EXPECT_EQ(Press(), "upper ");
  upper->GetNode()->Destroy();
  Step();
  EXPECT_EQ(BackKey::Count(), 0);
}

TEST_F(BackKeyTest, AViewTheKeyMustNotLeaveAsksToExitOnlyWhileOnTop) {
  Opened* battle = Open("battle");
  BackKeyHold round(battle);
  round.TakeForExit();
  EXPECT_EQ(BackKey::Top(), BackKey::Answer::Exit);
  EXPECT_FALSE(BackKey::Run());
  Opened* popup = Open("popup");
  EXPECT_EQ(Press(), "popup ");
  popup->key.GiveBack();
  EXPECT_EQ(BackKey::Top(), BackKey::Answer::Exit);
  round.GiveBack();
  EXPECT_EQ(Press(), "battle ");
}

}  // namespace
}  // namespace velkars
