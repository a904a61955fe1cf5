#include <gtest/gtest.h>

#include "engine/mvc/Facade.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Ui.h"
#include "resources/ResMgr.h"
#include "roguelike/gen/RogueLoading.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using RogueLoadingScreen = ScreenTest;

// Without a pause each step runs the next at once, and the fourth line takes the place of the first.
TEST_F(RogueLoadingScreen, TheStepsRunInTurnAndTheLinesAreReusedOldestFirst) {
  RogueLoading& loading = Open<RogueLoading>("Prefabs/RoguelikeScene/RogueLoading");
  loading.WaitTime = 0;
  loading.CreateLoading(true);
  std::vector<int> ran;
  loading.Set_DataMap([&] {
    ran.push_back(1);
    loading.Set_StartPoint([&] {
      ran.push_back(2);
      loading.Set_BossPoint([&] {
        ran.push_back(3);
        loading.Set_ResPoint([&] { ran.push_back(4); });
      });
    });
  });
  EXPECT_TRUE(ran.empty());  // The first step waits for its cubes to rise.
  StepFor(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
  const struct {
    const char* line;
    const char* key;
    float opacity;
  } shown[] = {
      {"Line1", "provak_RLM_04", 1.0f},
      {"Line2", "provak_RLM_02", 0.2f},
      {"Line3", "provak_RLM_03", 0.5f},
  };
  for (const auto& line : shown) {
    EXPECT_EQ(The<Text>(line.line)->GetText(), ResMgr::GetCodeTxt(line.key, "")) << line.line;
    EXPECT_FLOAT_EQ(The<Text>(line.line)->Alpha(), line.opacity) << line.line;
  }
}

TEST_F(RogueLoadingScreen, ARebuildShowsNoLineAndTheSecondTitle) {
  RogueLoading& loading = Open<RogueLoading>("Prefabs/RoguelikeScene/RogueLoading");
  loading.CreateLoading(false);
  bool rebuilt = false;
  loading.Set_B([&] { rebuilt = true; });
  StepFor(0.5f);
  EXPECT_FALSE(rebuilt);  // It waits as long as the screen is set to.
  StepFor(1);
  EXPECT_TRUE(rebuilt);
  EXPECT_FALSE(The<Image>("TimeTip")->IsVisible());
  EXPECT_EQ(The<Image>("Title")->GetSprite(), loading.TitleSprite.at(1));
  for (const char* line : {"Line1", "Line2", "Line3"}) EXPECT_EQ(The<Text>(line)->GetText(), "");
}

// The back key is taken while the screen is up; the tutorial hears of the opened map only once the screen has faded.
TEST_F(RogueLoadingScreen, TheScreenHoldsTheBackKeyAndTellsOfTheMapOnceFaded) {
  struct Listener : Mediator {
    explicit Listener(int& heard) : Mediator("RogueLoadingListener") {
      On("OpenYuanZhen", [&heard](const Notification&) { ++heard; });
    }
  };
  int heard = 0;
  Facade::Instance().RegisterMediator(std::make_unique<Listener>(heard));
  RogueLoading& loading = Open<RogueLoading>("Prefabs/RoguelikeScene/RogueLoading");
  const int claims = BackKey::Count();
  loading.CreateLoading(true);
  EXPECT_EQ(BackKey::Count(), claims + 1);
  loading.LoadingOver();
  EXPECT_EQ(BackKey::Count(), claims);
  StepFor(0.1f);
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(loading.GetNode()->IsActive());
  StepFor(0.2f);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(loading.GetNode()->IsActive());
}

}  // namespace
}  // namespace velkars
