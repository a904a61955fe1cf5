/*
 * Walks the squad along a chosen route, draws that route on the ground, counts down the oil on the
 * way and keeps the squad's display in place on the canvas. `SetPath` takes grid points from the
 * destination back to the squad and fills in steps between them; `StartMove` raises a flag, and
 * the next `PlayerUpdate` turns the steps round and starts one tween over them. `WalkTo` then
 * moves the squad, shortens the line and charges oil at each waypoint. `EndMove` replaces the
 * running oil count with the run's own figure and gives input back.
 */
#include "scout/map/ScoutPlayerController.h"

#include <cmath>

#include "app/KeltoHelper.h"
#include "app/Shortcuts.h"
#include "engine/anim/Animator.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Binder.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/Terrain.h"
#include "model/GameMainModel.h"
#include "model/scout/ScoutDataProxy.h"
#include "resources/audio/AudioManager.h"
#include "scout/map/ScoutBuildingUI.h"
#include "scout/map/ScoutCameraMove.h"
#include "scout/map/ScoutMapController.h"
#include "scout/map/ScoutMonsterController.h"

namespace velkars {
namespace {

// Keeps the route just off the ground that it follows.
constexpr float kRouteLift = 0.15f;

ScoutDataProxy& ScoutPlayerControllerScout() { return *Model().ScoutData(); }

// Compares exactly, so an axis on which two points agree gives 0 and does not move.
int Sign(float from, float to) { return to > from ? 1 : to < from ? -1 : 0; }

}  // namespace

REGISTER_COMPONENT(ScoutPlayerController);
REGISTER_COMPONENT(ScoutPlayerUIController);

void ScoutPlayerController::Bind(Binder& bind) {
  // The members bound as optional may be absent from a scene, so each use tests them first.
  BIND_OPTIONAL(bind, PlayerAnimator, TrfBlood, TrfAir, TrfShadow, Effect_Explosion, MeshHp);
  BIND(bind, lr, MoveSpeed, LowerHight, HigherHight, PathStep);
}

void ScoutPlayerController::Init() {
  // `PathStep` is used as a divisor and a modulus, so it is kept at 1 or more.
  PathStep = std::max(1, PathStep);
  if (lr) {
    lr->startColor = lr->endColor = Color(1, 0, 0, 1);
    lr->SetWidth(0.05f);
    lr->points.clear();
  }
  realPath.clear();
  realExtendPath.clear();
  showPath.clear();
  showExtendPath.clear();
}

void ScoutPlayerController::SetCurRes() {
  const auto& run = ScoutPlayerControllerScout().SpyMap;
  CurOil = run ? run->Oil : 0;
  CurFilm = run ? run->Film : 0;
}

// Puts `PathStep` - 1 steps between neighbouring points, so n points become (n - 1) * `PathStep` +
// 1. Only the direction is taken from the pair, so neighbours must lie one unit apart on each axis
// that changes. With a `PathStep` of 4, (0, 0) to (1, 1) adds 0.25, 0.5 and 0.75 on both axes.
std::vector<Vec3> ScoutPlayerController::SetRealExtendPath(const Points& points) const {
  std::vector<Vec3> extended;
  const float step = 1.0f / static_cast<float>(std::max(1, PathStep));
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 at = points[i]->Position;
    extended.push_back(at);
    if (i + 1 == points.size() || PathStep < 2) continue;
    const Vec3 next = points[i + 1]->Position;
    const auto sx = static_cast<float>(Sign(at.x, next.x));
    const auto sz = static_cast<float>(Sign(at.z, next.z));
    for (int k = 1; k < PathStep; ++k) {
      extended.emplace_back(at.x + sx * static_cast<float>(k) * step, 0, at.z + sz * static_cast<float>(k) * step);
    }
  }
  return extended;
}

// The points run from the destination to the squad's own point. The `real` lists serve the walk
// and drop the squad's point; the `show` lists keep it, so the drawn line starts under the squad.
void ScoutPlayerController::SetPath(const Points& points, bool isBuilding) {
  realPath.clear();
  realExtendPath.clear();
  showPath.clear();
  showExtendPath.clear();
  posStep = 1.0f / static_cast<float>(std::max(1, PathStep));
  realPath = points;
  // For a building the destination itself is left out of `realPath`, though `realExtendPath` is
  // still built from all the points.
  if (isBuilding && !realPath.empty()) realPath.erase(realPath.begin());
  realExtendPath = SetRealExtendPath(points);
  showPath = points;
  showExtendPath = realExtendPath;
  if (!realExtendPath.empty()) realExtendPath.pop_back();
  // One point is kept at least: destination and squad alone, with a building, leave just the
  // squad's point.
  if (realPath.size() > 1) realPath.pop_back();
  SetLinerRenderer();
}

