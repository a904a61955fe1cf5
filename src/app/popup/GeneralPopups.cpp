#include "app/popup/GeneralPopups.h"

#include <algorithm>
#include <iterator>

#include "app/GameManager.h"
#include "app/KeltoHelper.h"
#include "engine/ui/Ui.h"

namespace velkars {

namespace {

constexpr size_t kMostToasts = 5;
constexpr char kToastTween[] = "GeneralTipPop";
// Below the resource bar, which is 64 tall, unless a control, a text or a title lies there; the search steps by this
// much.
constexpr float kFirstToastY = -112;
constexpr float kToastSearchStep = 8;
constexpr float kToastGap = 12;
constexpr float kToastMoveSeconds = 0.1f;

struct WaitingDialog {
  std::function<void()> open;
  bool isFailure;
};

std::deque<WaitingDialog> waitingDialogs;

Ref<GeneralDialog> OpenDialog() {
  const GameManager& game = *GameManager::Instance;
  if (game.GeneralPopwin->IsOpen()) return game.GeneralPopwin;
  return game.OptionPopwin->IsOpen() ? game.OptionPopwin : nullptr;
}

}  // namespace

REGISTER_COMPONENT(GeneralTipPopWinController);
REGISTER_COMPONENT(GeneralPopwinController);
REGISTER_COMPONENT(GeneralOptionPopwinController);

void GeneralTipPopWinController::Bind(Binder& bind) { BIND(bind, labelPref, LineStep); }

void GeneralTipPopWinController::Show(const std::string& text, bool isRight) {
  firstX_ = isRight ? 130 : 0;
  if (showLabels_.size() == kMostToasts) {
    Tween::KillId(kToastTween);
    for (const Ref<Node>& label : std::vector(showLabels_)) Retire(label);
  }
  for (size_t index = 0; index < showLabels_.size(); ++index) {
    Tween::AnchorPosY(showLabels_[index], LineStep * (index + 1), kToastMoveSeconds).Id(kToastTween).Unscaled();
  }

  const Ref<Node> label = TakeLabel();
  label->SetActive(true);
  label->SetAnchoredPosition(Vec2(0));
  label->GetInChildren<Text>()->SetText(KeltoHelper::ReplaceSpace(text));
  auto* opacity = label->Require<CanvasGroup>();
  // Over older toasts it shows once they have moved out of its place, for its full time.
  const float hidden = showLabels_.empty() ? 0 : kToastMoveSeconds;
  opacity->SetAlpha(hidden > 0 ? 0 : 1);
  if (hidden > 0) Tween::Fade(opacity, 1, 0).Delay(hidden).Id(kToastTween).Unscaled();
  Tween::Fade(opacity, 0, 0.25f).Delay(hidden + 3).Id(kToastTween).Unscaled().OnComplete(this, [this, label] {
    Retire(label);
  });
  showLabels_.insert(showLabels_.begin(), label);
  Place();
}

// Once what lies under the stack has changed and then stood still for a frame, as a window that opened has come to
// rest, the stack finds its place again. A window's content that fades in changes nothing in the tree, so the parts of
// the windows that show are checked each frame too: a store's pop-up shows its goods' name only after it has opened.
// Words that a reply fills in change no tree either, so a change to any text has the words looked at again.
void GeneralTipPopWinController::OnLateFrame() {
  if (std::ranges::none_of(showLabels_, [](const Ref<Node>& label) { return label->IsActive(); })) return;
  // With the tree as it was, the windows seen are still there to look at.
  if (Node::HierarchyRevision() == seenRevision_ && Text::Revision() == seenTextRevision_ && !settling_ &&
      PartsShown(seenUnder_.windows) == seenUnder_.shown)
    return;
  seenRevision_ = Node::HierarchyRevision();
  seenTextRevision_ = Text::Revision();
  Under under = WhatLiesUnder();
  settling_ = under != placedUnder_ && under != seenUnder_;
  if (under == placedUnder_) return;
  if (under == seenUnder_) return Place();
  seenUnder_ = std::move(under);
}

// What the stack keeps clear of changes when a window or a panel opens or closes under it, or fades in or out, or when
// words show or move: the windows, each with its place, which of their parts show, what a tap at the middle of its
// newest label would reach, and the lines of the texts. A count that ticks in place moves no line.
GeneralTipPopWinController::Under GeneralTipPopWinController::WhatLiesUnder() const {
  Under under;
  under.words = Canvas::ShownTextRects(GetNode());
  for (const Node* node : Node::FindAllWithTag(kWindowTag)) {
    if (node->IsActiveInHierarchy()) under.windows.emplace_back(node, Canvas::ScreenRect(*node));
  }
  under.shown = PartsShown(under.windows);
  if (!showLabels_.empty()) {
    const std::vector<Node*> hit = CanvasHits().At(Canvas::ScreenRect(*showLabels_.front()).Center());
    under.middle = hit.empty() ? nullptr : hit.front();
  }
  return under;
}

std::vector<bool> GeneralTipPopWinController::PartsShown(const Windows& windows) {
  std::vector<bool> shown;
  for (const auto& [window, rect] : windows) {
    shown.push_back(Canvas::OpacityOf(*window) > 0);
    for (const CanvasGroup* group : window->GetAllInChildren<CanvasGroup>()) {
      if (group->IsActiveAndEnabled()) shown.push_back(group->Alpha() > 0);
    }
  }
  return shown;
}

void GeneralTipPopWinController::Place() {
  const Vec2 first{firstX_, kFirstToastY};
  GetNode()->SetAnchoredPosition(first);
  GetNode()->SetAnchoredPosition(first + ShiftClear());
  placedUnder_ = seenUnder_ = WhatLiesUnder();
}

// The shift from the first place at which the stack, as it will stand, covers no control that a tap reaches, no text,
// no title, such as a battle result's, and no window's edge, the nearest to it (`Canvas::ClearSpot`).
Vec2 GeneralTipPopWinController::ShiftClear() const {
  const Canvas* canvas = Canvas::RootOf(*GetNode());
  if (!canvas || showLabels_.empty()) return Vec2(0);
  std::vector<Rect> taken = Canvas::ReachableControlRects();
  std::ranges::copy(Canvas::ShownTextRects(GetNode()), std::back_inserter(taken));
  std::ranges::copy(Canvas::ShownRectsTagged(kTitleTag), std::back_inserter(taken));
  const std::vector<Rect> frames = Canvas::ShownEdgesTagged(kWindowTag);
  if (taken.empty() && frames.empty()) return Vec2(0);
  const float scale = canvas->ScaleFactor();
  float width = 0;
  for (const Ref<Node>& label : showLabels_) {
    Layout::Rebuild(label);
    width = std::max(width, Canvas::ScreenRect(*label).width);
  }
  // The newest label stands at the first place, and the others one step below each other under it.
  const Rect newest = Canvas::ScreenRect(*showLabels_.front());
  const float stack = newest.height - LineStep * scale * static_cast<float>(showLabels_.size() - 1);
  const Rect box{newest.Center().x - width / 2, newest.Max().y - stack, width, stack};
  // Some room round the stack, so that it does not touch a control or the screen's edge either.
  return Canvas::ClearSpot(box, kToastGap * scale, taken, frames, kToastSearchStep * scale) / scale;
}

void GeneralTipPopWinController::CloseAll() {
  for (const Ref<Node>& label : showLabels_) label->SetActive(false);
}

Node* GeneralTipPopWinController::TakeLabel() {
  if (pool_.empty()) return labelPref->Clone(this);
  Node* label = pool_.back().Get();
  pool_.pop_back();
  return label;
}

void GeneralTipPopWinController::Retire(Ref<Node> label) {
  label->SetActive(false);
  std::erase(showLabels_, label);
  pool_.push_back(label);
}

void GeneralDialog::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Title, Content);
}

