/*
 * Turns a strip of pages by drag or by call, and keeps one dot lit for the current page. While a
 * drag lasts, Index follows the content. On release, or on Turn, MoveTo tweens the content to that
 * page. Whatever else positions the content first kills the running tween, so that the two don't
 * compete.
 */
#include "ui/scroll/ScrollRectAd.h"

#include "engine/ui/Ui.h"

namespace velkars {

namespace {

constexpr float kTurnSeconds = 0.2f;
constexpr float kDimLight = 0.3f;

}  // namespace

REGISTER_COMPONENT(ScrollRectAd);

void ScrollRectAd::Bind(Binder& bind) {
  BIND(bind, PageWidth, ImageLight);
  BIND_OPTIONAL(bind, TurnAt, TurnFrom);
}

void ScrollRectAd::SetPageCount(int count) {
  // The list is emptied before its nodes are destroyed, so lights_ never holds a destroyed dot.
  for (const Ref<Image>& light : std::exchange(lights_, {})) light->GetNode()->DestroyNow();
  for (int page = 0; page < count; ++page) {
    lights_.emplace_back(Clone(ImageLight->GetNode(), ImageLight->GetNode()->Parent())->Require<Image>())
        ->SetVisible(true);
  }
  MaxIndex = count;
  Index = 0;
  Tween::KillAll(content.Get());
  content->SetAnchoredPosition({0, 0});
  CheckLight();
}

void ScrollRectAd::Turn(int pages) {
  // Adding MaxIndex keeps a step back from going negative: of 5 pages, page 0 turned by -1 gives
  // 4. This holds for steps back of up to MaxIndex pages.
  if (MaxIndex > 0 && !IsDragging()) MoveTo((Index + pages + MaxIndex) % MaxIndex);
}

void ScrollRectAd::OnBeginDrag(PointerEvent& event) {
  Tween::KillAll(content.Get());
  ScrollView::OnBeginDrag(event);
}

void ScrollRectAd::OnDrag(PointerEvent& event) {
  ScrollView::OnDrag(event);
  // The content moves left as pages advance, so its negated x is the travel.
  Index = NearestPage(static_cast<int>(-content->AnchoredPosition().x));
  CheckLight();
}

int ScrollRectAd::NearestPage(int travel) const {
  const int width = static_cast<int>(PageWidth);
  const int reach = TurnAt > 0 ? TurnAt : width / 2, from = TurnFrom > 0 ? TurnFrom : width / 2;
  // With pages 600 wide and the defaults, a travel of 300 stays on page 0, 301 gives page 1 and
  // 900 gives page 2. A width of 0 is caught before the division.
  const int nearest = travel <= reach || width <= 0 ? 0 : 1 + (travel - from) / width;
  return std::min(nearest, std::max(MaxIndex - 1, 0));
}

void ScrollRectAd::OnEndDrag(PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  StopMovement();
  MoveTo(Index);
  // Listeners run as the closing turn starts, with Index already final.
  stopScrollCallback();
}

void ScrollRectAd::MoveTo(int index) {
  Index = index;
  Tween::KillAll(content.Get());
  Tween::AnchorPosX(content, -PageWidth * Index, kTurnSeconds);
  CheckLight();
}

void ScrollRectAd::CheckLight() {
  for (int page = 0; page < std::ssize(lights_); ++page) lights_[page]->SetAlpha(page == Index ? 1 : kDimLight);
}

}  // namespace velkars
