#pragma once

#include "engine/scene/Component.h"

namespace velkars {

// One finger or the mouse, from press to release. Positions are screen pixels from the bottom left.
struct PointerEvent {
  int pointer = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  Vec2 pressPosition{0, 0};
  Vec2 wheel{0, 0};
  double pressTime = 0;  // Unscaled.
  Ref<Node> hit;         // What lies under the pointer now.
  Ref<Node> pressed;     // The node that handled the press.
  Ref<Node> dragged;
  bool dragging = false;
  bool eligibleForClick = false;  // A handler may clear it.
};

// For components. An event goes to the node that was hit, or to its nearest ancestor with a handler.
class PointerHandler {
 public:
  virtual bool WantsPointer() const { return true; }
  virtual void OnPointerDown(PointerEvent&) {}
  virtual void OnPointerUp(PointerEvent&) {}
  virtual void OnPointerClick(PointerEvent&) {}
  virtual void OnPointerHold(PointerEvent&) {}  // Once, after half a second without a drag.
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}
  virtual void OnSubmit() {}  // A click that comes from code.

 protected:
  ~PointerHandler() = default;
};

// The same for drags. One that is taken by an ancestor of the pressed node ends the press.
class DragHandler {
 public:
  virtual bool WantsDrag() const { return true; }
  // False offers a drag that starts this way to the ancestors first.
  virtual bool FollowsDirection(Vec2) const { return true; }
  virtual void OnDragPress(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
  virtual void OnWheel(PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

// Told when a drag ends over its node.
class DropHandler {
 public:
  virtual void OnDrop(PointerEvent&) = 0;

 protected:
  ~DropHandler() = default;
};

// Whether an enabled component of the node takes presses or drags.
bool HandlesPointer(const Node& node);
// The node that a press on `hit` goes to, or none.
Node* PressTargetOf(Node* hit);

// Pointer events as signals. It takes presses or drags only while somebody listens to them.
class EventTrigger : public Component, public PointerHandler, public DragHandler, public DropHandler {
 public:
  Signal<PointerEvent&> Down, Up, Clicked, Held, Entered, Exited, DragBegan, Dragged, DragEnded, Dropped;

  bool WantsPointer() const override;
  bool WantsDrag() const override { return !DragBegan.IsEmpty() || !Dragged.IsEmpty() || !DragEnded.IsEmpty(); }
  void OnPointerDown(PointerEvent& event) override { Down(event); }
  void OnPointerUp(PointerEvent& event) override { Up(event); }
  void OnPointerClick(PointerEvent& event) override { Clicked(event); }
  void OnPointerHold(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override { Entered(event); }
  void OnPointerExit(PointerEvent& event) override { Exited(event); }
  void OnBeginDrag(PointerEvent& event) override { DragBegan(event); }
  void OnDrag(PointerEvent& event) override { Dragged(event); }
  void OnEndDrag(PointerEvent& event) override { DragEnded(event); }
  void OnDrop(PointerEvent& event) override { Dropped(event); }
};

}  // namespace velkars
