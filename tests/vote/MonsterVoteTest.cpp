/*
 * Checks how the monster vote screens turn votes, owned items and server time into bars, marks,
 * texts and buttons. Some tests write a count straight into a widget and recompute it; others fill
 * GameDataCache through InitVoteDic and then open the view or popup that shows it. Stock, server
 * time and the activity id live outside the widgets, so they are set before the code that depends
 * on them runs.
 */
#include "engine/core/Json.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/quest/Quest.h"
#include "model/vote/Vote.h"
#include "tests/support/game/ScreenTest.h"
#include "tests/support/model/SampleModel.h"
#include "ui/items/ItemBox.h"
#include "vote/MonsterVoteScene.h"

namespace velkars {
namespace {

class MonsterVote : public ScreenTest {
 protected:
  // The activity id is static, outside any widget. gtest builds a new fixture for each test, so it
  // is in place before a test body runs.
  MonsterVote() { MonsterVoteSceneState::ActityId = "MVOTE001"; }

  MonsterVoteController& Scene() {
    auto& root = Open<MonsterVoteController>("Scenes/MonsterVoteScene");
    return root;
  }

  static VoteCount Entry(const char* doll, const char* group, int64_t votes) {
    VoteCount count;
    count.Dollid = doll;
    count.GroupId = group;
    count.ItemId = "IM6003";
    count.Counts = votes;
    return count;
  }
};

// The first mark stands at 324 and the next ones 181 apart, on a bar 843 long. Between marks the
// fill is linear: 150 votes lie half way from 100 to 200, so the bar ends at 414.5 / 843. One vote
// past the last target, or no targets, fills it whole.
TEST_F(MonsterVote, TheTotalBarRunsAlongTheMilestoneMarks) {
  const struct {
    int64_t total;
    std::vector<int> targets;
    float fill;
  } cases[] = {
      {0, {100}, 0},
      {100, {100}, 324.f / 843},
      {300, {100, 200, 300}, 686.f / 843},  // Marks at 324, 505 and 686.
      {150, {100, 200, 300}, (324 + 0.5f * 181) / 843},
      {301, {100, 200, 300}, 1},
      {5, {}, 1},
  };
  for (const auto& each : cases) {
    EXPECT_FLOAT_EQ(MonsterVoteMainView::TotalFill(each.total, each.targets), each.fill) << each.total;
  }
}

// A point opens strictly above its target: 900 votes leave the third locked, while 901 open it and
// move the boss from 590 to 617. The read mark opens the second point at 450 votes, short of its
// 600, but doesn't move the boss.
TEST_F(MonsterVote, TheBossPassesItsStoryPointsAndReadPointsStayOpen) {
  auto& track = Open<MonsterVoteTrackItem>("Prefabs/MonsterVoteScene/TrackItem");
  auto group = std::make_shared<VoteGroupData>();
  group->AvgPosArray = {{"A1", 300}, {"A2", 600}, {"A3", 900}};
  track.VoteGroupData = group;
  const struct {
    int64_t votes;
    bool readSecond;
    float x;
    std::array<bool, 3> locks;
  } cases[] = {
      {0, false, 220, {true, true, true}},      {450, false, 410, {false, true, true}},
      {450, true, 410, {false, false, true}},   {900, false, 590, {false, false, true}},
      {901, false, 617, {false, false, false}},
  };
  for (const auto& each : cases) {
    track.VoteCount = each.votes;
    track.TrfAvgRead2->SetActive(each.readSecond);
    track.ComputerPos();
    EXPECT_FLOAT_EQ(track.RectBoss->AnchoredPosition().x, each.x) << each.votes;
    const bool locks[] = {track.TrfAvgLock1->IsActive(), track.TrfAvgLock2->IsActive(), track.TrfAvgLock3->IsActive()};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(locks[k], each.locks[k]) << each.votes << " point " << k + 1;
  }
  // A locked point plays nothing and marks nothing.
  track.VoteCount = 0;
  track.TrfAvgRead2->SetActive(false);
  track.ComputerPos();
  const std::string mark = GameDataCache::Instance().VoteMark;
  track.OnBtnAvgClick(0);
  EXPECT_EQ(GameDataCache::Instance().VoteMark, mark);
  EXPECT_TRUE(TakeSent().empty());
}

// Whatever the date, the activity shown is voted in until its own end.
TEST_F(MonsterVote, TheGoControlsFollowTheEndOfTheActivityShown) {
  // The guard puts the end past 1763013600000, so the first case can't fall after it. The end
  // itself still counts as running; one unit later has ended.
  const int64_t end = model.ActivityData()->MainActivityDic.at("MVOTE001")->EndDatetimeT;
  ASSERT_GT(end, 1763013600000);
  for (const auto& [now, ended] : {std::pair{1763013600001, false}, {end, false}, {end + 1, true}}) {
    TellServerTime(model, now);
    EXPECT_EQ(MonsterVoteMainView::HasEnded(), ended) << now;
  }
}

// The count runs from zero to the owned amount and the slider shows it as a percentage: 2 of 10
// stands at 20. Moved to 55 with 10 owned, the slider gives a count of 5, rounded down, and keeps
// its 55 instead of snapping to 50.
TEST_F(MonsterVote, TheCountStaysWithinTheOwnedItems) {
  GameDataCache::Instance().InitVoteDic({Entry("DOL1001", "VG1", 10)});
  const struct {
    int owned;
    std::vector<const char*> taps;
    float slider;
    std::string count;
    float value;
    bool moves;
  } cases[] = {
      {0, {"BtnAdd"}, -1, "0/0", 0, false},
      {10, {"BtnSub"}, -1, "0/10", 0, true},
      {10, {"BtnAdd", "BtnAdd"}, -1, "2/10", 20, true},
      {3, {"BtnAdd", "BtnAdd", "BtnAdd", "BtnAdd"}, -1, "3/3", 100, true},
      {10, {}, 55, "5/10", 55, true},
  };
  auto& pop = Open<MonsterVoteToDollPop>("Prefabs/MonsterVoteScene/MonsterVoteToDollPop");
  for (const auto& each : cases) {
    // Using up the stock first makes the added amount the exact total, whatever the previous case
    // left.
    model.ItemData()->UseItem("IM6003", model.ItemData()->Count("IM6003"));
    model.ItemData()->AddItem("IM6003", each.owned);
    pop.OpenPop("DOL1001", "");
    StepFor(0.5f);
    for (const char* button : each.taps) {
      Tap(button);
      StepFor(0.2f);
    }
    if (each.slider >= 0) pop.VoteSlider->SetValue(each.slider);
    EXPECT_EQ(pop.TextCount->GetText(), each.count) << each.owned << " " << each.taps.size();
    EXPECT_FLOAT_EQ(pop.VoteSlider->Value(), each.value) << each.owned << " " << each.taps.size();
    EXPECT_EQ(pop.VoteSlider->IsInteractable(), each.moves) << each.owned;
  }
  // Nothing is sent for no votes; the count goes out once.
  pop.CurrCount = 0;
  pop.EnterVote();
  EXPECT_TRUE(TakeSent().empty());
}

// Nationality clicks add up: the mark at index 0, for all dolls, goes dark at the first click and
// lights again when the last nationality completes the set, which also clears the single marks.
TEST_F(MonsterVote, TheNationalityFilterFallsBackToAllDolls) {
  GameDataCache::Instance().InitVoteDic(
      {Entry("DOL1001", "VG1", 10), Entry("DOL1010", "VG1", 20), Entry("DOL2001", "VG2", 40)});
  MonsterVoteDollView& view = *Scene().DollView();
  view.OpenView("VG1", 0);
  Step();
  EXPECT_EQ(view.MonsterVoteDollItemList.size(), 2u);
  EXPECT_EQ(view.TextMi->GetText(), "遠征距離：30km");
  for (int nationality = 1; nationality <= MonsterVoteDollView::kNationalities; ++nationality) {
    view.OnBtnSortClick(nationality);
    EXPECT_EQ(view.TrfSelectedArray[0]->IsActive(), nationality == MonsterVoteDollView::kNationalities);
  }
  for (int k = 1; k <= MonsterVoteDollView::kNationalities; ++k) EXPECT_FALSE(view.TrfSelectedArray[k]->IsActive());
  // Clicking all while it is lit switches it off, which leaves no doll to list or add up.
  view.OnBtnSort0Click();
  EXPECT_TRUE(view.MonsterVoteDollItemList.empty());
  EXPECT_EQ(view.TextMi->GetText(), "累計撃退距離：0km");
}

// The rankings name the doll herself, not the arms she wears; the doll ranking keeps the cache's order and school.
TEST_F(MonsterVote, TheRankingsNameTheDollNotHerArms) {
  DollsDataProxy& dolls = *model.DollData();
  Arms& arms = *dolls.GetBaseArms("DOL1010");
  // The arms get a name of their own, so a ranking that showed it would fail. The change is made
  // in place, hence the old name put back at the end.
  const std::string armsName = std::exchange(arms.ArmsName, "試作機");
  const std::string& group = BaseDataLibrary::Instance().VoteGroupDataList[0]->GroupId;
  // The doll with 20 votes is entered before the one with 30 and still expected at rank 1: this
  // popup doesn't sort by votes.
  GameDataCache::Instance().InitVoteDic({Entry("DOL1010", group.c_str(), 20), Entry("DOL1001", group.c_str(), 30)});
  MonsterVoteController& scene = Scene();
  MonsterVoteDollRankPop& ranking = *scene.DollRankPop();
  ranking.Open();
  ASSERT_EQ(ranking.MonsterVoteDollRankItemList.size(), 2u);
  const MonsterVoteDollRankItem& first = *ranking.MonsterVoteDollRankItemList[0];
  EXPECT_EQ(first.TextName->GetText(), dolls.GetDollData("DOL1010")->CharName);
  EXPECT_EQ(first.TextNumber->GetText(), "1");
  EXPECT_EQ(first.TextVoteCount->GetText(), "20");
  MonsterVoteHisPop& history = *scene.HisPop();
  Vote vote;
  vote.Dollid = "DOL1010";
  vote.Count = 3;
  history.Open({vote});
  ASSERT_EQ(history.MonsterVoteHisItemList.size(), 1u);
  EXPECT_EQ(history.MonsterVoteHisItemList[0]->TextName->GetText(), dolls.GetDollData("DOL1010")->CharName);
  EXPECT_EQ(history.MonsterVoteHisItemList[0]->TextCount->GetText(), "3");
  arms.ArmsName = armsName;
}

// Complete with flag 0 offers the claim button, complete with flag 1 shows the reward as taken,
// and incomplete shows the unfinished mark. One row goes through all three, so SetData must also
// switch off what the previous case lit.
TEST_F(MonsterVote, AQuestRowShowsItsStateAndItemsBeforeResources) {
  const struct {
    const char* detail;
    bool complete;
    int flag;
    bool claimButton, rewarded, unfinished;
  } cases[] = {
      {"800/800", true, 0, true, false, false},
      {"800/800", true, 1, false, true, false},
      {"10/800", false, 0, false, false, true},
  };
  auto& row = Open<MonsterVoteQuestItem>("Prefabs/MonsterVoteScene/QuestItem");
  for (const auto& each : cases) {
    auto state = std::make_shared<QuestSimpleData>();
    state->QuestID = "5301";  // An item pair, then 500 diamonds.
    state->CompleteDetail = each.detail;
    state->Complete = each.complete;
    state->CompleteFlag = each.flag;
    row.SetData(state);
    EXPECT_EQ(row.TrfBtnReward->IsVisible(), each.claimButton) << each.detail << each.flag;
    EXPECT_EQ(row.TrfRewarded->IsActive(), each.rewarded) << each.detail << each.flag;
    EXPECT_EQ(row.TrfUnFinish->IsActive(), each.unfinished) << each.detail << each.flag;
  }
  EXPECT_TRUE(row.ItemSmallBoxArray[0]->IsVisible());
  EXPECT_EQ(row.ItemSmallBoxArray[0]->TextCount->GetText(), "2");
  EXPECT_TRUE(row.ItemSmallBoxArray[1]->IsVisible());
  EXPECT_EQ(row.ItemSmallBoxArray[1]->TextCount->GetText(), "500");
  EXPECT_FALSE(row.ItemSmallBoxArray[2]->IsVisible());
}

}  // namespace
}  // namespace velkars