void ScoutPlayerController::SetLinerRenderer() {
  if (!lr) return;
  const Vec3 root = Map && Map->MapRoot ? Map->MapRoot->LocalPosition() : Vec3(0);
  const Vec3 rootWorld = Map && Map->MapRoot ? Map->MapRoot->Position() : Vec3(0);
  const Terrain* terrain = Terrain::Active();
  const float offset = Map ? Map->OffsetTerrainY : 0;
  std::vector<Vec3> line;
  line.reserve(showExtendPath.size());
  for (const Vec3& point : showExtendPath) {
    // Heights are sampled at world positions, while the line's x and z use the root's local
    // position.
    const float ground = terrain ? terrain->SampleHeight(point + rootWorld) : 0;
    line.emplace_back(point.x + root.x, ground + offset + kRouteLift, point.z + root.z);
  }
  lr->points = std::move(line);
  lr->GetNode()->SetActive(!lr->points.empty());
}

// Replaces the walk alone; the drawn line and the `show` lists stay as `SetPath` left them.
void ScoutPlayerController::ResetRealExtendPath(const Points& points) {
  realExtendPath = SetRealExtendPath(points);
  if (!realExtendPath.empty()) realExtendPath.pop_back();
}

void ScoutPlayerController::StartMove() {
  playerMove = true;
  invokeIndex = 0;
  // Only a camera on standby starts to follow; one in another mode keeps it.
  if (Map && Map->CamMoveCtr && Map->CamMoveCtr->CamMoveType == CameraMoveType::Standby) {
    Map->CamMoveCtr->ChangeMoveType(CameraMoveType::Follow);
  }
  if (Map) Map->Hud().SetRootInput(false);
}

void ScoutPlayerController::PlayerUpdate() {
  Node& squad = *GetNode();
  if (Map && Map->MapPointCtr) {
    // Off the grid the last known point is kept, so the monsters' meeting test still has one to
    // compare.
    if (auto* point = Map->MapPointCtr->GetPoint(squad.LocalPosition(), false)) PlayerPoint = point;
  }
  if (playerMove) {
    // `StartMove` sets the index to 0 and it goes to 1 here, so the tween is started once per walk
    // and not on every frame.
    if (invokeIndex == 0) MoveAlongPath();
    invokeIndex = 1;
    if (Map && PlayerPoint) Map->PlayerSetDraw(*PlayerPoint);
    if (Map) Map->Hud().SetMinimap_ZeperlinLocalPos();
  }
  if (TrfBlood) TrfBlood->SetLocalPosition(squad.LocalPosition() + Vec3(0, 1.4f, 0));
  if (const Terrain* terrain = TrfShadow ? Terrain::Active() : nullptr) {
    TrfShadow->SetPosition(terrain->OnGround(squad.Position()) + Vec3(0, 0.05f, 0));
  }
}

void ScoutPlayerController::MoveAlongPath() {
  // The walk holds the height that the squad has now, whatever the heights of the grid points.
  const float height = GetNode()->LocalPosition().y;
  // Reversed, since the path is stored from the destination: the walk's first point is the step
  // next to the squad.
  walk_.assign(realExtendPath.rbegin(), realExtendPath.rend());
  for (Vec3& point : walk_) point.y = height;
  walkFrom_ = GetNode()->LocalPosition();
  distance = 0;
  lastCostVec = curCostVec = Vec3(0);
  reachedWaypoint_ = -1;
  walkTween_.Kill();
  // `WalkTo` clamps to the last index and needs at least one point, so an empty walk ends at once.
  if (walk_.empty()) return EndMove();
  // `MoveSpeed` counts steps per second, not grid points: 8 steps at speed 4 take 2 seconds.
  const float seconds = static_cast<float>(walk_.size()) / std::max(0.01f, MoveSpeed);
  walkTween_ = Tween::Value(this, 0.0f, static_cast<float>(walk_.size()), seconds, [this](float at) { WalkTo(at); })
                   .Ease(Ease::Linear)
                   .Id("ScoutPlayer_Walk")
                   .OnComplete(this, [this] { EndMove(); });
  // Handles waypoint 0 at once, without waiting for the tween's first tick.
  WalkTo(0);
}

