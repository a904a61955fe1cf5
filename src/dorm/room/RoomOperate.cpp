/*
 * Turns pointer and touch input into panning, zooming, tapping and dragging in the dorm room, with
 * one animator state for each kind of gesture. The idle state records what a press landed on. Its
 * later updates then choose between a tap, a hold that starts an item drag, a pan and a pinch, and
 * fire a trigger on the shared animator to change state. The other states read the input afresh
 * each update and fire a trigger back when the number of fingers changes or the press ends. What a
 * press may touch depends on the room controller's state: avatars and some furniture in the
 * player's own room, furniture while editing.
 */
#include "dorm/room/RoomOperate.h"

#include <algorithm>

#include "app/Game.h"
#include "dorm/avatars/RoomAvatar.h"
#include "dorm/room/CellProxy.h"
#include "dorm/room/RoomController.h"
#include "dorm/room/RoomEditor.h"
#include "dorm/room/RoomFurniture.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Input.h"
#include "engine/world/Physics.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

REGISTER_STATE_BEHAVIOUR(RoomOperateDefault);
REGISTER_STATE_BEHAVIOUR(RoomOperateIdle);
REGISTER_STATE_BEHAVIOUR(RoomOperateDrag);
REGISTER_STATE_BEHAVIOUR(RoomOperateDragitem);
REGISTER_STATE_BEHAVIOUR(RoomOperateScale);

namespace {

constexpr float kMinZoom = 0.5f;
constexpr float kMaxZoom = 1.5f;
constexpr float kEdgeSpeed = 6;
constexpr float kDragThreshold = 0.8f;

RoomController& OperatedRoom() { return *RoomController::Instance; }

Vec3 WorldUnder(Vec2 screen) { return Camera::Main()->ScreenToWorldPoint(Vec3(screen, 0)); }

// Finds the collider under the point on one layer, then looks for the T up the node tree, since
// the collider may sit on a child node. The result is null both when nothing is hit and when the
// hit node belongs to no T.
template <class T>
T* HitAt(Vec3 world, const char* layer) {
  Collider* hit = Physics::OverlapPoint(world, {.layers = LayerMask(layer)});
  return hit ? hit->GetNode()->GetInParents<T>() : nullptr;
}

bool Pressing() { return Input::PointerHeld() || !Input::Touches().empty(); }

}  // namespace

std::vector<RoomOperateBehaviour*> RoomOperateBehaviour::AllOf(Animator& graph) {
  return graph.GetBehaviours<RoomOperateBehaviour>();
}

Vec2 RoomOperateBehaviour::GetPosition() { return Input::PointerPosition(); }

// Also true when nothing is pressed at all, so a release whose own frame was missed still ends the
// press.
bool RoomOperateBehaviour::CheckMouseUp() { return Input::PointerUp() || !Pressing(); }

void RoomOperateBehaviour::Fire(const char* trigger) {
  if (FSMAnimator) FSMAnimator->SetTrigger(trigger);
}

// The bounds grow with the zoom: at 0.5 x stays within -5 to 5 and y within -3.5 to 3, at 1.5 x
// within -15 to 15 and y within -10.5 to 9. Depth passes through unclamped.
void RoomOperateBehaviour::ClampPan(Vec3 position) {
  const Vec3 zoom = ScaleRoot->LocalScale();
  MoveRoot->SetLocalPosition(Vec3(std::clamp(position.x, -10 * zoom.x, 10 * zoom.x),
                                  std::clamp(position.y, -7 * zoom.y, 6 * zoom.y), position.z));
}

void RoomOperateIdle::ResetState(Node&) {
  layermaskc = LayerMask(RoomLayers::CharLayer);
  layermaskf = LayerMask(RoomLayers::FurnitureLayer);
}

// Runs on entering and leaving the state, so a press that turned into a drag or pinch isn't still
// open on return. The cast targets stay set until the next press or release resets them.
void RoomOperateIdle::Clear() {
  clicktime = 0;
  isClick = isClickonUI = ontarget = false;
}

