#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "scout/map/MapPointController.h"
#include "scout/map/ScoutFog.h"
#include "scout/map/ScoutMapHud.h"

namespace velkars {

class Camera;
class LineRenderer;
class ParticleEmitter;
class PointDragAndScale;
class ScoutBuildingController;
class ScoutCameraMove;
class ScoutMonsterController;
class ScoutPlayerController;
class ScoutScenery;
class Terrain;
struct ScoutAirCraftData;
struct ScoutMapData;
struct Settlement;

// The root of the scout map: the ground of the map's skin, the fog of war that the ground's shader reads as
// "_FOWTex", the squad, its camera and touch input, buildings, monsters and aircraft, and the route over the ground.
class ScoutMapController : public Component {
 public:
  // The map of the scene in view, or none.
  static Ref<ScoutMapController> Instance();

  void Init();
  // The scene's HUD; the map goes without one until it is given.
  void SetHud(Ref<ScoutMapHud> hud);
  ScoutMapHud& Hud() const;
  // Sets the map up from the run in progress.
  void OpenView();
  void SetScoutMapData();
  void SetAircraftData();
  void CreatRenderTexture();
  void InitPlayerPos();
  void SetTmpRes();
  void GenerateBuildings();
  void GenerateMonsters();
  // The squad's height for the run's flight mode.
  void SetFlightMode();
  void SetDestinationAnim();
  void StartMove2DestinationAnim();
  // The end of the run that came with the last reply, which the map plays out first.
  const std::shared_ptr<Settlement>& TmpSettle() const;
  void DestroyAll();
  static int CalculateTotalHp(const std::string& text);

  void AddScoutCenterPoint(const std::string& key, int state) { fog_.AddScoutCenterPoint(key, state); }
  std::string GetFogInfo() const { return fog_.GetFogInfo(); }
  void PlayerSetDraw(const AStar::Scout_Point& point) { fog_.PlayerSetDraw(point.X, point.Y); }
  // The scouted points, as the fog keeps them.
  bool IsScouted(const std::string& key) const;

  // Aircraft: index 0 or 1 shows circle 1 for aircraft 1 or 2 around the squad; circle 3 moves with a drag.
  void ShowScoutCircle1(int index);
  void ShowScoutCircle3();
  void HideScoutCircle1();
  void HideScoutCircle3();
  void UseAircraft1();
  void UseAircraft2();
  void UseAircraft3();
  // The unknown buildings in the aircraft's disc, marked scouted at once when its operation reveals buildings.
  std::string GetScoutedBuilding(const ScoutAirCraftData& aircraft, const AStar::Scout_Point& center);
  void Aircraft1Scout(int index);
  void Aircraft3Scout();
  // The grid point nearest circle 3, kept on the grid.
  AStar::Scout_Point* Circle3Point();
  void RotateWithPlayer(int flight);
  void RotateUpdate();
  ScoutFog& Fog() { return fog_; }
  const ScoutMapData* GetScoutMapData() const { return scoutMapData; }

  void Bind(Binder& bind) override;

  Ref<MapPointController> MapPointCtr;
  Ref<ScoutCameraMove> CamMoveCtr;
  Ref<ScoutPlayerController> PlayerCtr;
  Ref<PointDragAndScale> Operate3DCtr;
  Ref<ScoutBuildingController> BuildingCtr;
  Ref<ScoutMonsterController> MonsterCtr;
  Ref<Camera> Map3DCam;
  Ref<Node> MapRoot;
  std::vector<Ref<Terrain>> Terrains;  // Desert, ice land, volcano, waste land.
  Ref<ScoutScenery> Scenery;
  Ref<Node> TrfPlayer;
  Ref<LineRenderer> RouteLine;
  Ref<Node> TrfScoutCircle1, TrfScoutCircle3;
  Ref<Node> TrfFlightFi156, TrfFlightBv194, TrfFlightBlackBird;
  Ref<Node> TrfDestination, TrfArrow, TrfSelected;
  Ref<ParticleEmitter> ParDestination;
  // The orbit of an aircraft round its circle.
  Ref<Node> trfCenter, trfAround;
  float aroundRadius = 0;
  float angularSpeed = 100;
  bool startRotate = false;
  float angled = 0;
  float mil = 2.5f;
  float terrY = 0;
  float OffsetTerrainY = 0;
  int playerViewRadius = 5;
  const ScoutMapData* scoutMapData = nullptr;
  std::array<const ScoutAirCraftData*, 3> Aircrafts{};
  int TmpOil = 0, TmpFilm = 0, TmpTotalHp = 0;
  std::string TmpBoxInfo;
  TexturePtr RT;

 protected:
  void OnWake() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void Reveal(const AStar::Scout_Point& center, int radius);
  void SendAircraft(int slot, AStar::Scout_Point* center, const char* code);
  Ref<ScoutMapHud> hud_;
  ScoutFog fog_;
  std::uint64_t shownRevision_ = 0;
};

// The heights of a map's ground: rolling low land, and the high ground raised into ridges with soft flanks.
// `columns` samples a side, one a unit, the grid's point (0, 0) at `origin` units in from the corner.
std::vector<float> ScoutGroundHeights(const std::string& highArea, int columns, float origin, int seed);

}  // namespace velkars
