#include <gtest/gtest.h>

#include <tuple>

#include "app/Shortcuts.h"
#include "base/workshop/WorkshopRules.h"
#include "base/workshop/WorkshopViews.h"
#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/RunClock.h"
#include "model/base/WorkshopDataProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/game/ScreenTest.h"
#include "tests/support/model/SampleModel.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {
namespace {

// Every doll of the sample owned, rested, with her base arms.
class WorkshopTest : public ScreenTest {
 protected:
  WorkshopTest() {
    for (const auto& [id, doll] : model.DollData()->DollDic) {
      doll->State = 1;
      doll->FatigueValue = model.WorkshopData()->MaxFatigue;
      doll->FatigueTime = ServerTime();
      model.DollData()->RequireArms(doll->BaseArmsID).IsUnlock = true;
    }
  }
};

TEST_F(WorkshopTest, NumbersTimesAndChancesReadAsShown) {
  const std::pair<int64_t, const char*> numbers[] = {
      {9999, "9999"}, {10000, "10K"}, {9999999, "9999K"}, {10000000, "10M"}};
  for (const auto& [number, text] : numbers) EXPECT_EQ(WorkshopUpgradeWindow::ConvertNumber(number), text);
  EXPECT_EQ(WorkshopWorkCard::TimeFormat(3725), "01:02:05");
  EXPECT_EQ(WorkshopWorkCard::TimeFormat(360000), "100:00:00");
  EXPECT_EQ(workshop::ChanceText(1500 + 2 * 1000), "35%");
  EXPECT_EQ(workshop::ChanceText(1999), "19%");
}

// A point comes back each recovery time, up to the most; a stock above the most is kept.
TEST_F(WorkshopTest, FatigueRecoversUpToTheMost) {
  WorkshopDataProxy& proxy = *model.WorkshopData();
  proxy.MaxFatigue = 10;
  proxy.FatigueRecoverTime = 30;
  const std::string id = model.DollData()->GetUnlockDollIDList().front();
  Doll& doll = model.DollData()->getDolls(id);
  const std::tuple<int, int64_t, int> cases[] = {{5, 60, 7}, {5, 59, 6}, {5, 600, 10}, {12, 600, 12}};
  for (const auto& [stored, minutes, fatigue] : cases) {
    doll.FatigueValue = stored;
    doll.FatigueTime = ServerTime() - minutes * 60000;
    EXPECT_EQ(proxy.GetFatigue(id), fatigue) << stored << " after " << minutes << " minutes";
  }
}

TEST_F(WorkshopTest, AnUpgradeConditionShowsItsProgressInGreenOrRed) {
  WorkshopDataProxy& proxy = *model.WorkshopData();
  proxy.TotalWorkCount = 20;
  const auto met = proxy.CheckUpgradeCondition("SU001");
  ASSERT_TRUE(met);
  EXPECT_TRUE(met->Result);
  EXPECT_EQ(met->Resultstr, "仕事を20件終える<color=green>(20/20)</color>");
  proxy.TotalWorkCount = 19;
  const auto unmet = proxy.CheckUpgradeCondition("SU001");
  ASSERT_TRUE(unmet);
  EXPECT_FALSE(unmet->Result);
  EXPECT_EQ(unmet->Resultstr, "仕事を20件終える<color=red>(19/20)</color>");
  EXPECT_FALSE(proxy.CheckUpgradeCondition("SU999"));
}

// Without conditions the order is fatigue, then level, then reform degree, then id, all descending.
TEST_F(WorkshopTest, TheAutoOrderPutsTheFreshestFirst) {
  std::vector<std::string> ids = model.DollData()->GetUnlockDollIDList();
  ASSERT_GE(ids.size(), 5u);
  ids.resize(5);
  for (const std::string& id : ids) {
    Doll& doll = model.DollData()->getDolls(id);
    doll.FatigueValue = model.WorkshopData()->MaxFatigue;
    doll.Lv = 30;
    doll.ReformDegree = 0;
  }
  model.DollData()->getDolls(ids[0]).FatigueValue = 1;
  model.DollData()->getDolls(ids[4]).Lv = 31;
  const std::vector<std::string> sorted = workshop::GetSortList(ids, {});
  EXPECT_EQ(sorted.front(), ids[4]);
  EXPECT_EQ(sorted.back(), ids[0]);
  // A full tie goes to the larger id.
  std::vector<std::string> tied(sorted.begin() + 1, sorted.end() - 1);
  EXPECT_TRUE(std::ranges::is_sorted(tied, std::greater<>()));
}

// The grid's keys each break their own ties before the id does; the toggle turns the whole order round.
TEST_F(WorkshopTest, TheGridSortsByItsKeyThenItsTieBreaksThenTheId) {
  std::vector<std::string> ids = model.DollData()->GetUnlockDollIDList();
  ASSERT_GE(ids.size(), 3u);
  ids.resize(3);
  std::ranges::sort(ids);
  const std::string &low = ids[0], &mid = ids[1], &high = ids[2];
  for (const std::string& id : ids) {
    Doll& doll = model.DollData()->getDolls(id);
    doll.Lv = 40;
    doll.ReformDegree = 0;
  }
  // Equal levels: the reform degree decides, then the larger id; fatigue, which leads the auto order, plays no part.
  model.DollData()->getDolls(low).ReformDegree = 2;
  model.DollData()->getDolls(high).FatigueValue = 1;
  const struct {
    int sortType, updown;
    std::vector<std::string> order;
  } cases[] = {
      {1, 0, {low, high, mid}},
      {1, 1, {mid, high, low}},
      {0, 0, {low, high, mid}},
      {5, 1, {mid, high, low}},
  };
  for (const auto& [sortType, updown, order] : cases)
    EXPECT_EQ(workshop::DispatchOrder({mid, low, high}, sortType, updown), order) << sortType << "/" << updown;
}

// The holders of a boolean condition come first, whatever the general order says, and four places are always filled.
TEST_F(WorkshopTest, AutoDispatchTakesTheHoldersFirstAndFillsFourPlaces) {
  const WorkInfo& work = *Lookup(model.WorkshopData()->WorkDic, std::string("WK002"));
  const auto conditions = workshop::ConditionsOf(work);
  const std::vector<std::string> candidates = model.DollData()->GetUnlockDollIDList();
  int holders = 0;
  for (const std::string& id : candidates) holders += workshop::ConditionValue(id, conditions[0]);
  ASSERT_GE(holders, 2) << "the sample needs two dolls for the class condition";
  const std::vector<std::string> taken = workshop::AutoPick(candidates, work);
  ASSERT_EQ(taken.size(), 4u);
  EXPECT_EQ(workshop::ConditionValue(taken[0], conditions[0]), 1);
  EXPECT_EQ(workshop::ConditionValue(taken[1], conditions[0]), 1);
}

// The card reads the server's time each frame: it neither runs slow nor keeps counting past the end.
// The badge changes every five levels; the top level shows its mark in place of the upgrade and the next level.
TEST_F(WorkshopTest, TheLevelLineNamesTheNextLevelUntilTheTop) {
  auto& panel = Open<WorkshopMainPanel>("Prefabs/WorkshopScene/MainPanel");
  panel.SetVisible(true);
  WorkshopDataProxy& proxy = *model.WorkshopData();
  // The sample's few levels, and more of the same up to the third badge.
  for (int level = proxy.WorkshopLevelMax() + 1; level <= 11; ++level) {
    auto info = std::make_shared<WorkshopLevelInfo>(*Lookup(proxy.LevelInfoDic, 1));
    info->Level = level;
    info->Desc = fmt::format("Level {}", level);
    proxy.LevelInfoDic.Set(level, info);
  }
  const int top = proxy.WorkshopLevelMax();
  const auto shown = [&](const char* name) { return root->FindDeep(name)->IsActiveInHierarchy(); };
  const std::pair<int, int> levels[] = {{1, 1}, {5, 1}, {6, 6}, {10, 6}, {top, 11}};
  for (const auto& [level, badge] : levels) {
    proxy.CurrentWorkshopLevel = level;
    panel.UpdateLevelInfo();
    EXPECT_EQ(The<Text>("TxtLv")->GetText(), fmt::format("Lv.{}", level));
    EXPECT_EQ(The<Text>("TxtTitle")->GetText(), CodeText("workshop.badge", badge)) << level;
    EXPECT_EQ(shown("ImgLvMax"), level == top) << level;
    EXPECT_EQ(shown("BtnUpgrade"), level != top) << level;
    EXPECT_EQ(shown("TxtLvDesc"), level != top) << level;
    if (level != top) EXPECT_EQ(The<Text>("TxtLvDesc")->GetText(), Lookup(proxy.LevelInfoDic, level + 1)->Desc);
  }
}

TEST_F(WorkshopTest, ARunningCardTurnsFinishedWhenTheServerTimeSaysSo) {
  static double now = 0;
  RunClock::SetSource([] { return now; });
  TellServerTime(model, 1800000000000);
  auto& card = Open<WorkshopWorkCard>("Prefabs/WorkshopScene/WorkCard");
  WorkshopDataProxy& proxy = *model.WorkshopData();
  const WorkInfo& work = *Lookup(proxy.WorkDic, std::string("WK001"));
  auto slot = std::make_shared<UserWorkInfo>();
  slot->Index = 1;
  slot->WorkID = work.WorkId;
  slot->RegTime = ServerTime() - int64_t{work.WorkTime} * 1000 + 2500;
  slot->CharIds = {model.DollData()->GetUnlockDollIDList().front()};
  proxy.CurrentWorkInfo.Set(1, slot);
  card.SetWorkData(1);
  EXPECT_EQ(card.GetState(), WorkshopWorkCard::kRunning);
  EXPECT_EQ(The<Text>("TxtTime")->GetText(), "00:00:02");
  now += 3;
  Step();
  EXPECT_EQ(card.GetState(), WorkshopWorkCard::kFinished);
  EXPECT_EQ(The<Text>("TxtTime")->GetText(), "00:00:00");
}

// The opening leaves out a slot whose work the tables lack, with one error, and keeps the others in their order.
TEST_F(WorkshopTest, TheOpeningLeavesOutASlotOfAnUnknownWork) {
  WorkshopDataProxy& proxy = *model.WorkshopData();
  ExpectLoggedError("2 (WK99)");
  proxy.InitCurrentWorkInfoFromJson(Json::Parse(R"([{"num": 1, "workId": "WK001", "beginTime": "", "charIds": ""},
    {"num": 2, "workId": "WK99", "beginTime": "", "charIds": ""},
    {"num": 3, "workId": "WK002", "beginTime": "", "charIds": ""}])"));
  EXPECT_EQ(proxy.CurrentWorkInfo.Keys(), (std::vector{1, 3}));
  EXPECT_EQ(proxy.CurrentWorkInfo.at(3)->WorkID, "WK002");
}

// Asked again at the day's turn, an opening that leaves out a slot hides its card; the slot named again shows it.
TEST_F(WorkshopTest, TheMainPanelHidesTheCardOfASlotLeftOut) {
  auto& panel = Open<WorkshopMainPanel>("Prefabs/WorkshopScene/MainPanel");
  panel.SetVisible(true);
  WorkshopDataProxy& proxy = *model.WorkshopData();
  const auto opening = [&](const char* second) {
    proxy.InitCurrentWorkInfoFromJson(
        Json::Parse(fmt::format(R"([{{"num": 1, "workId": "WK001", "beginTime": "", "charIds": ""}},
      {{"num": 2, "workId": "{}", "beginTime": "", "charIds": ""}}])",
                                second)));
    panel.UpdateWorkCard();
  };
  const auto shown = [&](int slot) { return panel.FindCard(slot)->GetNode()->IsActiveInHierarchy(); };
  opening("WK002");
  EXPECT_TRUE(shown(1));
  EXPECT_TRUE(shown(2));
  ExpectLoggedError("2 (WK99)");
  opening("WK99");
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(shown(2));
  opening("WK003");
  EXPECT_TRUE(shown(2));
  EXPECT_EQ(panel.FindCard(2)->GetNode()->FindDeep("TxtWorkname")->Require<Text>()->GetText(),
            Lookup(proxy.WorkDic, std::string("WK003"))->Name);
}

