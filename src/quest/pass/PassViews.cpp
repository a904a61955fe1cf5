/*
 * Draws the main view of the pass: a top bar with level and time, tabs on the left, a scrolling
 * track of level rewards and the task lists. PassMainView::OpenView fills the top bar, then waits
 * for the guide movie; once that is ready or has failed, the first tab opens and builds the track.
 * The views read the shared pass proxy and send notifications for claims and lists, and the
 * replies come back through the scene's mediator. The level stored by the top bar decides what the
 * track offers, so the bar has to be drawn before the track.
 */
#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/media/MovieView.h"
#include "model/BaseDataLibrary.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/config/GameConfig.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/quest/BattlePassReward.h"
#include "model/quest/UserBattlePassRewardProxy.h"
#include "quest/QuestLists.h"
#include "quest/pass/Pass.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

namespace {

// Shared by the tab transitions, so that SetUI can end whichever is running by this one id.
constexpr char kTransition[] = "PassScene";
constexpr float kColumn = 120;
constexpr int kCycles = 3;
constexpr float kFade = 0.2f;
// The layout of the track in the panel's own units; the canvas is at least 1280 wide.
constexpr float kListX = 124, kListHeight = 432, kSpecialGap = 36, kLeftInset = 24, kLongInset = 60, kTrackGap = 24;
constexpr float kTabWidth = 200, kOpeningSlide = 200, kGuideShift = 90;
constexpr double kWideRatio = 2.0, kLongRatio = 1.9;
// Position is meaning here: slot n of a price array is paid in the nth currency of this list, so
// the order must follow those arrays.
constexpr Currency kPassSlots[] = {Currency::Oil,       Currency::Iron,  Currency::Diamond,   Currency::IntenCoin,
                                   Currency::BuildCoin, Currency::Token, Currency::TokenMoney};

UserBattlePassRewardProxy& PassViewsPass() { return *Model().UserBattlePassReward(); }
PassSceneController* PassViewsRoot() { return GameMediator::Shown<PassSceneController>(); }
PassMainView* PassShownMain() {
  auto* root = PassViewsRoot();
  return root ? root->MainView() : nullptr;
}
// The level reached, as the top bar of the scene shows it.
int PassReached() {
  // Without a main view the level is 0. The value is only as fresh as the last PassTopCtrl::SetUI,
  // which stores it.
  PassMainView* main = PassShownMain();
  return main ? main->Top().Level : 0;
}

// Indexes count from 0 along the sorted levels, and a level missing from the map counts as
// unclaimed.
int Flag(const std::map<int, int>& flags, int index) {
  const auto found = flags.find(index);
  return found == flags.end() ? 0 : found->second;
}

bool HasTrackReward(const ResourceAmounts& price, const CountMap& items) {
  return !items.empty() || std::ranges::any_of(price, [](int amount) { return amount != 0; });
}

// Shows a track's reward on its card; false, with the card hidden unless it is kept, when the track pays nothing here.
bool ShowPassReward(ItemSmallBox& card, const ResourceAmounts& price, const CountMap& items, bool keep = false) {
  // A card shows one reward. The first non-zero currency wins over later currencies and over
  // items, so {0, 0, 50, 0, 0, 0, 0} shows 50 diamonds even when items are present.
  for (size_t slot = 0; slot < price.size(); ++slot) {
    if (price[slot] == 0) continue;
    card.SetVisible(true);
    card.SetCurrency(kPassSlots[slot], price[slot]);
    card.DescribeOnTap();
    return true;
  }
  if (items.empty()) {
    if (!keep) card.GetNode()->SetActive(false);
    return false;
  }
  card.GetNode()->SetActive(true);
  // Of several items only the first entry of the map is shown.
  card.SetItemData(items.begin()->first);
  card.SetCount(items.begin()->second);
  card.DescribeOnTap();
  return true;
}

// Formats a time span regardless of its sign. For 93,784,000 ms, that is 93,784 s, the long form
// gives 1 day and 2 hours, and the short form 2 hours and 3 minutes. The short form drops whole
// days, so it suits spans below one day.
std::string Span(int64_t milliseconds, std::string_view key, bool daysAndHours) {
  const int64_t seconds = std::abs(milliseconds) / 1000;
  if (daysAndHours) return CodeText(key, seconds / 86400, seconds % 86400 / 3600);
  return CodeText(key, seconds % 86400 / 3600, seconds % 3600 / 60);
}

// The experience is the count of an item the player holds, named by the first level's record;
// without a season there are no levels and it is 0.
int PassExperience() {
  const auto levels = PassLevels();
  return levels.empty() ? 0 : Model().ItemData()->Count(levels.front()->ExpItemId);
}

void Pulse(const Ref<Image>& flash) {
  // Ends an earlier pulse first, so quick taps restart the flash from transparent instead of
  // running two fades on one image.
  Tween::KillAll(flash.Get());
  flash->SetColor(Color(1, 1, 1, 0));
  flash->SetVisible(true);
  Tween::Sequence(flash.Get())
      .Append(Tween::Fade(flash, 1, 0.1f))
      .AppendInterval(0.2f)
      .Append(Tween::Fade(flash, 0, 0.2f))
      .OnComplete(flash.Get(), [flash] { flash->SetVisible(false); });
}

// Done and not marked taken: the pass lists offer a claim for any flag but 1.
bool IsUntaken(const QuestSimpleData& state) { return state.Complete && state.CompleteFlag != 1; }

}  // namespace

