/*
 * Builds the column of tabs, opens the page of the chosen one and plays the claims of the day's
 * sign-ins. The tabs are made once the panel has faded in; then either the wanted tab is chosen
 * or, in automatic mode, the claim routine goes through the settlements. Clicks and claims both
 * pass through OnBtnLeftClick, which records the activity and opens its page or requests the data
 * for it. The replies find their page through that recorded activity, so closing the panel clears
 * it.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/sdk/PellmarGameSdk.h"
#include "engine/render/RenderAttributes.h"
#include "model/BaseDataLibrary.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/quest/QuestDataProxy.h"
#include "model/quest/SignedGroup.h"
#include "quest/checkin/CheckIn.h"
#include "ui/banners/AdData.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {

namespace {

constexpr char kMonthly[] = "SM";
constexpr char kOpening[] = "CheckInViewMovie";
constexpr float kTabStep = 114.84f, kTabOffset = 54.76f;
constexpr int kTabsInView = 3;
constexpr int kSignIn = 1, kSkin = 3, kAdvance = 4, kStore = 5, kReturn = 6;

// These are the types OpenPage can handle; an activity of another type gets no tab.
bool HasTab(const Activity& activity) {
  return std::ranges::count(std::initializer_list<int>{kSignIn, kSkin, kAdvance, kStore, kReturn},
                            activity.ActivityType) > 0;
}

CheckInSceneController* CheckInViewRoot() { return GameMediator::Shown<CheckInSceneController>(); }

bool IsRunning(const Activity& activity) {
  const auto* root = CheckInViewRoot();
  return root && root->ActivityDic.contains(activity.ActivityId);
}

bool Holds(const std::optional<Settlements>& settlements, const std::string& code) {
  return settlements && std::ranges::any_of(*settlements, [&](const auto& each) { return each->Code == code; });
}

// The banner's jump code, "ACT*" and a type id: the part after the first "*", if any.
std::optional<std::string> BannerTarget(const AdData& banner) {
  // Further stars belong to the target: "ACT*SC1*2" gives "SC1*2". "ACT*" gives an empty text, not
  // none.
  const size_t star = banner.Pos.find('*');
  if (banner.Pos.empty() || star == std::string::npos) return std::nullopt;
  return banner.Pos.substr(star + 1);
}

}  // namespace

REGISTER_COMPONENT(BtnLeftCheckInItem);
REGISTER_COMPONENT(CheckInView);

void BtnLeftCheckInItem::Bind(Binder& bind) {
  BIND(bind, BtnClick, ImageIcon, ImageBtnBg, TextName, ImageBtnSpriteArray);
}

// The tab keeps only a pointer, so the activity must outlive it. The sprite array needs four
// entries: 0 and 1 are the backgrounds for unselected and selected, 2 is the sign-in icon and 3
// the icon for the rest.
void BtnLeftCheckInItem::Init(const Activity& activity) {
  activity_ = &activity;
  const bool isSignIn = Contains(activity.ActivityTypeId, "SM") || Contains(activity.ActivityTypeId, "SC");
  ImageIcon->SetSprite(ImageBtnSpriteArray.at(isSignIn ? 2 : 3));
  TextName->SetText(activity.ActivityContent);
  GetNode()->SetName("Tab" + activity.ActivityTypeId);
  BtnClick->Clicked.Set(this, [this] { OnClick(); });
  SetSelected(false);
}

void BtnLeftCheckInItem::OnClick() {
  auto* root = CheckInViewRoot();
  // A tap on the selected tab is ignored, which spares closing its page and requesting its data
  // again.
  if (selected_ || !root) return;
  root->View()->OnBtnLeftClick(*this, false);
}

void BtnLeftCheckInItem::SetSelected(bool selected) {
  selected_ = selected;
  ImageBtnBg->SetSprite(ImageBtnSpriteArray.at(selected ? 1 : 0));
  TextName->SetColor(selected ? Color(0.047f, 0.067f, 0.106f, 1) : Color(0.933f, 0.949f, 0.973f, 1));
}

std::string BtnLeftCheckInItem::Label() const { return TextName->GetText(); }

void CheckInView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, CGRoot, TrfLeftRoot, CheckInItemTemplate, MonthPromotionCtrl_, DayPromotionCtrl_, SkinPromotionCtrl_);
  BIND(bind, AdvancePromotionCtrl_, StorePromotionCtrl_);
}

void CheckInView::Init() {
  ItemList.clear();
  DayPromotionCtrl_->Init();
}

void CheckInView::RemoveTabs() { DestroyNodes(ItemList); }

void CheckInView::OpenTwieen(std::optional<Settlements> settlements) {
  // Stops an opening still under way, so that two of them do not fade the panel and build the tabs
  // side by side.
  Tween::KillId(kOpening);
  isAuto = settlements.has_value();
  // A manual opening leaves smList as it was, which is why readers of the list check isAuto as
  // well.
  if (isAuto) {
    smList = std::move(settlements);
    Index = 0;
  }
  if (auto* root = CheckInViewRoot()) root->ShowAutoMask(isAuto);
  RemoveTabs();
  SetVisible(true);
  CGRoot->SetAlpha(0);
  opening_ = Tween::Sequence(this)
                 .AppendInterval(0.1f)
                 .Append(Tween::Fade(CGRoot, 1, 0.2f))
                 .Id(kOpening)
                 .OnComplete(this, [this] {
                   // The tabs have to exist before the claims start, since AutoGetItem looks up
                   // each settlement's tab in ItemList.
                   UpdateLeftBtnArray();
                   if (isAuto) ShowGetNext();
                   ReportLoaded();
                 });
}

// Picks the activities to show, by the code of their type. Codes without "SC" only need to be
// running. An "SC" track must also have days left, so one of 7 days goes once 7 are signed; "SC1"
// is judged by its days alone, running or not. In automatic mode the settlements decide for the
// "SC" tracks instead.
std::vector<const Activity*> CheckInView::GetStartActivity() const {
  std::vector<const Activity*> shown;
  for (const auto& activity : BaseDataLibrary::Instance().ActivityList) {
    const std::string& code = activity->ActivityTypeId;
    bool isTaken = false;
    if (code == "SC1") {
      const SignedGroup* track = FindTrack(code);
      isTaken =
          isAuto && smList ? Holds(smList, code) : track && SignedDays(code) < static_cast<int>(track->Signeds.size());
    } else if (!Contains(code, "SC")) {
      isTaken = IsRunning(*activity);
    } else if (isAuto) {
      // The day just signed may have been the track's last, so the day count could hide a tab that
      // the claim still needs.
      isTaken = Holds(smList, code);
    } else if (IsRunning(*activity)) {
      const SignedGroup* track = FindTrack(code);
      if (!track) Log::Error("No sign-in track {}", code);
      isTaken = track && SignedDays(code) < static_cast<int>(track->Signeds.size());
    }
    if (isTaken) shown.push_back(activity.get());
  }
  // Activities with the same Index keep their order from the library.
  std::ranges::stable_sort(shown, {}, &Activity::Index);
  return shown;
}

void CheckInView::UpdateLeftBtnArray() {
  RemoveTabs();
  const auto* root = CheckInViewRoot();
  const std::string wanted = root ? root->AutoToActivityId : "";
  BtnLeftCheckInItem* target = nullptr;
  for (const Activity* activity : GetStartActivity()) {
    if (!HasTab(*activity)) continue;
    auto* tab = CheckInItemTemplate.Instantiate<BtnLeftCheckInItem>(TrfLeftRoot);
    tab->Init(*activity);
    // The first match wins. "SM" accepts any type id that contains it, while other targets must
    // match exactly. Automatic mode picks no target, because the claim routine selects the tabs.
    if (!isAuto && !target) {
      const bool isTarget =
          wanted == kMonthly ? Contains(activity->ActivityTypeId, kMonthly) : activity->ActivityTypeId == wanted;
      if (isTarget) target = tab;
    }
    tab->GetNode()->SetActive(true);
    ItemList.emplace_back(tab);
  }
  if (target) OnBtnLeftClick(*target, true);
  if (isAuto || target) return;

  // Reached only in manual mode when the wanted activity has no tab, so a home banner that leads
  // to it is retired by the same matching rule.
  RetireHomeBanner(GameManager::Instance->UseResPath, [&](const AdData& banner) {
    const auto aim = BannerTarget(banner);
    return aim && (wanted == kMonthly ? Contains(*aim, kMonthly) : *aim == wanted);
  });
  if (ItemList.empty()) return Toast(CodeText("368"));
  OnBtnLeftClick(*ItemList.front(), true);
  // The toast waits for the page to come in, so that it can keep clear of the page's heading.
  Tween::DelayedCall(this, SignInPage::kOpenSeconds, Callback<>(this, [] { Toast(CodeText("368")); }));
}

void CheckInView::ClosePages() {
  MonthPromotionCtrl_->CloseView();
  DayPromotionCtrl_->CloseView();
  SkinPromotionCtrl_->CloseView();
  AdvancePromotionCtrl_->CloseView();
  StorePromotionCtrl_->CloseView();
}

void CheckInView::CloseAllSelected() {
  for (const auto& tab : ItemList) tab->SetSelected(false);
}

void CheckInView::OnBtnLeftClick(BtnLeftCheckInItem& item, bool FixPos) {
  CloseAllSelected();
  ClosePages();
  if (FixPos || isAuto) {
    const auto first = std::ranges::find_if(ItemList, [&](const auto& tab) { return tab->Label() == item.Label(); });
    const auto position = std::distance(ItemList.begin(), first);
    // The first three tabs need no scrolling. Position 3 moves the column to 54.76, and position 5
    // to 2 * 114.84 + 54.76 = 284.44.
    if (first != ItemList.end() && position >= kTabsInView) {
      Tween::AnchorPosY(TrfLeftRoot, static_cast<float>(position - kTabsInView) * kTabStep + kTabOffset, 0.2f);
    }
  }
  if (auto* root = CheckInViewRoot()) root->AutoToActivityId = item.GetActivity().ActivityTypeId;
  item.SetSelected(true);
  // Set before OpenPage, because the replies to its requests open the page for this activity.
  activity = &item.GetActivity();
  OpenPage(*activity);
}

void CheckInView::OpenPage(const Activity& active) {
  const std::string& id = active.ActivityTypeId;
  // Quest lists are kept under the type id as a number, so an id that does not parse has no list.
  const auto kind = TryParseInt(id);
  const bool hasList = kind && Model().QuestData()->GetActivityQuestList(*kind) != nullptr;
  switch (active.ActivityType) {
    case kSignIn:
      if (id.starts_with("SM")) return MonthPromotionCtrl_->OpenView(active, isAuto);
      if (id.starts_with("SC")) DayPromotionCtrl_->OpenView(active, isAuto);
      return;
    case kSkin:
      if (hasList) return SkinPromotionCtrl_->OpenView(active);
      return NotificationHandler::Send("RefreshActivityQuestList", {id});
    case kAdvance:
    case kReturn:
      // The phase comes only with the reply, so a cached list alone is not enough to open the
      // page.
      if (hasList && PhaseDic.contains(id)) return AdvancePromotionCtrl_->OpenView(active, PhaseDic.at(id));
      return NotificationHandler::Send(active.ActivityType == kAdvance ? "AdvanceQuestList" : "BackQuestList", {id});
    case kStore:
      return NotificationHandler::Send("GetSingleShopByCheckIn", {id});
    default:
      return;
  }
}

void CheckInView::GetActivityQuestCallBack(const std::optional<std::string>& phase) {
  // The panel may have closed since the request, and the late reply must not open a page then.
  if (!activity) return;
  if (activity->ActivityType == kSkin) return SkinPromotionCtrl_->OpenView(*activity);
  if (activity->ActivityType != kAdvance && activity->ActivityType != kReturn) return;
  PhaseDic[activity->ActivityTypeId] = phase.value_or("");
  AdvancePromotionCtrl_->OpenView(*activity, PhaseDic.at(activity->ActivityTypeId));
}

void CheckInView::GetActivityStoreCallBack(std::shared_ptr<Shop> shop) {
  if (activity && shop) StorePromotionCtrl_->OpenView(*activity, std::move(shop));
}

// Requests the list anew even if one is cached, since OpenPage would show the cached tasks as they
// were before the reward was claimed.
void CheckInView::UpdatePanelList() {
  if (!activity) return;
  const std::string& id = activity->ActivityTypeId;
  if (activity->ActivityType == kSkin) NotificationHandler::Send("RefreshActivityQuestList", {id});
  if (activity->ActivityType == kAdvance) NotificationHandler::Send("AdvanceQuestList", {id});
  if (activity->ActivityType == kReturn) NotificationHandler::Send("BackQuestList", {id});
}

// Index is a member, so each new run of the routine goes on with the settlement after the last one
// played.
void CheckInView::ShowGetNext() {
  claim_.Stop();
  claim_ = StartRoutine(AutoGetItem());
}

Routine CheckInView::AutoGetItem() {
  while (true) {
    // The end of the run: the list is dropped, the mask comes off and the tabs answer as in manual
    // mode again.
    if (!smList || Index >= smList->size()) {
      smList.reset();
      TopBarManager::Instance().UpdateTopBar();
      isAuto = false;
      if (auto* root = CheckInViewRoot()) root->ShowAutoMask(false);
      co_return;
    }
    // Index moves on before the checks below, so a settlement without a tab, page or cell is
    // skipped and cannot hold the loop on itself.
    const std::shared_ptr<Settlement> settlement = (*smList)[Index++];
    const auto tab = std::ranges::find_if(
        ItemList, [&](const auto& each) { return each->GetActivity().ActivityTypeId == settlement->Code; });
    if (tab == ItemList.end()) continue;
    CloseAllSelected();
    OnBtnLeftClick(**tab, false);
    // Gives the page time to finish its opening of 0.2 seconds before anything on it moves.
    co_await Seconds(0.3f);

    SignInPage* page = nullptr;
    if (Contains(settlement->Code, "SM")) {
      page = MonthPromotionCtrl_.Get();
      // From day 15 the grid moves to its lower rows first, so that the signed cell is in view;
      // day 14 stays where it is. The wait outlasts the move by 0.1 seconds.
      if (page->ActiveDay() >= 15) {
        Tween::AnchorPosY(page->RectGroup, MonthPromotionCtrl::kLowerRows, 0.3f);
        co_await Seconds(0.4f);
      }
    } else if (Contains(settlement->Code, "SC")) {
      page = DayPromotionCtrl_.Get();
      const SignedGroup* track = FindTrack(settlement->Code);
      const int days = track ? static_cast<int>(track->Signeds.size()) : 0;
      if (settlement->Code == "SC1" && SignedDays("SC1") == days) PellmarGameSdk::ReportEvent("ActivityFinish");
      // A position of 0 needs no move, so the claim then plays without the extra wait.
      const float x = DayPromotionCtrl::WeekPosition(days, page->ActiveDay());
      if (x != 0) {
        Tween::AnchorPosX(page->RectGroup, x, 0.3f);
        co_await Seconds(0.4f);
      }
    }
    if (!page) continue;
    Ref<CheckInItem> cell = page->CellOfDay(page->ActiveDay());
    if (!cell) continue;
    co_await page->PlayClaim(Ref<CheckInItem>(cell));
    // One run plays one claim. The pop-up's callback starts the next, so the rewards appear one
    // after another.
    PopGetItemController::Shared()->OpenView(settlement, {this, &CheckInView::ShowGetNext});
    co_return;
  }
}

// PhaseDic may stay: with the quest lists cleared, OpenPage requests them again and the reply
// renews the phase.
void CheckInView::OnDisable() {
  Model().QuestData()->ClearActivityQuests();
  activity = nullptr;
  RemoveTabs();
  ClosePages();
}

void CheckInView::OnPanelClose() {
  // Stopped first, or the routine could wake up and go on with pages and tabs that are cleared
  // below.
  claim_.Stop();
  activity = nullptr;
  RemoveTabs();
  ClosePages();
  PhaseDic.clear();
  Model().QuestData()->ClearActivityQuests();
  SetVisible(false);
  isClosing = false;
}

}  // namespace velkars
