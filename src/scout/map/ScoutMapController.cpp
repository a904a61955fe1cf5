/*
 * Runs the scout map's life: Init wires the controllers together, OpenView loads a run in a fixed
 * order, OnFrame drives squad, camera, input and orbit, and DestroyAll takes the contents down.
 * The controllers meet through this component, by the signals of MapPointCtr or by their Map link.
 * Fog changes gather in fog_ during a frame and reach the texture in OnLateFrame, when the
 * revision has moved. The run comes from the scout data proxy and may be absent, so its readers
 * test for it first.
 */
#include "scout/map/ScoutMapController.h"

#include <cmath>

#include "app/NotificationHandler.h"
#include "app/Shortcuts.h"
#include "app/topbar/TopBarManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Binder.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/world/Light.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/Terrain.h"
#include "model/GameMainModel.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/map/ScoutBuildingController.h"
#include "scout/map/ScoutCameraMove.h"
#include "scout/map/ScoutMonsterController.h"
#include "scout/map/ScoutPlayerController.h"
#include "scout/map/ScoutScenery.h"

namespace velkars {
namespace {

// The order must match that of Terrains, since SetScoutMapData uses the index found here to pick
// the terrain. The index also seeds the ground's waves, so reordering changes the shape of the
// land.
constexpr const char* kSkins[] = {"desert", "snow", "volcano", "wilderness"};
// The lift, in units, where the softened mask reaches 1.
constexpr float kHighGround = 3.2f;
ScoutDataProxy& ScoutMapScout() { return *Model().ScoutData(); }

Ref<ScoutMapController> current;

// Until the scene hands the map its HUD.
class NoHud final : public ScoutMapHud {
 public:
  // The operation type is the one thing remembered, so that code which sets it and reads it back
  // works without a HUD. The objects asked for below come back null.
  UIOperateType GetUIOpType() const override { return type_; }
  void SetUIOpType(UIOperateType type) override { type_ = type; }
  void SetRaycaseTarget(bool) override {}
  void SetTopMask(bool) override {}
  void SetRootInput(bool) override {}
  void SetBtnConfirmActive(bool) override {}
  void SetBtnConfirmPos() override {}
  void SetData() override {}
  void SetTopBar() override {}
  void SetTxtOil(int) override {}
  void SetProcessBar(float) override {}
  void SetTeamData() override {}
  void SetTeamZero() override {}
  void SetKnapsack() override {}
  void SetMinimap_ZeperlinLocalPos() override {}
  void SetMinimap_CamViewPos() override {}
  void PlayDialogue(int) override {}
  void ConfirmWhichDialogue2Play(const ScoutBuilding&) override {}
  Node* UiCanvas() override { return nullptr; }
  Ref<ScoutBuildingUIController> BuildingUI() override { return nullptr; }
  Ref<ScoutPlayerUIController> PlayerUI() override { return nullptr; }

 private:
  UIOperateType type_ = UIOperateType::Other;
};

}  // namespace

REGISTER_COMPONENT(ScoutMapController);

void ScoutMapController::Bind(Binder& bind) {
  BIND(bind, MapPointCtr, CamMoveCtr, PlayerCtr, Operate3DCtr, BuildingCtr, MonsterCtr, Map3DCam, MapRoot, Terrains,
       TrfPlayer, RouteLine, TrfScoutCircle1, TrfScoutCircle3, TrfFlightFi156, TrfFlightBv194, TrfFlightBlackBird,
       TrfDestination, TrfArrow, TrfSelected, ParDestination, angularSpeed, mil);
  // The map works without scenery: SetScoutMapData returns before planting when this is null.
  BIND_OPTIONAL(bind, Scenery);
}

Ref<ScoutMapController> ScoutMapController::Instance() { return current; }

void ScoutMapController::OnWake() { current = this; }

void ScoutMapController::SetHud(Ref<ScoutMapHud> hud) { hud_ = hud; }

// Gives a usable HUD at any time, so callers need no null test. The fallback is static, so maps
// without a HUD share its operation type.
ScoutMapHud& ScoutMapController::Hud() const {
  static NoHud none;
  return hud_ ? *hud_ : none;
}

// Builds the ground as rows of z, each holding the x values. The listed points form a mask, which
// is softened and then turned into height on top of gentle waves. Nothing is random: the same
// area, origin and seed give the same ground.
std::vector<float> ScoutGroundHeights(const std::string& highArea, int columns, float origin, int seed) {
  std::vector<float> mask(static_cast<std::size_t>(columns * columns), 0.0f);
  const auto at = [columns](int x, int z) { return static_cast<std::size_t>(z * columns + x); };
  for (const std::string_view key : Split(highArea, ',')) {
    int column = 0;
    int row = 0;
    if (!ScoutFog::ParseKey(key, column, row)) continue;
    // Grid points are moved onto terrain vertices and rounded: with origin 15.5, column 10 lies at
    // 25.5 and takes vertex 26. Points that fall outside the terrain are dropped.
    const int x = static_cast<int>(std::lround(origin + static_cast<float>(column)));
    const int z = static_cast<int>(std::lround(origin + static_cast<float>(row)));
    if (x >= 0 && z >= 0 && x < columns && z < columns) mask[at(x, z)] = 1;
  }
  // Softened three times over, so that the high ground rises over a few points.
  for (int pass = 0; pass < 3; ++pass) {
    // A pass writes to its own buffer, so that it reads neighbours not yet softened by the same
    // pass.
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
        // Dividing by the neighbours really found, 4 in a corner and 9 inside, keeps the ground
        // from sinking at the edges. The first pass holds marked points at 0.8 or more; a lone
        // point would otherwise drop to 1/9 at once.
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
      // The three waves add up to at most 0.65 units either way. The seed shifts the first two, so
      // skins differ in their hills.
      const float rolling = 0.35f * std::sin(fx * 0.11f + phase) * std::cos(fz * 0.09f - phase) +
                            0.2f * std::sin((fx + fz) * 0.23f + phase * 2) + 0.1f * std::cos(fx * 0.47f - fz * 0.31f);
      const float high = mask[at(x, z)];
      // The curve h² × (3 - 2h) flattens the foot and the top of a slope: a mask of 0.25 lifts by
      // 0.5 units, 0.5 by 1.6 and 1 by 3.2. The ripple is scaled by the mask too, so low ground
      // stays with the waves alone.
      heights[at(x, z)] =
          rolling + kHighGround * high * high * (3 - 2 * high) + 0.25f * high * std::sin(fx * 0.8f + fz * 0.6f + phase);
    }
  }
  return heights;
}

