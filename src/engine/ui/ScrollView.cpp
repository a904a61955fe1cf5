/*
 * Turns drags, wheel turns and leftover speed into positions of the content within its parent's
 * rect. Drags and wheel turns move it at once; StepMovement reads a drag's speed from how far the
 * content went since the last frame, and after release spends it as a glide or a spring.
 * Correction holds the content to its ends by comparing ContentRect with ViewRect, so sizes must
 * be laid out first. ShiftContent moves the drag's starting points too, so that a finger still
 * down keeps its hold.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <utility>
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace velkars {

template <>
struct AttributeParser<ScrollMovement> {
  static ScrollMovement Parse(std::string_view text) {
    using enum ScrollMovement;
    return ParseChoice<ScrollMovement>(text, {{"elastic", Elastic}, {"clamped", Clamped}, {"free", Unrestricted}});
  }
};

namespace {

constexpr float kWheelStep = 80;
constexpr float kRestSpeed = 1;
// A capped glide that ends by itself is reported this long after the cap.
constexpr float kReportDelay = 0.2f;

// Pulling past an end gives less and less.
float RubberBand(float overshoot, float viewLength) {
  // The result nears the view's length but never reaches it. In a view of 400, a pull of 100 past
  // the end shows as about 48, and one of 400 as about 142.
  return std::copysign((1 - 1 / (std::abs(overshoot) * 0.55f / std::max(viewLength, 1.0f) + 1)) * viewLength,
                       overshoot);
}

// One step of a critically damped spring; answers the distance moved towards a rest `distance` away.
float Spring(float distance, float& speed, float smoothSeconds, float seconds) {
  const float omega = 2 / std::max(smoothSeconds, 0.001f);
  const float decay = std::exp(-omega * seconds);
  // The exact solution for the whole frame, so a long frame stays stable. A distance of 10 from
  // standstill, with 0.1 for both times: omega 20, push -20, left about -4.1, so it moves about
  // 5.9.
  const float push = (speed - omega * distance) * seconds;
  speed = (speed - omega * push) * decay;
  const float left = (push - distance) * decay;
  if (std::abs(left) > 0.05f) return distance + left;
  speed = 0;
  return distance;
}

// Climbs up to `space` but leaves out its own matrix, so the result is in its local units. Two
// opposite corners suffice while nothing on the way is rotated.
Rect BoundsIn(const Node& node, const Node& space) {
  const auto corner = [&](Vec2 local) {
    Vec4 point(local, 0, 1);
    for (const Node* at = &node; at && at != &space; at = at->Parent()) point = at->LocalMatrix() * point;
    return Vec2(point);
  };
  const Vec2 a = corner(node.LocalRect().Min()), b = corner(node.LocalRect().Max());
  return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

const auto kScrollView = RegisterComponent<ScrollView>("ScrollView")
                             .Attribute("axis",
                                        [](ScrollView& self, std::string_view text) {
                                          const int axes =
                                              ParseChoice<int>(text, {{"horizontal", 1}, {"vertical", 2}, {"both", 3}});
                                          self.horizontal = (axes & 1) != 0;
                                          self.vertical = (axes & 2) != 0;
                                        })
                             .Property("movement", &ScrollView::movement)
                             .Property("inertia", &ScrollView::inertia)
                             .Property("deceleration", &ScrollView::decelerationRate)
                             .Property("elasticity", &ScrollView::elasticity)
                             .Property("pin-content", &ScrollView::pinContent)
                             .Property("glide-cap", &ScrollView::inertiaMaxTime)
                             .Reference("content", &ScrollView::content)
                             .Reference("scrollbar", &ScrollView::scrollbar)
                             .Event("change", &ScrollView::Changed)
                             .Copy([](ScrollView& from, ScrollView& to) {
                               to.horizontal = from.horizontal;
                               to.vertical = from.vertical;
                             })
                             .Finish([](ScrollView& self) { self.PrepareContent(); });
const bool kScrollTag = TemplateRegistry::AddTag("Scroll", [](Node& node) { node.GetOrAdd<ScrollView>(); });

}  // namespace

void ScrollView::PrepareContent() {
  if (!content) content = GetNode()->ChildCount() > 0 ? GetNode()->Child(0) : Node::Create("Content", GetNode());
  content->Parent()->GetOrAdd<RectMask>();
  if (!pinContent || content->AnchorMin() != Vec2(0.5f) || content->AnchorMax() != Vec2(0.5f)) return;
  // Across the scrolling direction, content without a size is as large as the view.
  const Vec2 size = content->SizeDelta();
  // A vertical view with content of no width gets anchors (0, 1) to (1, 1): stretched across, hung
  // from the top. A horizontal one with content of no height gets (0, 0) to (0, 1).
  content->SetAnchors({0, !vertical && size.y == 0 ? 0 : 1}, {!horizontal && size.x == 0 ? 1 : 0, 1});
  content->SetPivot({0, 1});
}

void ScrollView::OnWake() {
  if (!scrollbar) return;
  scrollbar->Changed.Connect(this, [this](float position) { SetNormalized(vertical ? 1 : 0, position); });
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

bool ScrollView::Fits(int axis) const {
  const auto* element = GetNode()->Get<LayoutElement>();
  return content && element && element->fit[axis];
}

Rect ScrollView::ViewRect() const { return content->Parent()->LocalRect(); }

// Content smaller than the view counts as grown to it, away from its pivot.
Rect ScrollView::ContentRect() const {
  const Rect rect = BoundsIn(*content, *content->Parent());
  // With a view of 500, content of 200 and the pivot at the top, 300 is missing and all of it goes
  // below, so the top edge stays where it is.
  const Vec2 missing = glm::max(ViewRect().Size() - rect.Size(), 0.0f);
  const Vec2 min = rect.Min() - missing * content->Pivot();
  return Rect::FromCorners(min, min + rect.Size() + missing);
}

// The move that brings the content back within its ends after it has moved by `shift`.
Vec2 ScrollView::Correction(Vec2 shift) const {
  if (movement == ScrollMovement::Unrestricted) return {0, 0};
  const Rect view = ViewRect(), rect = ContentRect();
  // Since ContentRect is at least as large as the view, at most one of the two terms counts on an
  // axis. Content whose top stands 30 below the view's top gives +30.
  const Vec2 correction =
      glm::min(view.Min() - rect.Min() - shift, 0.0f) + glm::max(view.Max() - rect.Max() - shift, 0.0f);
  return correction * Axes() * glm::step(Vec2(0.01f), glm::abs(correction));
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect view = ViewRect(), rect = ContentRect();
  // `past` is what is hidden below or to the left. With content of 1000 in a view of 400 and 150
  // hidden below, the position is 150 / 600 = 0.25.
  const Vec2 hidden = rect.Size() - view.Size(), past = view.Min() - rect.Min();
  const auto along = [&](int axis) {
    return hidden[axis] > 0.01f ? past[axis] / hidden[axis] : past[axis] > 0.01f ? 1.0f : 0.0f;
  };
  return {along(0), along(1)};
}

void ScrollView::SetNormalized(int axis, float position) {
  if (!std::isfinite(position)) return;
  // The ends depend on sizes, so waiting layout must be done first. A position outside 0 to 1 is
  // not clamped here; StepMovement brings the content back, unless movement is unrestricted.
  Layout::Flush();
  const Rect view = ViewRect(), rect = ContentRect();
  Vec2 shift(0);
  shift[axis] = (view.Min() - position * (rect.Size() - view.Size()) - rect.Min())[axis];
  ShiftContent(shift);
  velocity[axis] = 0;
}

void ScrollView::ScrollToStart() {
  if (horizontal) SetNormalized(0, 0);
  if (vertical) SetNormalized(1, 1);
}

void ScrollView::ScrollIntoView(NodeArg descendant) {
  Layout::Flush();
  const Rect view = ViewRect(), rect = BoundsIn(*descendant, *content->Parent());
  const Vec2 shift = (glm::max(view.Min() - rect.Min(), 0.0f) + glm::min(view.Max() - rect.Max(), 0.0f)) * Axes();
  ShiftContent(shift + Correction(shift));
  StopMovement();
}

void ScrollView::ShiftContent(Vec2 shift) {
  content->SetAnchoredPosition(content->AnchoredPosition() + shift);
  contentOrigin_ += shift;
  // While dragging, the previous position moves along, so StepMovement sees no speed in it.
  // Otherwise it stays, and the difference makes StepMovement report the change.
  if (dragging_) lastPosition_ += shift;
}

bool ScrollView::FollowsDirection(Vec2 direction) const {
  return direction == Vec2(0) || (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  dragging_ = true;
  dragOrigin_ = Canvas::ScreenToLocal(*content->Parent(), event.position).value_or(Vec2(0));
  contentOrigin_ = content->AnchoredPosition();
  isGliding_ = false;
  if (beginScrollCallback) beginScrollCallback();
}

void ScrollView::OnDrag(PointerEvent& event) {
  const auto local = Canvas::ScreenToLocal(*content->Parent(), event.position);
  if (dragging_ && local) {
    Vec2 position = contentOrigin_ + (*local - dragOrigin_) * Axes();
    const Vec2 correction = Correction(position - content->AnchoredPosition());
    position += correction;
    if (movement == ScrollMovement::Elastic) {
      // The content is already back at its end here. The correction points inwards, so taking its
      // banded length away lets it out again by that much.
      for (int axis : {0, 1}) position[axis] -= RubberBand(correction[axis], ViewRect().Size()[axis]);
    }
    MoveContent(position, true);
  }
  glideTime_ = waitTime_ = 0;
}

void ScrollView::OnEndDrag(PointerEvent&) {
  dragging_ = false;
  ArmStop();
}

void ScrollView::OnWheel(PointerEvent& event) {
  const Vec2 shift = (vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0)) * kWheelStep * Axes();
  StopMovement();
  ShiftContent(shift + Correction(shift));
  ArmStop();
}

// The cap takes the speed away once; content that it catches past an end still springs back. The timer stays at the
// cap until a drag move resets it, so the first move of the next drag is refused too (a drag places every move from
// the drag's start, so the next one catches up).
void ScrollView::MoveContent(Vec2 position, bool isDragMove) {
  if (inertiaMaxTime <= 0) return SetContentPosition(position);
  if ((isGliding_ || isDragMove) && glideTime_ >= inertiaMaxTime) {
    if (std::exchange(isGliding_, false)) StopMovement();
    glideTime_ = inertiaMaxTime;
    return ReportStop();
  }
  SetContentPosition(position);
  glideTime_ += Time::UnscaledDelta();
}

void ScrollView::ArmStop() {
  if (inertiaMaxTime <= 0) return;
  glideTime_ = waitTime_ = 0;
  isGliding_ = true;
  pendingStop_ = stopScrollCallback;
}

void ScrollView::WaitForRest() {
  if (!pendingStop_) return;
  waitTime_ += Time::UnscaledDelta();
  if (waitTime_ >= inertiaMaxTime + kReportDelay) ReportStop();
}

void ScrollView::ReportStop() {
  // Emptied before the call, so that an armed stop is reported once even if the callback leads
  // back here.
  if (const auto report = std::exchange(pendingStop_, nullptr)) report(GetNode());
}

void ScrollView::StepMovement() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  Vec2 correction = Correction({0, 0});
  // Content shown this frame is laid out only after this step, and until then seems to stand past its ends.
  if (correction != Vec2(0) && !dragging_) {
    Layout::Flush();
    correction = Correction({0, 0});
  }
  if (dragging_) {
    // A frame of 0.02 seconds takes a fifth of the new speed, one of 0.1 or longer all of it. A
    // finger that rests before lifting thus loses its speed.
    velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition_) / seconds, Clamp01(seconds * 10));
  } else if (correction != Vec2(0) || velocity != Vec2(0)) {
    Vec2 shift(0);
    for (int axis : {0, 1}) {
      if (movement == ScrollMovement::Elastic && correction[axis] != 0) {
        shift[axis] = Spring(correction[axis], velocity[axis], elasticity, seconds);
        continue;
      }
      // The power makes the loss independent of the frame rate: two half seconds cost as much as
      // one whole, leaving 135 of a speed of 1000 at the default.
      velocity[axis] *= inertia ? std::pow(decelerationRate, seconds) : 0;
      if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
      shift[axis] = velocity[axis] * seconds;
    }
    if (movement == ScrollMovement::Clamped) shift += Correction(shift);
    MoveContent(content->AnchoredPosition() + shift, false);
  }
  // MoveContent may have run the stop callback, which can take the content away. The size counts
  // as well, since growing content changes the bar while its position stands still.
  if (!content || (content->AnchoredPosition() == lastPosition_ && content->Size() == lastSize_)) return;
  lastPosition_ = content->AnchoredPosition();
  lastSize_ = content->Size();
  if (const int axis = vertical ? 1 : 0; scrollbar) {
    scrollbar->SetHandleShare(ViewRect().Size()[axis] / std::max(ContentRect().Size()[axis], 1.0f));
    // With a notification the bar would call SetNormalized, which would put the speed to zero and
    // end the glide.
    scrollbar->SetValueWithoutNotify(NormalizedPosition()[axis]);
  }
  Changed(NormalizedPosition());
}

}  // namespace velkars
