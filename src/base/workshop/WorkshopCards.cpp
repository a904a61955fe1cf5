/*
 * Draws the cards of the workshop and turns taps on them into requests. A work card is filled from
 * one slot of the data proxy, shows rewards before the work starts and dolls afterwards, and
 * counts down by itself until the work is finished. Doll cards and condition rows are passive:
 * their owners push values into them. ShowWorkRewards fills the reward boxes for both the work
 * card and the dispatch window. Taps change nothing in the model here; they open a window, ask for
 * a confirmation or send a notification.
 */
#include <fmt/format.h>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "base/workshop/WorkshopViews.h"
#include "engine/core/DateTime.h"
#include "engine/ui/ScrollView.h"
#include "model/base/WorkshopDataProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "resources/ResMgr.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {
namespace {

// Null when the scene is not shown, so callers check it before opening a window.
WorkshopSceneRoot* WorkshopCardsRoot() { return GameMediator::Shown<WorkshopSceneRoot>(); }

}  // namespace

REGISTER_COMPONENT(WorkshopCharCard);
REGISTER_COMPONENT(WorkshopConditionItem);
REGISTER_COMPONENT(WorkshopWorkCard);

std::string WorkshopText(std::string_view key) { return ResMgr::GetStringTable("Workshop", key); }

// A doll card.

void WorkshopCharCard::Bind(Binder& bind) {
  BIND(bind, Portrait, ImgMask, TxtFatigue, TxtSort, TxtMask, SortRoot, FatigueRoot, BtnCard);
}

// Setting the doll already shown costs nothing and keeps its sort caption. For another doll
// sorttype goes to -1, so that the next SetSort writes the caption again even when the sort type
// itself has not changed.
void WorkshopCharCard::SetCharData(const std::string& charId) {
  if (CharID == charId) return;
  CharID = charId;
  Portrait->SetDoll(charId);
  Portrait->SetCount(0);
  sorttype = -1;
}

// Forgets the id but leaves the picture. The next SetCharData then redraws in full, even for the
// same doll.
void WorkshopCharCard::Clear() { CharID.clear(); }

// Needs CharID to be set, and shows the fatigue of this moment; callers repeat it when the value
// may have moved.
void WorkshopCharCard::SetWorkshopData() { SetFatigue(Model().WorkshopData()->GetFatigue(CharID)); }

void WorkshopCharCard::SetFatigue(int fatigue) {
  TxtFatigue->SetText(fmt::format("{}/{}", fatigue, Model().WorkshopData()->MaxFatigue));
}

// A value above zero raises the mask with the text whose key ends in that number, so 2 reads
// workshop.state2. Zero lifts the mask and leaves its old text unseen.
void WorkshopCharCard::SetState(int value) {
  state = value;
  ImgMask->GetNode()->SetActive(value > 0);
  if (value > 0) TxtMask->SetText(CodeText(fmt::format("workshop.state{}", value)));
}

void WorkshopCharCard::SetSort(int type) {
  if (type == sorttype) return;
  sorttype = type;
  SortRoot->SetActive(type != 0);
  const Doll* doll = Model().DollData()->GetDollData(CharID);
  if (!doll) return;
  if (type == 1) TxtSort->SetText(fmt::format("Lv.{}", doll->Lv));
  if (type == 2) TxtSort->SetText(fmt::format("★{}", doll->BaseRare));
  if (type == 3) TxtSort->SetText(fmt::format("♥{}", workshop::FavorLevel(CharID)));
  if (type == 4) TxtSort->SetText(fmt::format("☆{}", doll->Rare()));
}

// A condition row.

void WorkshopConditionItem::Bind(Binder& bind) { BIND(bind, ImgCheck, TxtCondition); }

// Keeps the pointer, so the condition must live as long as the row shows it. Null hides the row,
// and SetValue must then not be called, as it reads ConditionInfo unchecked.
void WorkshopConditionItem::SetData(const WorkCondition* condition) {
  ConditionInfo = condition;
  GetNode()->SetActive(condition != nullptr);
  if (condition) SetValue(0);
}

// With Num 3, a value of 2 shows (2/3) unticked and 3 ticks the row. The dispatch window reads
// Checked straight afterwards to add up the chance.
void WorkshopConditionItem::SetValue(int value) {
  CurrentValue = value;
  TxtCondition->SetText(fmt::format("{}({}/{})", ConditionInfo->Desc, value, ConditionInfo->Num));
  Checked = value >= ConditionInfo->Num;
  ImgCheck->SetActive(Checked);
}

