/*
 * Checks the quest screens: quest cards, check-in pages, the battle pass and the advance tasks.
 * The plain tests call static helpers that sort, parse or compute without a scene. The screen
 * tests open a prefab, hand it data, call `Step` so that the view is laid out, and then look at
 * its nodes or tap a button and read the notifications it sent. Quest rows are changed in the
 * shared data library, where the views look them up by id, so the state given to a view carries
 * just the id, the progress and the claim flag.
 */
#include <cstdlib>
#include <ctime>

#include "app/Shortcuts.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/quest/BattlePassReward.h"
#include "model/quest/QuestDataProxy.h"
#include "model/quest/SignedGroup.h"
#include "model/quest/UserBattlePassRewardProxy.h"
#include "model/shop/Shop.h"
#include "quest/QuestLists.h"
#include "quest/QuestViewController.h"
#include "quest/advance/Advance.h"
#include "quest/checkin/CheckIn.h"
#include "quest/pass/Pass.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/items/ItemBox.h"
#include "ui/quest/QuestCardScript.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {
namespace {

std::shared_ptr<QuestSimpleData> QuestState(std::string id, std::string detail, int flag) {
  auto state = std::make_shared<QuestSimpleData>();
  state->QuestID = std::move(id);
  state->CompleteDetail = std::move(detail);
  // Completion follows from the progress text: "3/3" is complete and "1/3" is not. The flag is
  // separate, so a complete quest with flag 0 is one that can be claimed.
  state->Complete = state->Progress() >= 1;
  state->CompleteFlag = flag;
  return state;
}

std::vector<std::string> QuestIds(const QuestStates& states) {
  std::vector<std::string> ids;
  for (const auto& state : states) ids.push_back(state->QuestID);
  return ids;
}

TEST(QuestCards, ClaimableFirstThenInProgressThenClaimedAndIdsCompareAsText) {
  const QuestStates states = {QuestState("9", "1/3", 0),  QuestState("11", "3/3", 0), QuestState("10", "3/3", 1),
                              QuestState("12", "2/2", 2), QuestState("8", "2/2", 0),  QuestState("100", "0/1", 0)};
  // "12" has a flag the list does not know and gets no card.
  EXPECT_EQ(QuestIds(QuestCardController::CardOrder(states)), (std::vector<std::string>{"11", "8", "100", "9", "10"}));
}

TEST(CheckInPages, PromotionRowsPutTheClaimableFirstInTurnAndTheGoalMayPassItsTarget) {
  const QuestStates states = {QuestState("1", "3/3", 1), QuestState("2", "3/3", 0), QuestState("3", "1/3", 0),
                              QuestState("4", "2/2", 0), QuestState("5", "2/2", 1), QuestState("6", "0/1", 0)};
  // Claimable quests come out in reverse, 4 before 2, while those in progress and those claimed
  // keep the order of the list.
  EXPECT_EQ(QuestIds(InClaimOrder(states)), (std::vector<std::string>{"4", "2", "3", "6", "1", "5"}));
  // The pass's boxes: A to E with B and D claimable, A and E taken.
  const QuestStates boxes = {QuestState("A", "1/1", 1), QuestState("B", "1/1", 0), QuestState("C", "0/1", 0),
                             QuestState("D", "1/1", 0), QuestState("E", "1/1", 1)};
  EXPECT_EQ(QuestIds(InClaimOrder(boxes)), (std::vector<std::string>{"D", "B", "C", "A", "E"}));
  // Two thirds is cut to 66, not rounded to 67, and progress past the target is not held at 100.
  EXPECT_EQ(PromotionPage::GoalPercent(QuestState("7", "2/3", 0)->Progress()), 66);
  EXPECT_EQ(PromotionPage::GoalPercent(QuestState("7", "3/2", 0)->Progress()), 150);
}

TEST(QuestLists, TakenFlagsOfThePhasedRewards) {
  // Empty text and empty brackets both mean no phases. The brackets are optional, and spaces
  // around a number do no harm.
  for (const auto& [text, flags] :
       {std::pair<std::string, std::vector<int>>{"", {}}, {"[]", {}}, {"[1,0]", {1, 0}}, {"1, 1 ,0", {1, 1, 0}}}) {
    EXPECT_EQ(ParseTakenFlags(text), flags) << text;
  }
}

TEST(CheckInPages, TheStripShowsTheWeekOfTheLastDaySigned) {
  // A week moves the strip by 807.8, or 115.4 a day. Day 14 still belongs to the second week and
  // day 15 opens the third, at -1615.6 for 21 days. With 20 days the strip stops at -1500.2, 13
  // days along, so that it ends on its last day.
  const std::tuple<int, int, float> cases[] = {{20, 15, -1500.2f}, {21, 15, -1615.6f}, {20, 7, 0},
                                               {7, 7, 0},          {30, 8, -807.8f},   {14, 14, -807.8f}};
  for (const auto& [days, signedDays, x] : cases) {
    EXPECT_NEAR(DayPromotionCtrl::WeekPosition(days, signedDays), x, 0.01f) << days << " days, " << signedDays;
  }
}

TEST(CheckInPages, AReturningPlayersDeadlineIsTheEarlierOfHisDaysAndTheEnd) {
  constexpr int64_t kDay = 86'400'000, kBack = 1'700'000'000'000;
  Activity offer;
  const auto deadline = [&](int64_t end, int duration, int64_t back) {
    offer.EndDatetimeT = end;
    offer.ReturnDuration = duration;
    return DayPromotionCtrl::Deadline(offer, back);
  };
  // Three days after the return come before an end ten days off; in the next case the end, after
  // two days, comes first.
  EXPECT_EQ(deadline(kBack + 10 * kDay, 3, kBack), kBack + 3 * kDay);
  EXPECT_EQ(deadline(kBack + 2 * kDay, 3, kBack), kBack + 2 * kDay);
  // The offer is counted from the player's return, so without a return time there is no deadline
  // even though the end is known.
  EXPECT_EQ(deadline(kBack + 2 * kDay, 3, 0), std::nullopt);
  EXPECT_EQ(deadline(kBack, 0, 0), kBack);
  // An end of 0 means there is none, and the days alone decide. Thirty days are 2,592,000,000 ms,
  // more than a 32-bit integer holds.
  EXPECT_EQ(deadline(0, 30, kBack), kBack + 30 * kDay);  // No overflow in 64 bits.
  EXPECT_EQ(deadline(0, 0, kBack), std::nullopt);
}

using QuestCard = ScreenTest;

TEST_F(QuestCard, EveryResourceGetsACardThatDescribesItAndFourScroll) {
  // This is a reference to the library's own row, so every change below is what the card reads at
  // the next `SetQuestData`.
  Quest& quest = *BaseDataLibrary::Instance().QuestDataDic.at("1001");
  quest.PriceReward = {0, 250, 0, 0, 0, 0};  // Iron alone.
  quest.ItemReward.clear();
  auto& card = Open<QuestCardScript>("Prefabs/QuestView/QuestCard");
  card.SetQuestData(QuestState("1001", "1/3", 0));
  Step();
  auto boxes = card.GetNode()->GetAllInChildren<ItemSmallBox>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->TextCount->GetText(), "250");
  EXPECT_FALSE(card.ArrRoot->IsActive());
  Step();
  EXPECT_TRUE(card.BtnGo->IsVisible());
  EXPECT_FALSE(card.BtnGet->IsVisible());