const MainActivity* PassSeason() { return Lookup(Model().ActivityData()->MainActivityDic, PassViewsPass().PassId); }

// Returns the season's levels in ascending order, or an empty list without a season. The pointers
// lead into the season's own dictionary, so callers fetch the list anew rather than keep it. A
// place in this list is also the index into the claim flags.
std::vector<const BattlePassReward*> PassLevels() {
  std::vector<const BattlePassReward*> levels;
  if (const MainActivity* season = PassSeason()) {
    for (const auto& [level, record] : season->BattlePassQuestRewardDic) levels.push_back(&record);
  }
  std::ranges::stable_sort(levels, {}, &BattlePassReward::Level);
  return levels;
}

// The test for a zero span prevents a division by zero, as for a default-made progress with no
// levels.
float PassProgress::Fill() const { return isMax ? 1 : span == 0 ? 0 : static_cast<float>(into) / span; }

// ExpItemCount is a running total, and the first level's count is subtracted to get the
// thresholds. With counts 100, 250 and 450, level 2 starts at 150 and the top at 350. For e = 200
// the loop stops at level 2, with 50 gained of a span of 200.
PassProgress PassProgress::Of(int e, const std::vector<const BattlePassReward*>& levels) {
  if (levels.empty()) return {};
  // Counts levels from 1, while the vector counts from 0.
  const auto c = [&](size_t k) { return levels.at(k - 1)->ExpItemCount; };
  const size_t n = levels.size();
  // A season of one level is at its top from the start; there is no level below to measure from.
  if (n == 1) return {.level = levels.back()->Level, .into = e, .span = c(1), .isMax = true};
  // At the top the last span is shown as filled: with counts 100, 250 and 450, e = 350 gives 200
  // of 200, and more experience raises only the first number.
  if (e >= c(n) - c(1)) {
    return {.level = levels.back()->Level, .into = e + c(1) - c(n - 1), .span = c(n) - c(n - 1), .isMax = true};
  }
  if (e < c(1)) return {.level = 1, .into = e, .span = c(1)};
  size_t reached = 1;
  // Stops short of the last level, which was handled above, so c(reached + 1) exists below.
  for (size_t k = 1; k < n; ++k) {
    if (e >= c(k) - c(1)) reached = k;
  }
  return {.level = levels[reached - 1]->Level, .into = e - (c(reached) - c(1)), .span = c(reached + 1) - c(reached)};
}

REGISTER_COMPONENT(PassTopCtrl);
REGISTER_COMPONENT(PassLvItem);
REGISTER_COMPONENT(PassLvSpecialItem);
REGISTER_COMPONENT(PassInfo1Ctrl);
REGISTER_COMPONENT(PassTaskItem);
REGISTER_COMPONENT(PassTaskList);
REGISTER_COMPONENT(PassLeftCtrl);
REGISTER_COMPONENT(PassMainView);

void PassTopCtrl::Bind(Binder& bind) {
  BIND(bind, TextLv, TextTime, TextExp, TextWeakTopValue, ExpSlider, BtnUp, TrfLevelMax, TrfDoubleTip);
}

void PassTopCtrl::Init() {
  BtnUp->Clicked.Set(this, [] {
    if (auto* root = PassViewsRoot()) root->LevelUpPop()->OpenView();
  });
}

void PassTopCtrl::SetUI() {
  // Before the end this difference is negative; Span takes its absolute value.
  TextTime->SetText(Span(ServerTime() - PassViewsPass().EndTime, "429", true));
  TrfDoubleTip->SetActive(PassViewsPass().IsDouble == "1");
  const auto& config = *BaseDataLibrary::Instance().GameConfig;
  TextWeakTopValue->SetText(CodeText("PassTopValue", PassViewsPass().CurrTopValue, config.PassQuestItemNumMax));
  const PassProgress progress = PassProgress::Of(PassExperience(), PassLevels());
  BtnUp->SetVisible(!progress.isMax);
  TrfLevelMax->SetActive(progress.isMax);
  ExpSlider->SetFillAmount(progress.Fill());
  TextExp->SetText(fmt::format("{}/{}", progress.into, progress.span));
  // The track, its claim buttons and the red icon read the level from here.
  Level = progress.level;
  TextLv->SetNumber(Level);
}

void PassLvItem::Bind(Binder& bind) {
  BIND(bind, BtnClick, TextLv, SmallBoxUp, SmallBoxDown1, SmallBoxDown2, TrfUpGet, TrfDownGet1, TrfDownGet2);
  BIND(bind, TrfUpLock, TrfDownLock1, TrfDownLock2, TrfCanGet, ImageClickEffet);
}

