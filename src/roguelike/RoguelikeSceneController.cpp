#include "roguelike/RoguelikeSceneController.h"

#include "app/Game.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/map/RogueMapControl.h"

namespace velkars {

REGISTER_COMPONENT(RoguelikeSceneController);

std::shared_ptr<Sprite> RoguelikeSceneController::GetTypeRes(const std::string& name) {
  if (!Instance) return nullptr;
  return ResMgr::GetResFormType<Sprite>(name, fmt::format("rogue_res_{}", Instance->ResType));
}

void RoguelikeSceneController::Aim(std::string mapId, int mode) {
  aimedMap_ = std::move(mapId);
  aimedMode_ = mode;
}

void RoguelikeSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, MapScript, ResType);
}

void RoguelikeSceneController::OnWake() {
  Instance = this;
  MapScript->InitRogueMap();
}

void RoguelikeSceneController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Until the lobby stands in front of it, the scene opens the map at once: the running map, else the aimed one, else
// the first that the player may enter.
void RoguelikeSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  Instance = this;
  SelectedMapId = std::exchange(aimedMap_, {});
  SelectModeIndex = std::exchange(aimedMode_, 0);
  const RoguelikeDataProxy& rogue = *Model().RoguelikeData();
  if (SelectedMapId.empty()) {
    for (const auto& [id, map] : rogue.RoguelikeMapDic) {
      if (map->State == 1) {
        SelectedMapId = id;
        break;
      }
    }
  }
  if (PanelManager::Instance().isStackEmpty(kScene)) LoadPanel(kMapPanel);
}

void RoguelikeSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == kMapPanel) MapScript->OpenRogueMap();
}

void RoguelikeSceneController::OnExitScene() {
  aimedMap_.clear();
  aimedMode_ = 0;
}

}  // namespace velkars
