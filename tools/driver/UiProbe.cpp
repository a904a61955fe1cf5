/*
 * Finds where on the screen a press would arrive at a node, and feeds taps and the Escape key to
 * the input. ReachablePoint raycasts a few sample points on the visible part of a node and accepts
 * the first whose press target fits; Controls and WaitForTarget both rest on it. WaitForTarget
 * also scrolls, and repeats its look until the point stays the same from one look to the next.
 */
#include "tools/driver/UiProbe.h"

#include "engine/core/Error.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "tools/driver/Driver.h"

namespace velkars {
namespace {

// Looks that may find the point moved before it is accepted anyway: the 31st such look passes.
constexpr int kLongestEntranceFrames = 30;

bool IsDisabled(const Node& node) {
  const auto* control = node.Get<Selectable>();
  return control && !control->IsInteractable();
}

// The first cause that holds is the one reported, so the raycast runs only for an enabled node
// whose centre is on screen while input is on.
std::string WhyUnreachable(Node& node) {
  if (IsDisabled(node)) return "is disabled";
  if (!Input::IsUiEnabled()) return "cannot be tapped while input is off";
  const Vec2 centre = Canvas::ScreenRect(node).Center();
  if (!Rect::FromCorners({0, 0}, Screen::Size()).Contains(centre)) return "is off screen";
  const auto hits = Canvas::RaycastAll(centre);
  return hits.empty() ? "takes no taps" : "is covered by " + hits.front()->Path();
}

// Goes from the nearest ancestor outwards, so with nested scroll views the inner one scrolls
// first. A node beside the content, such as a scrollbar, scrolls nothing.
void Reveal(Node& node) {
  for (Node* above = node.Parent(); above; above = above->Parent()) {
    auto* scroll = above->Get<ScrollView>();
    if (scroll && scroll->content && node.IsInside(scroll->content.Get())) scroll->ScrollIntoView(node);
  }
}

}  // namespace

std::optional<Vec2> UiProbe::ReachablePoint(Node& node) { return ReachablePoint(node, CanvasHits()); }

std::optional<Vec2> UiProbe::ReachablePoint(Node& node, const CanvasHits& canvases) {
  // Clipping first puts the samples on the visible part: of a node 200 wide with its left half off
  // screen, the centre sample lies in the middle of the right half.
  const Rect rect = Canvas::ScreenRect(node).Intersection(Rect::FromCorners({0, 0}, Screen::Size()));
  if (rect.IsEmpty() || IsDisabled(node) || !Input::IsUiEnabled()) return std::nullopt;
  // Fractions of the rectangle, centre first; the others serve when something covers the middle.
  // In a 100 by 40 rectangle at (10, 20), {0.2, 0.5} gives (30, 40).
  for (Vec2 at : {Vec2(0.5f, 0.5f), {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.03f, 0.5f}}) {
    const Vec2 point = rect.Min() + rect.Size() * at;
    const auto hits = canvases.At(point);
    if (hits.empty()) continue;
    Node* receiver = PressTargetOf(hits.front());
    if (receiver && IsDisabled(*receiver)) continue;
    // A control takes the tap itself; anything else may pass it to a control in or around it.
    if (PressTargetOf(&node) == &node
            ? receiver == &node
            : hits.front()->IsInside(&node) || (receiver && receiver->Get<Selectable>() && node.IsInside(receiver)))
      return point;
  }
  return std::nullopt;
}

std::vector<Node*> UiProbe::Controls() {
  std::vector<Node*> controls;
  const CanvasHits canvases;
  for (Node* root : Scenes::AllRoots()) {
    for (Component* component : root->ComponentsInChildren(Search::Active)) {
      Node* node = component->GetNode();
      if (!dynamic_cast<PointerHandler*>(component) || !component->IsActiveAndEnabled()) continue;
      // A node with several handlers is listed once, but only the last entry is compared, so its
      // components must come one after another.
      if ((controls.empty() || controls.back() != node) && ReachablePoint(*node, canvases)) controls.push_back(node);
    }
  }
  return controls;
}

Vec2 UiProbe::WaitForTarget(const std::string& path) {
  std::optional<Vec2> point;
  const auto look = [&] {
    const auto nodes = Driver::FindAll(path);
    for (Node* node : nodes) {
      if ((point = ReachablePoint(*node))) return true;
    }
    // Scrolling waits for a second pass, so that a match which is reachable already wins without
    // moving anything.
    for (Node* node : nodes) {
      if (!IsDisabled(*node)) Reveal(*node);
      if ((point = ReachablePoint(*node))) return true;
    }
    return false;
  };
  // A control that is still sliding or growing in would be gone from under the finger. One that never rests is tapped
  // as it is.
  int framesMoved = 0;
  const auto isAtRest = [&] {
    // look() overwrites point, so the previous value is kept first. The first successful look has
    // nothing to compare with and counts as a move.
    const std::optional<Vec2> before = point;
    // Nor does a player's next tap come as the second of a double tap on what has just closed.
    return look() && !Input::RefusesPressAt(*point) && (point == before || ++framesMoved > kLongestEntranceFrames);
  };
  if (Driver::WaitUntil(isAtRest)) return *point;
  const auto nodes = Driver::FindAll(path);
  if (nodes.empty()) Fail("no active node is named {}", path);
  Fail("{} {}", nodes.back()->Path(), WhyUnreachable(*nodes.back()));
}

void UiProbe::Tap(Vec2 point, float holdSeconds) {
  Input::Feed({.type = WindowEvent::Type::PointerDown, .position = point});
  // The press gets a frame of its own before the release is fed, even when there is no hold time.
  Driver::Step();
  if (holdSeconds > 0) Driver::Wait(holdSeconds);
  Input::Feed({.type = WindowEvent::Type::PointerUp, .position = point});
  Driver::Step();
}

void UiProbe::PressBack() {
  Input::Feed({.type = WindowEvent::Type::KeyDown, .key = Key::Escape});
  Input::Feed({.type = WindowEvent::Type::KeyUp, .key = Key::Escape});
  Driver::Step();
}

}  // namespace velkars
