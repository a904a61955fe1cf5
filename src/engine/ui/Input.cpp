/*
 * Turns queued window events into pointer callbacks on UI nodes and into per-frame state that
 * other code polls. Input::Feed only queues; Update, hooked to the input phase, clears the last
 * frame's flags, then passes events through Handle to Begin, Move, End, Scroll or the focused
 * InputField. An accepted finger has a Touch for polling, but it has a Press, with its
 * PointerEvent, only if the UI took it too. Update may hold a pointer's later events back for the
 * next frame, so what polling sees can lag behind the queue.
 */
#include "engine/ui/Input.h"

#include <cmath>
#include <map>
#include <set>
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"

namespace velkars {
namespace {

constexpr float kDragThreshold = 10;  // Canvas units.
constexpr double kHoldSeconds = 0.5;
constexpr float kZoomPerNotch = 1.1f;
// A phone's double tap: the second press within this time, and this far from the first tap.
constexpr double kSecondTapSeconds = 0.3;
constexpr float kSecondTapReach = 60;  // Canvas units.

// The UI's side of one held pointer. origin keeps the topmost node under the press, since
// event.hit is overwritten by later moves. mayHold turns false once the pointer has travelled the
// drag distance or its half second has run out.
struct Press {
  PointerEvent event;
  Ref<Node> origin;
  bool inside = true;
  bool mayHold = true;
};

struct State {
  std::vector<WindowEvent> queue;
  std::map<int, Press> presses;
  // An ended touch stays listed until the next Update, so polling can see its last phase.
  std::vector<Touch> touches;
  std::vector<Key> keys;
  std::vector<Key> heldKeys;
  Vec2 position{0, 0};
  float wheel = 0;
  bool down = false;
  bool up = false;
  bool multiTouch = true;
  bool uiEnabled = true;
  double refuseUntil = -1;
  Vec2 refusedAt{0, 0};
  double lastTapEnded = -1;
  Vec2 lastTapAt{0, 0};
} state;

float CanvasScale() { return std::min(Screen::Width() / 1280.0f, Screen::Height() / 720.0f); }

// Handlers may destroy the node or each other.
template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
  if (!node) return;
  for (const Ref<Component>& component :
       std::vector<Ref<Component>>(node->Components().begin(), node->Components().end())) {
    auto* handler = dynamic_cast<Handler*>(component.Get());
    if (handler && component->IsActiveAndEnabled()) Guard("pointer event", [&] { (handler->*method)(event); });
  }
}

Node* TopHit(Vec2 position) {
  const auto hits = Canvas::RaycastAll(position);
  return hits.empty() ? nullptr : hits.front();
}

// Climbs from the node to the root. The first handler that follows the direction wins, even above
// a nearer one that only wants drags; without such a match the nearest willing one is taken. So a
// drag can pass over an inner list to a scroller around it.
Node* DragTargetOf(Node* node, Vec2 direction) {
  Node* nearest = nullptr;
  for (; node; node = node->Parent()) {
    for (Component* component : node->Components()) {
      const auto* handler = dynamic_cast<DragHandler*>(component);
      if (!handler || !component->IsEnabled() || !handler->WantsDrag()) continue;
      if (handler->FollowsDirection(direction)) return node;
      if (!nearest) nearest = node;
    }
  }
  return nearest;
}

Touch* FindTouch(int id) {
  const auto found = std::ranges::find_if(
      state.touches, [id](const Touch& touch) { return touch.id == id && touch.phase != TouchPhase::Ended; });
  return found == state.touches.end() ? nullptr : &*found;
}

void Begin(int id, Vec2 position) {
  if (FindTouch(id) || (!state.multiTouch && Input::PointerHeld())) return;
  if (!Input::PointerHeld()) {
    state.down = true;
    state.position = position;
  }
  state.touches.push_back({id, TouchPhase::Began, position, {}});
  // The touch is already listed, so polling sees even a press that the UI refuses. Without a Press
  // entry, Move and End send nothing for it.
  if (!state.uiEnabled || Input::RefusesPressAt(position)) return;

  Press& press = state.presses[id] = {};
  PointerEvent& event = press.event;
  event = {.pointer = id,
           .position = position,
           .pressPosition = position,
           .pressTime = Time::Unscaled(),
           .eligibleForClick = true};
  press.origin = event.hit = TopHit(position);
  event.pressed = PressTargetOf(event.hit.Get());
  // Comes before the new press is announced, so the old field raises EditEnded before any handler
  // hears of this press.
  if (InputField* field = InputField::Focused(); field && field->GetNode() != event.pressed) field->Blur();
  Send(DragTargetOf(event.hit.Get(), {}), &DragHandler::OnDragPress, event);
  Send(event.pressed, &PointerHandler::OnPointerEnter, event);
  Send(event.pressed, &PointerHandler::OnPointerDown, event);
}

void StartDragIfFarEnough(Press& press) {
  PointerEvent& event = press.event;
  const Vec2 travel = event.position - event.pressPosition;
  // The threshold is in canvas units: on a 1920 by 1080 screen the scale is 1.5, so a drag starts
  // at 15 pixels.
  if (glm::length(travel) < kDragThreshold * CanvasScale()) return;
  press.mayHold = false;
  event.dragged = DragTargetOf(press.origin.Get(), travel);
  if (!event.dragged) return;
  event.dragging = true;
  // When something other than the pressed node takes the drag, such as a scroller around a button,
  // the press is over: the node loses its click and gets its OnPointerUp now, and End doesn't send
  // a second one.
  if (event.dragged.Get() != event.pressed.Get()) {
    event.eligibleForClick = false;
    Send(event.pressed, &PointerHandler::OnPointerUp, event);
  }
  Send(event.dragged, &DragHandler::OnBeginDrag, event);
}

void Move(int id, Vec2 position) {
  Touch* touch = FindTouch(id);
  if (!Input::PointerHeld() || touch == &state.touches.front()) state.position = position;
  if (!touch || touch->position == position) return;
  // Adds up over the frame: moves from 10 to 14 and then to 20 leave a delta of 10, while
  // event.delta below holds only the latest step.
  touch->delta += position - std::exchange(touch->position, position);
  if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
  if (!state.presses.contains(id)) return;

  Press& press = state.presses.at(id);
  PointerEvent& event = press.event;
  event.delta = position - std::exchange(event.position, position);
  event.hit = TopHit(position);
  const bool inside = event.pressed && PressTargetOf(event.hit.Get()) == event.pressed;
  if (inside != std::exchange(press.inside, inside))
    Send(event.pressed, inside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit, event);
  if (!event.dragging) StartDragIfFarEnough(press);
  if (event.dragging) Send(event.dragged, &DragHandler::OnDrag, event);
}

void End(int id) {
  Touch* touch = FindTouch(id);
  if (!touch) return;
  touch->phase = TouchPhase::Ended;
  if (touch == &state.touches.front()) {
    state.up = true;
    state.lastTapEnded = Time::Unscaled();
    state.lastTapAt = touch->position;
  }
  auto entry = state.presses.extract(id);
  if (!entry) return;

  PointerEvent& event = entry.mapped().event;
  event.hit = TopHit(event.position);
  const bool inside = PressTargetOf(event.hit.Get()) == event.pressed;
  // Handlers hear up, click, exit, drop and end of drag in this order; the up is left out when
  // StartDragIfFarEnough has already sent it.
  if (!event.dragging || event.dragged.Get() == event.pressed.Get())
    Send(event.pressed, &PointerHandler::OnPointerUp, event);
  if (event.eligibleForClick && inside) Send(event.pressed, &PointerHandler::OnPointerClick, event);
  if (inside) Send(event.pressed, &PointerHandler::OnPointerExit, event);
  if (!event.dragging) return;
  Node* receiver = event.hit.Get();
  while (receiver && !receiver->Get<DropHandler>()) receiver = receiver->Parent();
  Send(receiver, &DropHandler::OnDrop, event);
  Send(event.dragged, &DragHandler::OnEndDrag, event);
}

void Scroll(Vec2 notches) {
  PointerEvent event{.position = state.position, .wheel = notches, .hit = TopHit(state.position)};
  state.wheel += notches.y;
  if (state.uiEnabled) Send(DragTargetOf(event.hit.Get(), notches), &DragHandler::OnWheel, event);
}

void CancelPresses() {
  // With the flag cleared, End can run its usual course for each touch without sending a click.
  for (auto& [id, press] : state.presses) press.event.eligibleForClick = false;
  for (const Touch& touch : std::vector(state.touches)) End(touch.id);
}

void Handle(const WindowEvent& event) {
  using enum WindowEvent::Type;
  // Erasing first keeps a held key listed once, however often its press repeats.
  if (event.type == KeyDown || event.type == KeyUp) std::erase(state.heldKeys, event.key);
  if (event.type == KeyDown) state.heldKeys.push_back(event.key);
  switch (event.type) {
    case PointerDown:
      return Begin(event.pointer, event.position);
    case PointerMove:
      return Move(event.pointer, event.position);
    case PointerUp:
      Move(event.pointer, event.position);
      return End(event.pointer);
    case Wheel:
      return Scroll(event.wheel);
    case FocusLost:
      return CancelPresses();
    case KeyDown:
    case Text:
    case Composition:
      // A focused field swallows the event, so KeyDown() and BackPressed() stay false for it: the
      // Escape that leaves a field does not also go back. KeyHeld() still sees the key.
      if (InputField* field = InputField::Focused()) return field->HandleKeyboard(event);
      if (event.type == KeyDown && !event.repeat) state.keys.push_back(event.key);
      return;
    default:
      return;
  }
}

void Update() {
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : state.touches) touch = {touch.id, TouchPhase::Stationary, touch.position, {}};
  state.keys.clear();
  state.wheel = 0;
  state.down = state.up = false;
  // A slow frame may gather a whole flick. Code that polls should still see the finger go down, move and come up in
  // frames of their own, as a phone reports them, or it would take the flick for a tap where it ended.
  std::vector<WindowEvent> later;
  // waiting names pointers whose remaining events must wait a frame, moved those that moved in
  // this one. If down, move and up arrive together, the down is handled now, the move in the next
  // frame and the up in the third.
  std::set<int> waiting, moved;
  for (WindowEvent& event : std::exchange(state.queue, {})) {
    using enum WindowEvent::Type;
    const bool isPointer = event.type == PointerDown || event.type == PointerMove || event.type == PointerUp;
    if (isPointer && waiting.contains(event.pointer)) {
      later.push_back(std::move(event));
      continue;
    }
    if (event.type == PointerUp && !moved.contains(event.pointer)) {
      const Touch* touch = FindTouch(event.pointer);
      // A release away from the last known spot counts as a move first, and the up then waits a
      // frame as after any move.
      if (touch && touch->position != event.position) {
        Move(event.pointer, event.position);
        moved.insert(event.pointer);
      }
    }
    if (event.type == PointerUp && moved.contains(event.pointer)) {
      waiting.insert(event.pointer);
      later.push_back(std::move(event));
      continue;
    }
    Handle(event);
    if (event.type == PointerDown) waiting.insert(event.pointer);
    if (event.type == PointerMove) moved.insert(event.pointer);
  }
  // Held-back events go in front of whatever was fed during the loop, which keeps each pointer's
  // events in order.
  state.queue.insert(state.queue.begin(), later.begin(), later.end());
  for (auto& [id, press] : state.presses) {
    if (!press.mayHold || Time::Unscaled() - press.event.pressTime < kHoldSeconds) continue;
    // Cleared before inside is tested: a finger that is off the node when the half second runs out
    // gets no hold later, even if it returns.
    press.mayHold = false;
    if (press.inside) Send(press.event.pressed, &PointerHandler::OnPointerHold, press.event);
  }
}