// Fills one column for a level. Flag 1 means taken, and a track that pays nothing is treated as
// taken in an ordinary column. A ShopFlag of 0 opens the free track only, 1 adds the first paid
// track and 2 or more adds the second.
void PassLvItem::SetInfo(const BattlePassReward& record, int index, int shopFlag, int reached) {
  Level = record.Level;
  if (!keepsFreeCard) GetNode()->SetName(fmt::format("Level{}", Level));
  const bool isReached = reached >= Level;
  TextLv->SetText(fmt::format("LV.{}", Level));
  int f = Flag(PassViewsPass().RewardL, index), g = Flag(PassViewsPass().RewardH, index),
      h = Flag(PassViewsPass().RewardS, index);
  // The taken marks use the raw flags, before an empty track is set to 1 below, so a track without
  // a reward does not look claimed.
  TrfUpGet->SetActive(f == 1);
  TrfDownGet1->SetActive(g == 1);
  TrfDownGet2->SetActive(h == 1);
  if (keepsFreeCard) {
    // This column is reused for one bonus level after another. Clearing the taps keeps a card
    // without a reward from describing the previous level's.
    for (const auto& card : {SmallBoxUp, SmallBoxDown1, SmallBoxDown2}) card->BtnCard->Clicked.Clear();
    ShowPassReward(*SmallBoxUp, record.LowPriceReward, record.LowItemReward, true);
  } else if (!ShowPassReward(*SmallBoxUp, record.LowPriceReward, record.LowItemReward)) {
    f = 1;
  }
  if (!ShowPassReward(*SmallBoxDown1, record.HightPriceReward, record.HightItemReward)) g = 1;
  if (!ShowPassReward(*SmallBoxDown2, record.SpecialPriceReward, record.SpecialItemReward)) h = 1;
  // Only tracks opened by the purchase count. With ShopFlag 1, a free reward taken and a paid one
  // waiting, the column is not done; with ShopFlag 0 the same flags make it done.
  const bool isDone = f == 1 && (g == 1 || shopFlag == 0) && (h == 1 || shopFlag <= 1);
  hasReward = isReached && !isDone;
  TrfUpLock->SetActive(!isReached);
  const bool opensPaid = isReached && shopFlag != 0;
  TrfDownLock1->SetActive(!opensPaid);
  TrfDownLock2->SetActive(!opensPaid || shopFlag == 1);
  TrfCanGet->SetActive(hasReward);
}

void PassLvItem::ClickEffect() { Pulse(ImageClickEffet); }

// The special column is wired once, on waking; ordinary columns get their click handler from
// Rebuild.
void PassLvSpecialItem::OnWake() {
  BtnClick->Clicked.Set(this, [this] { OnBtnClick(); });
}

void PassLvSpecialItem::OnBtnClick() {
  ClickEffect();
  // Clearing hasReward as it is read stops a second tap from sending the claim again. The next
  // Rebuild works it out anew.
  if (std::exchange(hasReward, false)) NotificationHandler::Send("BattlePassReward", {std::to_string(Level)});
}

void PassInfo1Ctrl::Bind(Binder& bind) {
  BIND(bind, NormalScrollRect, NormalContent, TrfArrowLeft, TrfArrowRight, TrfFinishBuy, TrfLock1, TrfLock2);
  BIND(bind, TrfCanNotGetAll, BtnBuy, BtnLevelUp, BtnGetAll, PassLvSpecialItem_, Column);
}

void PassInfo1Ctrl::Init() {
  BtnGetAll->Clicked.Set(this, [this] { OnBtnGetAllClick(); });
  // The purchase view takes the main view's place; going back opens the main view afresh.
  for (const auto& button : {BtnBuy, BtnLevelUp}) {
    button->Clicked.Set(this, [] {
      // If the shop request is refused, the scene's mediator opens this view again.
      if (auto* main = PassShownMain()) main->SetVisible(false);
      NotificationHandler::Send("BattlePassGetShop");
    });
  }
  // Arrows and the special column follow the scroll position as it changes, not only when it comes
  // to rest.
  NormalScrollRect->Changed.Connect(this, [this](Vec2) { OnStopScroll(); });
}

// Answers for the whole track what SetInfo decides for one column. The claim-all button and the
// red icon on the first tab depend on it, so a change to the claim rules has to be made in both
// methods.
bool PassInfo1Ctrl::HasClaimable(int shopFlag, int reached) {
  const auto levels = PassLevels();
  for (size_t i = 0; i < levels.size(); ++i) {
    const BattlePassReward& level = *levels[i];
    if (reached < level.Level) continue;
    const int index = static_cast<int>(i);
    if (Flag(PassViewsPass().RewardL, index) == 0 && HasTrackReward(level.LowPriceReward, level.LowItemReward))
      return true;
    const bool hasPaid = HasTrackReward(level.HightPriceReward, level.HightItemReward);
    if (shopFlag >= 1 && Flag(PassViewsPass().RewardH, index) == 0 && hasPaid) return true;
    // A paid track without a reward counts as claimed, as its column shows it.
    const bool paidDone = Flag(PassViewsPass().RewardH, index) != 0 || !hasPaid;
    if (shopFlag >= 2 && paidDone && Flag(PassViewsPass().RewardS, index) == 0 &&
        HasTrackReward(level.SpecialPriceReward, level.SpecialItemReward))
      return true;
  }
  return false;
}