void RoomOperateIdle::Press() {
  castedobj = nullptr;
  castedfur = nullptr;
  // A press that starts on the UI never reaches the room. The flag blocks new presses until the
  // pointer is released, even if it slides off the UI.
  if (Input::IsPointerOverUi()) {
    isClickonUI = true;
    return;
  }
  isClick = true;
  const Vec2 p = GetPosition();
  const Vec3 w = WorldUnder(p);
  oldmp = p;
  const int state = OperatedRoom().State;
  // In room set mode neither layer is searched, so a press there can only become a pan or a pinch.
  const bool editing =
      state == RoomController::kEditing && RoomEditor::Instance->EditorState != RoomEditorState::RoomSetMode;
  Collider* hit = nullptr;
  if (state == RoomController::kOwnRoom) hit = Physics::OverlapPoint(w, {.layers = layermaskc});
  if (editing) hit = Physics::OverlapPoint(w, {.layers = layermaskf});
  if (hit) {
    ontarget = true;
    castedobj = hit->GetNode();
    clicktime = 0;
    if (state == RoomController::kOwnRoom) {
      const RoomAvatar* avatar = hit->GetNode()->GetInParents<RoomAvatar>();
      // An avatar that is neither idle nor walking can't be picked up or tapped. The press then
      // counts as one on empty ground and may pan the room.
      if (!avatar || (avatar->State != RoomAvatar::kIdle && avatar->State != RoomAvatar::kWalking)) {
        ontarget = false;
        castedobj = nullptr;
      }
    }
    return;
  }
  if (state == RoomController::kOwnRoom) {
    // Reached only when no avatar was hit, so an avatar in front of a piece takes the press.
    // castedobj stays null here, which is how the hold and release steps tell furniture from
    // avatars.
    castedfur = HitAt<RoomFurniture>(w, RoomLayers::FurnitureLayer);
    // A producing piece collects on a tap, as the collect bubbles over it promise.
    ontarget = castedfur && (castedfur->FurID.starts_with("MU") || castedfur->Produces());
    return;
  }
  ontarget = false;
}

// The factor multiplies the present zoom before clamping: 1.4 times 1.2 gives 1.68, which is held
// at 1.5. Both axes take the x scale.
void RoomOperateIdle::Zoom(float factor) {
  const Vec3 scale = ScaleRoot->LocalScale();
  const float zoom = std::clamp(scale.x * factor, kMinZoom, kMaxZoom);
  ScaleRoot->SetLocalScale(Vec3(zoom, zoom, scale.z));
}

// The order decides the gesture: a release is handled before a second finger, and a second finger
// before a hold or a pan. A press on a target never pans, however far the pointer moves.
void RoomOperateIdle::OnLogicalStateUpdate(Node&) {
  const auto& touches = Input::Touches();
  const bool began = touches.size() == 1 && touches[0].phase == TouchPhase::Began;
  if (!isClick && !isClickonUI && (Input::PointerDown() || began)) Press();
  if (isClickonUI && CheckMouseUp()) isClickonUI = false;
  // The wheel zooms as a pinch does on a phone.
  if (!isClick && touches.size() < 2 && Input::Pinch() != 1 && !Input::IsPointerOverUi()) Zoom(Input::Pinch());
  if (!isClick) return;
  if (CheckMouseUp()) return Release();
  if (touches.size() >= 2) return Fire("Scale");
  if (ontarget) {
    clicktime += Time::Delta();
    // Held time adds up frame by frame, so at 0.1 seconds a frame the drag starts at about the
    // fifth. A release before that is a tap.
    if (clicktime < kHoldSeconds) return;
    const int state = OperatedRoom().State;
    if (state == RoomController::kEditing && castedobj) {
      if (auto* piece = castedobj->GetInParents<RoomFurniture>()) piece->OnStartDrag();
      return Fire("DragItem");
    }
    if (state == RoomController::kOwnRoom && castedobj) {
      RoomAvatar* avatar = castedobj->GetInParents<RoomAvatar>();
      // The avatar is checked again because its state may have changed during the hold. If it can
      // no longer be held, the target is dropped and the same press can still pan.
      if (!avatar || avatar->InAvg || (avatar->State != RoomAvatar::kIdle && avatar->State != RoomAvatar::kWalking)) {
        ontarget = false;
        return;
      }
      avatar->OnHold();
      return Fire("DragItem");
    }
    // Own-room furniture ends up here: holding it starts nothing, and letting go still counts as a
    // tap.
    return;
  }
  const Vec2 moved = GetPosition() - oldmp;
  const bool fingerMoves = !touches.empty() && touches[0].phase == TouchPhase::Moved;
  // A finger reported as moving pans at once, while a mouse has to travel more than the threshold
  // on either axis.
  if (fingerMoves || std::abs(moved.x) > kDragThreshold || std::abs(moved.y) > kDragThreshold) Fire("Drag");
}