void ScoutMapController::Init() {
  // Soft shadows only at the higher quality.
  if (Light* light = Light::Main()) light->shadows = Prefs::GetInt("GameQuality", 1) == 1;
  // The links are set before the controllers' own Init calls, so that those may already use the
  // map.
  CamMoveCtr->Map = PlayerCtr->Map = Operate3DCtr->Map = BuildingCtr->Map = MonsterCtr->Map = MapPointCtr->Map = this;
  CamMoveCtr->Init();
  PlayerCtr->Init();
  MapPointCtr->Init();
  MapPointCtr->TrfPlayer = TrfPlayer;
  MapPointCtr->PathShown.Connect(
      this, [this](const MapPointController::Path& path, bool isBuilding) { PlayerCtr->SetPath(path, isBuilding); });
  MapPointCtr->DestinationShown.Connect(this, [this] { SetDestinationAnim(); });
  MapPointCtr->InputAllowed.Connect(this, [this](bool allowed) { Operate3DCtr->CanOperate(allowed); });
  MapPointCtr->ResourcesSnapshot.Connect(this, [this] { SetTmpRes(); });
  MapPointCtr->WalkAccepted.Connect(
      this, [this](const MapPointController::Path& path) { PlayerCtr->ResetRealExtendPath(path); });
  MapPointCtr->WalkStarted.Connect(this, [this] { PlayerCtr->StartMove(); });
  Operate3DCtr->Init();
  BuildingCtr->Init();
  MonsterCtr->Init();
  // What stands on a point leaves the fog with it.
  fog_.PointScouted = Owned([this](int, int) {
    BuildingCtr->RefreshBuildingOutFogShow();
    MonsterCtr->RefreshMonsterOutFogShow();
  });
}

// The order matters. The map record comes first, because the point grid, the terrain offset and
// the aircraft list derive from it. The aircraft come before the fog, whose stored discs need
// their radii. The squad is placed before the camera frames it, and the buildings and monsters are
// generated once fog and squad are in place.
void ScoutMapController::OpenView() {
  Operate3DCtr->CanOperate(true);
  if (TopBarManager::Instance().TopBar) TopBarManager::Instance().HideTopBar();
  SetScoutMapData();
  MapPointCtr->MapData = scoutMapData;
  MapPointCtr->OffsetTerrainY = OffsetTerrainY;
  MapPointCtr->InitData();
  MapPointCtr->ResetMapPointForLow();
  SetAircraftData();
  // Buildings and monsters of an earlier opening go before the fog is read again.
  BuildingCtr->DestroyAll();
  MonsterCtr->DestroyAll();
  // Both were just emptied, so they are set up anew before the rebuilt fog starts to call their
  // refresh methods.
  BuildingCtr->Init();
  MonsterCtr->Init();
  CreatRenderTexture();
  PlayerCtr->SetCurRes();
  InitPlayerPos();
  CamMoveCtr->ResetCameraPos();
  GenerateBuildings();
  GenerateMonsters();
  SetFlightMode();
  SetTmpRes();
  Hud().SetData();
  Hud().PlayDialogue(0);
}

