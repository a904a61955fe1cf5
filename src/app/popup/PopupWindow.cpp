/*
 * Runs a popup through Closed, Open and Closing, and keeps the open and closing ones in a shared
 * list for the static queries and the blur. Present enters Open, Dismiss enters Closing, and
 * MarkClosed is the one way back to Closed, reached through HideNow.
 */
#include "app/popup/PopupWindow.h"

#include "app/GameManager.h"
#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"

namespace velkars {

namespace {

std::vector<Ref<PopupWindow>> openPopups;

}  // namespace

void PopupWindow::Bind(Binder& bind) { BIND(bind, FadeSeconds, UsesBlur); }

void PopupWindow::CloseAll() {
  // Goes over a copy, because HideNow erases the popup from openPopups.
  for (const Ref<PopupWindow>& popup : std::vector(openPopups)) {
    if (popup) popup->HideNow();
  }
}

bool PopupWindow::IsAnyClosing() {
  return std::ranges::any_of(openPopups, [](const Ref<PopupWindow>& popup) { return popup && popup->IsClosing(); });
}

bool PopupWindow::IsAnyFading() {
  return std::ranges::any_of(openPopups, [](const Ref<PopupWindow>& popup) { return popup && popup->fading_; });
}

void PopupWindow::Present(Callback<> onBackKey) {
  // A popup still fading out is already listed, and keeps its opacity, so it fades back in from
  // where it is.
  if (state_ == State::Closed) {
    openPopups.push_back(this);
    GetNode()->GetOrAdd<CanvasGroup>()->SetAlpha(0);
  }
  state_ = State::Open;
  TakeTaps(true);
  backKey_.Take(std::move(onBackKey));
  if (UsesBlur && GameManager::Instance) GameManager::Instance->StartBlurEffect();
  GetNode()->SetAsLastSibling();
  SetVisible(true);
  Fade(1, nullptr);
  // Opened again in the middle of its fade: whoever closed it is still owed their action.
  if (const auto owed = std::exchange(afterwards_, nullptr)) After(0, owed);
}

bool PopupWindow::Dismiss(std::function<void()> afterwards) {
  if (state_ != State::Open) return false;
  state_ = State::Closing;
  // What is closing has been answered: a second tap on it would act a second time, and once it has gone, on what
  // lay beneath.
  TakeTaps(false);
  Input::RefuseSecondTap();
  backKey_.GiveBack();
  afterwards_ = std::move(afterwards);
  Fade(0, [this] {
    // Taken out before HideNow, since MarkClosed clears afterwards_. It runs last, so the action
    // finds the popup closed and may open it again.
    const auto owed = std::exchange(afterwards_, nullptr);
    HideNow();
    if (owed) owed();
  });
  return true;
}

void PopupWindow::Fade(float opacity, std::function<void()> afterwards) {
  auto* group = Get<CanvasGroup>();
  Tween::KillAll(group);
  fading_ = true;
  Tween::Fade(group, opacity, FadeSeconds).Unscaled().OnComplete(this, [this, afterwards = std::move(afterwards)] {
    fading_ = false;
    if (afterwards) afterwards();
  });
}

void PopupWindow::TakeTaps(bool take) {
  // Writes interactable only on a change, so a group that was not switched off here keeps its
  // setting.
  if (take == !refusingTaps_) return;
  refusingTaps_ = !take;
  if (auto* group = Get<CanvasGroup>()) group->interactable = take;
}

void PopupWindow::HideNow() {
  if (IsOpen()) Input::RefuseSecondTap();
  // Marked closed before it is hidden, so that an OnDisable caused by the hiding finds nothing
  // left to do.
  MarkClosed();
  SetVisible(false);
}

// Its scene may be hidden or unloaded while it is open.
void PopupWindow::OnDisable() {
  if (IsOpen()) HideNow();
}

void PopupWindow::MarkClosed() {
  if (std::exchange(state_, State::Closed) == State::Closed) return;
  fading_ = false;
  if (auto* group = Get<CanvasGroup>()) Tween::KillAll(group);
  TakeTaps(true);
  afterwards_ = nullptr;
  backKey_.GiveBack();
  // Erased before the blur is looked at, so this popup does not count as sharing it. Empty
  // references go too, which lets the next check dereference without a test.
  std::erase_if(openPopups, [this](const Ref<PopupWindow>& popup) { return !popup || popup == this; });
  const bool blurIsShared =
      std::ranges::any_of(openPopups, [](const Ref<PopupWindow>& popup) { return popup->UsesBlur; });
  if (UsesBlur && !blurIsShared && GameManager::Instance) GameManager::Instance->EndBlurEffect();
  OnHidden();
}

}  // namespace velkars
