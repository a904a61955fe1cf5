// The aircraft of the scout map: their circles, requests, revealed discs and orbits.
#include <cmath>

#include "app/NotificationHandler.h"
#include "app/Shortcuts.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Time.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Terrain.h"
#include "model/GameMainModel.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/map/ScoutBuildingController.h"
#include "scout/map/ScoutCameraMove.h"
#include "scout/map/ScoutMapController.h"
#include "scout/map/ScoutPlayerController.h"

namespace velkars {
namespace {

// Shared by both circles. RotateUpdate reads it back as the circle's y to lift the aircraft above
// the ground.
constexpr float kCircleHeight = 2.56f;

// The centre point plus the radius on either side, so that the ring spans the scouted disc: radius
// 5 gives 11 units. Without a record it is 1.
float Diameter(const ScoutAirCraftData* aircraft) {
  return aircraft ? static_cast<float>(2 * aircraft->ScoutRadius + 1) : 1.0f;
}

// The ring of a scouting circle, pulsing while it shows.
class ScoutCircleAnim : public Component {
 protected:
  void OnEnable() override {
    Node* ring = GetNode();
    auto* image = Get<SpriteRenderer>();
    if (!image) return;
    // Scale from 1.5 to 1 and alpha from 0 to 1, together, over a second, again and again.
    AnimSE = Tween::Value(this, 0.0f, 1.0f, 1.0f, [ring, image](float t) {
               ring->SetLocalScale(Vec3(1.5f - 0.5f * t));
               image->SetAlpha(t);
             }).Loops(-1);
  }
  // The pulse loops without end, so hiding the ring has to stop it.
  void OnDisable() override { AnimSE.Kill(); }