const bool kInputHooked =
    Application::AddHook(Phase::Input, Update) && Application::AddShutdownHook([] { state = {}; });

}  // namespace

void Input::Feed(WindowEvent event) { state.queue.push_back(std::move(event)); }
bool Input::PointerDown() { return state.down; }
bool Input::PointerHeld() {
  return std::ranges::any_of(state.touches, [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
}
bool Input::PointerUp() { return state.up; }
Vec2 Input::PointerPosition() { return state.position; }
bool Input::IsPointerOverUi() { return TopHit(state.position) != nullptr; }
const std::vector<Touch>& Input::Touches() { return state.touches; }
float Input::Wheel() { return state.wheel; }
bool Input::KeyDown(Key key) { return std::ranges::count(state.keys, key) > 0; }
bool Input::KeyHeld(Key key) { return std::ranges::count(state.heldKeys, key) > 0; }
void Input::SetMultiTouch(bool enabled) { state.multiTouch = enabled; }
void Input::RefuseSecondTap() {
  if (!state.up) return;
  state.refuseUntil = Time::Unscaled() + kSecondTapSeconds;
  state.refusedAt = state.position;
}

void Input::RefuseSecondTapOfLastTap() {
  // Counts from the end of the tap, not from this call: for a tap that ended at 10.0 and a call at
  // 10.2, presses are refused until 10.3. The later deadline wins, so an earlier refusal isn't
  // shortened.
  const double until = state.lastTapEnded + kSecondTapSeconds;
  if (Time::Unscaled() >= until) return;
  state.refuseUntil = std::max(state.refuseUntil, until);
  state.refusedAt = state.lastTapAt;
}

bool Input::RefusesPressAt(Vec2 position) {
  return Time::Unscaled() < state.refuseUntil &&
         glm::distance(position, state.refusedAt) < kSecondTapReach * CanvasScale();
}

void Input::SetUiEnabled(bool enabled) { state.uiEnabled = enabled; }
bool Input::IsUiEnabled() { return state.uiEnabled; }

float Input::Pinch() {
  if (state.touches.size() < 2) return std::pow(kZoomPerNotch, state.wheel);
  const Touch &first = state.touches[0], &second = state.touches[1];
  // Rebuilds the last frame's distance from the deltas: fingers that go from 100 to 120 pixels
  // apart give 1.2. If they were at one point there is no ratio, and the result is 1.
  const float before = glm::distance(first.position - first.delta, second.position - second.delta);
  return before > 0 ? glm::distance(first.position, second.position) / before : 1;
}

}  // namespace velkars
