/*
 * Plays a doll's result card from her old level and experience to her new ones and reads the
 * texts, bar and marks back from the prefab's nodes. The fixture writes the old state into the
 * model, where the card finds it by CharID; SetDollData brings the new state and must come before
 * cardAnimation. A test then either steps time until isComplete or cuts the play short with
 * CompleteAllAnimation followed by CompleteStackAnimation.
 */
#include "ui/dolls/DollExCard.h"

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/battle/BattleCharInfo.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/player/Settlement.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

class DollExCardTest : public ScreenTest {
 protected:
  // Takes the first doll of the account, so DollDic must not be empty. Her 80 of 100 at level 9 is
  // the share of 0.8 from which the bar starts.
  DollExCardTest() : doll(*model.DollData()->DollDic.begin()->second) {
    doll.NowArmsID = doll.BaseArmsID;
    doll.Lv = 9;
    doll.Exp = 80;
    doll.UpExp = 100;
  }

  // AddExp is 170 in every call, even where the gain is 10 (80 to 90 within level 9), so no check
  // may rest on it.
  DollSimpleData Gained(int level, int exp, int upExp) const {
    return {.CharID = doll.CharID, .Lv = level, .Exp = exp, .UpExp = upExp, .AddExp = 170};
  }

  // A reference into the model, since the card would not see values written to a copy.
  Doll& doll;
};

// 80/100 at level 9 to 30/150 at level 11: the bar fills twice, the level counting up each time, then to a fifth.
TEST_F(DollExCardTest, TheBarFillsOnceForEachLevelGainedAndStopsAtTheNewShare) {
  auto& card = Open<DollExCard>("Prefabs/Battle/DollExCard");
  card.SetDollData(Gained(11, 30, 150), BattleCharInfo{.Stack = 16, .NowStack = 14});
  EXPECT_EQ(The<Text>("txtStack")->GetText(), "1  4");
  EXPECT_EQ(The<Text>("txtCost")->GetText(), "-2");
  EXPECT_TRUE(The<Text>("txtCost")->IsVisible());
  EXPECT_FALSE(root->FindDeep("imgFull")->IsActive());
  EXPECT_FLOAT_EQ(The<Image>("ImgExBar")->FillAmount(), 0.8f);

  card.cardAnimation(0);
  std::vector<std::string> levels{The<Text>("TxtLv")->GetText()};
  for (int tenth = 0; tenth < 150 && !card.isComplete; ++tenth) {
    // At most 150 steps of 0.1, so a card that never completes fails the assertion below instead
    // of hanging. A text is recorded when it differs from the last one, which exposes a skipped
    // level.
    StepFor(0.1f);
    if (const std::string& level = The<Text>("TxtLv")->GetText(); level != levels.back()) levels.push_back(level);
  }
  ASSERT_TRUE(card.isComplete);
  EXPECT_EQ(levels, (std::vector<std::string>{"09", "10", "11"}));
  EXPECT_NEAR(The<Image>("ImgExBar")->FillAmount(), 0.2f, 1e-5f);
}

TEST_F(DollExCardTest, ADollThatLostNoUnitShowsTheFullMarkAndHerBarMovesOnlyWithinHerLevel) {
  auto& card = Open<DollExCard>("Prefabs/Battle/DollExCard");
  card.SetDollData(Gained(9, 90, 100), BattleCharInfo{.Stack = 3, .NowStack = 3});
  EXPECT_TRUE(root->FindDeep("imgFull")->IsActive());
  EXPECT_FALSE(The<Text>("txtCost")->IsVisible());
  // Finished at once, as a tap on the result screen does: the bar is all that is left to play.
  card.cardAnimation(0);
  card.CompleteAllAnimation();
  card.CompleteStackAnimation();
  EXPECT_TRUE(root->FindDeep("trfInfo")->IsActive());
  StepFor(1.6f);
  EXPECT_TRUE(card.isComplete);
  EXPECT_EQ(The<Text>("TxtLv")->GetText(), "09");
  EXPECT_NEAR(The<Image>("ImgExBar")->FillAmount(), 0.9f, 1e-5f);
}

// The favour step settles the battle once, from the first card to reach it, and marks a rise, a new level or the top.
TEST_F(DollExCardTest, TheFavourMarkTellsARiseANewLevelOrTheTopAndTheSettlementCountsOnce) {
  FavoriteProxy& favours = *model.FavoriteData();
  auto table = std::make_shared<Favorite>();
  table->FavoriteLevel = {{1, 100}, {2, 300}};
  favours.Charfavorite[doll.CharID] = table;
  const auto favour = std::make_shared<UserFavorite>();
  favours.userFavorites[doll.CharID] = favour;
  struct Case {
    int grade, number, level;
    const char* shown;  // None when no mark shows.
  };
  // From 50 at level 1: 60 is a rise, level 2 counts as new although the number falls to 10, and
  // 300 matches the table's last entry, so it is the top even at level 1. Grade 3 hides the rise
  // to 60.
  for (const Case& each : {Case{1, 50, 1, nullptr},
                           {1, 60, 1, "上昇"},
                           {2, 10, 2, "レベルアップ"},
                           {1, 300, 1, "最大"},
                           {3, 60, 1, nullptr}}) {
    *favour = {.Dollid = doll.CharID, .FavoriteNum = 50, .FavoriteLevel = 1};
    auto& card = Open<DollExCard>("Prefabs/Battle/DollExCard");
    card.SetDollData(Gained(9, 80, 100), BattleCharInfo{.Stack = 3, .NowStack = 3});
    Settlement settlement;
    settlement.Grade = each.grade;
    settlement.UserFavorites[doll.CharID] = favour;
    int settled = 0;
    card.ApplySettlement = [&]() -> const Settlement& {
      ++settled;
      return settlement;
    };
    // The model and the settlement share this object, so the card must have noted the old 50 and
    // level 1 before this point to tell a rise.
    favour->FavoriteNum = each.number;
    favour->FavoriteLevel = each.level;
    card.cardAnimation(0);
    card.CompleteAllAnimation();
    card.CompleteStackAnimation();
    StepFor(1);
    EXPECT_EQ(settled, 1) << each.number;
    Node& shown = *card.GetNode();
    ASSERT_EQ(shown.FindDeep("TrfFavorRoot")->IsActive(), each.shown != nullptr) << each.number;
    if (each.shown) EXPECT_EQ(shown.FindDeep("TxtFavor")->Require<Text>()->GetText(), each.shown) << each.number;
    // The card's ApplySettlement refers to locals of this round, so the card goes with the round.
    shown.Destroy();
  }
}

}  // namespace
}  // namespace velkars