// Draws the track from the proxy: purchase buttons, bonus positions, claim state, then new
// columns. PosArray and the scene's LevelArray are filled side by side, so one index serves both.
void PassInfo1Ctrl::Rebuild(bool scrolls) {
  PassSceneController* root = PassViewsRoot();
  if (!root) return;
  const int shopFlag = PassViewsPass().ShopFlag;
  BtnBuy->SetVisible(shopFlag == 0);
  BtnLevelUp->SetVisible(shopFlag == 1);
  TrfFinishBuy->SetActive(shopFlag >= 2);
  TrfLock1->SetActive(shopFlag == 0);
  TrfLock2->SetActive(shopFlag <= 1);
  auto& levelArray = root->LevelArray;
  levelArray.clear();
  PosArray.clear();
  // Forgetting the current special level makes OnStopScroll at the end fill that column again,
  // even when the same level is still next.
  CurrSpecial = -1;
  const int reached = root->MainView()->Top().Level;
  const auto levels = PassLevels();
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i]->Bonus != "1") continue;
    // The scroll position at which this level stands just beyond the right edge. With 5 visible
    // columns, index 9 gives (5 - 9) * 120 = -480, where indexes 4 to 8 are in view. LevelArray
    // stores it counted from 1, as 10.
    PosArray.push_back(static_cast<float>(VisibleColumns - static_cast<int>(i)) * kColumn);
    levelArray.push_back(static_cast<int>(i) + 1);
  }
  PassLvSpecialItem_->GetNode()->SetActive(!levelArray.empty());
  const bool claimable = HasClaimable(shopFlag, reached);
  BtnGetAll->SetVisible(claimable);
  TrfCanNotGetAll->SetActive(!claimable);
  root->MainView()->Left().UpdateRedIcon();

  NormalContent->DestroyChildren();
  columns_.clear();
  for (size_t i = 0; i < levels.size(); ++i) {
    auto* column = Column.Instantiate<PassLvItem>(NormalContent);
    column->SetInfo(*levels[i], static_cast<int>(i), shopFlag, reached);
    // The handler keeps a plain pointer to the column, which lasts as long as the column itself;
    // both are replaced on the next rebuild.
    column->BtnClick->Clicked.Set(this, [this, column] { OnBtnCardClick(*column); });
    columns_.emplace_back(column);
  }
  if (scrolls) {
    const int more = static_cast<int>(levels.size()) - VisibleColumns;
    // Brings the reached level to the left edge. With 20 levels and 5 visible, more is 15: level 4
    // scrolls to -360, and level 16 goes to the end at -1800. Level 0 would give +120, which the
    // min below cuts to 0.
    const float x = reached < more ? kColumn - kColumn * reached : -kColumn * std::max(more, 0);
    Tween::AnchorPosX(NormalContent, std::min(x, 0.0f), 1);
  }
  // Also needed without scrolling, since the arrows and the special column depend on the list just
  // built.
  OnStopScroll();
}

void PassInfo1Ctrl::OpenView() {
  GetNode()->SetActive(true);
  Rebuild(true);
}

// Redraws after a claim or purchase and leaves the scroll position alone.
void PassInfo1Ctrl::UpdateSetUI() { Rebuild(false); }

void PassInfo1Ctrl::CloseView() { GetNode()->SetActive(false); }

void PassInfo1Ctrl::OnStopScroll() {
  const int n = static_cast<int>(columns_.size());
  // The number of columns scrolled past, with 0.3 of a column as tolerance at both ends. For 20
  // columns, 5 visible and x = -1770, c is 14.75; only 0.25 remains, so the right arrow
  // disappears.
  const float c = NormalContent->AnchoredPosition().x / -kColumn;
  const bool scrolls = n > VisibleColumns;
  const bool atEnd = static_cast<float>(n - VisibleColumns) - c <= 0.3f;
  TrfArrowLeft->SetActive(scrolls && (atEnd || c > 0.3f));
  TrfArrowRight->SetActive(scrolls && !atEnd);
  const auto* root = PassViewsRoot();
  if (PosArray.empty() || !root) return;
  const int j = NextSpecial(PosArray, NormalContent->AnchoredPosition().x);
  SetSpecialInfo(j, root->LevelArray.at(j));
}

// Finds the bonus level to preview. Positions must be non-empty and fall from left to right. For
// {-480, -1080}, x = 0 gives 0, x = -480 already gives 1, and so does x = -1200.
int PassInfo1Ctrl::NextSpecial(const std::vector<float>& positions, float x) {
  // Past the last position the search would find nothing and return an index beyond the end, so
  // the last bonus level stays.
  if (x <= positions.back()) return static_cast<int>(positions.size()) - 1;
  return static_cast<int>(std::ranges::find_if(positions, [x](float at) { return at < x; }) - positions.begin());
}

void PassInfo1Ctrl::SetSpecialInfo(int newSpecial, int level) {
  // Scrolling calls this continually, so the column is filled only when the bonus level changes.
  if (newSpecial == CurrSpecial) return;
  const auto levels = PassLevels();
  // The level counts from 1 and is checked against a list fetched afresh, which may be shorter
  // than the one LevelArray was made from.
  if (level < 1 || level > std::ssize(levels)) return;
  CurrSpecial = newSpecial;
  PassLvSpecialItem_->SetInfo(*levels[level - 1], level - 1, PassViewsPass().ShopFlag, PassReached());
}

void PassInfo1Ctrl::OnBtnCardClick(PassLvItem& column) {
  column.ClickEffect();
  if (column.hasReward) NotificationHandler::Send("BattlePassReward", {std::to_string(column.Level)});
}

// Sends "0" in the place where a single column sends its own level.
void PassInfo1Ctrl::OnBtnGetAllClick() { NotificationHandler::Send("BattlePassReward", {"0"}); }

void PassTaskItem::Bind(Binder& bind) {
  BIND(bind, TextDes, TextCount, BtnGetTask, TrfGetted, TrfLock, TrfRoot, ItemSmallBox_, OnBtnGetTask);
  // Not every row layout has these parts, so SetUI tests each before use.
  BIND_OPTIONAL(bind, TextIndex, TrfLineOn, TrfLineOff, TrfLine1, TrfLine2, ImageSlider);
}