// Uses the base boxes from the front, favour first, then resources, then items, and returns how
// many it filled. One favour reward, two resources and one item give 4, and boxes from index 4 on
// are hidden.
size_t ShowWorkRewards(const WorkInfo& work, const std::vector<Ref<ItemSmallBox>>& base, ItemSmallBox& rare,
                       Text& rareCaption) {
  size_t position = 0;
  auto next = [&]() -> ItemSmallBox& {
    // Running out of boxes is an error, so a reward is not dropped unseen.
    if (position >= base.size()) Fail("work {} has more than {} base rewards", work.WorkId, base.size());
    ItemSmallBox& box = *base[position++];
    box.GetNode()->SetActive(true);
    box.DescribeOnTap();
    return box;
  };
  if (work.BaseReward.FavReward >= 1) {
    ItemSmallBox& box = next();
    box.SetFav(work.BaseReward.FavReward);
    // Replaces the tap that next() has just set, because favour has its own name and description
    // texts.
    box.DescribeOnTap(
        [] { PopItemDesController::Shared()->OpenView(WorkshopText("FavName"), WorkshopText("FavDesc")); });
  }
  for (const auto& [key, count] : work.BaseReward.ResReward) next().SetRes(key, count);
  for (const auto& [id, count] : work.BaseReward.ItemReward) {
    ItemSmallBox& box = next();
    box.SetItemData(id);
    box.SetCount(count);
  }
  // The boxes are reused from work to work, so those left over from a longer list must be hidden.
  for (size_t i = position; i < base.size(); ++i) base[i]->GetNode()->SetActive(false);
  const bool hasRare = !work.RareReward.ResReward.empty() || !work.RareReward.ItemReward.empty();
  rare.GetNode()->SetActive(hasRare);
  rareCaption.GetNode()->SetActive(hasRare);
  for (const auto& [key, count] : work.RareReward.ResReward) rare.SetRes(key, count);
  for (const auto& [id, count] : work.RareReward.ItemReward) {
    rare.SetItemData(id);
    rare.SetCount(count);
  }
  if (hasRare) rare.DescribeOnTap();
  return position;
}

// A work card.

void WorkshopWorkCard::Bind(Binder& bind) {
  BIND(bind, RewardRoot, CharRoot, ImgComplete, ImgBG, ImgLevel, TxtTime, TxtWorkname, TxtLevel, TxtCorner, BtnCard,
       BtnCorner, CharCards, BaseRewardList, RareReward, TxtRare, RewardSR, ArrCtrl);
}

// The slot must be present in CurrentWorkInfo. The card shares the proxy's work object instead of
// copying it, so a reply merged into that object reaches the card too.
void WorkshopWorkCard::SetWorkData(int slot) {
  WorkshopDataProxy& proxy = *Model().WorkshopData();
  const std::shared_ptr<UserWorkInfo>& work = proxy.CurrentWorkInfo.at(slot);
  // Refused before the card takes it, so that a card still counting down keeps a work it can read.
  const WorkInfo* info = Lookup(proxy.WorkDic, work->WorkID);
  if (!info) Fail("slot {} holds the unknown work {}", slot, work->WorkID);
  Index = slot;
  currentwork = work;
  workinfo = info;
  GetNode()->SetName(fmt::format("WorkCard{}", slot));
  BtnCard->Clicked.Set(this, &WorkshopWorkCard::OnBtnCard);
  BtnCorner->Clicked.Set(this, &WorkshopWorkCard::OnBtnCorner);
  // Stops the frame update while the card is being refilled; SetState turns it on again for a
  // running work.
  countdownenable = false;
  TxtWorkname->SetText(workinfo->Name);
  TxtLevel->SetText(fmt::format("{}", workinfo->Level));
  // A RegTime below 1 means the work has not started: the card shows its full duration and
  // rewards, and needs no doll data.
  if (currentwork->RegTime < 1) {
    TxtTime->SetText(TimeFormat(workinfo->WorkTime));
    SetRewardData();
    SetState(kIdle);
    return;
  }
  SetCharData();
  timeremain = GetRemainingTime();
  // Remembers the second on display, so OnFrame rewrites the text only when it changes: 5400 ms
  // shows 5, and the next rewrite comes below 5000.
  disptime = timeremain / 1000;
  if (timeremain >= 1) {
    TxtTime->SetText(TimeFormat(timeremain / 1000));
    SetState(kRunning);
  } else {
    TxtTime->SetText(TimeFormat(0));
    SetState(kFinished);
  }
}