void GeneralDialog::ShowFailure(std::function<void()> open) {
  waitingDialogs.push_back({std::move(open), true});
  OpenWaiting();
}

void GeneralDialog::ForgetWaiting() { waitingDialogs.clear(); }

void GeneralDialog::OpenWaiting() {
  if (waitingDialogs.empty() || OpenDialog()) return;
  const WaitingDialog next = std::move(waitingDialogs.front());
  waitingDialogs.pop_front();
  next.open();
  if (auto dialog = OpenDialog()) dialog->showsFailure_ = next.isFailure;
}

bool GeneralDialog::MayOpen(const GeneralDialog& other, std::function<void()> again) const {
  // One that is fading out has been answered, so the request need only wait for the fade.
  if (showsFailure_ || IsClosing() || other.IsClosing()) {
    waitingDialogs.push_back({std::move(again), false});
    return false;
  }
  return !other.IsOpen();
}

void GeneralPopwinController::Bind(Binder& bind) {
  GeneralDialog::Bind(bind);
  BIND(bind, CloseView);
}

void GeneralPopwinController::OpenView(const std::string& title, const std::string& content,
                                       std::function<void()> onClose, bool center) {
  if (!MayOpen(*GameManager::Instance->OptionPopwin, [=, this] { OpenView(title, content, onClose, center); })) return;
  Title->EditStyle().align = center ? TextAlign::Center : TextAlign::Left;
  Content->EditStyle().align = center ? TextAlign::Center : TextAlign::Left;
  Title->SetText(title);
  Content->SetText(content);
  onClose_ = std::move(onClose);
  Present({this, &GeneralPopwinController::CloseView});
}

void GeneralPopwinController::CloseView() { Dismiss(onClose_); }

void GeneralOptionPopwinController::Bind(Binder& bind) {
  GeneralDialog::Bind(bind);
  BIND(bind, OnConfirmClick, OnCancelClick);
}

void GeneralOptionPopwinController::OpenView(const std::string& title, const std::string& content,
                                             std::function<void()> onConfirm, std::function<void()> onCancel) {
  const auto again = [=, this] { OpenView(title, content, onConfirm, onCancel); };
  if (!MayOpen(*GameManager::Instance->GeneralPopwin, again)) return;
  Title->SetText(KeltoHelper::ReplaceSpace(title));
  Content->SetText(KeltoHelper::ReplaceSpace(content));
  onConfirm_ = std::move(onConfirm);
  onCancel_ = std::move(onCancel);
  Present({this, &GeneralOptionPopwinController::OnCancelClick});
}

void GeneralOptionPopwinController::OnConfirmClick() { Dismiss(onConfirm_); }
void GeneralOptionPopwinController::OnCancelClick() { Dismiss(onCancel_); }

}  // namespace velkars