  quest.PriceReward = {100, 100, 100, 0, 0, 0};
  quest.ItemReward = {{"IT0001", 2}};
  card.SetQuestData(QuestState("1001", "3/3", 0));
  Step();
  // Three resources and one kind of item make four boxes; the item's count of 2 does not add a
  // fifth.
  EXPECT_EQ(card.GetNode()->GetAllInChildren<ItemSmallBox>().size(), 4u);
  EXPECT_TRUE(card.ArrRoot->IsActive());
  // Four rewards fit whole, as a doll's card and three others must without scrolling: no arrow points past them.
  auto* arrows = card.GetNode()->GetAllInChildren<ScrollRectArrow>().at(0);
  EXPECT_FALSE(arrows->Arr1->IsActive());
  EXPECT_FALSE(arrows->Arr0->IsActive());

  // Five scroll: the right arrow shows until the row is scrolled past 0.9, the left one past 0.1.
  quest.ItemReward = {{"IT0001", 2}, {"IT0002", 1}};
  card.SetQuestData(QuestState("1001", "3/3", 0));
  Step();
  EXPECT_EQ(card.GetNode()->GetAllInChildren<ItemSmallBox>().size(), 5u);
  EXPECT_TRUE(card.ArrRoot->IsActive());
  arrows = card.GetNode()->GetAllInChildren<ScrollRectArrow>().at(0);
  EXPECT_TRUE(arrows->Arr1->IsActive());
  EXPECT_FALSE(arrows->Arr0->IsActive());
  // Position 1 is the right end of the row, where nothing is left to point to on that side.
  card.srect->SetHorizontalPosition(1);
  Step();
  EXPECT_FALSE(arrows->Arr1->IsActive());
  EXPECT_TRUE(arrows->Arr0->IsActive());
  // A doll's card is not counted, so with three others the row cannot scroll: all four must show whole.
  quest.Charid = model.DollData()->DollDic.begin()->second->CharID;
  quest.ItemReward.clear();
  card.SetQuestData(QuestState("1001", "3/3", 0));
  Step();
  // The check compares each box with the viewport in world coordinates, with half a unit of
  // tolerance for rounding.
  const Rect view = card.srect->GetNode()->WorldRect();
  boxes = card.GetNode()->GetAllInChildren<ItemSmallBox>();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_FALSE(card.ArrRoot->IsActive());
  for (const ItemSmallBox* box : boxes) {
    const Rect rect = box->GetNode()->WorldRect();
    EXPECT_GE(rect.x, view.x - 0.5f);
    EXPECT_LE(rect.x + rect.width, view.x + view.width + 0.5f);
  }
  // The row outlives this card, so the doll is taken out again. The card was drawn before this and
  // keeps its state for the tap.
  quest.Charid.clear();
  EXPECT_TRUE(card.BtnGet->IsInteractable());
  Tap("BtnGet");
  const std::vector<Notification> sent = TakeSent();
  // One tap must send exactly one claim, which carries the quest's id.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "SubmitQuest");
  EXPECT_EQ(sent[0].Text(0), "1001");
}

