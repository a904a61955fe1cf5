#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "scout/map/ScoutPoint.h"

namespace velkars {

class MeshRenderer;
class ScoutMapController;
struct ScoutBoxData;
struct ScoutBuildingData;

// One building on the scout map, named by its mark "id-column:row". State -1 before it is placed, 0 unknown,
// 1 scouted (its contents shown), 2 used.
class ScoutBuilding : public Component {
 public:
  void SetBuildingData(const ScoutBuildingData* record, const std::string& point);
  void SetMat(const std::string& skin);
  void SetBoundPoints(const std::string& point);
  void SetBuildingName();
  bool IsBuildingInFog() const;
  void SetBuildingOutFogShow();
  void BuildingUsedShow();
  void BuildingKnowShow();
  bool IsInView(Vec3 world) const;
  bool CheckContactWithPlayer() const;
  void SetBoxData(const ScoutBoxData* box) { BoxData = box; }
  const std::string& BuildingName() const { return buildingName_; }
  const std::string& Mark() const { return mark_; }
  void SetMark(std::string mark) { mark_ = std::move(mark); }
  // The on-screen and contact tests, each frame while shown.
  void ViewUpdate();
  void Bind(Binder& bind) override;

  // Per terrain skin, as material descriptions: the intact look of kinds 1 to 4, then the emptied look.
  std::vector<std::string> DesertMats, IceLandMats, VolcanoMats, WasteLandMats;
  Ref<Node> TrfBuilding;
  Ref<Node> TrfEmpty;
  Ref<Node> ParticleSelect;
  Ref<MeshRenderer> MeshRdBuilding;
  Ref<MeshRenderer> MeshRdEmpty;
  const ScoutBuildingData* ScBuildingData = nullptr;
  MaterialPtr MatBuilding, MatEmpty;
  AStar::Scout_Point* BuildPoint = nullptr;
  int State = -1;
  bool IsContact = false;
  bool IsVisible = false;
  const ScoutBoxData* BoxData = nullptr;
  std::vector<std::string> listBoundPoint;
  Ref<ScoutMapController> Map;

 protected:
  void OnFrame() override;

 private:
  std::string buildingName_;
  std::string mark_;
};

// The buildings of the run, from the run's lists of all, scouted and used marks.
class ScoutBuildingController : public Component {
 public:
  void Init();
  void GenerateBuildings();
  void ClassifyBuilding();
  ScoutBuilding* GenerateOneBuilding(const ScoutBuildingData& record);
  void Add2DicUnknow(const std::string& mark, ScoutBuilding* building);
  void Add2Dicknow(const std::string& mark, ScoutBuilding* building);
  void Add2DicUsed(const std::string& mark, ScoutBuilding* building);
  void Add2DicAll(const std::string& mark, ScoutBuilding* building);
  Ref<ScoutBuilding> GetBuilding(const std::string& mark) const;
  const std::string& GetEvacuationBuilding() const { return EvacuationBuildingPoint; }
  // After an aircraft's reply: the buildings it scouted show their contents.
  void ChangBuildState2Know();
  // After a use's reply without a settlement.
  void ChangBuildState2Used(const std::string& mark);
  // The squad died in a building: its destruction, then the settlement.
  void ForceSettleAnim();
  void RefreshBuildingOutFogShow();
  void DestroyAll();

  std::map<std::string, Ref<ScoutBuilding>> DicAllBuildings;
  std::string path_Reward = "Prefabs/ScoutScene/Buildings/Building_Reward";
  std::string path_RewardRare = "Prefabs/ScoutScene/Buildings/Building_RewardRare";
  std::string path_ExtractionPoint = "Prefabs/ScoutScene/Buildings/Building_ExtractionPoint";
  std::string path_SupplyPoint = "Prefabs/ScoutScene/Buildings/Building_SupplyPoint";
  std::vector<std::string> listKnowBuildings, listUnknowBuildings, listUsedBuildings;
  std::map<std::string, Ref<ScoutBuilding>> DicKnowBuildings, DicUnknowBuildings, DicUsedBuildings;
  std::string EvacuationBuildingPoint;
  Ref<ScoutMapController> Map;  // Set by the map.
};

}  // namespace velkars
