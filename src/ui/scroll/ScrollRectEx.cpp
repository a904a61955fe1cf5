#include "ui/scroll/ScrollRectEx.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

namespace velkars {

namespace {

// A glide that ends by itself is reported this long after the cap.
constexpr float kReportDelay = 0.2f;

}  // namespace

REGISTER_COMPONENT(ScrollRectEx);

void ScrollRectEx::Bind(Binder& bind) { BIND(bind, inertiaMaxTime); }

void ScrollRectEx::OnBeginDrag(PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  isGliding_ = false;
  if (beginScrollCallback) beginScrollCallback();
}

void ScrollRectEx::OnDrag(PointerEvent& event) {
  dragMove_ = true;
  ScrollView::OnDrag(event);
  dragMove_ = false;
  glideTime_ = waitTime_ = 0;
}

void ScrollRectEx::OnEndDrag(PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  ArmStop();
}

void ScrollRectEx::OnWheel(PointerEvent& event) {
  ScrollView::OnWheel(event);
  ArmStop();
}

void ScrollRectEx::ArmStop() {
  glideTime_ = waitTime_ = 0;
  isGliding_ = true;
  pendingStop_ = stopScrollCallback;
}

// The cap takes the speed away once; content that it catches past an end still springs back. The timer stays at the
// cap until a drag move resets it, so the first move of the next drag is refused too (the base places every drag move
// from the drag's start, so the next one catches up).
void ScrollRectEx::SetContentPosition(Vec2 position) {
  if ((isGliding_ || dragMove_) && glideTime_ >= inertiaMaxTime) {
    if (std::exchange(isGliding_, false)) StopMovement();
    glideTime_ = inertiaMaxTime;
    return ReportStop();
  }
  ScrollView::SetContentPosition(position);
  glideTime_ += Time::UnscaledDelta();
}

void ScrollRectEx::OnLateFrame() {
  if (!pendingStop_) return;
  waitTime_ += Time::UnscaledDelta();
  if (waitTime_ >= inertiaMaxTime + kReportDelay) ReportStop();
}

void ScrollRectEx::ReportStop() {
  if (const auto report = std::exchange(pendingStop_, nullptr)) report(GetNode());
}

}  // namespace velkars