TEST_F(QuestCard, AKindOutsideTheTabsHasNoBadgeAndAClaimedOneNoButton) {
  auto& card = Open<QuestCardScript>("Prefabs/QuestView/QuestCard");
  card.SetQuestData(QuestState("1010", "5/5", 1));  // A chapter's quest, claimed.
  Step();
  EXPECT_FALSE(card.ImgType->IsVisible());
  EXPECT_FALSE(card.ProgressRoot->IsActive());
  EXPECT_FALSE(card.BtnGet->IsInteractable());
  EXPECT_FALSE(card.BtnGo->IsVisible());
}

using PassTrack = ScreenTest;

// Level 15 of the sample's season pays nothing on the paid track and something on the special one.
TEST_F(PassTrack, ASpecialRewardBehindAnEmptyPaidTrackCanBeClaimed) {
  UserBattlePassRewardProxy& pass = *model.UserBattlePassReward();
  pass.PassId = "BP001";
  pass.ShopFlag = 2;
  for (int index = 0; index < 15; ++index) {
    // The flags are indexed from 0, so level 15 is at 14. This takes levels 1 to 14 on all three
    // tracks and leaves 15 open on each.
    pass.RewardL[index] = pass.RewardH[index] = pass.RewardS[index] = index < 14 ? 1 : 0;
  }
  EXPECT_TRUE(PassInfo1Ctrl::HasClaimable(2, 15));
  // Up to level 14 everything is taken, and the open flags of level 15 are out of reach.
  EXPECT_FALSE(PassInfo1Ctrl::HasClaimable(2, 14));
  // The paid track's flag is still 0 here, but that track pays nothing at level 15, so an untaken
  // flag alone does not make a reward claimable.
  pass.RewardL[14] = pass.RewardS[14] = 1;
  EXPECT_FALSE(PassInfo1Ctrl::HasClaimable(2, 15));
  pass.RewardS[14] = 0;
  EXPECT_FALSE(PassInfo1Ctrl::HasClaimable(1, 15));  // Without the special track there is nothing left there.
}

