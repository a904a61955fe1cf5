#pragma once

#include <functional>

#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"

namespace velkars {

enum class ScrollMovement { Elastic, Clamped, Unrestricted };

// Moves its content, by default its first child, by drag, glide and wheel. With `fit` on an axis it is as long as
// its content there, up to its `max-size`, so that a short list leaves no empty room and a long one scrolls.
class ScrollView : public Component, public DragHandler, public LayoutContent {
 public:
  Signal<Vec2> Changed;  // The normalised position.

  // 0 is the left or bottom end, 1 the right or top end; overscroll lies outside.
  Vec2 NormalizedPosition() const;
  float HorizontalPosition() const { return NormalizedPosition().x; }
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetHorizontalPosition(float position) { SetNormalized(0, position); }
  void SetVerticalPosition(float position) { SetNormalized(1, position); }
  void ScrollToStart();
  void ScrollIntoView(NodeArg descendant);
  void StopMovement() { velocity = {0, 0}; }
  bool IsDragging() const { return dragging_; }
  // Anchors the content where scrolling starts. Templates do this themselves.
  virtual void PrepareContent();

  float PreferredWidth() override { return Fits(0) ? Layout::Wanted(*content, 0) : 0; }
  float PreferredHeightAt(float width) override { return Fits(1) ? Layout::Wanted(*content, 1, width) : 0; }
  bool Measures(const Node& child) const override { return (Fits(0) || Fits(1)) && &child == content.Get(); }

  bool FollowsDirection(Vec2 direction) const override;
  void OnDragPress(PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent&) override;
  void OnWheel(PointerEvent& event) override;

  Ref<Node> content;
  Ref<Scrollbar> scrollbar;
  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  bool inertia = true;
  float decelerationRate = 0.135f;  // The share of the speed left after a second.
  float elasticity = 0.1f;
  // False leaves a centred content centred, for a view that zooms its content about the middle.
  bool pinContent = true;
  Vec2 velocity{0, 0};
  // The longest glide after a drag, in real seconds; 0 lets it run until the speed is spent. A capped view calls
  // `stopScrollCallback` once after each drag or wheel turn, when it has come to rest: the one set when the drag ended.
  float inertiaMaxTime = 0;
  std::function<void(Node*)> stopScrollCallback;
  std::function<void()> beginScrollCallback;

 protected:
  // Every move by drag, glide, spring or wheel passes through here.
  virtual void SetContentPosition(Vec2 position) { content->SetAnchoredPosition(position); }
  // One frame of glide and spring, and the Changed event.
  void StepMovement();
  // Moves the content under the finger, without it counting as speed.
  void ShiftContent(Vec2 shift);
  void OnLateFrame() override {
    StepMovement();
    WaitForRest();
  }
  // A capped glide's late step: reports a glide that came to rest before the cap.
  void WaitForRest();
  void OnWake() override;
  void OnDisable() override;

 private:
  bool Fits(int axis) const;
  Rect ViewRect() const;
  Rect ContentRect() const;
  Vec2 Correction(Vec2 shift) const;
  Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  void SetNormalized(int axis, float position);
  // SetContentPosition under the glide cap.
  void MoveContent(Vec2 position, bool isDragMove);
  void ArmStop();
  void ReportStop();

  bool dragging_ = false;
  Vec2 dragOrigin_{0, 0};
  Vec2 contentOrigin_{0, 0};
  Vec2 lastPosition_{0, 0};
  Vec2 lastSize_{0, 0};
  float glideTime_ = 0;
  float waitTime_ = 0;
  bool isGliding_ = false;
  std::function<void(Node*)> pendingStop_;
};

}  // namespace velkars