// `progress` runs from 0 at the squad's point to one more for each point of the walk; each point reached is a
// waypoint, the start being waypoint 0.
void ScoutPlayerController::WalkTo(float progress) {
  const auto count = static_cast<int>(walk_.size());
  // At the end `progress` equals the count, so the clamp keeps the last segment and the mix below
  // reaches its far end. With 8 points, 2.5 lies halfway from `walk_[1]` to `walk_[2]`.
  const int segment = std::clamp(static_cast<int>(std::floor(progress)), 0, count - 1);
  const Vec3 from = segment == 0 ? walkFrom_ : walk_[static_cast<std::size_t>(segment - 1)];
  const Vec3 to = walk_[static_cast<std::size_t>(segment)];
  const Vec3 at = glm::mix(from, to, std::clamp(progress - static_cast<float>(segment), 0.0f, 1.0f));
  GetNode()->SetLocalPosition(at);
  // A step with no length on the ground has no direction, so the squad keeps its heading.
  if (glm::length(Vec2(to.x - from.x, to.z - from.z)) > 1e-4f) {
    GetNode()->SetLocalEuler({0, glm::degrees(std::atan2(to.x - from.x, to.z - from.z)), 0});
  }
  // The small margin counts a waypoint whose progress falls just short of a whole number through
  // rounding.
  const int reached = std::min(count, static_cast<int>(std::floor(progress + 1e-4f)));
  // A long frame can pass several waypoints; each is still handled once and in order, so no oil
  // charge is skipped.
  while (reachedWaypoint_ < reached) {
    ++reachedWaypoint_;
    // The line's last point is the end at the squad, so the route is eaten up from behind it.
    if (lr && !lr->points.empty()) {
      auto points = lr->points;
      points.pop_back();
      lr->points = std::move(points);
    }
    CalculateMoveOilCost(walk_, reachedWaypoint_);
  }
}

void ScoutPlayerController::CalculateMoveOilCost(const std::vector<Vec3>& path, int index) {
  // Waypoint n stands at `path[n - 1]`, so the index names the point ahead, and the final
  // waypoint, 8 for a path of 8, has none.
  if (index < 0 || index >= static_cast<int>(path.size())) return;
  curCostVec = path[static_cast<std::size_t>(index)];
  if (index == 0) {
    lastCostVec = path[0];
    return;
  }
  // Only whole grid points are charged: with a `PathStep` of 4 these are the indices 3, 7, 11 and
  // so on.
  if ((index + 1) % std::max(1, PathStep) != 0) return;
  distance = glm::distance(lastCostVec, curCostVec);
  lastCostVec = curCostVec;
  const auto& run = ScoutPlayerControllerScout().SpyMap;
  const ScoutMapData* map = Map ? Map->GetScoutMapData() : nullptr;
  if (!map) return;
  // Without a run the low rate applies.
  const int each = run && run->Mode != 0 ? map->OilConsumptionHigh : map->OilConsumptionLow;
  // A distance above 1 is a diagonal move. With a `PathStep` of 4 the first leg is measured from
  // `path[0]`, giving 0.75 straight or about 1.06 diagonally; later legs give 1 or about 1.41. At
  // a rate of 2 a straight move costs 20 and a diagonal one 28.
  const int charge = distance > 1 ? 14 * each : distance > 0 ? 10 * each : 0;
  CurOil -= charge;
  process = map->InitialOil > 0 ? static_cast<float>(CurOil) / static_cast<float>(map->InitialOil) : 0;
  Map->Hud().SetProcessBar(process);
  Map->Hud().SetTxtOil(CurOil);
}

void ScoutPlayerController::EndMove() {
  if (lr) {
    lr->points.clear();
    lr->GetNode()->SetActive(false);
  }
  playerMove = false;
  if (!Map) return;
  Map->MapPointCtr->SetDesActive(false);
  if (Map->CamMoveCtr) Map->CamMoveCtr->ChangeMoveType(CameraMoveType::Standby);
  Map->Hud().SetRootInput(true);
  showExtendPath.clear();
  // Overwrites the oil counted during the walk with the run's value, before the top bar is
  // refreshed.
  SetCurRes();
  Map->Hud().SetTopBar();
  const auto& run = ScoutPlayerControllerScout().SpyMap;
  // An empty list names no monster: the last one may just have been met.
  for (const std::string_view entry : Split(run ? run->MonsterInfo : "", ',')) {
    if (!entry.empty()) Map->MonsterCtr->AddMonster2DicAllMonsters(std::string(entry));
  }
  // With a settlement waiting, touch stays closed, as the monster's meeting left it.
  if (!Map->TmpSettle() && Map->Operate3DCtr) Map->Operate3DCtr->CanOperate(true);
}