void ScoutMapController::GenerateBuildings() { BuildingCtr->GenerateBuildings(); }

void ScoutMapController::GenerateMonsters() { MonsterCtr->GenerateMonsters(); }

void ScoutMapController::SetFlightMode() {
  const auto& run = ScoutMapScout().SpyMap;
  // Without a run, the mode counts as 0.
  PlayerCtr->ChangePlayerHight(!run || run->Mode == 0);
}

const std::shared_ptr<Settlement>& ScoutMapController::TmpSettle() const { return ScoutMapScout().TmpSettle; }

bool ScoutMapController::IsScouted(const std::string& key) const {
  int column = 0;
  int row = 0;
  // ScoutFog::IsScouted indexes its table without a range test, so the key must parse first. A
  // malformed key or one off the grid counts as not scouted.
  return ScoutFog::ParseKey(key, column, row) && fog_.IsScouted(column, row);
}

// Shows the chosen target before the walk: marker and particles on, arrow off.
// StartMove2DestinationAnim then swaps the selection mark for the arrow.
void ScoutMapController::SetDestinationAnim() {
  if (TrfArrow) TrfArrow->SetActive(false);
  if (TrfSelected) TrfSelected->SetActive(true);
  if (TrfDestination) TrfDestination->SetActive(true);
  if (ParDestination) ParDestination->Play();
}

void ScoutMapController::StartMove2DestinationAnim() {
  if (!TrfArrow) return;
  auto* arrow = TrfArrow->Get<MeshRenderer>();
  // Reset before the arrow is shown, so that it does not appear at the offset where the last slide
  // ended.
  if (arrow) arrow->GetMaterial()->SetFloat("_Offsetx", 0);
  TrfArrow->SetActive(true);
  if (TrfSelected) TrfSelected->SetActive(false);
  if (TrfDestination) TrfDestination->SetActive(true);
  // An arrow node without a renderer is still shown, but there is no material to slide.
  if (!arrow) return;
  Tween::Value(arrow, 0.0f, 1.0f, 1.0f, [arrow](float offset) {
    arrow->GetMaterial()->SetFloat("_Offsetx", offset);
  }).Id("ScoutMap_Arrow");
}

void ScoutMapController::OnFrame() {
  // Nothing moves until OpenView has loaded a map record.
  if (!scoutMapData) return;
  // The squad moves first, so that the camera works with this frame's position.
  PlayerCtr->PlayerUpdate();
  CamMoveCtr->CameraMoveUpdate();
  Operate3DCtr->OperationUpdate();
  RotateUpdate();
}

void ScoutMapController::DestroyAll() {
  // Stops the tweens owned by this component, such as the one that hands input back to the HUD
  // after an orbit.
  Tween::KillAll(this);
  // Cut before the controllers are emptied, so that a late fog change cannot ask them to refresh.
  fog_.PointScouted = nullptr;
  MapPointCtr->DestroyAll();
  BuildingCtr->DestroyAll();
  MonsterCtr->DestroyAll();
}

// Shows the one terrain that matches the map's skin, shapes it and plants its scenery. With an
// unknown skin or an empty slot all terrains stay hidden, although scoutMapData is already set.
void ScoutMapController::SetScoutMapData() {
  for (const Ref<Terrain>& terrain : Terrains) {
    if (terrain) terrain->GetNode()->SetActive(false);
  }
  const ScoutBaseConfigData& area = ScoutMapScout().GetBaseConfigData(ScoutMapScout().SpyId);
  scoutMapData = &ScoutMapScout().GetMapData(area.MapId);
  const auto skin = std::ranges::find(kSkins, scoutMapData->Skin);
  const auto index = static_cast<std::size_t>(skin - std::begin(kSkins));
  if (skin == std::end(kSkins) || index >= Terrains.size() || !Terrains[index]) {
    Log::Debug("地图skin：{}配置错误", scoutMapData->Skin);
    return;
  }
  Terrain& terrain = *Terrains[index];
  terrain.GetNode()->SetActive(true);
  // A row has one vertex more than it has units, so a terrain 130 units wide takes 131. The ground
  // is taken as square, with one count for both axes.
  const int columns = static_cast<int>(terrain.Size().x) + 1;
  const float origin = MapPointCtr ? MapPointCtr->GetNode()->LocalPosition().x : 15.5f;
  terrain.SetHeights(columns, columns,
                     ScoutGroundHeights(scoutMapData->HighArea, columns, origin, static_cast<int>(index) + 1));
  // Kept for OpenView, which hands it to MapPointCtr before the points are laid out.
  OffsetTerrainY = terrain.GetNode()->LocalPosition().y;
  if (!Scenery) return;
  // The scenery takes the fog colour of its ground, so that both fade into the same shade.
  Scenery->GetMaterial()->SetColor("_FogColor", terrain.GetMaterial()->GetColor("_FogColor"));
  // Nothing grows on the buildings' ground or where the squad starts.
  std::vector<std::string> clear;
  const auto& run = ScoutMapScout().SpyMap;
  for (const std::string_view mark : Split(run ? run->BuildInfo : "", ',')) {
    // The point follows the first dash of an entry: "7-12:34" clears "12:34".
    if (const std::size_t dash = mark.find('-'); dash != mark.npos) clear.emplace_back(mark.substr(dash + 1));
  }
  if (run) clear.push_back(run->PlayerPosition);
  // Seeded by the map's id, so that opening the same map again asks for the same planting.
  Scenery->Build(scoutMapData->Skin, terrain, origin, clear,
                 static_cast<unsigned>(std::hash<std::string>{}(area.MapId)));
}