void PassTaskItem::SetUI(std::shared_ptr<QuestSimpleData> state, int indexCount) {
  questSimpleData = std::move(state);
  GetNode()->SetName("Task" + questSimpleData->QuestID);
  // The quest's description may be missing. The row then still shows its state, with an empty
  // text, and leaves before the reward card is filled.
  const Quest* quest = Model().QuestData()->GetQuestDataByID(questSimpleData->QuestID);
  TextDes->SetText(quest ? quest->Content : "");
  if (TextIndex) TextIndex->SetNumber(indexCount + 1);
  // The first row hides both lines.
  if (TrfLine1) TrfLine1->SetActive(indexCount > 0);
  if (TrfLine2) TrfLine2->SetActive(indexCount > 0);
  TextCount->SetText(questSimpleData->CompleteDetail);
  const bool isDone = questSimpleData->Complete, isTaken = questSimpleData->CompleteFlag == 1;
  if (TrfLineOn) TrfLineOn->SetActive(isDone);
  if (TrfLineOff) TrfLineOff->SetActive(!isDone);
  TrfGetted->SetActive(isDone && isTaken);
  BtnGetTask->SetVisible(isDone && !isTaken);
  TrfLock->SetActive(!isDone);
  if (ImageSlider) ImageSlider->SetFillAmount(isDone ? 1 : std::min(questSimpleData->Progress(), 1.0f));
  if (!quest) return;
  // Items come before a doll, and a doll before currencies; the card shows only the first entry
  // found.
  if (!quest->ItemReward.empty()) {
    ItemSmallBox_->SetItemData(quest->ItemReward.begin()->first);
    ItemSmallBox_->SetCount(quest->ItemReward.begin()->second);
  } else if (!quest->Charid.empty()) {
    ItemSmallBox_->SetDoll(quest->Charid);
  } else {
    for (size_t slot = 0; slot < quest->PriceReward.size(); ++slot) {
      if (quest->PriceReward[slot] == 0) continue;
      ItemSmallBox_->SetCurrency(kPassSlots[slot], quest->PriceReward[slot]);
      break;
    }
  }
  ItemSmallBox_->BtnCard->Clicked.Set(this, [this] { OnBtnItemClick(); });
}

// The doll comes first here, though the card shows the items first.
void PassTaskItem::OnBtnItemClick() {
  const Quest* quest = questSimpleData ? Model().QuestData()->GetQuestDataByID(questSimpleData->QuestID) : nullptr;
  if (!quest) return;
  // Stops the previous tap's animation so that two sequences do not scale the same node.
  Tween::KillAll(TrfRoot.Get());
  Tween::Sequence(TrfRoot.Get())
      .Append(Tween::Scale(TrfRoot, Vec3(0.8f, 0.8f, 1), 0.1f))
      .Append(Tween::Scale(TrfRoot, Vec3(0.9f, 0.9f, 1), 0.1f));
  auto* description = PopItemDesController::Shared();
  if (!quest->Charid.empty()) return description->OpenChar(quest->Charid);
  if (!quest->ItemReward.empty()) return description->OpenView(quest->ItemReward.begin()->first);
  const auto slot = std::ranges::find_if(quest->PriceReward, [](int amount) { return amount != 0; });
  if (slot != quest->PriceReward.end())
    description->OpenCurrency(kPassSlots[static_cast<size_t>(slot - quest->PriceReward.begin())]);
}

void PassTaskItem::OnBtnGetTask() {
  // Checked again at the tap, so only a finished quest that is not marked taken is submitted.
  if (questSimpleData && IsUntaken(*questSimpleData))
    NotificationHandler::Send("SubmitQuest", {questSimpleData->QuestID});
}

void PassTaskList::Bind(Binder& bind) { BIND(bind, TrfRoot, TrfGetAll, Row, IsChain, GetAll); }

void PassTaskList::OpenView(const QuestStates& list) {
  // Removes the previous rows first; without this, a repeated reply would append a second set.
  CloseView();
  GetNode()->SetActive(true);
  TrfRoot->SetAnchoredPosition({0, 0});
  QuestStates sorted = list;
  std::ranges::stable_sort(sorted, {}, &QuestSimpleData::QuestID);
  // A chain keeps the order of its quest ids, while the other lists are rearranged by
  // InClaimOrder.
  if (!IsChain) sorted = InClaimOrder(std::move(sorted));
  for (size_t index = 0; index < sorted.size(); ++index) {
    auto* row = Row.Instantiate<PassTaskItem>(TrfRoot);
    row->SetUI(sorted[index], static_cast<int>(index));
    rows_.emplace_back(row);
  }
  TrfGetAll->SetActive(std::ranges::any_of(sorted, [](const auto& state) { return IsUntaken(*state); }));
}

void PassTaskList::CloseView() {
  TrfRoot->DestroyChildren();
  rows_.clear();
  GetNode()->SetActive(false);
}

void PassTaskList::GetAll() { NotificationHandler::Send("BatchSubmitQuestByPass", {PassViewsPass().QusetType}); }

void PassLeftCtrl::Bind(Binder& bind) {
  BIND(bind, Tabs, TrfRedIcons, TextTimeDay, TextTimeWeak, CGRoot1, CGRootTasks, CGRootTop, CGRootLeft, Track);
  BIND(bind, Chain, Boxes, MyPlayer, MyPlayerForTask, TrfMovieRoot1, TrfMovieRoot2, RectInfo1);
}

