/*
 * Checks that a building's output and its remaining upgrade time follow the server's clock, told
 * once and carried on by the local one.
 */
#include <gtest/gtest.h>

#include "model/city/BuildDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "tests/support/model/ModelTest.h"

namespace velkars {
namespace {

TEST_F(ModelTest, BuildingsProduceInWholeStepsOnTheServersClock) {
  seconds = 12.7;
  TellServerTime(model, 100000000);
  seconds = 15.2;
  const int64_t now = model.PlayerData()->PlayerState.ServerTime();
  EXPECT_EQ(now, 100'003'000);

  BuildDataProxy& city = *model.BuildSystem();
  city.SetBuildAllData("");
  BuildInfo& furnace = *city.BuildInfoDic.at(2);
  // Output comes in steps of 3600 seconds worth 30 each: 3599 seconds give 0, 90000 would give 750
  // but stop at 360, and a LastTime in the future gives 0.
  for (const auto& [elapsed, count] : {std::pair{-7200, 0}, {3599, 0}, {3600, 30}, {90000, 360}}) {
    furnace.LastTime = now - elapsed * 1000;
    EXPECT_EQ(furnace.GetCurrRewardCount(*city.FindBuild(2, 1)), (BuildOutput{count, 360}));
  }
  EXPECT_EQ(furnace.GetCurrRewardCount(*city.FindBuild(12, 1)), (BuildOutput{12, 12}));
  furnace.UpgradeTime = now - 299'500;
  EXPECT_EQ(furnace.GetUpgradeTime(*city.FindBuild(2, 1)), 1);
}

}  // namespace
}  // namespace velkars
