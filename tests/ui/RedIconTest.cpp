/*
 * Checks when red dots light and when timed features count as open. The tests write state straight
 * into the model or the base data library and then ask the static checks for their answer, with
 * tables that pair a state with the result expected of it. The library is a shared instance, so
 * rows replaced there have to be put back.
 */
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/recruit/UserConstruction.h"
#include "tests/support/model/ModelTest.h"
#include "tests/support/model/SampleModel.h"
#include "ui/RedIconCtrl.h"
#include "ui/dolls/PopSkillDesController.h"

namespace velkars {
namespace {

using RedIconTest = ModelTest;

TEST_F(RedIconTest, FavorWalksBothRewardTablesAndTheStories) {
  Favorite& table = *model.FavoriteData()->Charfavorite.at("DOL1001");  // Items at 2 and 4, resources at 3 and 5.
  // The model and this pointer share one object, so the changes made in the loop are what the
  // check reads.
  const auto favor = model.FavoriteData()->userFavorites["DOL1001"] = std::make_shared<UserFavorite>();
  // The flags go by level from 1. With "0,1,0,1,0" at level 4 both items are claimed but the
  // resource of level 3 is not, so the dot lights; claiming that one too puts it out. The last row
  // has fewer flags than levels and stays dark.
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
  // The flags follow the conditions in order of level: the story of level 2 is done, the one of
  // level 4 is not. Level 3 reaches only the first, level 4 both.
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
  // State 1 lights even without an end time. State 2 lights once its end has passed, so "0" is due
  // and the far one is not, while state 0 stays dark whatever the end.
  for (const auto& [state, end, lit] :
       {std::tuple{0, "0", false}, {1, "", true}, {2, "0", true}, {2, "9999999999999", false}}) {
    slot->State = state;
    slot->ReadyEndTime = end;
    EXPECT_EQ(RedIconCtrl::CheckBuildRedIcon(), lit) << state << " " << end;
  }
  // The slot still holds the last row, a construction not yet due, so nothing is left to light the
  // wider checks.
  EXPECT_FALSE(RedIconCtrl::CheckMainCityRedIcon() || RedIconCtrl::CheckStackUpRedIcon());
}

// A timed feature opens at its opening millisecond and, for the roguelike, stays open through its closing one.
TEST_F(RedIconTest, TimedFeaturesOpenFromTheirOpeningToTheirClosingMillisecond) {
  auto& rows = BaseDataLibrary::Instance().FixedTimeList;
  const auto sample = std::exchange(rows, {});
  constexpr int64_t kNow = 1'800'000'000'000;
  TellServerTime(model, kNow);
  // An opening of 0 and a missing closing both become empty texts, which stand for a time that is
  // not set.
  const auto row = [](const char* name, int64_t open, std::optional<int64_t> close) {
    auto time = std::make_shared<FixedTime>();
    time->ConstructionName = name;
    time->OpenTime = open ? std::to_string(open) : "";
    time->CloseTime = close ? std::to_string(*close) : "";
    return time;
  };
  EXPECT_FALSE(CheckConstructionEnable() || CheckRogueLikeOpen());
  for (const auto& [open, close, isOpen] : {std::tuple{kNow, kNow, true},
                                            {kNow - 1, kNow, true},
                                            {kNow - 2, kNow - 1, false},
                                            {kNow + 1, kNow + 2, false},
                                            {int64_t{0}, kNow + 2, false}}) {
    // The construction row has no closing time and depends on its opening alone: from kNow - 2 to
    // kNow - 1 the roguelike is over, yet construction is open.
    rows = {row("construction", open, {}), row("roguelike", open, close)};
    EXPECT_EQ(CheckConstructionEnable(), open != 0 && open <= kNow) << open;
    EXPECT_EQ(CheckRogueLikeOpen(), isOpen) << open << " " << close;
  }
  rows = sample;
}

TEST(SkillPopupTest, PromotedJobsCountAsTheirBaseJob) {
  // 105 and 205 both come down to 5, which is kept once at its first place; 3 and 100 pass
  // unchanged.
  EXPECT_EQ(PopSkillDesController::CheckJobList({105, 205, 3, 100}), (std::vector{5, 3, 100}));
}

}  // namespace
}  // namespace velkars