void PassLeftCtrl::Init() {
  SelectedType = 0;
  // Remembered before any fade, because the transitions take the guide to 0 and need its designed
  // opacity to bring it back.
  guideAlpha_ = MyPlayer->GetColor().a;
  for (size_t tab = 0; tab < Tabs.size(); ++tab) {
    // Tabs count from 0, but SelectedType counts from 1 so that 0 can mean nothing chosen yet.
    // Type 1 is the track, and types 2 to 4 are task cycles 1 to 3.
    Tabs[tab]->Clicked.Set(this, [this, tab] { SetUI(static_cast<int>(tab) + 1); });
  }
}

// On the normal layout this gives -90 for the track and 0 for the tasks; on the wide one, 0 and
// 90.
float PassMainView::MovieX(bool tasks) const {
  return (tasks ? kGuideShift : 0) + (ScreenType == 2 ? kGuideShift : 0) - kGuideShift;
}

void PassLeftCtrl::PlaceMovie() {
  auto* view = PassShownMain();
  if (!view) return;
  Node* frame = MyPlayer->GetNode();
  frame->SetAnchoredPosition({view->MovieX(true), frame->AnchoredPosition().y});
}

// Returns the sequence so that the caller can attach what happens once the old content is
// invisible.
Tween PassLeftCtrl::FadeOut(const Ref<CanvasGroup>& group) {
  return Tween::Sequence(this)
      .Append(Tween::Fade(group, 0, kFade))
      .Join(Tween::Fade(MyPlayer, 0, kFade))
      .Id(kTransition);
}

// Goes from the track to a task tab. The list does not open here: the request's reply reaches
// GetTaskListCallBack, which fills it and fades the tasks in.
void PassLeftCtrl::ShowCycle(int cycle) {
  SetTaskMovie();
  MyPlayer->GetNode()->SetParent(TrfMovieRoot2);
  PlaceMovie();
  Track->CloseView();
  NotificationHandler::Send("PassportQuestList", {PassViewsPass().QusetType, std::to_string(cycle)});
}

void PassLeftCtrl::SwitchCycle(int cycle) {
  PlaceMovie();
  // Either list may be open from the previous tab, so both are closed.
  Chain->CloseView();
  Boxes->CloseView();
  NotificationHandler::Send("PassportQuestList", {PassViewsPass().QusetType, std::to_string(cycle)});
}

// The old content fades for 0.2 s, the swap happens at that mark while everything is transparent,
// and the track fades in from 0.3 s.
void PassLeftCtrl::BackToTrack(const Ref<CanvasGroup>& group) {
  const PassMainView* main = PassShownMain();
  const float guideX = main ? main->MovieX(false) : 0;
  Tween::Sequence(this)
      .Append(Tween::Fade(group, 0, kFade))
      .Join(Tween::Fade(MyPlayer, 0, kFade))
      .Join(Tween::Fade(MyPlayerForTask, 0, kFade))
      .Insert(kFade, Tween::DelayedCall(this, 0,
                                        {this,
                                         [this] {
                                           CloseTaskMovie();
                                           MyPlayer->GetNode()->SetParent(TrfMovieRoot1);
                                           PlaceMovie();
                                           Chain->CloseView();
                                           Boxes->CloseView();
                                           Track->OpenView();
                                         }}))
      .Insert(0.3f, Tween::Fade(MyPlayer, guideAlpha_, kFade))
      .Insert(0.3f, Tween::Fade(CGRoot1, 1, kFade))
      .Insert(0.3f, Tween::AnchorPosX(MyPlayer->GetNode(), guideX, kFade))
      .Id(kTransition);
}

void PassLeftCtrl::Opening() {
  CGRoot1->SetAlpha(0);
  CGRootTop->SetAlpha(0);
  CGRootLeft->SetAlpha(0);
  MyPlayer->SetColor(Color(1, 1, 1, 0));
  // Read before the panel is moved 200 units aside, because the tween needs it as its target.
  const Vec2 home = RectInfo1->AnchoredPosition();
  RectInfo1->SetAnchoredPosition({home.x + kOpeningSlide, home.y});
  // Builds the track while it is still transparent, so its columns are ready when the fade-in
  // begins.
  Track->OpenView();
  MyPlayer->GetNode()->SetParent(TrfMovieRoot1);
  Tween::Sequence(this)
      .Append(Tween::Fade(CGRootTop, 1, kFade))
      .Join(Tween::Fade(CGRootLeft, 1, kFade))
      .Insert(kFade, Tween::AnchorPosX(RectInfo1, home.x, 0.3f))
      .Insert(kFade, Tween::Fade(MyPlayer, guideAlpha_, 0.3f))
      .Insert(kFade, Tween::Fade(CGRoot1, 1, 0.3f))
      .Id(kTransition)
      .OnComplete(this, [] {
        PassSceneController* root = PassViewsRoot();
        if (!root) return;
        root->ShowHelpButton(true);
        // Opens the help by itself while the first-click status is set, and updates that status
        // before showing the popup.
        if (GameManager::Instance->GetFirstClickStatus(FirstClick::PassSceneNew)) {
          GameManager::Instance->SetFirstClickStatus(FirstClick::PassSceneNew);
          root->HelpPop()->OpenView();
        }
        root->MainView()->Settle();
      });
}

