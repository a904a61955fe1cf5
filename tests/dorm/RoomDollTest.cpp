#include <gmock/gmock.h>

#include "app/ApplicationFacade.h"
#include "dorm/DormSceneRoot.h"
#include "dorm/dolls/RoomDollWindow.h"
#include "dorm/room/RoomController.h"
#include "model/dorm/DormDataProxy.h"
#include "model/dorm/RoomRecords.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/topbar/TopBarController.h"
#include "ui/topbar/TopBarManager.h"

namespace velkars {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class RoomDollTest : public ScreenTest {
 protected:
  ~RoomDollTest() override { DormSceneRoot::Instance = nullptr; }
  RoomDollTest() {
    ApplicationFacade::RegisterDeclaredMediator("DormSceneMed");
    TopBarManager::Instance().SetTopBar(&Open<TopBarController>("Prefabs/Common/TopBar"));
    root = &Open<DormSceneRoot>("Scenes/DormScene");
    DormSceneRoot::Instance = root;
    root->MainController->Init();
    Step();
  }

  RoomData& Own() { return model.RoomData()->PlayerRoomData; }
  std::map<int, RoomDollUnlockCondition>& Conditions() { return model.RoomData()->ConfigData.DollUnlockConditionDic; }
  static RoomDollUnlockCondition Condition(std::string_view text) {
    RoomDollUnlockCondition condition;
    condition.SetDataFromString(text);
    return condition;
  }
  std::vector<int> States() {
    std::vector<int> states;
    for (const auto& slot : root->SetDollView->DollItems) states.push_back(slot->state);
    return states;
  }

  DormSceneRoot* root = nullptr;
};

// Placed dolls, open places, the one place that can be opened next, and locked places after it; a skin id too short
// to name a skin is the doll's own look, and a save sends no skin for it.
TEST_F(RoomDollTest, SlotsFollowTheRoomAndSaveOwnLooksAsNoSkin) {
  Own().CharInfoList = {{"DOL1001", ""}, {"DOL1007", "RS01001"}};
  Own().UnlockDollCount = 3;
  Own().Likeinfo.DressUpValue = 100;
  Conditions()[3] = Condition("N_N_50");
  Conditions()[4] = Condition("N_N_N");
  RoomDollWindow& window = *root->SetDollView;
  window.SetDoll();
  EXPECT_EQ(States(), (std::vector<int>{1, 1, 0, 2, -1}));
  EXPECT_EQ(window.DollItems[0]->SkinId, kDefaultRoomSkin);
  EXPECT_EQ(window.Placement(),
            (std::vector<std::pair<std::string, std::string>>{{"DOL1001", ""}, {"DOL1007", "RS01001"}}));

  // A doll chosen for a place starts in her own look; choosing none empties the place.
  window.selectedDoll = window.DollItems[2].Get();
  window.OnSelectDoll("DOL1010");
  window.selectedDoll = window.DollItems[1].Get();
  window.OnSelectDoll("");
  EXPECT_EQ(window.selectedDoll, nullptr);
  EXPECT_EQ(States(), (std::vector<int>{1, 0, 1, 2, -1}));
  EXPECT_EQ(window.Placement(), (std::vector<std::pair<std::string, std::string>>{{"DOL1001", ""}, {"DOL1010", ""}}));

  // The next place stays locked while its decoration value is not reached.
  Own().Likeinfo.DressUpValue = 10;
  window.SetDoll();
  EXPECT_EQ(States()[3], -1);
}

TEST_F(RoomDollTest, ConditionsAreMetPartByPart) {
  Own().Likeinfo.DressUpValue = 300;
  const struct {
    std::string text;
    bool met;
  } cases[] = {
      {"N_N_N", true}, {"N_N_300", true},       {"N_N_301", false},
      {"N_N_0", true}, {"N_NOITEM:1_N", false}, {"gold:999999999_N_N", false},
  };
  for (const auto& c : cases) {
    Conditions()[2] = Condition(c.text);
    EXPECT_EQ(RoomDollWindow::CheckUnlockCondition(2), c.met) << c.text;
  }
  EXPECT_FALSE(RoomDollWindow::CheckUnlockCondition(9));  // A place with no condition row never opens.
}

// The condition text lists the resource, the item and a positive decoration value, joined by commas.
TEST_F(RoomDollTest, ConditionTextNamesEachPart) {
  Conditions()[2] = Condition("gold:5000_IM1002:2_300");
  const std::string all = RoomDollWindow::UnlockText(2);
  EXPECT_THAT(all, HasSubstr("x5000,"));
  EXPECT_THAT(all, HasSubstr("x2,"));
  EXPECT_THAT(all, HasSubstr("300"));
  Conditions()[2] = Condition("N_IM1002:2_0");
  const std::string item = RoomDollWindow::UnlockText(2);
  EXPECT_THAT(item, HasSubstr("x2"));
  EXPECT_THAT(item, Not(HasSubstr(",")));
}

}  // namespace
}  // namespace velkars
