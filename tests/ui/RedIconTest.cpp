#include "model/doll/DollsDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/recruit/UserConstruction.h"
#include "tests/support/model/ModelTest.h"
#include "ui/RedIconCtrl.h"
#include "ui/dolls/PopSkillDesController.h"

namespace velkars {
namespace {

using RedIconTest = ModelTest;

TEST_F(RedIconTest, FavorWalksBothRewardTablesAndTheStories) {
  Favorite& table = *model.FavoriteData()->Charfavorite.at("DOL1001");  // Items at 2 and 4, resources at 3 and 5.
  const auto favor = model.FavoriteData()->userFavorites["DOL1001"] = std::make_shared<UserFavorite>();
  for (const auto& [level, claimed, lit] : {std::tuple{0, "0,0,0,0,0", false},
                                            {1, "0,0,0,0,0", false},
                                            {2, "0,0,0,0,0", true},
                                            // Item level 4 is out of reach, so resource level 3 is not looked at.
                                            {3, "0,1,0,0,0", false},
                                            {4, "0,1,0,1,0", true},
                                            {4, "0,1,1,1,0", false},
                                            {5, "0", false}}) {
    favor->FavoriteLevel = level;
    favor->GetReward = Split(claimed, ',');
    EXPECT_EQ(RedIconCtrl::CheckFavoritesRedIconByCharId("DOL1001"), lit) << level << " " << claimed;
  }

  table.PlotCondition.clear();
  table.PlotCondition[2] = table.PlotCondition[4] = "story";
  favor->PlotUnlock = {"1", "0"};
  for (const int level : {3, 4}) {
    favor->FavoriteLevel = level;
    EXPECT_EQ(RedIconCtrl::CheckFavoritesAVGRedIconByCharId("DOL1001"), level == 4);
  }
}

TEST_F(RedIconTest, ConstructionLightsWhenCompleteOrDue) {
  // The favor door of the main city has a dot of its own; no doll's favor waits here.
  model.FavoriteData()->ResetUserState();
  RedIconCtrl::TempFavoritesRedIcon = false;
  const auto slot = model.DollData()->ConstructionDic[1] = std::make_shared<UserConstruction>();
  for (const auto& [state, end, lit] :
       {std::tuple{0, "0", false}, {1, "", true}, {2, "0", true}, {2, "9999999999999", false}}) {
    slot->State = state;
    slot->ReadyEndTime = end;
    EXPECT_EQ(RedIconCtrl::CheckBuildRedIcon(), lit) << state << " " << end;
  }
  EXPECT_FALSE(RedIconCtrl::CheckMainCityRedIcon() || RedIconCtrl::CheckStackUpRedIcon());
}

TEST(SkillPopupTest, PromotedJobsCountAsTheirBaseJob) {
  EXPECT_EQ(PopSkillDesController::CheckJobList({105, 205, 3, 100}), (std::vector{5, 3, 100}));
}

}  // namespace
}  // namespace velkars
