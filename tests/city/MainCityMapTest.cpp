#include "app/NotificationHandler.h"
#include "city/MainCitySceneController.h"
#include "city/map/MainCityBuildItem.h"
#include "city/map/MainCityView.h"
#include "model/city/BuildDataProxy.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

class MainCityMapTest : public ScreenTest {
 protected:
  MainCityMapTest() {
    auto hall = std::make_shared<BuildInfo>();
    hall->BuildType = 1;
    hall->Buildlevel = 1;
    hall->LastTime = 1;
    model.BuildSystem()->BuildInfoDic[1] = hall;
    map = Open<MainCitySceneController>("Scenes/MainCityScene").Map();
    map->OpenView();
    StepFor(2.5f);
  }

  MainCityView* map = nullptr;
};

// The bubble's flight outlives a quick exit; the hidden map must not start the building's timer.
TEST_F(MainCityMapTest, ACollectionLandingOnAHiddenMapWaitsForItToOpen) {
  MainCityBuildItem& hall = *map->MainCityBuildItemArray.at(0);
  ASSERT_TRUE(hall.GetCurrRewardItem());
  map->ActiveuildItem = &hall;
  QueueHold reply("BuildChargeCallBack");
  hall.ShowGetEffect(reply);
  map->OnPanelClose();
  // A routine started on the hidden map would log a warning, which fails the test.
  StepFor(1.5f);

  map->OpenView();
  StepFor(1.5f);
  EXPECT_EQ(hall.State, 1);
  EXPECT_TRUE(hall.GetCurrRewardItem());
}

}  // namespace
}  // namespace velkars
