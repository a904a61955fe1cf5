#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "scout/map/ScoutPoint.h"

namespace velkars {

class Animator;
class ScoutBuildingUIController;
class LineRenderer;
class MeshRenderer;
class ParticleEmitter;
class ScoutMapController;
class Text;
class CanvasGroup;
class Image;
class BuildingUI_MoveY;

enum class PlayerFlyType { Low = 0, High = 1 };

// The squad on the scout map: draws the planned route, walks the accepted one sub-step by sub-step while counting the
// oil down, lifts the fog around itself as it goes, and changes height with the flight mode.
class ScoutPlayerController : public Component {
 public:
  using Point = AStar::Scout_Point;
  using Points = std::vector<Point*>;

  void Init();
  void SetData() { SetCurRes(); }
  void SetCurRes();
  // A planned route, target first; for a building the walk stops short of its point.
  void SetPath(const Points& points, bool isBuilding);
  // The positions of a route with `PathStep` - 1 positions between each two points.
  std::vector<Vec3> SetRealExtendPath(const Points& points) const;
  void SetLinerRenderer();
  // The accepted move, squad's point last.
  void ResetRealExtendPath(const Points& points);
  void StartMove();
  // Per frame, from the map.
  void PlayerUpdate();
  void MoveAlongPath();
  void CalculateMoveOilCost(const std::vector<Vec3>& path, int index);
  void ChangePlayerHight(bool toLower);
  void PlayEffect_Explosion();
  void PlayDeathAnimation();
  void SetMatHp(float value);
  void HideHp();
  void Bind(Binder& bind) override;

  Ref<Animator> PlayerAnimator;
  Ref<Node> TrfBlood;
  Ref<Node> TrfAir;
  Ref<Node> TrfShadow;  // On the ground under the squad, so that its height reads.
  Ref<LineRenderer> lr;
  Ref<ParticleEmitter> Effect_Explosion;
  Ref<MeshRenderer> MeshHp;
  Ref<ScoutMapController> Map;  // Set by the map.
  Point* PlayerPoint = nullptr;
  float MoveSpeed = 1;
  float LowerHight = 4;
  float HigherHight = 8;
  int CurOil = 0;
  int CurFilm = 0;
  PlayerFlyType FlyType = PlayerFlyType::Low;
  Points realPath;
  std::vector<Vec3> realExtendPath;
  Points showPath;
  std::vector<Vec3> showExtendPath;
  bool playerMove = false;
  float process = 1;
  float distance = 0;
  Vec3 lastCostVec{0};
  Vec3 curCostVec{0};
  int PathStep = 4;
  float posStep = 0.25f;
  int invokeIndex = -1;

 protected:
  void OnDestroy() override;

 private:
  void EndMove();
  void WalkTo(float progress);
  std::vector<Vec3> walk_;
  Vec3 walkFrom_{0};
  Tween walkTween_;
  int reachedWaypoint_ = -1;
};

// The squad's small display on the HUD: its oil, and a rising badge of what it gained or lost.
class ScoutPlayerUIController : public Component {
 public:
  void SetMoveUI(int number);
  void SetTxtOil(int number);
  void HideOilRoot();
  void Bind(Binder& bind) override;

  Ref<BuildingUI_MoveY> MoveUI;
  Ref<Node> RtfMoveUI;
  Ref<Node> RtfUIRoot;
  Ref<Node> RtfOilRoot;
  Ref<CanvasGroup> CvgOilRoot;
  Ref<Text> TxtOil;
  std::string SptHp = "Scout_Res_Hp";
  Vec2 OilOffset{100, 115};
  Vec2 UIOffset{0, 130};
  Ref<ScoutPlayerController> Player;  // Set by the map.

 protected:
  void OnLateFrame() override;

 private:
  Vec2 ClearOfUsePanel(Vec2 place, const ScoutBuildingUIController* markers) const;

  Vec2 lastPosition_{0, 0};
};

}  // namespace velkars