 private:
  Tween AnimSE;
};
REGISTER_COMPONENT(ScoutCircleAnim);

}  // namespace

// Slots 0 and 1 share this circle, which is resized to the chosen aircraft's disc; another index
// is ignored. The camera is reframed only from standby, which leaves a move under way alone.
void ScoutMapController::ShowScoutCircle1(int index) {
  if (index != 0 && index != 1) return;
  if (CamMoveCtr->CamMoveType == CameraMoveType::Standby) CamMoveCtr->SetCamPosByScoutClick();
  const Vec3 squad = TrfPlayer->LocalPosition();
  TrfScoutCircle1->SetLocalPosition({squad.x, kCircleHeight, squad.z});
  TrfScoutCircle1->SetLocalScale(Vec3(Diameter(Aircrafts[static_cast<std::size_t>(index)])));
  TrfScoutCircle1->SetActive(true);
  TrfScoutCircle3->SetActive(false);
}

void ScoutMapController::ShowScoutCircle3() {
  if (CamMoveCtr->CamMoveType == CameraMoveType::Standby) CamMoveCtr->SetCamPosByScoutClick();
  const Vec3 squad = TrfPlayer->LocalPosition();
  TrfScoutCircle3->SetLocalPosition({squad.x, kCircleHeight, squad.z});
  TrfScoutCircle3->SetLocalScale(Vec3(Diameter(Aircrafts[2])));
  TrfScoutCircle3->SetActive(true);
  TrfScoutCircle1->SetActive(false);
}

void ScoutMapController::HideScoutCircle1() { TrfScoutCircle1->SetActive(false); }

void ScoutMapController::HideScoutCircle3() { TrfScoutCircle3->SetActive(false); }

void ScoutMapController::UseAircraft1() { SendAircraft(0, PlayerCtr->PlayerPoint, "111"); }

void ScoutMapController::UseAircraft2() { SendAircraft(1, PlayerCtr->PlayerPoint, "222"); }

void ScoutMapController::UseAircraft3() { SendAircraft(2, Circle3Point(), "333"); }

// Rounds the circle's offset from the grid's origin to the nearest column and row. With the origin
// at 15.5, x = 40.2 gives 24.7 and so column 25, while x = 10 gives -6 and is held at 0.
AStar::Scout_Point* ScoutMapController::Circle3Point() {
  // The circle may be dragged over ground beyond the grid: the nearest point of the grid is taken.
  const Vec3 origin = MapPointCtr->GetNode()->LocalPosition();
  const Vec3 at = TrfScoutCircle3->LocalPosition();
  const int column = std::clamp(static_cast<int>(std::lround(at.x - origin.x)), 0, MapPointCtr->mapWidth - 1);
  const int row = std::clamp(static_cast<int>(std::lround(at.z - origin.z)), 0, MapPointCtr->mapHeight - 1);
  return MapPointCtr->GetPoint(column, row);
}

void ScoutMapController::SendAircraft(int slot, AStar::Scout_Point* center, const char* code) {
  const ScoutAirCraftData* aircraft = Aircrafts[static_cast<std::size_t>(slot)];
  if (!aircraft || !center) return Log::Warning("Aircraft {} has no record or no point to scout", slot + 1);
  // The source is the slot plus one, since 0 stands for the squad. The centre goes in before the
  // fog text is read, so that the text sent can include it.
  AddScoutCenterPoint(center->StrPoint, slot + 1);
  const std::string fog = GetFogInfo();
  const std::string buildings = GetScoutedBuilding(*aircraft, *center);
  const auto& run = Model().ScoutData()->SpyMap;
  NotificationHandler::Send(
      "ScoutUseAircraft", {aircraft->AirCraftId, run ? run->MonsterInfo : "", fog, code, center->StrPoint, buildings});
}

// Lists the unknown buildings whose points lie in the aircraft's disc, joined by commas. An
// Operation other than 1 yields an empty text and marks nothing. The disc is marked scouted here,
// but the picture is left to Reveal.
std::string ScoutMapController::GetScoutedBuilding(const ScoutAirCraftData& aircraft,
                                                   const AStar::Scout_Point& center) {
  if (aircraft.Operation != 1) return "";
  const std::vector<std::string> disc = ScoutFog::GetScoutArea(center.X, center.Y, aircraft.ScoutRadius);
  for (const std::string& key : disc) fog_.AddAllScoutedPoint(key, -1);
  std::vector<std::string> taken;
  // Those still unknown, in the order the run listed them: one scouted or used since has left the table.
  for (const std::string& mark : BuildingCtr->listUnknowBuildings) {
    const std::size_t dash = mark.find('-');
    if (dash == std::string::npos || !BuildingCtr->DicUnknowBuildings.contains(mark)) continue;
    // The point follows the first dash: "7-12:34" stands on "12:34".
    const std::string point = mark.substr(dash + 1);
    if (std::ranges::find(disc, point) != disc.end() && std::ranges::find(taken, mark) == taken.end()) {
      taken.push_back(mark);
    }
  }
  return Join(taken, ",");
}

// Marks the disc and stamps the picture, but adds no centre; that is SendAircraft's part. Points
// already scouted keep their value.
void ScoutMapController::Reveal(const AStar::Scout_Point& center, int radius) {
  for (const std::string& key : ScoutFog::GetScoutArea(center.X, center.Y, radius)) fog_.AddAllScoutedPoint(key, -1);
  fog_.Stamp(center.X, center.Y, radius);
}

void ScoutMapController::Aircraft1Scout(int index) {
  if (index != 0 && index != 1) return;
  const ScoutAirCraftData* aircraft = Aircrafts[static_cast<std::size_t>(index)];
  if (aircraft && PlayerCtr->PlayerPoint) Reveal(*PlayerCtr->PlayerPoint, aircraft->ScoutRadius);
}

void ScoutMapController::Aircraft3Scout() {
  AStar::Scout_Point* center = Circle3Point();
  if (Aircrafts[2] && center) Reveal(*center, Aircrafts[2]->ScoutRadius);
}

// Flights count from 1 here, while Aircrafts counts from 0. This sets up one orbit, which
// RotateUpdate then carries out frame by frame; an unknown number leaves the present state as it
// is.
void ScoutMapController::RotateWithPlayer(int flight) {
  Ref<Node> model;
  Ref<Node> circle;
  const ScoutAirCraftData* aircraft = nullptr;
  if (flight == 3) {
    model = TrfFlightBlackBird, circle = TrfScoutCircle3, aircraft = Aircrafts[2];
  } else if (flight == 2) {
    model = TrfFlightBv194, circle = TrfScoutCircle1, aircraft = Aircrafts[1];
  } else if (flight == 1) {
    model = TrfFlightFi156, circle = TrfScoutCircle1, aircraft = Aircrafts[0];
  } else {
    return;
  }
  trfAround = model;
  trfCenter = circle;
  // Half the diameter puts the orbit on the ring: radius 5 gives 5.5 units.
  aroundRadius = Diameter(aircraft) * 0.5f;
  angled = 0;
  startRotate = true;
  model->SetActive(true);
}

// Idles until RotateWithPlayer starts an orbit. The angle is left to grow past 360, which is what
// ends the turn: an angularSpeed of 90 takes about four seconds.
void ScoutMapController::RotateUpdate() {
  if (!startRotate || !trfAround || !trfCenter) return;
  angled += std::fmod(angularSpeed * Time::Delta(), 360.0f);
  const Vec3 center = trfCenter->LocalPosition();
  const float radians = glm::radians(angled);
  const float x = center.x + aroundRadius * std::sin(radians);
  const float z = center.z + aroundRadius * std::cos(radians);
  const Vec3 root = MapRoot ? MapRoot->Position() : Vec3(0);
  const Terrain* terrain = Terrain::Active();
  // The orbit is in local units, so the root's position is added before the terrain is sampled.
  // Without a terrain the ground counts as 0.
  terrY = terrain ? terrain->SampleHeight(Vec3(x, 0, z) + root) : 0;
  trfAround->SetLocalPosition({x, terrY + center.y / mil, z});
  // The yaw stays a quarter turn ahead of the orbit angle, so the model turns with its path.
  trfAround->SetLocalEuler({0, angled + 90, 0});
  if (angled <= 360) return;
  startRotate = false;
  trfAround->SetActive(false);
  CamMoveCtr->ResetFOVFromScout();
  // The HUD gets its input back once the root has slid to x = 0, a third of a second after the
  // aircraft is hidden.
  Tween::LocalMoveX(MapRoot, 0, 0.33f).OnComplete(this, [this] {
    Hud().SetUIOpType(UIOperateType::Other);
    Hud().SetRaycaseTarget(true);
    Hud().SetTopMask(false);
    Hud().PlayDialogue(2);
  });
}

}  // namespace velkars