void ScoutPlayerController::ChangePlayerHight(bool toLower) {
  FlyType = toLower ? PlayerFlyType::Low : PlayerFlyType::High;
  if (TrfAir) TrfAir->SetActive(FlyType == PlayerFlyType::High);
  // Only the height is animated here; a walk started later takes over whatever height it finds.
  Tween::LocalMoveY(GetNode(), toLower ? LowerHight : HigherHight, 0.3f).Id("ScoutPlayer_Height");
  if (Map && Map->CamMoveCtr) Map->CamMoveCtr->ChangeCameraHigh(toLower);
}

void ScoutPlayerController::PlayEffect_Explosion() {
  if (Effect_Explosion) Effect_Explosion->Play();
  AudioManager::PlayerSoundEffects("Map_bomb_1");
  if (Map && Map->CamMoveCtr) Map->CamMoveCtr->ShakeCam();
}

void ScoutPlayerController::PlayDeathAnimation() {
  if (Map) Map->Hud().SetTeamZero();
  HideHp();
  if (PlayerAnimator) PlayerAnimator->SetInt("PlayerCondition", 1);
}

void ScoutPlayerController::SetMatHp(float value) {
  if (MeshHp) MeshHp->GetMaterial()->SetFloat("_Oilvalue", value);
}

// Fades both displays over the same 0.3 seconds: the bar on the squad's mesh and the oil on the
// canvas.
void ScoutPlayerController::HideHp() {
  if (MeshHp) {
    MeshRenderer* bar = MeshHp.Get();
    Tween::Value(bar, 1.0f, 0.0f, 0.3f, [bar](float alpha) { bar->GetMaterial()->SetFloat("_Alpha", alpha); });
  }
  if (Map) {
    if (auto display = Map->Hud().PlayerUI()) display->HideOilRoot();
  }
}

// The tween's callbacks use this component, so it must not outlive it.
void ScoutPlayerController::OnDestroy() { walkTween_.Kill(); }

void ScoutPlayerUIController::Bind(Binder& bind) {
  BIND(bind, MoveUI, RtfMoveUI, RtfUIRoot, RtfOilRoot, CvgOilRoot, TxtOil, SptHp, OilOffset, UIOffset);
}

void ScoutPlayerUIController::OnLateFrame() {
  Ref<ScoutMapController> map = ScoutMapController::Instance();
  if (!map || !map->Map3DCam || !map->TrfPlayer) return;
  Node* canvas = map->Hud().UiCanvas();
  // Without a canvas from the HUD, the parent node serves as the space for the screen position.
  if (!canvas) canvas = GetNode()->Parent();
  lastPosition_ = KeltoHelper::GetScreenPosition(map->TrfPlayer, *map->Map3DCam, canvas);
  RtfOilRoot->SetAnchoredPosition(ClearOfUsePanel(lastPosition_ + OilOffset, map->Hud().BuildingUI().Get()));
  RtfUIRoot->SetAnchoredPosition(lastPosition_ + UIOffset);
}

// The squad stands beside the building whose use panel shows, so its oil could cover the panel's name: it moves
// to the panel's side, the right one unless that runs off the canvas.
Vec2 ScoutPlayerUIController::ClearOfUsePanel(Vec2 place, const ScoutBuildingUIController* markers) const {
  const std::optional<Rect> panel = markers ? markers->ShownPanelRect() : std::nullopt;
  const Vec2 half = RtfOilRoot->Size() / 2.0f;
  // The place is the middle of the oil display, so half its size on each side gives the area
  // tested against the panel.
  if (!panel || !Rect::FromCorners(place - half, place + half).Overlaps(*panel)) return place;
  constexpr float kGap = 8;
  const float right = panel->Max().x + kGap + half.x;
  const Node* canvas = GetNode();
  // Places are measured from the canvas's middle, so its right edge is half the width. For a panel
  // from 100 to 300 and a half size of 50, the right place is 358 and ends at 408: that fits a
  // canvas 1000 wide, but on one 800 wide the display goes left, to 42.
  place.x = right + half.x <= canvas->Width() / 2 ? right : panel->x - kGap - half.x;
  return place;
}

// Zero hides the number at once; any other value shows it until its animation ends and the
// callback hides it.
void ScoutPlayerUIController::SetMoveUI(int number) {
  if (number == 0) {
    RtfUIRoot->SetActive(false);
    return;
  }
  RtfUIRoot->SetActive(true);
  MoveUI->SetData(SptHp, number, 0, 25);
  MoveUI->PlayAnim({this, [this] { RtfUIRoot->SetActive(false); }}, 0);
}

void ScoutPlayerUIController::SetTxtOil(int number) { TxtOil->SetText(std::to_string(number)); }

void ScoutPlayerUIController::HideOilRoot() { Tween::Fade(CvgOilRoot, 0, 0.3f); }

}  // namespace velkars
