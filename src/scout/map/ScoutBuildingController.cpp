/*
 * Places the run's buildings on the map and keeps their look and their on-screen markers in step
 * with their state. GenerateBuildings sorts the run's marks into unknown, known and used, creates
 * a node for each usable mark and files it under that mark. From then on each building tests every
 * frame whether it is in view and whether the squad stands next to it, and shows or hides its
 * markers to match. Replies about the run move buildings on to known or used through the two
 * ChangBuildState2 methods, which look them up by mark.
 */
#include "scout/map/ScoutBuildingController.h"

#include <algorithm>

#include "app/KeltoHelper.h"
#include "app/Shortcuts.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/mvc/Facade.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Terrain.h"
#include "model/GameMainModel.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/map/ScoutBuildingUI.h"
#include "scout/map/ScoutCameraMove.h"
#include "scout/map/ScoutMapController.h"
#include "scout/map/ScoutPlayerController.h"

namespace velkars {
namespace {

ScoutDataProxy& ScoutBuildingScout() { return *Model().ScoutData(); }

struct Kind {
  const char* nameKey;
  const char* name;
};

// In BuildType order: type 1 reads the first entry and type 4 the last, so entries must not be
// reordered.
constexpr Kind kKinds[] = {{"tarmeln_0129", "回收战利品"},
                           {"tarmeln_0130", "回收战利品"},
                           {"tarmeln_0131", "收集资源"},
                           {"tarmeln_0132", "撤离"}};

// Empty entries are skipped, so "a,,b" gives two marks and an empty list gives none.
std::vector<std::string> Marks(const std::string& list) {
  std::vector<std::string> marks;
  for (const std::string_view mark : Split(list, ',')) {
    if (!mark.empty()) marks.emplace_back(mark);
  }
  return marks;
}

void AddOnce(std::vector<std::string>& list, const std::string& mark) {
  if (std::ranges::find(list, mark) == list.end()) list.push_back(mark);
}

void Drop(std::vector<std::string>& list, const std::string& mark) { std::erase(list, mark); }

// May be none, with no map or no marker view, so callers test the result before using it.
Ref<ScoutBuildingUIController> Markers(const ScoutMapController* map) {
  return map ? map->Hud().BuildingUI() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(ScoutBuilding);
REGISTER_COMPONENT(ScoutBuildingController);

void ScoutBuilding::Bind(Binder& bind) {
  BIND(bind, DesertMats, IceLandMats, VolcanoMats, WasteLandMats, TrfBuilding, TrfEmpty, MeshRdBuilding, MeshRdEmpty);
  BIND_OPTIONAL(bind, ParticleSelect);
}

// Needs Map, the mark and State set beforehand: the point is looked up through Map, the warning
// prints the mark, and State chooses which model shows. GenerateBuildings sets them in that order.
void ScoutBuilding::SetBuildingData(const ScoutBuildingData* record, const std::string& point) {
  ScBuildingData = record;
  // A point off the grid ends the setup here. BuildPoint stays none, which IsBuildingInFog treats
  // as still fogged.
  BuildPoint = Map->MapPointCtr->GetPoint(point);
  if (!BuildPoint)
    return Log::Warning("The building {} stands on \"{}\", which is not a point of the map", mark_, point);
  const Vec3 root = Map->MapRoot ? Map->MapRoot->LocalPosition() : Vec3(0);
  const Terrain* terrain = Terrain::Active();
  // The terrain is sampled with the map root's offset added, while the node itself is placed in
  // local coordinates without it.
  const float ground = terrain ? terrain->SampleHeight(BuildPoint->Position + root) : 0;
  GetNode()->SetLocalPosition({BuildPoint->Position.x, ground + Map->OffsetTerrainY, BuildPoint->Position.z});
  SetMat(Map->GetScoutMapData() ? Map->GetScoutMapData()->Skin : "");
  // Reads the volume from ScBuildingData, so the record has to be stored first.
  SetBoundPoints(point);
  TrfBuilding->SetActive(State != 2);
  TrfEmpty->SetActive(State == 2);
  SetBuildingName();
  GetNode()->SetActive(!IsBuildingInFog());
}

void ScoutBuilding::SetMat(const std::string& skin) {
  const std::vector<std::string>* set = skin == "desert"       ? &DesertMats
                                        : skin == "snow"       ? &IceLandMats
                                        : skin == "volcano"    ? &VolcanoMats
                                        : skin == "wilderness" ? &WasteLandMats
                                                               : nullptr;
  // Type 1 uses material 0 and type 4 material 3. A type of 0 becomes a huge unsigned number here,
  // which the test below rejects along with types above 4.
  const auto kind = static_cast<std::size_t>(ScBuildingData ? ScBuildingData->BuildType - 1 : 0);
  if (set && set->size() >= 5 && kind < 4) {
    MatBuilding = Material::Parse((*set)[kind]);
    MatEmpty = Material::Parse((*set)[4]);
  }
  // With an unknown skin or too short a set no new material is parsed, and a mesh without one
  // keeps what it already has.
  if (MatBuilding) MeshRdBuilding->SetMaterial(MatBuilding);
  if (MatEmpty) MeshRdEmpty->SetMaterial(MatEmpty);
}

// Lists the points from which the squad touches the building. Around 10:10, volume 2 gives the 8
// points from 9:9 to 11:11 without the middle, and volume 3 the 16 points on the edge of the
// square from 8:8 to 12:12. Other volumes give none, so such a building never comes into contact.
// Keys beyond the grid may be listed, but no squad point matches them.
void ScoutBuilding::SetBoundPoints(const std::string& point) {
  listBoundPoint.clear();
  int a = 0;
  int b = 0;
  if (!ScoutFog::ParseKey(point, a, b) || !ScBuildingData) return;
  const int reach = ScBuildingData->Volume == 2 ? 1 : ScBuildingData->Volume == 3 ? 2 : 0;
  if (reach == 0) return;
  for (int x = a - reach; x <= a + reach; ++x) {
    for (int y = b - reach; y <= b + reach; ++y) {
      // Only the outer ring: the building's own point for volume 2, the square round it for volume 3, are left out.
      if (std::abs(x - a) < reach && std::abs(y - b) < reach) continue;
      listBoundPoint.push_back(std::to_string(x) + ":" + std::to_string(y));
    }
  }
}

void ScoutBuilding::SetBuildingName() {
  const int kind = ScBuildingData ? ScBuildingData->BuildType : 0;
  buildingName_ = kind >= 1 && kind <= 4 ? CodeTextOr(kKinds[kind - 1].nameKey, kKinds[kind - 1].name) : "";
}

bool ScoutBuilding::IsBuildingInFog() const { return !BuildPoint || !Map->IsScouted(BuildPoint->StrPoint); }

// Works one way only: a building that has been shown is not hidden again here.
void ScoutBuilding::SetBuildingOutFogShow() {
  if (!GetNode()->IsActive() && !IsBuildingInFog()) GetNode()->SetActive(true);
}

void ScoutBuilding::BuildingUsedShow() {
  TrfBuilding->SetActive(false);
  TrfEmpty->SetActive(true);
  if (auto markers = Markers(Map.Get())) markers->DestroyUI(mark_);
}

// With the squad already in contact, the contact marker is refreshed in place. Otherwise the
// normal marker is taken down and put up again in its known form.
void ScoutBuilding::BuildingKnowShow() {
  auto markers = Markers(Map.Get());
  if (!markers) return;
  if (IsContact) return markers->ShowUI_Contact(*this, true);
  markers->HideUI_Normal(mark_);
  markers->ShowUI_Know(*this);
}

bool ScoutBuilding::IsInView(Vec3 world) const {
  const Camera* camera = Map->Map3DCam.Get();
  if (!camera) return false;
  const Vec3 viewport = camera->WorldToViewportPoint(world);
  const Vec3 towards = world - camera->GetNode()->Position();
  const float length = glm::length(towards);
  // A point at the camera itself has no direction. The zero vector makes the dot product 0, so it
  // counts as out of view and no division by zero takes place.
  const Vec3 direction = length <= 1e-5f ? Vec3(0) : towards / length;
  // The test against the camera's forward direction is needed because a point behind the camera
  // can still project into the 0 to 1 range.
  return glm::dot(direction, camera->Forward()) > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 &&
         viewport.y <= 1;
}

bool ScoutBuilding::CheckContactWithPlayer() const {
  const ScoutPlayerController& squad = *Map->PlayerCtr;
  // A moving squad touches nothing, so passing by a building does not bring up its contact marker.
  if (squad.playerMove || !squad.PlayerPoint) return false;
  return std::ranges::find(listBoundPoint, squad.PlayerPoint->StrPoint) != listBoundPoint.end();
}

void ScoutBuilding::OnFrame() {
  // State is -1 until GenerateBuildings places the building, which keeps the update from running
  // on a half set up one.
  if (Map && State >= 0) ViewUpdate();
}

void ScoutBuilding::ViewUpdate() {
  auto markers = Markers(Map.Get());
  // Markers change only when visibility flips, not on every frame.
  if (IsInView(GetNode()->Position()) != IsVisible) {
    IsVisible = !IsVisible;
    if (!IsVisible) {
      // Cleared on leaving the view, so that a squad still standing there counts as a new contact
      // when the building comes back and its contact marker is shown again.
      IsContact = false;
      if (markers) markers->HideUI_Contact(*this), markers->HideUI_Normal(mark_);
    } else if (markers) {
      if (State == 0) markers->ShowUI_Unknow(*this);
      if (State == 1) markers->ShowUI_Know(*this);
      if (State == 2) markers->HideUI_Normal(mark_), markers->HideUI_Contact(*this);
    }
  }
  if (!IsVisible) return;
  // Runs after the normal marker is handled, so a building that comes into view beside the squad
  // gets both steps in the same frame.
  if (CheckContactWithPlayer() == IsContact) return;
  IsContact = !IsContact;
  if (!markers) return;
  if (!IsContact) return markers->HideUI_Contact(*this);
  // A used building, or a settlement already waiting, gets no contact marker, though IsContact has
  // changed all the same.
  if (State != 2 && !Map->TmpSettle()) markers->ShowUI_Contact(*this, false);
}

// Empties the tables only. The nodes live on, so DestroyAll removes them before calling this.
void ScoutBuildingController::Init() {
  listKnowBuildings.clear();
  listUnknowBuildings.clear();
  listUsedBuildings.clear();
  DicAllBuildings.clear();
  DicKnowBuildings.clear();
  DicUnknowBuildings.clear();
  DicUsedBuildings.clear();
  EvacuationBuildingPoint.clear();
}

void ScoutBuildingController::ClassifyBuilding() {
  listKnowBuildings.clear();
  listUnknowBuildings.clear();
  listUsedBuildings.clear();
  const auto& run = ScoutBuildingScout().SpyMap;
  if (!run) return;
  // Later lists override earlier ones. With A, B, C in BuildInfo, B, C in BuildView and C in
  // BuildUsed, A ends as unknown, B as known and C as used, each mark in one list only.
  for (const std::string& mark : Marks(run->BuildInfo)) AddOnce(listUnknowBuildings, mark);
  for (const std::string& mark : Marks(run->BuildView)) {
    Drop(listUnknowBuildings, mark);
    AddOnce(listKnowBuildings, mark);
  }
  for (const std::string& mark : Marks(run->BuildUsed)) {
    Drop(listUnknowBuildings, mark);
    Drop(listKnowBuildings, mark);
    AddOnce(listUsedBuildings, mark);
  }
}

// Expects empty tables: for a mark already filed, Add2DicAll would keep the old building while a
// second node is created.
void ScoutBuildingController::GenerateBuildings() {
  ClassifyBuilding();
  const std::pair<const std::vector<std::string>*, int> lists[] = {
      {&listUnknowBuildings, 0}, {&listKnowBuildings, 1}, {&listUsedBuildings, 2}};
  for (const auto& [list, state] : lists) {
    for (const std::string& mark : *list) {
      const std::size_t dash = mark.find('-');
      if (dash == std::string::npos) {
        Log::Debug("建筑数据有误");
        continue;
      }
      // The mark splits at its first dash: "12-30:45" is building 12 on point 30:45.
      const std::string id = mark.substr(0, dash);
      const std::string point = mark.substr(dash + 1);
      // A used building still takes its point in the table, but with an empty id.
      Map->MapPointCtr->Add2DicBuilding(point, state == 2 ? "" : id);
      const auto* found = ScoutBuildingScout().ScoutBuildingDic.Find(id);
      const ScoutBuildingData* record = found ? found->get() : nullptr;
      ScoutBuilding* building = record ? GenerateOneBuilding(*record) : nullptr;
      if (!building) {
        Log::Debug("建筑数据有误");
        continue;
      }
      // Kept for GetEvacuationBuilding. If there are several of type 4, the last one placed stays.
      if (record->BuildType == 4) EvacuationBuildingPoint = point;
      building->Map = Map;
      building->SetMark(mark);
      building->State = state;
      building->SetBuildingData(record, point);
      if (state == 0) Add2DicUnknow(mark, building);
      if (state == 1) Add2Dicknow(mark, building);
      if (state == 2) Add2DicUsed(mark, building);
      Add2DicAll(mark, building);
    }
  }
}

ScoutBuilding* ScoutBuildingController::GenerateOneBuilding(const ScoutBuildingData& record) {
  const std::string* path = record.BuildType == 1   ? &path_Reward
                            : record.BuildType == 2 ? &path_RewardRare
                            : record.BuildType == 3 ? &path_SupplyPoint
                            : record.BuildType == 4 ? &path_ExtractionPoint
                                                    : nullptr;
  // A type outside 1 to 4 has no prefab. The caller logs it and goes on with the next mark.
  if (!path) return nullptr;
  Node* node = KeltoHelper::GeneratePerfabFromRes(*path, GetNode());
  return node ? node->GetOrAdd<ScoutBuilding>() : nullptr;
}

// Here and in the three methods below, a mark that is already present keeps its first building.
void ScoutBuildingController::Add2DicUnknow(const std::string& mark, ScoutBuilding* building) {
  DicUnknowBuildings.try_emplace(mark, building);
}

void ScoutBuildingController::Add2Dicknow(const std::string& mark, ScoutBuilding* building) {
  DicKnowBuildings.try_emplace(mark, building);
}

void ScoutBuildingController::Add2DicUsed(const std::string& mark, ScoutBuilding* building) {
  DicUsedBuildings.try_emplace(mark, building);
}

void ScoutBuildingController::Add2DicAll(const std::string& mark, ScoutBuilding* building) {
  DicAllBuildings.try_emplace(mark, building);
}

Ref<ScoutBuilding> ScoutBuildingController::GetBuilding(const std::string& mark) const {
  const auto found = DicAllBuildings.find(mark);
  return found != DicAllBuildings.end() ? found->second : nullptr;
}

void ScoutBuildingController::ChangBuildState2Know() {
  const auto& run = ScoutBuildingScout().SpyMap;
  if (!run) return;
  for (const std::string& mark : Marks(run->BuildView)) {
    // The list holds the marks that were known when the buildings were classified. Those revealed
    // later are caught by the State test below, so each shows its contents once.
    if (std::ranges::find(listKnowBuildings, mark) != listKnowBuildings.end()) continue;
    Ref<ScoutBuilding> building = GetBuilding(mark);
    if (!building) continue;
    if (building->State == 0) {
      building->State = 1;
      building->BuildingKnowShow();
    }
    DicUnknowBuildings.erase(mark);
  }
}

void ScoutBuildingController::ChangBuildState2Used(const std::string& mark) {
  const auto& run = ScoutBuildingScout().SpyMap;
  const std::vector<std::string> used = Marks(run ? run->BuildUsed : "");
  Ref<ScoutBuilding> building = GetBuilding(mark);
  // The reply must confirm the use: if its used list lacks the mark, the building stays as it was
  // and only a log line is written.
  if (std::ranges::find(used, mark) == used.end()) {
    Log::Debug("后端返回BuildUsed未包含前端传递的使用建筑mark：{}", mark);
  } else if (building && !DicUsedBuildings.contains(mark)) {
    // State changes along with the look, so ViewUpdate stops offering contact. The test above
    // keeps a repeated reply from playing the explosion twice.
    building->State = 2;
    building->BuildingUsedShow();
    Add2DicUsed(mark, building.Get());
    if (building->BuildPoint) Map->MapPointCtr->GetPoint(building->BuildPoint->StrPoint)->SetStrProduct("");
    DicKnowBuildings.erase(mark);
    DicUnknowBuildings.erase(mark);
    if (building->ScBuildingData && !building->ScBuildingData->MonId.empty()) Map->PlayerCtr->PlayEffect_Explosion();
  }
  // Reached on every path, also when the use was not confirmed, so the player gets control back.
  Map->Operate3DCtr->CanOperate(true);
}

void ScoutBuildingController::ForceSettleAnim() {
  Map->PlayerCtr->PlayDeathAnimation();
  // The settlement waits 1.5 seconds after the death animation starts. TmpSettle is read when the
  // timer fires, so the value sent is the one held at that moment.
  After(1.5f, [] {
    const auto settle = Model().ScoutData()->TmpSettle;
    SendNotification("ForceSettle", {"1", "ScoutUseBuilding", settle});
  });
}

void ScoutBuildingController::RefreshBuildingOutFogShow() {
  for (auto& [mark, building] : DicAllBuildings) {
    if (building) building->SetBuildingOutFogShow();
  }
}

void ScoutBuildingController::DestroyAll() {
  // Nodes are found through DicAllBuildings, so they have to be destroyed before Init empties it.
  for (auto& [mark, building] : DicAllBuildings) {
    if (building) building->DestroyNode();
  }
  Init();
}

}  // namespace velkars