void WorkshopWorkCard::SetCharData() {
  for (size_t i = 0; i < CharCards.size(); ++i) {
    const bool shown = i < currentwork->CharIds.size();
    CharCards[i]->GetNode()->SetActive(shown);
    if (!shown) continue;
    CharCards[i]->SetCharData(currentwork->CharIds[i]);
    CharCards[i]->SetWorkshopData();
  }
}

// Three cards fit the row; a fourth scrolls in. A row that fits leaves drags to the list of cards around it.
void WorkshopWorkCard::SetRewardData() {
  const bool scrolls = ShowWorkRewards(*workinfo, BaseRewardList, *RareReward, *TxtRare) > 3;
  // Back to the start before the arrows are set, since they take the position read below.
  RewardSR->ScrollToStart();
  RewardSR->SetEnabled(scrolls);
  ArrCtrl->HideArrows(!scrolls);
  if (scrolls) ArrCtrl->OnValueChanged(RewardSR->NormalizedPosition());
}

// RegTime and the server's clock count milliseconds, WorkTime seconds. Registered at 1000000 with
// 60 seconds, a work has 30000 left at 1030000. Widening before the multiplication avoids int
// overflow on long works, and a work past its end gives 0, not a negative rest.
int64_t WorkshopWorkCard::GetRemainingTime() const {
  return std::max<int64_t>(currentwork->RegTime + int64_t{workinfo->WorkTime} * 1000 - ServerTime(), 0);
}

std::string WorkshopWorkCard::TimeFormat(int64_t seconds) { return FormatDuration(seconds); }

// The one place that ties a state to its look, and it relies on kIdle and kFinished being the
// lowest and highest states. Idle shows rewards, the others show dolls; a finished work has no
// corner button.
void WorkshopWorkCard::SetState(int state) {
  State_ = state;
  if (state < kIdle || state > kFinished) return;
  ImgBG->SetColor(state == kIdle ? Color::White() : Color::Bytes(200, 230, 255));
  BtnCorner->GetNode()->SetActive(state != kFinished);
  TxtCorner->SetText(CodeText(state == kIdle ? "workshop.refresh" : "workshop.stop"));
  ImgComplete->SetActive(state == kFinished);
  RewardRoot->SetActive(state == kIdle);
  CharRoot->SetActive(state != kIdle);
  countdownenable = state == kRunning;
}

// Read from the server's clock each frame, so that the count neither drifts nor outlives the work.
void WorkshopWorkCard::OnFrame() {
  if (!countdownenable || !currentwork) return;
  timeremain = GetRemainingTime();
  if (timeremain < 1) {
    TxtTime->SetText(TimeFormat(0));
    SetState(kFinished);
    return;
  }
  if (timeremain / 1000 != disptime) TxtTime->SetText(TimeFormat(timeremain / 1000));
  disptime = timeremain / 1000;
}

// An idle card opens the dispatch window, a running one explains itself, a finished one asks for
// its reward.
void WorkshopWorkCard::OnBtnCard() {
  if (State_ == kIdle) {
    if (auto* root = WorkshopCardsRoot()) root->DispatchWindow->OpenWin(Index, *workinfo);
    return;
  }
  if (State_ == kRunning) return Toast(WorkshopText("WorkInProgress"));
  if (State_ == kFinished) NotificationHandler::Send("WorkshopGet", {Index});
}

void WorkshopWorkCard::OnBtnCorner() {
  if (State_ == kRunning) return Cancel();
  if (State_ == kIdle) Refresh();
}

// With no free refresh left, the upgrade window opens with this slot, which makes it offer the
// paid refresh instead.
void WorkshopWorkCard::Refresh() {
  const int free = Model().WorkshopData()->FreeRefreshNum;
  if (free < 1) {
    if (auto* root = WorkshopCardsRoot()) root->UpgradeWindow->OpenWin(Index);
    return;
  }
  // Index is read when the player confirms, not when the question opens.
  ShowConfirm(WorkshopText("0"), FormatText(WorkshopText("RefreshWork"), free),
              Owned([this] { NotificationHandler::Send("WorkshopRefresh", {Index}); }));
}

// Through the queue, as every other request a tap sends: its wait overlay keeps the card from asking for a second stop
// while the first is on its way.
void WorkshopWorkCard::Cancel() {
  ShowConfirm(WorkshopText("0"), WorkshopText("CancelWork"),
              Owned([this] { NotificationHandler::Send("WorkshopStop", {Index}); }));
}

}  // namespace velkars