void PassLeftCtrl::SetUI(int index) {
  // Brings a running transition to its end before another starts, so that two of them do not drive
  // the same opacities.
  Tween::CompleteId(kTransition);
  Tween::KillId(kTransition);
  for (size_t tab = 0; tab < Tabs.size(); ++tab) {
    Tabs[tab]->Background()->SetSprite(static_cast<int>(tab) + 1 == index ? "Kit/Primary" : "Kit/Panel");
    Tabs[tab]->Label()->SetColor(static_cast<int>(tab) + 1 == index ? Color(0.047f, 0.067f, 0.106f, 1)
                                                                    : Color(0.933f, 0.949f, 0.973f, 1));
  }
  const int old = std::exchange(SelectedType, index);
  const int cycle = index - 1;
  // The step depends on the old and new tab: none to track plays the opening, track to tasks fades
  // and requests a list, tasks to track swaps back, and one task tab to another only changes the
  // list. Tapping the open tab again rebuilds the track or requests its list once more.
  if (old == 0) {
    if (index == 1) Opening();
  } else if (old == 1 && index == 1) {
    Track->OpenView();
    CGRoot1->SetAlpha(1);
  } else if (old == 1) {
    FadeOut(CGRoot1).OnComplete(this, [this, cycle] { ShowCycle(cycle); });
  } else if (index == 1) {
    if (old >= 3) CloseTaskMovie();
    BackToTrack(CGRootTasks);
  } else if (index == old) {
    NotificationHandler::Send("PassportQuestList", {PassViewsPass().QusetType, std::to_string(cycle)});
  } else {
    FadeOut(CGRootTasks).OnComplete(this, [this, cycle] { SwitchCycle(cycle); });
  }
  // A tab chosen before the opening ran still ends the load.
  if (auto* main = PassShownMain(); main && old != 0) main->Settle();
  UpdateRedIcon();
  UpdateHasTime();
}

// Flags are matched to task cycles in order: "0,1,0" lights only the second cycle's icon, and a
// missing flag counts as off. Icon 0 belongs to the track and comes from HasClaimable instead.
void PassLeftCtrl::UpdateRedIcon() {
  const std::vector<std::string> flags = SplitList(PassViewsPass().QuestsRedPoint);
  for (int cycle = 1; cycle <= kCycles && cycle < std::ssize(TrfRedIcons); ++cycle) {
    TrfRedIcons[cycle]->SetActive(cycle <= std::ssize(flags) && flags[cycle - 1] != "0");
  }
  const int reached = PassReached();
  TrfRedIcons[0]->SetActive(PassInfo1Ctrl::HasClaimable(PassViewsPass().ShopFlag, reached));
}

int64_t PassLeftCtrl::UntilDailyReset(int64_t start, int64_t now) {
  // Whole days from the season's start, not the device's calendar, whose summer time would move the reset by an hour.
  start = std::clamp<int64_t>(start, -(int64_t{1} << 60), int64_t{1} << 60);
  // Adding a day before the second remainder keeps the result positive when now lies before start.
  // 25 hours after the start leaves 23 hours, 1 hour before it leaves 1 hour, and an exact
  // boundary gives a full day. The clamp above keeps the subtraction within range.
  return kDayMs - ((now - start) % kDayMs + kDayMs) % kDayMs;
}

void PassLeftCtrl::UpdateHasTime() {
  const MainActivity* season = PassSeason();
  if (!season) return;
  const int64_t now = ServerTime();
  TextTimeDay->SetText(Span(UntilDailyReset(season->StartDatetimeT, now), "430", false));
  int64_t week = season->StartDatetimeT + 7 * kDayMs;
  while (week <= now) week += 7 * kDayMs;
  // The loop has moved week to the first weekly boundary after now: on day 16 of the season that
  // is day 21, leaving 5 days, and exactly on day 14 it is also day 21.
  const int64_t left = week - now;
  TextTimeWeak->SetText(left >= kDayMs ? Span(left, "429", true) : Span(left, "430", false));
}

void PassLeftCtrl::GetTaskListCallBack(const QuestStates& list) {
  UpdateRedIcon();
  // A list that comes back once the track is shown again has no tab to fill.
  if (SelectedType < 2) {
    // The refresh flag is cleared as it is read, so one request leads to one update of the top
    // bar, whether or not a list is shown.
    if (std::exchange(PassTopRefresh(), false)) NotificationHandler::Send("UpdateBattlePass");
    return;
  }
  const PassMainView* main = PassShownMain();
  Tween::Sequence(this)
      .Append(Tween::Fade(MyPlayerForTask, 1, kFade))
      .Join(Tween::Fade(CGRootTasks, 1, kFade))
      .Join(Tween::Fade(MyPlayer, guideAlpha_, kFade))
      .Join(Tween::AnchorPosX(MyPlayer->GetNode(), main ? main->MovieX(false) : 0, kFade))
      .Id(kTransition);
  (SelectedType == 2 ? Chain : Boxes)->OpenView(list);
  if (std::exchange(PassTopRefresh(), false)) NotificationHandler::Send("UpdateBattlePass");
}

void PassLeftCtrl::UpdateTaskList() {
  if (auto* main = PassShownMain()) main->Top().SetUI();
  // The reverse of the tab numbering: type 2 asks for cycle 1, type 3 for cycle 2 and the rest for
  // cycle 3.
  const int cycle = SelectedType == 2 ? 1 : SelectedType == 3 ? 2 : 3;
  NotificationHandler::Send("PassportQuestList", {PassViewsPass().QusetType, std::to_string(cycle), "updataTop"});
}