TEST_F(PassTrack, TheSpecialRowShowsTheNextSpecialLevelBeyondTheView) {
  // Special levels at track positions 5, 10 and 15, five columns of 120 visible.
  const std::vector<float> positions = {120, -480, -1080};
  const struct {
    float x;
    int shown;
  } cases[] = {{0, 1}, {-479, 1}, {-481, 2}, {-1080, 2}, {-1200, 2}};
  // The track's x falls as it scrolls right. At -479 the level at -480 is still ahead; at -481 it
  // has come into view and the next one is shown. Past the last special level the row stays on it.
  for (const auto& [x, shown] : cases) EXPECT_EQ(PassInfo1Ctrl::NextSpecial(positions, x), shown) << x;
  // With a single special level there is no next one, and the row stays on index 0 instead of
  // running past the list.
  EXPECT_EQ(PassInfo1Ctrl::NextSpecial({120}, 0), 0);
}

using PassTasks = ScreenTest;

// The card shows the item before the doll; a done task with any flag but 1 can be claimed.
TEST_F(PassTasks, TheCardShowsTheItemAndAnyUntakenFlagClaims) {
  Quest& quest = *BaseDataLibrary::Instance().QuestDataDic.at("1001");
  quest.ItemReward = {{"IT0001", 2}};
  quest.Charid = model.DollData()->DollDic.begin()->second->CharID;
  auto& row = Open<PassTaskItem>("Prefabs/PassScene/PassTaskItem");
  // Flag 2 is the one that gets no card in the quest list; here the finished task has to stay
  // claimable with it.
  row.SetUI(QuestState("1001", "3/3", 2), 0);
  Step();
  // The first box shows the item's count of 2, so the doll set on the same quest has not taken its
  // place.
  EXPECT_EQ(row.GetNode()->GetAllInChildren<ItemSmallBox>().at(0)->TextCount->GetText(), "2");
  Tap("BtnGetTask");
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::tuple(sent[0].Name(), sent[0].Text(0)), std::tuple("SubmitQuest", "1001"));
}

using CheckInDay = ScreenTest;

// A cell drawn again for a day without a reward is left empty.
TEST_F(CheckInDay, ADayWithoutARewardHidesTheLastOne) {
  auto& cell = Open<CheckInItem>("Prefabs/CheckInScene/CheckInDay");
  Signed day;
  day.ItemReward = {{"IT0001", 3}};
  cell.Init(day, false);
  Step();
  // The same box is looked at again after the second `Init`, so the test relies on the cell
  // keeping its box and hiding it.
  const auto boxes = cell.GetNode()->GetAllInChildren<ItemSmallBox>();
  ASSERT_EQ(boxes.size(), 1u);
  const Signed empty;
  cell.Init(empty, false);
  Step();
  EXPECT_FALSE(boxes[0]->GetNode()->IsActive());
}

using MonthPage = ScreenTest;

// Claimed cells stop short of the day just signed while it is claimed automatically; a 28-day month then fills its
// row's last cell, which a page opened by hand leaves out.
TEST_F(MonthPage, AutomaticClaimsLeaveTheNewDayAndAFebruaryFillsItsRow) {
  auto& page = Open<MonthPromotionCtrl>("Prefabs/CheckInScene/CheckInView");
  auto track = std::make_shared<SignedGroup>();
  track->Code = "SMT";
  track->Signeds.resize(28);
  BaseDataLibrary::Instance().SignedGroupDataDic.emplace("SMT", track);
  // Three days are signed, the third being the one a page opened for automatic claiming still has
  // to play.
  model.PlayerData()->SignedData["SMT"] = 3;
  Activity month;
  month.ActivityTypeId = "SMT";
  const auto claimed = [&](int day) { return page.CellOfDay(day)->ImageMask->IsVisible(); };
  const auto shown = [&](int day) { return page.CellOfDay(day)->GetNode()->IsActive(); };

  page.OpenView(month, true);
  Step();
  EXPECT_EQ(std::tuple(claimed(1), claimed(2), claimed(3)), std::tuple(true, true, false));
  ASSERT_TRUE(shown(29));
  // The filler is an active cell with its day parts hidden, so it takes up its place in the row
  // without looking like a day. A part the prefab does not have passes too.
  for (const char* part : {"Bg", "BtnClick", "TextDay"}) {
    const Ref<Node> child = page.CellOfDay(29)->GetNode()->Find(part);
    EXPECT_TRUE(!child || !child->IsActive()) << part;
  }
  EXPECT_FALSE(shown(30));

  page.OpenView(month, false);
  Step();
  EXPECT_EQ(std::tuple(claimed(1), claimed(2), claimed(3)), std::tuple(true, true, true));
  EXPECT_TRUE(shown(28));
  EXPECT_FALSE(shown(29));

  // The month turns after a February's filler: its cell is a day again, with its label.
  page.OpenView(month, true);
  // The page and the test share this track, so the next `OpenView` sees 31 days. It has to switch
  // the parts of cell 29 back on, since the filler hid them a moment ago.
  track->Signeds.resize(31);
  page.OpenView(month, false);
  Step();
  EXPECT_TRUE(shown(29) && page.CellOfDay(29)->TextDay->GetNode()->IsActive());
  EXPECT_EQ(page.CellOfDay(29)->TextDay->GetText(), CodeText("checkin.day", 29));
}