void RoomOperateIdle::Release() {
  if (ontarget) {
    const int state = OperatedRoom().State;
    if (state == RoomController::kEditing && castedobj) {
      if (auto* piece = castedobj->GetInParents<RoomFurniture>()) piece->OnClick();
    } else if (state == RoomController::kOwnRoom && castedobj) {
      if (auto* avatar = castedobj->GetInParents<RoomAvatar>()) avatar->OnClick();
    } else if (state == RoomController::kOwnRoom && castedfur) {
      // Producing comes first, so a piece that produces and also has the "MU" prefix collects on a
      // tap and doesn't reach the music action.
      if (castedfur->Produces()) {
        castedfur->OnClickRes();
      } else if (castedfur->FurID.starts_with("MU")) {
        castedfur->OnClickMusic();
      }
    }
  }
  clicktime = 0;
  ontarget = false;
  castedobj = nullptr;
  castedfur = nullptr;
  isClick = false;
}

// Keeps the pan and the world point at the start. Each update works from these two, so rounding
// and clamping don't build up over the drag.
void RoomOperateDrag::OnLogicalStateEnter(Node&) {
  pos = MoveRoot->LocalPosition();
  mousepos = WorldUnder(GetPosition());
}

void RoomOperateDrag::OnLogicalStateUpdate(Node&) {
  if (!Pressing()) return Fire("Idle");
  if (Input::Touches().size() >= 2) return Fire("Scale");
  // The room travels twice the finger's way, so that a short swipe crosses it.
  const Vec3 now = MoveRoot->WorldToLocal(WorldUnder(GetPosition()));
  // The starting point is converted again each frame with the root's present transform. Both
  // points then shift alike as the room moves, and their difference is the finger's travel alone.
  const Vec3 then = MoveRoot->WorldToLocal(mousepos);
  ClampPan(Vec3(pos.x + 2 * (now.x - then.x), pos.y + 2 * (now.y - then.y), pos.z + (now.z - then.z)));
}

void RoomOperateDragitem::OnLogicalStateUpdate(Node&) {
  if (!Pressing()) return Fire("Idle");
  if (OperatedRoom().State == RoomController::kEditing && RoomEditor::Instance->SelectedFurniture)
    RoomEditor::Instance->SelectedFurniture->OnDrag();
  const Vec3 v = Camera::Main()->ScreenToViewportPoint(Vec3(GetPosition(), 0));
  // Viewport coordinates run from 0 to 1, so the outer 15 percent on each side scrolls the room.
  // At 0.9 and a frame of 0.02 seconds, the root moves by -0.12, bringing the area beyond that
  // edge into view.
  const auto speed = [](float at) { return at > 0.85f ? kEdgeSpeed : at < 0.15f ? -kEdgeSpeed : 0.f; };
  const Vec3 at = MoveRoot->LocalPosition();
  const float t = Time::Delta();
  ClampPan(Vec3(at.x - speed(v.x) * t, at.y - speed(v.y) * t, 0));
}

// The drag ends here and not in the update, so the piece or avatar is let go whichever trigger
// leaves the state.
void RoomOperateDragitem::OnLogicalStateExit(Node&) {
  if (OperatedRoom().State == RoomController::kEditing) {
    if (RoomEditor::Instance->SelectedFurniture) RoomEditor::Instance->SelectedFurniture->OnEndDrag();
  } else if (OperatedRoom().CurAvatar) {
    OperatedRoom().CurAvatar->OnEndDrag();
  }
}

void RoomOperateScale::OnLogicalStateEnter(Node&) {
  const auto& touches = Input::Touches();
  if (touches.size() < 2) return;
  oldtouch1 = touches[0].position;
  oldtouch2 = touches[1].position;
}

void RoomOperateScale::OnLogicalStateUpdate(Node&) {
  const auto& touches = Input::Touches();
  // With one finger left the gesture carries on as a pan; with none it ends.
  if (touches.size() < 2) return Fire(touches.empty() ? "Idle" : "Drag");
  const auto squared = [](Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); };
  const float now = squared(touches[0].position, touches[1].position), then = squared(oldtouch1, oldtouch2);
  // Only the direction of the pinch counts, so squared distances are enough. The zoom changes by
  // 0.01 an update, and the full range from 0.5 to 1.5 takes about 100 updates.
  const float step = now > then ? 0.01f : now < then ? -0.01f : 0.f;
  const Vec3 scale = ScaleRoot->LocalScale();
  ScaleRoot->SetLocalScale(
      Vec3(std::clamp(scale.x + step, kMinZoom, kMaxZoom), std::clamp(scale.y + step, kMinZoom, kMaxZoom), scale.z));
  oldtouch1 = touches[0].position;
  oldtouch2 = touches[1].position;
}

}  // namespace velkars
