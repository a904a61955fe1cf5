#include "scout/map/ScoutMapController.h"

#include <cmath>

#include "app/Shortcuts.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Prefs.h"
#include "engine/render/Material.h"
#include "engine/scene/Binder.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/world/Light.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Terrain.h"
#include "model/GameMainModel.h"
#include "model/scout/ScoutDataProxy.h"

namespace velkars {
namespace {

constexpr const char* kSkins[] = {"desert", "snow", "volcano", "wilderness"};
constexpr float kHighGround = 3.2f;
// Keeps the route just off the ground it follows.
constexpr float kRouteLift = 0.15f;

ScoutDataProxy& Scout() { return *Model().ScoutData(); }

}  // namespace

REGISTER_COMPONENT(ScoutMapController);

void ScoutMapController::Bind(Binder& bind) { BIND(bind, MapPointCtr, Terrains, TrfPlayer, RouteLine); }

std::vector<float> ScoutGroundHeights(const std::string& highArea, int columns, float origin, int seed) {
  std::vector<float> mask(static_cast<std::size_t>(columns * columns), 0.0f);
  const auto at = [columns](int x, int z) { return static_cast<std::size_t>(z * columns + x); };
  for (const std::string_view key : Split(highArea, ',')) {
    int column = 0;
    int row = 0;
    if (!ScoutFog::ParseKey(key, column, row)) continue;
    const int x = static_cast<int>(std::lround(origin + static_cast<float>(column)));
    const int z = static_cast<int>(std::lround(origin + static_cast<float>(row)));
    if (x >= 0 && z >= 0 && x < columns && z < columns) mask[at(x, z)] = 1;
  }
  // Softened three times over, so that the high ground rises over a few points.
  for (int pass = 0; pass < 3; ++pass) {
    std::vector<float> soft(mask.size(), 0.0f);
    for (int z = 0; z < columns; ++z) {
      for (int x = 0; x < columns; ++x) {
        float sum = 0;
        int count = 0;
        for (int dz = -1; dz <= 1; ++dz) {
          for (int dx = -1; dx <= 1; ++dx) {
            if (x + dx < 0 || z + dz < 0 || x + dx >= columns || z + dz >= columns) continue;
            sum += mask[at(x + dx, z + dz)];
            ++count;
          }
        }
        soft[at(x, z)] = std::max(sum / static_cast<float>(count), pass == 0 ? mask[at(x, z)] * 0.8f : 0.0f);
      }
    }
    mask = std::move(soft);
  }
  std::vector<float> heights(mask.size());
  const float phase = static_cast<float>(seed) * 1.7f;
  for (int z = 0; z < columns; ++z) {
    for (int x = 0; x < columns; ++x) {
      const auto fx = static_cast<float>(x);
      const auto fz = static_cast<float>(z);
      const float rolling = 0.35f * std::sin(fx * 0.11f + phase) * std::cos(fz * 0.09f - phase) +
                            0.2f * std::sin((fx + fz) * 0.23f + phase * 2) + 0.1f * std::cos(fx * 0.47f - fz * 0.31f);
      const float high = mask[at(x, z)];
      heights[at(x, z)] =
          rolling + kHighGround * high * high * (3 - 2 * high) + 0.25f * high * std::sin(fx * 0.8f + fz * 0.6f + phase);
    }
  }
  return heights;
}

void ScoutMapController::Init() {
  if (MapPointCtr) {
    MapPointCtr->Init();
    MapPointCtr->Fog = &fog_;
    MapPointCtr->TrfPlayer = TrfPlayer;
    MapPointCtr->PathShown.Connect(this, [this](const MapPointController::Path& path, bool) { DrawRoute(path); });
  }
  // Soft shadows only at the higher quality.
  if (Light* light = Light::Main()) light->shadows = Prefs::GetInt("GameQuality", 1) == 1;
}

void ScoutMapController::OpenView() {
  SetScoutMapData();
  if (MapPointCtr) {
    MapPointCtr->MapData = scoutMapData;
    MapPointCtr->OffsetTerrainY = OffsetTerrainY;
    MapPointCtr->InitData();
    MapPointCtr->ResetMapPointForLow();
  }
  SetAircraftData();
  CreatRenderTexture();
  InitPlayerPos();
  SetTmpRes();
}

void ScoutMapController::SetScoutMapData() {
  for (const Ref<Terrain>& terrain : Terrains) {
    if (terrain) terrain->GetNode()->SetActive(false);
  }
  const ScoutBaseConfigData& area = Scout().GetBaseConfigData(Scout().SpyId);
  scoutMapData = &Scout().GetMapData(area.MapId);
  const auto skin = std::ranges::find(kSkins, scoutMapData->Skin);
  const auto index = static_cast<std::size_t>(skin - std::begin(kSkins));
  if (skin == std::end(kSkins) || index >= Terrains.size() || !Terrains[index]) {
    Log::Debug("地图skin：{}配置错误", scoutMapData->Skin);
    return;
  }
  Terrain& terrain = *Terrains[index];
  terrain.GetNode()->SetActive(true);
  const int columns = static_cast<int>(terrain.Size().x) + 1;
  const float origin = MapPointCtr ? MapPointCtr->GetNode()->LocalPosition().x : 15.5f;
  terrain.SetHeights(columns, columns,
                     ScoutGroundHeights(scoutMapData->HighArea, columns, origin, static_cast<int>(index) + 1));
  OffsetTerrainY = terrain.GetNode()->LocalPosition().y;
}

void ScoutMapController::SetAircraftData() {
  Aircrafts.fill(nullptr);
  const auto ids = SplitList(scoutMapData ? scoutMapData->AircraftIds : "");
  for (std::size_t slot = 0; slot < Aircrafts.size() && slot < ids.size(); ++slot) {
    Aircrafts[slot] = &Scout().GetAirCraftData(ids[slot]);
    fog_.aircraftRadius[slot] = Aircrafts[slot]->ScoutRadius;
  }
}

void ScoutMapController::CreatRenderTexture() {
  const auto& run = Scout().SpyMap;
  fog_.playerViewRadius = playerViewRadius;
  fog_.Rebuild(run ? run->FogInfo : "", run ? run->PlayerPosition : "");
  if (!RT) RT = Texture::CreateStream(ScoutFog::kTextureSize, ScoutFog::kTextureSize, "ScoutFog");
  RT->Update(ScoutFog::kTextureSize, ScoutFog::kTextureSize, fog_.Pixels());
  shownRevision_ = fog_.PixelsRevision();
  // Texel i covers the units i to i + 1 of the map: the grid's point 0 lies at 15.5, 15 texels in.
  Material::SetGlobalTexture("_FOWTex", RT);
  Material::SetGlobalColor(
      "_FOWRect", {0, 0, static_cast<float>(ScoutFog::kTextureSize), static_cast<float>(ScoutFog::kTextureSize)});
}

void ScoutMapController::OnLateFrame() {
  if (!RT || fog_.PixelsRevision() == shownRevision_) return;
  RT->Update(ScoutFog::kTextureSize, ScoutFog::kTextureSize, fog_.Pixels());
  shownRevision_ = fog_.PixelsRevision();
}

void ScoutMapController::OnDestroy() {
  if (RT && Material::GlobalTexture("_FOWTex") == RT) {
    Material::SetGlobalTexture("_FOWTex", nullptr);
    Material::SetGlobalColor("_FOWRect", Color::Clear());
  }
}

void ScoutMapController::InitPlayerPos() {
  const auto& run = Scout().SpyMap;
  if (!run || !MapPointCtr || !TrfPlayer) return;
  const AStar::Scout_Point* point = MapPointCtr->GetPoint(run->PlayerPosition);
  if (!point) return;
  const Vec3 at = TrfPlayer->LocalPosition();
  TrfPlayer->SetLocalPosition({point->Position.x, at.y, point->Position.z});
}

void ScoutMapController::SetTmpRes() {
  const auto& run = Scout().SpyMap;
  if (!run) return;
  TmpOil = run->Oil;
  TmpFilm = run->Film;
  TmpBoxInfo = run->BoxInfo;
  TmpTotalHp = CalculateTotalHp(run->TeamDataAndHealthy);
}

int ScoutMapController::CalculateTotalHp(const std::string& text) {
  int total = 0;
  for (const std::string_view entry : Split(text, ',')) {
    const std::size_t colon = entry.find(':');
    if (colon == entry.npos) continue;
    const std::string_view health = entry.substr(colon + 1, entry.find('/', colon) - colon - 1);
    total += TryParseInt(health).value_or(0);
  }
  return total;
}

void ScoutMapController::DrawRoute(const MapPointController::Path& path) {
  if (!RouteLine) return;
  const Terrain* terrain = Terrain::Active();
  std::vector<Vec3> points;
  for (auto point = path.rbegin(); point != path.rend(); ++point) {
    const Vec3 at = (*point)->Position;
    // Halfway points too, so that the line keeps to the ground between two points.
    if (!points.empty()) {
      const Vec3 mid = (points.back() + Vec3(at.x, 0, at.z)) * 0.5f;
      points.push_back({mid.x, 0, mid.z});
    }
    points.push_back({at.x, 0, at.z});
  }
  for (Vec3& point : points) {
    point.y = (terrain ? terrain->SampleHeight(point) : 0) + OffsetTerrainY + kRouteLift;
  }
  RouteLine->points = std::move(points);
  RouteLine->GetNode()->SetActive(!RouteLine->points.empty());
}

}  // namespace velkars
