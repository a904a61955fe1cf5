// The map control's camera and the presses on the map.
#include "app/Game.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/world/Colliders.h"
#include "engine/world/Physics.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"

namespace velkars {
namespace {

constexpr float kCameraZ = -500;
constexpr float kDragStart = 3;  // Pixels before a press becomes a drag.
// World units per pixel: a drag of 100 pixels to the right moves the camera 1 unit to the left.
constexpr float kDragScale = 0.01f;

}  // namespace

// An index outside the map, or a cell without an object, gives the origin.
Vec3 RogueMapControl::GetRoomPost(int RoomIndex) const {
  if (RoomIndex < 0 || RoomIndex >= static_cast<int>(MapDataList.size()) || !MapDataList[RoomIndex]) return Vec3(0);
  return MapDataList[RoomIndex]->GetNode()->LocalPosition();
}

// For a room that does not exist, nothing moves, CurRoomIndex stays and `cb` is not run.
void RogueMapControl::CenterRoom(int RoomIndex, bool isAnim, Callback<> cb, float AnimTime) {
  if (RoomIndex < 0 || RoomIndex >= static_cast<int>(MapDataList.size()) || !MapDataList[RoomIndex]) return;
  CurRoomIndex = RoomIndex;
  CenterPoint(GetRoomPost(RoomIndex), isAnim, std::move(cb), AnimTime);
}

void RogueMapControl::CenterPoint(Vec3 targetpost, bool isAnim, Callback<> cb, float AnimTime) {
  // A move still under way would go on pulling the camera towards its old target.
  MoveAnim.Kill();
  const Vec3 to(targetpost.x, targetpost.y, kCameraZ);
  if (!isAnim) {
    CameraRoot->SetLocalPosition(to);
    return cb();
  }
  const Vec3 offset = CameraRoot->LocalPosition() - to;
  // Already there, so the callback runs at once instead of after AnimTime.
  if (glm::dot(offset, offset) < 1e-10f) return cb();
  MoveAnim = Tween::LocalMove(CameraRoot, to, AnimTime).OnComplete(std::move(cb));
}

void RogueMapControl::OnFrame() {
  // A second finger or a locked camera drops the pressed room, so letting go does not count as a
  // click.
  if (Input::Touches().size() > 1 || LockMove) {
    SelectRoom = nullptr;
  } else if (Input::PointerDown()) {
    isRunClick = !Input::IsPointerOverUi();
    SelectRoom = nullptr;
    if (isRunClick) {
      TouchPost = Input::PointerPosition();
      // The drag is measured from where the press began, so each frame sets the camera from this
      // position and rounding does not add up.
      RootOldPost = CameraRoot->LocalPosition();
      const Camera* lens = CameraList.empty() ? Camera::Main() : CameraList.front().Get();
      // The depth is 500, the distance from kCameraZ to z 0, where the rooms are placed.
      const Vec3 world = lens->ScreenToWorldPoint(Vec3(TouchPost, -kCameraZ));
      const std::vector<Collider*> hits = Physics::OverlapPointAll(world);
      if (!hits.empty() && hits.front()->GetNode()->Tag() == "RogueCube") {
        SelectRoom = hits.front()->GetNode()->GetInParents<RogueMapRoom>();
      }
    }
  } else if (Input::PointerHeld() && isRunClick) {
    const Vec2 offset = Input::PointerPosition() - TouchPost;
    if (glm::length(offset) > kDragStart) {
      // Once dropped, the room stays dropped until the next press, even if the pointer comes back
      // to where it started.
      SelectRoom = nullptr;
      CameraRoot->SetLocalPosition(
          {RootOldPost.x - kDragScale * offset.x, RootOldPost.y - kDragScale * offset.y, RootOldPost.z});
    }
  } else if (Input::PointerUp() && isRunClick && SelectRoom) {
    Ref<RogueMapRoom> clicked = SelectRoom;
    // Emptied before the click is handled, so that whatever ClickRoom sets off finds no press
    // pending.
    SelectRoom = nullptr;
    clicked->ClickRoom();
  }
  // Comes after the presses, so the followed node has the last word on x and y; z is kept.
  if (LockMove) {
    const Vec3 follow = LockMove->LocalPosition();
    CameraRoot->SetLocalPosition({follow.x, follow.y, CameraRoot->LocalPosition().z});
  }
}

}  // namespace velkars
