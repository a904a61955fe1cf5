/*
 * Moves the camera over the scouting map and turns pointer input into drags, taps and routes.
 * CameraMoveUpdate carries out the current CamMoveType, then clamps the camera to the limits for
 * low or high flight. PointDragAndScale reads the pointer in OperationUpdate and passes it through
 * press, hold and release: a short press becomes a tap that plans a route, a long one drags the
 * map or the circle. The two classes meet in CamMoveType, which a drag sets and a release returns
 * to Standby.
 */
#include "scout/map/ScoutCameraMove.h"

#include <cmath>

#include "app/Shortcuts.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Input.h"
#include "engine/world/Physics.h"
#include "scout/map/ScoutMapController.h"
#include "scout/map/ScoutPlayerController.h"

namespace velkars {
namespace {

// Length in seconds of the camera's move, turn and zoom tweens, not the time of one frame.
constexpr float kFrameSeconds = 0.3f;
// Shared ids: a new tween first kills the running one of its kind, so two moves never pull the
// camera at once.
constexpr char kMoveTween[] = "ScoutCameraMove_Move";
constexpr char kRotateTween[] = "ScoutCameraMove_Rotate";
constexpr char kFovTween[] = "ScoutCameraMove_Fov";
constexpr float kGridLow = 15.5f;
constexpr float kGridHigh = 114.5f;
constexpr float kTapReach = 200;

// The map's ground alone, as the taps and the aircraft-3 circle see it.
std::uint32_t GroundLayer() { return LayerMask("ScoutGround"); }

bool Holds(const Rect& zone, Vec2 p) {
  return zone.x <= p.x && p.x < zone.x + zone.width && zone.y <= p.y && p.y < zone.y + zone.height;
}

}  // namespace

REGISTER_COMPONENT(ScoutCameraMove);
REGISTER_COMPONENT(PointDragAndScale);

void ScoutCameraMove::Bind(Binder& bind) {
  BIND(bind, LowerOffsetFromPlayer, LowerRotate, ScoutLowerRotate, LowerFOV, ScoutLowerFOV, limitLowerVec,
       HigherOffsetFromPlayer, HigherRotate, ScoutHigherRotate, HigherFOV, ScoutHigherFOV, limitHigherVec, MoveSpeed,
       smoothDragTime, fovSmoothTime);
}

Camera* ScoutCameraMove::Cam() const { return Get<Camera>(); }

bool ScoutCameraMove::IsLow() const { return !Map || !Map->PlayerCtr || Map->PlayerCtr->FlyType == PlayerFlyType::Low; }

void ScoutCameraMove::Init() { GetNode()->SetLocalPosition({0, 28.47f, 0}); }

void ScoutCameraMove::OnStart() {
  const Rect screen = Cam() ? Cam()->PixelRect() : Rect{0, 0, 1920, 1080};
  uDEdgeSize = static_cast<int>(screen.height) / 6;
  lREdgeSize = static_cast<int>(screen.width) / 10;
  CamMoveType = CameraMoveType::Standby;
  ResetCameraPos();
}

void ScoutCameraMove::Frame(Vec3 offset, Vec3 rotation, float fov, bool rotateAtOnce) {
  Node* node = GetNode();
  const Vec3 squad = Map && Map->TrfPlayer ? Map->TrfPlayer->LocalPosition() : Vec3(0);
  const Vec3 at = node->LocalPosition();
  Tween::KillId(kMoveTween);
  // x and z come from the squad, but y is added to the camera's present height, so an offset.y
  // other than zero shifts the camera again with each call.
  Tween::LocalMove(node, {squad.x + offset.x, at.y + offset.y, squad.z + offset.z}, kFrameSeconds).Id(kMoveTween);
  Tween::KillId(kRotateTween);
  if (rotateAtOnce) {
    node->SetLocalEuler(rotation);
  } else {
    Tween::LocalRotate(node, rotation, kFrameSeconds).Id(kRotateTween);
  }
  if (Camera* camera = Cam()) {
    Tween::KillId(kFovTween);
    camera->TweenFieldOfView(fov, kFrameSeconds).Id(kFovTween);
  }
}

void ScoutCameraMove::ResetCameraPos() { ChangeCameraHigh(IsLow()); }

void ScoutCameraMove::ChangeCameraHigh(bool toLower) {
  if (toLower) return Frame(LowerOffsetFromPlayer, LowerRotate, LowerFOV, false);
  Frame(HigherOffsetFromPlayer, HigherRotate, HigherFOV, false);
}

void ScoutCameraMove::SetCamPosByScoutClick() {
  if (IsLow()) return Frame(LowerOffsetFromPlayer, ScoutLowerRotate, ScoutLowerFOV, true);
  Frame(HigherOffsetFromPlayer, ScoutHigherRotate, ScoutHigherFOV, true);
}

// Like Frame, but centred on trfCenter and without a turn, and the field of view ends 5 below the
// scouting one: 60 would become 55.
void ScoutCameraMove::FocusCam2FlightBB() {
  if (!Map || !Map->trfCenter) return;
  const Vec3 circle = Map->trfCenter->LocalPosition();
  const Vec3 offset = IsLow() ? LowerOffsetFromPlayer : HigherOffsetFromPlayer;
  const Vec3 at = GetNode()->LocalPosition();
  Tween::KillId(kMoveTween);
  Tween::LocalMove(GetNode(), {circle.x + offset.x, at.y + offset.y, circle.z + offset.z}, kFrameSeconds)
      .Id(kMoveTween);
  if (Camera* camera = Cam()) {
    Tween::KillId(kFovTween);
    camera->TweenFieldOfView((IsLow() ? ScoutLowerFOV : ScoutHigherFOV) - 5, kFrameSeconds).Id(kFovTween);
  }
}

void ScoutCameraMove::ResetFOVFromScout() {
  Tween::KillId(kRotateTween);
  Tween::LocalRotate(GetNode(), IsLow() ? LowerRotate : HigherRotate, kFrameSeconds).Id(kRotateTween);
  if (Camera* camera = Cam()) {
    Tween::KillId(kFovTween);
    camera->TweenFieldOfView(IsLow() ? LowerFOV : HigherFOV, kFrameSeconds).Id(kFovTween);
  }
}

void ScoutCameraMove::ShakeCam() { Tween::Shake(GetNode(), 0.8f, Vec3(0.3f), 10).Id("ScoutCameraMove_Shake"); }

void ScoutCameraMove::CameraMoveUpdate() {
  CalCamViewPoint();
  switch (CamMoveType) {
    case CameraMoveType::DragCam:
      DragMove();
      break;
    case CameraMoveType::Follow:
      // Started afresh at each update, so the tweens keep chasing the squad as it moves.
      ResetCameraPos();
      break;
    case CameraMoveType::Scale:
      ScaleMove();
      break;
    case CameraMoveType::Edge:
      EdgeMove();
      break;
    case CameraMoveType::DragCircle:
    case CameraMoveType::Edging:
    case CameraMoveType::Standby:
      break;
    default:
      Log::Error("当前相机运动模式错误！！！");
  }
  const Vec2 limits = IsLow() ? limitLowerVec : limitHigherVec;
  const Vec3 at = GetNode()->LocalPosition();
  // One pair of limits serves both axes, x as the lowest and y as the highest value; height is
  // left free.
  const Vec3 kept{std::clamp(at.x, limits.x, limits.y), at.y, std::clamp(at.z, limits.x, limits.y)};
  if (kept != at) GetNode()->SetLocalPosition(kept);
  if (Map) Map->Hud().SetMinimap_CamViewPos();
}

void ScoutCameraMove::CalCamViewPoint() {
  CamViewPoint = nullptr;
  Camera* camera = Cam();
  if (!camera || !Map || !Map->MapPointCtr) return;
  const Ray ray = camera->ScreenPointToRay(Vec2(camera->ViewportToScreenPoint({0.5f, 0.5f, 0})));
  const auto hit = Physics::Raycast(ray, {.tag = "SCOUTMAP"});
  if (!hit) return;
  const Vec3 root = Map->MapRoot ? Map->MapRoot->LocalPosition() : Vec3(0);
  const Vec3 local = hit->point - root;
  // The clamp keeps a look past the border on the grid: local x 3 becomes 15.5 and 120 becomes
  // 114.5.
  CamViewPoint = Map->MapPointCtr->GetPoint(
      {std::clamp(local.x, kGridLow, kGridHigh), local.y, std::clamp(local.z, kGridLow, kGridHigh)}, false);
}

void ScoutCameraMove::DragMove() {
  GetNode()->SetLocalPosition(
      SmoothDamp(GetNode()->LocalPosition(), vecDragTarget, curVelocity, smoothDragTime, Time::Delta()));
}

void ScoutCameraMove::ScaleMove() {
  Camera* camera = Cam();
  if (!camera) return;
  if (scaleValue > 0 && camera->fieldOfView <= 80) {
    camera->fieldOfView = SmoothDamp(camera->fieldOfView, 80, fovCurVelocity, fovSmoothTime, Time::Delta());
  } else if (scaleValue < 0 && camera->fieldOfView > 40) {
    camera->fieldOfView = SmoothDamp(camera->fieldOfView, 40, fovCurVelocity, fovSmoothTime, Time::Delta());
  }
}

void ScoutCameraMove::EdgeMove() {
  // Later tests win: in the corner where up and left overlap, the camera goes left.
  if (moveUp) dir = {1, 0, 1};
  if (moveDown) dir = {-1, 0, -1};
  if (moveLeft) dir = {-1, 0, 1};
  if (moveRight) dir = {1, 0, -1};
  t1 += Time::Delta();
  const Vec3 at = GetNode()->LocalPosition();
  // t1 works as a ramp: at 0.5 the step is half of MoveSpeed * dir, and from 1 on it is the whole.
  GetNode()->SetLocalPosition(glm::mix(at, at + MoveSpeed * dir, std::min(t1, 1.0f)));
}

void ScoutCameraMove::SetEdgePoint(Vec2 /*up*/, Vec2 /*down*/, Vec2 /*left*/, Vec2 /*right*/) {
  const Rect screen = Cam() ? Cam()->PixelRect() : Rect{0, 0, 1920, 1080};
  const auto ud = static_cast<float>(uDEdgeSize);
  const auto lr = static_cast<float>(lREdgeSize);
  // The bands are in screen pixels with y upward. At 1920 by 1080, up is y 900 to 1080, down 1 to
  // 181, left x 1 to 193 and right 1728 to 1920.
  edgeRects = {Rect{1, screen.height - ud, screen.width, ud}, Rect{1, 1, screen.width, ud},
               Rect{1, 1, lr, screen.height}, Rect{screen.width - lr, 1, lr, screen.height}};
  const Vec2 touch = Input::PointerPosition();
  moveUp = Holds(edgeRects[0], touch);
  moveDown = Holds(edgeRects[1], touch);
  moveLeft = Holds(edgeRects[2], touch);
  moveRight = Holds(edgeRects[3], touch);
  if (moveUp || moveDown || moveLeft || moveRight) {
    // Edge movement starts only from Standby, while leaving the bands returns to Standby from
    // whatever mode was set.
    if (CamMoveType == CameraMoveType::Standby) CamMoveType = CameraMoveType::Edge;
  } else {
    CamMoveType = CameraMoveType::Standby;
  }
}

void ScoutCameraMove::ChangeMoveType(CameraMoveType type) {
  // One mode follows another only by way of Standby: while Follow is set, a request for DragCam is
  // ignored.
  if (type == CameraMoveType::Standby || CamMoveType == CameraMoveType::Standby) CamMoveType = type;
}

void PointDragAndScale::CancelSelect() {
  if (SelectObjectTag.empty() && !SelectedMap && !SelectedScoutCircle && !SelectedBuilding) return;
  SelectedMap = SelectedScoutCircle = SelectedBuilding = nullptr;
  SelectObjectTag.clear();
  if (Map) Map->Hud().SetRaycaseTarget(true);
}

void PointDragAndScale::OperationUpdate() {
  if (!canOperate || !Map || !Map->Map3DCam) return;
  // Set before the handlers run, as press, hold and tap cast this same ray.
  RayFromOperationPoint = Map->Map3DCam->ScreenPointToRay(Input::PointerPosition());
  const UIOperateType op = Map->Hud().GetUIOpType();
  // A pointer over the UI is ignored unless a drag is already under way, so a drag may pass across
  // a button without stopping.
  if ((Input::IsPointerOverUi() && !isDragMap && !IsDragScoutCircle) || op == UIOperateType::Scout1 ||
      op == UIOperateType::Scout2 || Map->CamMoveCtr->CamMoveType == CameraMoveType::Follow) {
    return;
  }
  if (Input::PointerDown() && !SelectedScoutCircle && !SelectedMap) OnPress();
  if (Input::PointerHeld() && !Input::PointerUp()) OnHold();
  if (Input::PointerUp()) OnRelease();
}

void PointDragAndScale::OnPress() {
  // Set even when the ray hits nothing, because OnTap casts its own ray against the ground layer.
  pressed_ = true;
  pressTime = 0;
  const auto hit = Physics::Raycast(RayFromOperationPoint);
  if (!hit) return;
  SelectObjectTag = hit->node->Tag();
  if (SelectObjectTag == "SCOUTMAP") {
    SelectedMap = hit->node;
  } else if (SelectObjectTag == "SCOUTCIRCLE") {
    SelectedScoutCircle = hit->node;
    Map->Hud().SetRaycaseTarget(false);
  } else if (SelectObjectTag == "SCOUTBUILDING") {
    SelectedBuilding = hit->node;
  }
  // Start values of a map drag. OnHold works out the whole shift from them each time rather than
  // adding up small steps.
  ScreenPointPos = Input::PointerPosition();
  MapPointPos = hit->node->LocalPosition();
  CameraPointPos = Map->CamMoveCtr->GetNode()->LocalPosition();
  pressTime = 0;
}

void PointDragAndScale::OnHold() {
  if (!pressed_) return;
  pressTime += Time::Delta();
  // Until perClickTime has passed the press may still be a tap, so nothing is dragged.
  if (pressTime <= perClickTime) return;
  Map->Hud().SetBtnConfirmActive(false);
  ScoutCameraMove& camera = *Map->CamMoveCtr;
  const Vec3 root = Map->MapRoot ? Map->MapRoot->LocalPosition() : Vec3(0);
  if (SelectedScoutCircle) {
    IsDragScoutCircle = true;
    Node& circle = *Map->TrfScoutCircle3;
    const Vec3 at = circle.Position();
    const Vec3 scale = circle.LocalScale();
    circleUp = at + Vec3(0, 0, scale.z * 0.5f);
    circleDown = at - Vec3(0, 0, scale.z * 0.5f);
    circleLeft = at - Vec3(scale.x * 0.5f, 0, 0);
    circleRight = at + Vec3(scale.x * 0.5f, 0, 0);
    t1 += Time::Delta();
    if (const auto hit = Physics::Raycast(RayFromOperationPoint, {.layers = GroundLayer(), .maxDistance = kTapReach})) {
      const Vec3 local = circle.LocalPosition();
      // The hit is in world space and the circle's place is relative to the map root, so root is
      // taken off; the circle keeps its height.
      const Vec3 target{hit->point.x - root.x, local.y, hit->point.z - root.z};
      circle.SetLocalPosition(glm::mix(local, target, std::min(t1, 1.0f)));
    }
    const Camera& cam = *Map->Map3DCam;
    const auto screen = [&cam](Vec3 world) { return Vec2(cam.WorldToScreenPoint(world)); };
    camera.SetEdgePoint(screen(circleUp), screen(circleDown), screen(circleLeft), screen(circleRight));
  } else if (SelectedMap && Map->Hud().GetUIOpType() != UIOperateType::Scout3) {
    isDragMap = true;
    // Both screen points are projected onto one level plane, and the camera moves against the
    // pointer: from ground x 10 to 14, a camera that began at 50 aims for 46. Its y stays the same
    // since both points share a height.
    const Vec3 p0 = GetPlaneInteractivePoint(nullptr, ScreenPointPos, MapPointPos.y);
    const Vec3 p1 = GetPlaneInteractivePoint(nullptr, Input::PointerPosition(), MapPointPos.y);
    const Vec3 target = CameraPointPos - (p1 - p0);
    camera.SetVecDragTarget(target.x, target.y, target.z);
    camera.ChangeMoveType(CameraMoveType::DragCam);
  }
}

void PointDragAndScale::OnRelease() {
  // std::exchange comes first so that pressed_ is cleared whichever of the other tests fails.
  if (std::exchange(pressed_, false) && pressTime < perClickTime && Map->Hud().GetUIOpType() != UIOperateType::Scout3) {
    OnTap();
  }
  // While the squad moves the mode is left alone, so a release does not end Follow.
  if (!Map->PlayerCtr->playerMove) Map->CamMoveCtr->ChangeMoveType(CameraMoveType::Standby);
  pressTime = 0;
  IsDragScoutCircle = isDragMap = false;
  CancelSelect();
}

void PointDragAndScale::OnTap() {
  const auto hit = Physics::Raycast(RayFromOperationPoint, {.layers = GroundLayer(), .maxDistance = kTapReach});
  if (!hit) return;
  const Vec3 root = Map->MapRoot ? Map->MapRoot->LocalPosition() : Vec3(0);
  MapPointController& planner = *Map->MapPointCtr;
  MapPointController::Point* point = planner.GetPoint(hit->point - root, true);
  if (!point) return Log::Debug("点击位置没有对应的网格点");
  if (point->StrPoint == lastStrPoint) return Log::Debug("与上次选择的终点相同：{}", lastStrPoint);
  if (point->IsWall) return Toast(CodeText("tarmeln_0126"));
  // A product starting with "mon" does not count as a building, so such a point is refused when
  // the squad already stands on it.
  const bool building = !point->StrProduct.empty() && !point->StrProduct.starts_with("mon");
  if (!building && point == Map->PlayerCtr->PlayerPoint) return Toast(CodeText("tarmeln_0127"));
  // A point that no route reaches leaves the route shown before to confirm; once that is walked, there is none.
  if (!planner.SetTargetPoint(point, building) && !planner.HasRoute()) {
    Map->Hud().SetBtnConfirmActive(false);
    Map->PlayerCtr->SetPath({}, false);
    planner.SetDesActive(false);
    return;
  }
  // Remembered so that a second tap on the same point is turned away above.
  lastStrPoint = point->StrPoint;
  Map->Hud().SetBtnConfirmPos();
  Map->Hud().SetBtnConfirmActive(true);
}

Vec3 PointDragAndScale::GetPlaneInteractivePoint(const Camera* camera, Vec2 screen, float height) const {
  if (!camera && Map) camera = Map->Map3DCam.Get();
  if (!camera) return Vec3(0);
  const Ray ray = camera->ScreenPointToRay(screen);
  // A level ray never crosses the plane and gives zero. Otherwise, from height 30 with direction.y
  // at -0.5, height 0 lies 60 along the ray.
  if (ray.direction.y == 0) return Vec3(0);
  return ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y);
}

int PointDragAndScale::IsEnlarge(Vec2 p1, Vec2 p2) {
  const float length = glm::distance(p1, p2);
  // Compares with the distance of the previous call: 100 then 120 gives 1, then 90 gives -1. A
  // stored 0 means there is nothing to compare with yet.
  const float last = std::exchange(m_leng0, length);
  if (last == 0) return 0;
  return length > last ? 1 : length < last ? -1 : 0;
}

Vec3 PointDragAndScale::GetDirection(Vec3 v) {
  const float length = glm::length(v);
  return length <= 1e-5f ? Vec3(0) : v / length;
}

}  // namespace velkars