void ScoutMapController::SetAircraftData() {
  Aircrafts.fill(nullptr);
  const auto ids = SplitList(scoutMapData ? scoutMapData->AircraftIds : "");
  // Stops at the shorter of slots and ids. A slot without an id stays null, and the scouting
  // methods test for that.
  for (std::size_t slot = 0; slot < Aircrafts.size() && slot < ids.size(); ++slot) {
    Aircrafts[slot] = &ScoutMapScout().GetAirCraftData(ids[slot]);
    fog_.aircraftRadius[slot] = Aircrafts[slot]->ScoutRadius;
  }
}

void ScoutMapController::CreatRenderTexture() {
  const auto& run = ScoutMapScout().SpyMap;
  // Both this radius and the aircraft radii must be in place before Rebuild, which turns centres
  // back into discs with them.
  fog_.playerViewRadius = playerViewRadius;
  fog_.Rebuild(run ? run->FogInfo : "", run ? run->PlayerPosition : "");
  // Created at the first opening and reused later; just its pixels are replaced.
  if (!RT) RT = Texture::CreateStream(ScoutFog::kTextureSize, ScoutFog::kTextureSize, "ScoutFog");
  RT->Update(ScoutFog::kTextureSize, ScoutFog::kTextureSize, fog_.Pixels());
  shownRevision_ = fog_.PixelsRevision();
  // Texel i covers the units i to i + 1 of the map: the grid's point 0 lies at 15.5, 15 texels in.
  Material::SetGlobalTexture("_FOWTex", RT);
  Material::SetGlobalColor(
      "_FOWRect", {0, 0, static_cast<float>(ScoutFog::kTextureSize), static_cast<float>(ScoutFog::kTextureSize)});
}

void ScoutMapController::OnLateFrame() {
  // However often the fog changed in a frame, this makes one upload, and none when the revision
  // stands still.
  if (!RT || fog_.PixelsRevision() == shownRevision_) return;
  RT->Update(ScoutFog::kTextureSize, ScoutFog::kTextureSize, fog_.Pixels());
  shownRevision_ = fog_.PixelsRevision();
}

void ScoutMapController::OnDestroy() {
  // A newer map may already have taken the place, so it is cleared only if it is still this one.
  // The global fog texture is treated the same way.
  if (current == this) current = nullptr;
  if (RT && Material::GlobalTexture("_FOWTex") == RT) {
    Material::SetGlobalTexture("_FOWTex", nullptr);
    Material::SetGlobalColor("_FOWRect", Color::Clear());
  }
}

void ScoutMapController::InitPlayerPos() {
  const auto& run = ScoutMapScout().SpyMap;
  if (!run || !TrfPlayer) return;
  AStar::Scout_Point* point = MapPointCtr->GetPoint(run->PlayerPosition);
  if (!point) return Log::Warning("The squad stands on \"{}\", which is not a point of the map", run->PlayerPosition);
  const Vec3 at = TrfPlayer->LocalPosition();
  // The height is kept, as it belongs to the flight mode and not to the grid point.
  TrfPlayer->SetLocalPosition({point->Position.x, at.y, point->Position.z});
  PlayerCtr->PlayerPoint = point;
}

// Copies the run's resources, at the opening and again whenever MapPointCtr asks for a snapshot.
// Without a run the earlier values stay.
void ScoutMapController::SetTmpRes() {
  const auto& run = ScoutMapScout().SpyMap;
  if (!run) return;
  TmpOil = run->Oil;
  TmpFilm = run->Film;
  TmpBoxInfo = run->BoxInfo;
  TmpTotalHp = CalculateTotalHp(run->TeamDataAndHealthy);
}

// Adds up the number between colon and slash in each entry: "3:120/200,5:80/150" gives 200.
// Without a slash the rest of the entry is read. An entry with no colon is skipped, and one that
// is not a number counts as 0.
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

}  // namespace velkars
