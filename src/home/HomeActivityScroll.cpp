/*
 * Fills a scroll view with a card and a dot for each running event and turns its pages every four
 * seconds. LoadActivities must run first, as it fills posList and count, which paging and dragging
 * rely on. ToPage only records the page and recolours the dots; OnFrame then eases the scroll
 * towards it.
 */
#include "home/HomeActivityScroll.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/scene/Theme.h"
#include "home/HomeViewController.h"
#include "home/MainSceneController.h"
#include "model/activity/ActivityDataProxy.h"
#include "ui/locks/UnlockEvent.h"

namespace velkars {

namespace {

constexpr float kSecondsOnPage = 4, kEasingSpeed = 4;

}  // namespace

REGISTER_COMPONENT(HomeActivityScroll);

void HomeActivityScroll::Bind(Binder& bind) { BIND(bind, SRect, ActObj, Content, ToggleObj, ToggleRoot); }

void HomeActivityScroll::LoadActivities() {
  Content->DestroyChildren();
  ToggleRoot->DestroyChildren();
  std::vector<const MainActivity*> running;
  for (const auto& [id, activity] : Model().ActivityData()->MainActivityDic) {
    // The start is included and the end is not.
    const bool isOn = activity->StartDatetimeT <= ServerTime() && ServerTime() < activity->EndDatetimeT;
    if (isOn && activity->State != 0 && activity->HomeButtonIndex > 0) running.push_back(&*activity);
  }
  std::ranges::stable_sort(running, {}, &MainActivity::HomeButtonIndex);
  for (const MainActivity* activity : running) AddCard(*activity);
  count = std::ssize(running);
  // Pages are a card apart, measured against the part of the row that scrolls past the view.
  posList.clear();
  // With a view and cards 400 wide and three cards, travel is 800 and the pages lie at 0, 0.5 and
  // 1. A single such card gives a travel of 0, which is kept out of the division.
  const float view = SRect->GetNode()->Size().x, travel = ActObj->GetNode()->Size().x * count - view;
  for (int page = 0; page < count; ++page) posList.push_back(travel != 0 ? view * page / travel : 0);
  advanceTime_ = 0;
  ToPage(0);
}

void HomeActivityScroll::AddCard(const MainActivity& activity) {
  const char* guard = activity.Position == "SCOUT*" ? "EVE0103108" : UnlockEvent::UnlockCampaignSystem;
  const bool isLocked = !UnlockEvent::IsCleared(guard);
  Button* card = Clone(ActObj.Get(), Content);
  card->SetVisible(true);
  card->GetNode()->SetName("Act" + activity.TypeId);
  card->GetNode()
      ->FindDeep("ImgActivity")
      ->Require<Image>()
      ->SetSprite(ResMgr::GetResFormType(activity.HomeButton + (isLocked ? "_Lock" : ""), "res_home"));
  // The lock is the one found when the card was built; an unlock shows after the next
  // LoadActivities.
  card->Clicked.Connect(this, [guard, isLocked, position = activity.Position] {
    if (isLocked) return UnlockEvent::ToastLocked(guard);
    auto* root = GameMediator::Shown<MainSceneController>();
    if (!root) return;
    HomeViewController& home = root->HomeController();
    home.HidePanel();
    // A jump that fails would leave the home hidden, so it is brought back.
    if (!GameManager::Instance->Jump(position)) home.ShowAgain();
  });
  ToggleObj->Clone(ToggleRoot)->SetActive(true);
}

void HomeActivityScroll::ToPage(int index) {
  curIndex = index;
  isDrag = false;
  startTime = 0;
  for (int page = 0; Node * dot : ToggleRoot->Children()) {
    dot->Require<Image>()->SetColor(Theme::GetColor(page++ == index ? "accent" : "muted"));
  }
}

void HomeActivityScroll::OnEndDrag(PointerEvent&) {
  if (count == 0) return;
  const float now = SRect->HorizontalPosition();
  int nearest = 0;
  for (int page = 1; page < count; ++page) {
    // A tie stays with the lower page.
    if (std::abs(PositionOf(page) - now) < std::abs(PositionOf(nearest) - now)) nearest = page;
  }
  ToPage(nearest);
}

void HomeActivityScroll::OnFrame() {
  if (count < 2) return;
  // The pages turn on a steady beat from the load; a drag only skips the turn that falls while it lasts.
  if ((advanceTime_ += Time::Delta()) >= kSecondsOnPage) {
    // The surplus is carried over, so a turn at 4.1 s leaves 0.1 s towards the next.
    advanceTime_ -= kSecondsOnPage;
    if (!isDrag) ToPage((curIndex + 1) % count);
  }
  if (isDrag) return;
  // The share of the remaining distance grows with time: 0.4 of it at 0.1 s, and all of it from
  // 0.25 s, which lands on the page itself.
  startTime += Time::Delta();
  const float now = SRect->HorizontalPosition(), target = PositionOf(curIndex);
  if (std::abs(target - now) > 1e-4f)
    SRect->SetHorizontalPosition(std::lerp(now, target, std::min(startTime * kEasingSpeed, 1.f)));
}

}  // namespace velkars