using PassBuy = ScreenTest;

TEST_F(PassBuy, AnItemPriceIsTheFirstStepsAndAnUnknownItemHasNone) {
  Shop good;
  // The three price lists run in step, one entry for each purchase step. Here the only step has no
  // resources and no money, which leaves the item.
  good.PriceReq = {{}};
  good.MoneyReq = {0};
  good.ItemCost = {{{"IM4004", 30}}};  // One step only.
  const auto price = PassBuyView::PriceOf(good);
  ASSERT_TRUE(price.has_value());
  EXPECT_EQ(price->amount, 30);
  EXPECT_FALSE(price->isMoney);
  good.ItemCost = {{{"IX9999", 1}}};
  // An item the data does not know gives no price at all, so a caller has to check before reading
  // the amount.
  EXPECT_EQ(PassBuyView::PriceOf(good), std::nullopt);
  good.MoneyReq = {610};
  EXPECT_TRUE(PassBuyView::PriceOf(good)->isMoney);  // Money comes before items.
  // Slot 5 is paid with free and paid tokens together.
  std::tie(model.PlayerData()->Token, model.PlayerData()->TokenMoney) = std::pair(20, 500);
  good.PriceReq = {{0, 0, 0, 0, 0, 300, 0}};
  // The player holds 20 and 500, together 520. The money price of 610 is still set on the good,
  // yet the holding reported is that of the tokens.
  EXPECT_EQ(PassBuyView::PriceOf(good)->held, 520);
}

TEST(AdvanceTasks, TheClaimableComeFirstLastOnTopThenUnderWayThenClaimed) {
  const QuestStates states = {QuestState("3105", "1/3", 0), QuestState("3101", "1/1", 1), QuestState("3110", "2/2", 0),
                              QuestState("3103", "3/3", 0), QuestState("3102", "0/1", 0), QuestState("3104", "1/1", 1)};
  // The list arrives out of id order. Claimable tasks run from the highest id down, 3110 before
  // 3103, while those under way and those claimed run upwards, so 3102 comes before 3105.
  EXPECT_EQ(QuestIds(AdvanceViewInfoCtrl::TaskOrder(states)),
            (std::vector<std::string>{"3110", "3103", "3102", "3105", "3101", "3104"}));
}

TEST(AdvancePhases, TheBarsFollowTheClaimedTasks) {
  const std::vector<int> phases = {2, 5, 8, 12};
  // Four phases take a quarter of the bar each, whatever their distance in tasks. With 6 claimed,
  // phases 2 and 5 are reached, which gives 0.5, and one task of the three up to 8 adds a third of
  // a quarter. The other bar already runs to the end of the phase under way, 0.75. `reached` is
  // the index of the last phase reached, -1 before the first.
  const std::tuple<int, float, float, int> cases[] = {{0, 0.25f, 0, -1},   {1, 0.25f, 0.125f, -1},
                                                      {2, 0.5f, 0.25f, 0}, {6, 0.75f, 0.5f + 0.25f / 3, 1},
                                                      {12, 1, 1, 3},       {15, 1, 1, 3}};
  for (const auto& [claimed, fictitious, real, reached] : cases) {
    const auto bars = AdvanceViewDownCtrl::BarsOf(phases, claimed);
    EXPECT_FLOAT_EQ(bars.fictitious, fictitious) << claimed;
    EXPECT_FLOAT_EQ(bars.real, real) << claimed;
    EXPECT_EQ(bars.reached, reached) << claimed;
  }
  // Without phase rewards nothing divides by zero and both bars stay empty.
  const auto none = AdvanceViewDownCtrl::BarsOf({}, 3);
  EXPECT_EQ(std::tuple(none.fictitious, none.real), std::tuple(0.0f, 0.0f));
}

