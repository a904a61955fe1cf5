#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"
#include "scout/map/ScoutPoint.h"

namespace velkars {

class Camera;
class ScoutMapController;

enum class CameraMoveType { DragCam = 0, DragCircle = 1, Follow = 2, Scale = 3, Edge = 4, Edging = 5, Standby = 6 };

// The map's one perspective camera: frames the squad for the flight mode, trails it while it walks, slides with a
// drag, scrolls at the screen's edges while the aircraft-3 circle is dragged there, and zooms in for aircraft.
class ScoutCameraMove : public Component {
 public:
  void Init();
  void ResetCameraPos();
  void ChangeCameraHigh(bool toLower);
  void FocusCam2FlightBB();
  void ResetFOVFromScout();
  void SetCamPosByScoutClick();
  // Per frame, from the map.
  void CameraMoveUpdate();
  void CalCamViewPoint();
  void DragMove();
  void FollowMove() { ResetCameraPos(); }
  void ScaleMove();
  void EdgeMove();
  void ShakeCam();
  void SetVecDragTarget(float x, float y, float z) { vecDragTarget = {x, y, z}; }
  void SetEdgePoint(Vec2 up, Vec2 down, Vec2 left, Vec2 right);
  void ChangeMoveType(CameraMoveType type);
  void Bind(Binder& bind) override;

  Vec3 LowerOffsetFromPlayer{-15.2f, 0, -15.2f};
  Vec3 LowerRotate{49.912f, 45, 2.284f};
  Vec3 ScoutLowerRotate{51.8f, 45, 2.284f};
  float LowerFOV = 15;
  float ScoutLowerFOV = 25;
  Vec2 limitLowerVec{2, 101};
  Vec3 HigherOffsetFromPlayer{-7.5f, 0, -7.5f};
  Vec3 HigherRotate{65, 45, 2.284f};
  Vec3 ScoutHigherRotate{69, 45, 2.284f};
  float HigherFOV = 20;
  float ScoutHigherFOV = 35;
  Vec2 limitHigherVec{8, 107};
  CameraMoveType CamMoveType = CameraMoveType::Standby;
  float MoveSpeed = 1;
  AStar::Scout_Point* CamViewPoint = nullptr;
  Vec3 curVelocity{0};
  Vec3 vecDragTarget{0};
  float smoothDragTime = 0.12f;
  float fovCurVelocity = 0;
  float fovSmoothTime = 0.12f;
  float scaleValue = 0;  // Above 0 zooms out, below 0 in; nothing sets it yet.
  int uDEdgeSize = 0;
  int lREdgeSize = 0;
  bool moveUp = false, moveDown = false, moveLeft = false, moveRight = false;
  std::array<Rect, 4> edgeRects{};  // Top, bottom, left, right.
  Vec3 dir{0};
  float t1 = 0;
  Ref<ScoutMapController> Map;  // Set by the map.

 protected:
  void OnStart() override;

 private:
  bool IsLow() const;
  void Frame(Vec3 offset, Vec3 rotation, float fov, bool rotateAtOnce);
  Camera* Cam() const;
};

// The map's single touch: a short tap chooses the squad's target or a building, a longer press drags the map or the
// aircraft-3 circle.
class PointDragAndScale : public Component {
 public:
  void Init() {}
  void CanOperate(bool flag) {
    canOperate = flag;
    if (!flag) pressed_ = false;
  }
  void CancelSelect();
  void SetLastPoint(const std::string& key) { lastStrPoint = key; }
  // Per frame, from the map.
  void OperationUpdate();
  // Where the ray through a screen point meets the level plane at `height`; the zero vector for a level ray.
  Vec3 GetPlaneInteractivePoint(const Camera* camera, Vec2 screen, float height) const;
  int IsEnlarge(Vec2 p1, Vec2 p2);
  static Vec3 GetDirection(Vec3 v);
  void PointHoldOperation() {}
  void PointUpOperation() {}

  bool canOperate = true;
  std::string SelectObjectTag;
  Ref<Node> SelectedMap;
  Ref<Node> SelectedScoutCircle;
  Ref<Node> SelectedBuilding;
  bool IsDragScoutCircle = false;
  bool isDragMap = false;
  Vec2 ScreenPointPos{0, 0};
  Vec3 MapPointPos{0};
  Vec3 CameraPointPos{0};
  float pressTime = 0;
  float perClickTime = 0.15f;
  Ray RayFromOperationPoint;
  Vec3 circleUp{0}, circleDown{0}, circleLeft{0}, circleRight{0};
  float t1 = 0;
  std::string lastStrPoint;
  float m_leng0 = 0;
  Ref<ScoutMapController> Map;  // Set by the map.

 private:
  // A release counts only after a press that this input saw: one begun while input was off is no tap.
  bool pressed_ = false;
  void OnPress();
  void OnHold();
  void OnRelease();
  void OnTap();
};

}  // namespace velkars