void PassLeftCtrl::SetCharacterMovie() { ResMgr::GetCriBinder("pass", {this, &PassLeftCtrl::OnCharacterBound}); }

// Without the season's movies the opening runs at once, rather than waiting for a movie that never plays.
void PassLeftCtrl::OnCharacterBound(ArchiveBinder* binder) {
  if (!binder) return SetUI(1);
  // Arms OnFrame, which starts the opening once the movie has left its preparing state.
  LoadMovie = true;
  MyPlayer->SetVisible(true);
  MyPlayer->SetFile(*binder, fmt::format("Queue_Character{}.usm", PassViewsPass().PassId));
  MyPlayer->Start();
}

void PassLeftCtrl::OnFrame() {
  // A guide that fails or ends within a frame must not hold the opening back.
  if (!LoadMovie || MyPlayer->Status() == MovieStatus::Preparing) return;
  // Cleared before SetUI so that the opening is started once and not on each later frame.
  LoadMovie = false;
  SetUI(1);
}

void PassLeftCtrl::SetTaskMovie() {
  ResMgr::GetCriBinder("pass", {this, [this](ArchiveBinder* binder) {
                                  // The binder may arrive after the player has gone back to the
                                  // track, where the task movie must not appear.
                                  if (!binder || SelectedType < 2) return;
                                  MyPlayerForTask->SetVisible(true);
                                  MyPlayerForTask->SetFile(*binder,
                                                           fmt::format("Queue_Back{}.usm", PassViewsPass().PassId));
                                  MyPlayerForTask->Start();
                                }});
}

void PassLeftCtrl::CloseTaskMovie() { MyPlayerForTask->SetVisible(false); }

void PassMainView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, PassTopCtrl_, PassLeftCtrl_, PassInfo1Ctrl_, PassInfo2Ctrl, PassInfo3Ctrl, RectLoopListView);
  BIND(bind, RectLoopListContent, RectSpecialReward, RectLeftTitle, RectArrowLeft, RectArrowRight, RectLeftButton);
  BIND(bind, RectTasks, RectMovie);
}

// Five level columns below 2:1, six from there; on long screens the tabs stand further in from the edge.
void PassMainView::Layout() {
  // The max avoids dividing by a height of 0.
  const double ratio = static_cast<double>(Screen::Width()) / std::max(Screen::Height(), 1);
  ScreenType = ratio >= kWideRatio ? 2 : 1;
  // Rebuild uses this count for the bonus positions and the scroll target, so the layout has to be
  // settled before the track is built.
  PassInfo1Ctrl_->VisibleColumns = ScreenType == 2 ? 6 : 5;
  const float listWidth = kColumn * static_cast<float>(PassInfo1Ctrl_->VisibleColumns);
  RectLoopListView->SetSize({listWidth, kListHeight});
  RectLoopListView->SetAnchoredPosition({kListX, 0});
  RectLoopListContent->SetAnchoredPosition({0, 0});
  RectLeftTitle->SetAnchoredPosition({0, RectLeftTitle->AnchoredPosition().y});
  // With six columns the list is 720 wide and the special column stands at 124 + 720 + 36 = 880;
  // with five it stands at 760.
  const float specialX = kListX + listWidth + kSpecialGap;
  RectSpecialReward->SetAnchoredPosition({specialX, 0});
  RectArrowLeft->SetAnchoredPosition({kListX - kSpecialGap + 8, RectArrowLeft->AnchoredPosition().y});
  RectArrowRight->SetAnchoredPosition({kListX + listWidth + 4, RectArrowRight->AnchoredPosition().y});
  // The long inset starts at a ratio of 1.9, before the sixth column at 2.0. Long screens get 84
  // from the edge and content from 308; others get 24 and 248.
  const float left = kLeftInset + (ratio >= kLongRatio ? kLongInset : 0);
  RectLeftButton->SetAnchoredPosition({left, RectLeftButton->AnchoredPosition().y});
  const float content = left + kTabWidth + kTrackGap;
  for (Node* frame : {PassInfo1Ctrl_->GetNode(), RectTasks.Get()}) frame->SetOffsetMin({content, frame->OffsetMin().y});
}

void PassMainView::Init() {
  // Comes first because MovieX depends on the screen type chosen there.
  Layout();
  RectMovie->SetAnchoredPosition({MovieX(false), RectMovie->AnchoredPosition().y});
  PassInfo1Ctrl_->Init();
  PassInfo2Ctrl->Init();
  PassInfo3Ctrl->Init();
  PassTopCtrl_->Init();
  PassLeftCtrl_->Init();
}

void PassMainView::OpenView() {
  loadPending_ = true;
  SetVisible(true);
  PassLeftCtrl_->Reset();
  // Stores the level ahead of the movie request, which can start the opening, and with it the
  // track, at once when there is no movie.
  PassTopCtrl_->SetUI();
  PassLeftCtrl_->SetCharacterMovie();
}

void PassMainView::Settle() {
  // Reports at most once for each OpenView. Visibility is tested first, so a call while the view
  // is hidden leaves the report pending for a later one.
  if (!IsVisibleInHierarchy() || !std::exchange(loadPending_, false)) return;
  ReportLoaded();
}

void PassMainView::OnPanelClose() {
  if (auto* root = PassViewsRoot()) root->ShowHelpButton(false);
  SetVisible(false);
  isClosing = false;
}

}  // namespace velkars
