/*
 * Makes scroll views settle on rows or pages, and lets a nearly still drag count as a click. In
 * the three snapping components, the end of a drag only picks a target, and OnFrame then moves the
 * content there over the following frames. The two Ctrl components work in content units and count
 * their stops from the number of items, which Init must supply or leave to be counted. PanelScroll
 * works in the normalized position and a fixed number of pages instead.
 */
#include "ui/scroll/ScrollPaging.h"

#include <cmath>
#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"

namespace velkars {

namespace {

// The whole number from 0 to `last` that is nearest to `place`; the lower one on a tie.
int Nearest(float place, int last) { return Clamp(CeilToInt(place - 0.5f), 0, last); }

// The sliding of ShowMove: 14.194 units every fiftieth of a second.
constexpr float kSlidePerSecond = 14.194f * 50;

}  // namespace

REGISTER_COMPONENT(ScrollRectHorizCtrl);
REGISTER_COMPONENT(ScrollRectCtrl);
REGISTER_COMPONENT(PanelScroll);
REGISTER_COMPONENT(ContentTool);

void ScrollRectCtrl::Bind(Binder& bind) {
  BIND(bind, AutoCorrect, InitPosY, EachPosY, EachPageCount, EachLineCount, speed, ImageArrUp, ImageArrDown);
}

Node& ScrollRectCtrl::Content() const { return *GetNode()->Require<ScrollView>()->content; }

void ScrollRectCtrl::ShowArrows(bool up, bool down) {
  ImageArrUp->SetActive(up);
  ImageArrDown->SetActive(down);
}

// MaxTargetIndex stays 0 until a drag begins, which is when the stops are counted. Only the arrow
// towards further items can show before that.
void ScrollRectCtrl::Init(int activeCount) {
  TargetPosY = StopAt(0);
  LockCount = activeCount != -1;
  indexNum = LockCount ? activeCount : Content().ChildCount();
  MaxTargetIndex = 0;
  ShowArrows(false, indexNum > EachPageCount);
  Content().SetAnchoredPosition({Content().AnchoredPosition().x, TargetPosY});
}

bool ScrollRectCtrl::FollowsDirection(Vec2 direction) const { return Get<ScrollView>()->FollowsDirection(direction); }

void ScrollRectCtrl::OnBeginDrag(PointerEvent&) {
  isMove = false;
  if (!LockCount) indexNum = Content().ChildCount();
  // The last stop is the one where the remaining lines fit on the page: 23 items with 15 to a page
  // and 5 to a line give 8 / 5 = 1.6, so stop 2. The cast keeps the fraction that is to be rounded
  // up, and max covers lists shorter than a page.
  MaxTargetIndex = std::max(CeilToInt(static_cast<double>(indexNum - EachPageCount) / EachLineCount), 0);
}

void ScrollRectCtrl::OnEndDrag(PointerEvent&) {
  // The content's y grows as the list scrolls on. With EachPosY 153, content 260 units past
  // InitPosY is at 1.7 and goes to stop 2.
  const int stop = Nearest((Content().AnchoredPosition().y - InitPosY) / EachPosY, MaxTargetIndex);
  TargetPosY = StopAt(stop);
  ShowArrows(stop > 0, stop < MaxTargetIndex);
  isMove = AutoCorrect;
}

void ScrollRectCtrl::OnFrame() {
  if (!isMove) return;
  // The view's own glide would otherwise pull against the easing.
  Get<ScrollView>()->StopMovement();
  const Vec2 position = Content().AnchoredPosition();
  // This is measured before the step, so one last step is still taken once the content is within
  // 0.01 of its target.
  isMove = std::abs(position.y - TargetPosY) > 0.01f;
  Content().SetAnchoredPosition({position.x, Lerp(position.y, TargetPosY, Clamp01(speed * Time::Delta()))});
}

void ScrollRectHorizCtrl::Bind(Binder& bind) {
  BIND(bind, AutoCorrent, InitPosX, EachPosX, EachPageCount, EachLineCount, speed);
  BIND_OPTIONAL(bind, TrfArrUp, TrfArrDown);
}

Node& ScrollRectHorizCtrl::Content() const { return *GetNode()->Require<ScrollView>()->content; }

// The index of the last stop, not a number of pages: 9 items with 6 to a page and 1 to a line give
// 3.
int ScrollRectHorizCtrl::LastPage(int count) const {
  return count > EachPageCount ? CeilToInt(static_cast<double>(count - EachPageCount) / EachLineCount) : 0;
}

// An empty value leaves that arrow as it is, and an arrow that was not bound is passed over.
void ScrollRectHorizCtrl::ShowHints(std::optional<bool> up, std::optional<bool> down) {
  if (TrfArrUp && up) TrfArrUp->SetActive(*up);
  if (TrfArrDown && down) TrfArrDown->SetActive(*down);
}

void ScrollRectHorizCtrl::Init(int count) {
  TargetIndex = 0;
  TargetPosX = StopAt(0);
  LockCount = count != -1;
  indexNum = LockCount ? count : static_cast<int>(Content().ChildCount());
  ShowHints(false, indexNum > EachPageCount);
  MaxTargetIndex = 0;
  // A slide or snap still under way would carry the content off its first stop again.
  isMove = AutoMove = false;
  Content().SetAnchoredPosition({TargetPosX, Content().AnchoredPosition().y});
}

// Nothing happens when the items fit on one page. Otherwise the target and arrows are set at once,
// and OnFrame makes the slide.
void ScrollRectHorizCtrl::ShowMove(int count) {
  if (count <= EachPageCount) return;
  MaxTargetIndex = TargetIndex = LastPage(count);
  TargetPosX = StopAt(TargetIndex);
  ShowHints(TargetIndex != 0, false);
  isMove = false;
  AutoMove = true;
}

bool ScrollRectHorizCtrl::FollowsDirection(Vec2 direction) const {
  return Get<ScrollView>()->FollowsDirection(direction);
}

void ScrollRectHorizCtrl::OnBeginDrag(PointerEvent&) {
  // The finger takes over from both kinds of movement.
  isMove = AutoMove = false;
  if (!LockCount) indexNum = static_cast<int>(Content().ChildCount());
  MaxTargetIndex = LastPage(indexNum);
}

void ScrollRectHorizCtrl::OnEndDrag(PointerEvent&) {
  // The content's x falls as the list scrolls on, hence the reversed subtraction. With InitPosX
  // -562 and EachPosX 183, an x of -900 is at 1.85 and goes to stop 2.
  TargetIndex = Nearest((InitPosX - Content().AnchoredPosition().x) / EachPosX, MaxTargetIndex);
  TargetPosX = StopAt(TargetIndex);
  // Without AutoCorrent the content stays where the drag left it, but TargetIndex and the arrows
  // still follow the nearest stop.
  isMove = AutoCorrent;
  if (!TrfArrUp || !TrfArrDown) return;
  ShowHints(MaxTargetIndex != 0 && TargetIndex != 0,
            MaxTargetIndex != 0 && (TargetIndex != MaxTargetIndex || TargetIndex == 0));
}

void ScrollRectHorizCtrl::OnFrame() {
  if (!isMove && !AutoMove) return;
  Get<ScrollView>()->StopMovement();
  const Vec2 position = Content().AnchoredPosition();
  if (AutoMove) {
    // The slide runs at a constant speed towards lower x, and the frame that reaches or passes the
    // target lands exactly on it.
    const float x = position.x - kSlidePerSecond * Time::Delta();
    AutoMove = x > TargetPosX;
    return Content().SetAnchoredPosition({AutoMove ? x : TargetPosX, position.y});
  }
  isMove = std::abs(position.x - TargetPosX) > 0.01f;
  // Unlike the vertical control, this one puts the content exactly on its target in the last step.
  // The clamp keeps a long frame from overshooting: at speed 20, a frame of 0.05 seconds or more
  // arrives at once.
  Content().SetAnchoredPosition(
      {isMove ? Lerp(position.x, TargetPosX, Clamp01(speed * Time::Delta())) : TargetPosX, position.y});
}

void PanelScroll::Bind(Binder& bind) { BIND(bind, Pages, Smoothing, starttime, delay); }

bool PanelScroll::FollowsDirection(Vec2 direction) const { return Get<ScrollView>()->FollowsDirection(direction); }

void PanelScroll::OnEndDrag(PointerEvent&) {
  isDrag = false;
  // With a single page, the division by Pages - 1 below would be by zero.
  if (Pages < 2) return;
  // With 5 pages, a position of 0.6 gives 2.4, so page 2, whose target is 2 / 4 = 0.5.
  CurrentPageIndex = Nearest(Get<ScrollView>()->HorizontalPosition() * (Pages - 1), Pages - 1);
  TargetHorizentalPosition = static_cast<float>(CurrentPageIndex) / (Pages - 1);
}

// Outside a drag and the opening delay, this eases on every frame, so a position set elsewhere is
// drawn back to TargetHorizentalPosition.
void PanelScroll::OnFrame() {
  if (Time::Now() < starttime + delay || isDrag || Pages <= 0) return;
  ScrollView& view = *GetNode()->Require<ScrollView>();
  view.SetHorizontalPosition(
      Lerp(view.HorizontalPosition(), TargetHorizentalPosition, Clamp01(Time::Delta() * Smoothing)));
}

void ContentTool::Bind(Binder& bind) { BIND(bind, moveX, canMoveValue); }

float ContentTool::Position() const { return GetNode()->LocalPosition()[moveX ? 0 : 1]; }

void ContentTool::OnFrame() {
  // Any press is recorded, since OnDrop needs the position from before the content moved.
  if (Input::PointerDown()) startPos = Position();
}

void ContentTool::OnDrop(PointerEvent& event) {
  // Moving by exactly canMoveValue still counts as a click.
  if (std::abs(Position() - startPos) > canMoveValue) return;
  if (Button* button = event.pressed ? event.pressed->Get<Button>() : nullptr) button->OnSubmit();
}

}  // namespace velkars
