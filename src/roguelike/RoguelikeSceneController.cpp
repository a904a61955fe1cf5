#include "roguelike/RoguelikeSceneController.h"

#include "app/Game.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/map/RogueMapControl.h"

namespace velkars {

REGISTER_COMPONENT(RoguelikeSceneController);

std::shared_ptr<Sprite> RoguelikeSceneController::GetTypeRes(const std::string& name) {
  if (!Instance) return nullptr;
  return ResMgr::GetResFormType<Sprite>(name, fmt::format("rogue_res_{}", Instance->ResType));
}

void RoguelikeSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, MapScript);
}

void RoguelikeSceneController::OnWake() {
  Instance = this;
  MapScript->InitRogueMap();
}

void RoguelikeSceneController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void RoguelikeSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  Instance = this;
  MapScript->InitRogueMap();
  StartSelectMap();
}

// A stack that is not empty is reopened by the frame itself, from its top panel.
void RoguelikeSceneController::StartSelectMap() {
  if (!PanelManager::Instance().isStackEmpty(kScene)) return;
  const RoguelikeDataProxy& rogue = *Model().RoguelikeData();
  if (rogue.GetNowRoguelikeMap()) return LoadPanel(kMapPanel);
  // Until the lobby stands in front of the map, the first map the player may enter opens at once.
  for (const auto& [id, map] : rogue.RoguelikeMapDic) {
    if (map->State == 1) {
      SelectedMapId = id;
      ResType = map->MapType;
      break;
    }
  }
  LoadPanel(kMapPanel);
}

void RoguelikeSceneController::CheckMapData() {
  if (!SelectedMapId.empty()) return;
  if (const RoguelikeMap* map = Model().RoguelikeData()->GetNowRoguelikeMap()) {
    ResType = map->MapType;
    SelectedMapId = map->MapID;
  }
}

void RoguelikeSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == kMapPanel) {
    CheckMapData();
    MapScript->OpenRogueMap();
  }
  // A battle's hand-off record never outlives a change of panel.
  Model().BattleSystem()->RogueLikeInfo.reset();
}

void RoguelikeSceneController::OnExitScene() { Instance = nullptr; }

}  // namespace velkars