TEST(PassLevels, TheLevelOfAnAmountOfExperience) {
  std::vector<BattlePassReward> table(4);
  // These pointers lead into `table`, which has its full size from the start; growing it later
  // would leave them dangling.
  std::vector<const BattlePassReward*> levels;
  for (int level = 1; level <= 4; ++level) {
    table[level - 1].Level = level;
    table[level - 1].ExpItemCount = 100 * (level - 1);
    levels.push_back(&table[level - 1]);
  }
  // The levels start at 0, 100, 200 and 300, so 150 is level 2 with 50 of 100 done. At the top
  // there is no next level to measure against, and the count runs from the start of the level
  // before: 300 gives 100, and 420 gives 220, beyond the span.
  const std::tuple<int, int, int, int, bool> cases[] = {{0, 1, 0, 100, false},
                                                        {150, 2, 50, 100, false},
                                                        {200, 3, 0, 100, false},  // Exactly on a threshold.
                                                        {300, 4, 100, 100, true},
                                                        {420, 4, 220, 100, true}};  // Beyond the top.
  for (const auto& [experience, level, into, span, isMax] : cases) {
    const PassProgress progress = PassProgress::Of(experience, levels);
    EXPECT_EQ(std::tuple(progress.level, progress.into, progress.span, progress.isMax),
              std::tuple(level, into, span, isMax))
        << experience;
  }
  // One level only: already the top, whatever the count, and no level past the last is read.
  levels.resize(1);
  // With one level there is no earlier start to subtract, so the whole experience is the amount
  // reported.
  for (const int experience : {0, 250}) {
    const PassProgress progress = PassProgress::Of(experience, levels);
    EXPECT_EQ(std::tuple(progress.level, progress.into, progress.isMax), std::tuple(1, experience, true));
  }
}

TEST(PassCountdowns, TheDailyResetKeepsTheSeasonStartsHourOnTheServersClockInAZoneWithSummerTime) {
  const char* was = std::getenv("TZ");
  // The value is copied because `setenv` may invalidate the pointer that `getenv` returned.
  const std::optional<std::string> zone = was ? std::optional<std::string>(was) : std::nullopt;
  setenv("TZ", "America/Los_Angeles", 1);
  tzset();
  const auto japan = [](int month, int day, int hour, int minute) {
    // The times are built at nine hours ahead of UTC, whatever zone the process is set to.
    return DateTime{.year = 2027, .month = month, .day = day, .hour = hour, .minute = minute}.ToUnixMs(9 * kHourMs);
  };
  const int64_t start = japan(1, 1, 5, 0);  // Winter in California.
  // The season starts at 5:00, so every reset is at 5:00 on that clock. From noon that leaves 17
  // hours, and at 5:00 itself a whole day rather than nothing. On 7 November 18:30 is 1:30 in
  // California, in the hour that runs twice, and must still give ten and a half hours. An hour
  // before the season, the first reset is its start.
  const std::tuple<int64_t, int64_t, const char*> cases[] = {
      {japan(1, 2, 12, 0), 17 * kHourMs, "the next morning"},
      {japan(4, 1, 4, 0), kHourMs, "in summer time"},
      {japan(4, 1, 5, 0), kDayMs, "at the moment itself"},
      {japan(11, 7, 18, 30), 10 * kHourMs + 30 * kMinuteMs, "within the doubled hour"},
      {start - kHourMs, kHourMs, "before the season"}};
  for (const auto& [now, left, when] : cases) EXPECT_EQ(PassLeftCtrl::UntilDailyReset(start, now), left) << when;
  // The zone belongs to the whole process, so it is put back, or unset if it was unset, and
  // `tzset` makes the change count for the tests that follow.
  zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace velkars
