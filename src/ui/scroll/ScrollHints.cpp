/*
 * Shows and hides hints around a scroll view as it moves. Both components connect to the view's
 * Changed signal on waking and also set their hints once without waiting for it, so a hint is
 * right before the first scroll. The arrows compare the normalized position with a margin at
 * either end, while the indicator looks for a pull past the top.
 */
#include "ui/scroll/ScrollHints.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"

namespace velkars {

REGISTER_COMPONENT(ScrollRectArrow);
REGISTER_COMPONENT(ScrollIndicator);

void ScrollRectArrow::Bind(Binder& bind) {
  BIND(bind, IsHorizontal, ArrRoot, Valve, HidesAtValve);
  BIND_OPTIONAL(bind, SRect, Arr0, Arr1);
}

void ScrollRectArrow::OnWake() {
  // This comes first because it also looks for SRect among the parents when none was bound, and
  // the connection below needs it.
  OnValueChanged();
  if (SRect) SRect->Changed.Connect(this, &ScrollRectArrow::OnValueChanged);
}

void ScrollRectArrow::OnValueChanged(Vec2) {
  if (!SRect) SRect = GetNode()->GetInParents<ScrollView>();
  if (!SRect) return;
  const int axis = IsHorizontal ? 0 : 1;
  // The content's parent serves as the visible window: content that fits in it shows no arrows.
  const bool scrolls = SRect->content->Size()[axis] > SRect->content->Parent()->Size()[axis];
  const float position = SRect->NormalizedPosition()[axis];
  // With a Valve of 0.05, a position of exactly 0.05 shows Arr0, unless HidesAtValve is set.
  const bool isPastStart = HidesAtValve ? position > Valve : position >= Valve;
  const bool isBeforeEnd = HidesAtValve ? position < 1 - Valve : position <= 1 - Valve;
  if (Arr0) Arr0->SetActive(scrolls && isPastStart);
  if (Arr1) Arr1->SetActive(scrolls && isBeforeEnd);
}

void ScrollIndicator::Bind(Binder& bind) { BIND(bind, Srect, Root); }

void ScrollIndicator::OnWake() {
  Srect->Changed.Connect(this, [this](Vec2) {
    if (IsLong()) Root->SetActive(IsPulled());
  });
}

void ScrollIndicator::OnEnable() { Root->SetActive(IsLong() && IsPulled()); }
bool ScrollIndicator::IsLong() const { return Srect->content->ChildCount() > 3; }
// The top is 1, so the list must be pulled a tenth of the scroll range beyond it.
bool ScrollIndicator::IsPulled() const { return Srect->VerticalPosition() >= 1.1f; }

}  // namespace velkars