// A slot that comes to name a work the tables lack is refused, and the card keeps counting down the work it held.
TEST_F(WorkshopTest, ACardRefusesAnUnknownWorkAndKeepsItsOwn) {
  TellServerTime(model, 1800000000000);
  auto& card = Open<WorkshopWorkCard>("Prefabs/WorkshopScene/WorkCard");
  WorkshopDataProxy& proxy = *model.WorkshopData();
  auto slot = std::make_shared<UserWorkInfo>();
  slot->Index = 1;
  slot->WorkID = "WK001";
  slot->RegTime = ServerTime();
  slot->CharIds = {model.DollData()->GetUnlockDollIDList().front()};
  proxy.CurrentWorkInfo.Set(1, slot);
  card.SetWorkData(1);
  auto unknown = std::make_shared<UserWorkInfo>(*slot);
  unknown->WorkID = "WK99";
  proxy.CurrentWorkInfo.Set(1, unknown);
  EXPECT_THROW(card.SetWorkData(1), Error);
  Step();
  EXPECT_EQ(card.GetState(), WorkshopWorkCard::kRunning);
  EXPECT_EQ(The<Text>("TxtWorkname")->GetText(), Lookup(proxy.WorkDic, std::string("WK001"))->Name);
}

// Three rewards fit the row; a fourth scrolls in behind the arrows, and a card filled again starts at the first.
TEST_F(WorkshopTest, TheRewardRowScrollsOnlyForAFourthReward) {
  auto& card = Open<WorkshopWorkCard>("Prefabs/WorkshopScene/WorkCard");
  WorkshopDataProxy& proxy = *model.WorkshopData();
  auto slot = std::make_shared<UserWorkInfo>();
  slot->Index = 1;
  proxy.CurrentWorkInfo.Set(1, slot);
  auto& row = *The<ScrollView>("RewardSR");
  const auto shown = [&](const char* name) { return root->FindDeep(name)->IsActiveInHierarchy(); };
  const auto fill = [&](const char* workId) {
    slot->WorkID = workId;
    card.SetWorkData(1);
    Step();
  };

  // The sample's works pay one, three and four rewards.
  const std::tuple<const char*, int> works[] = {{"WK005", 1}, {"WK001", 3}, {"WK004", 4}};
  for (const auto& [workId, count] : works) {
    fill(workId);
    const char* boxes[] = {"Reward1", "Reward2", "Reward3", "Reward4"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shown(boxes[i]), i < count) << workId << " " << boxes[i];
    EXPECT_EQ(shown("ArrRoot"), count > 3) << workId;
    EXPECT_EQ(row.IsEnabled(), count > 3) << workId;
  }
  EXPECT_FALSE(shown("Arr0"));
  EXPECT_TRUE(shown("Arr1"));
  row.SetHorizontalPosition(1);
  Step();
  EXPECT_TRUE(shown("Arr0"));
  EXPECT_FALSE(shown("Arr1"));
  fill("WK004");
  EXPECT_FLOAT_EQ(row.HorizontalPosition(), 0);
  EXPECT_FALSE(shown("Arr0"));
  EXPECT_TRUE(shown("Arr1"));

  // A fifth is more than the card can show.
  auto crowded = std::make_shared<WorkInfo>(*Lookup(proxy.WorkDic, std::string("WK004")));
  crowded->WorkId = "WK999";
  crowded->BaseReward.ItemReward.Set("IM1001", 1);
  proxy.WorkDic.Set(crowded->WorkId, crowded);
  slot->WorkID = crowded->WorkId;
  EXPECT_THROW(card.SetWorkData(1), Error);
}

// The dispatch window's buttons are wide enough for their captions, which all keep one size.
TEST_F(WorkshopTest, TheDispatchButtonsCaptionsKeepOneSize) {
  Open<WorkShopDispatchWindow>("Prefabs/WorkshopScene/DispatchWindow").GetNode()->SetActive(true);
  Step();
  const auto size = [&](const char* name) { return The<Button>(name)->Label()->GetLayout().FontSize(); };
  ASSERT_GT(size("BtnSort"), 0);
  for (const char* name : {"BtnOrder", "BtnAuto", "BtnCancel", "BtnConfirm"})
    EXPECT_EQ(size(name), size("BtnSort")) << name;
}

}  // namespace
}  // namespace velkars
