#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "scout/map/MapPointController.h"
#include "scout/map/ScoutFog.h"

namespace velkars {

class LineRenderer;
class Terrain;
struct ScoutAirCraftData;
struct ScoutMapData;

// The root of the scout map: the ground of the map's skin, the fog of war that the ground's shader reads as
// "_FOWTex", the squad's marker and the route drawn over the ground.
class ScoutMapController : public Component {
 public:
  void Init();
  // Sets the map up from the run in progress.
  void OpenView();
  void SetScoutMapData();
  void SetAircraftData();
  void CreatRenderTexture();
  void InitPlayerPos();
  void SetTmpRes();
  static int CalculateTotalHp(const std::string& text);

  void AddScoutCenterPoint(const std::string& key, int state) { fog_.AddScoutCenterPoint(key, state); }
  std::string GetFogInfo() const { return fog_.GetFogInfo(); }
  void PlayerSetDraw(const AStar::Scout_Point& point) { fog_.PlayerSetDraw(point.X, point.Y); }
  ScoutFog& Fog() { return fog_; }
  const ScoutMapData* GetScoutMapData() const { return scoutMapData; }
  // The drawn route, over the ground, target first.
  void DrawRoute(const MapPointController::Path& path);

  void Bind(Binder& bind) override;

  Ref<MapPointController> MapPointCtr;
  std::vector<Ref<Terrain>> Terrains;  // Desert, ice land, volcano, waste land.
  Ref<Node> TrfPlayer;
  Ref<LineRenderer> RouteLine;
  float OffsetTerrainY = 0;
  int playerViewRadius = 5;
  const ScoutMapData* scoutMapData = nullptr;
  std::array<const ScoutAirCraftData*, 3> Aircrafts{};
  int TmpOil = 0, TmpFilm = 0, TmpTotalHp = 0;
  std::string TmpBoxInfo;
  TexturePtr RT;

 protected:
  void OnDestroy() override;
  void OnLateFrame() override;

 private:
  ScoutFog fog_;
  std::uint64_t shownRevision_ = 0;
};

// The heights of a map's ground: rolling low land, and the high ground raised into ridges with soft flanks.
// `columns` samples a side, one a unit, the grid's point (0, 0) at `origin` units in from the corner.
std::vector<float> ScoutGroundHeights(const std::string& highArea, int columns, float origin, int seed);

}  // namespace velkars
