/*
 * Starts the campaign hub scene and opens its index view whenever that panel is loaded.
 */
#include "campaign/hub/CampaignSystemSceneController.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "campaign/hub/CampaignSystemIndexView.h"

namespace velkars {

namespace {

constexpr char kHub[] = "CampaignSystemIndexView";

class CampaignSystemSceneMed : public GameMediator {
 public:
  CampaignSystemSceneMed() : GameMediator("CampaignSystemSceneMed") { OnReply("InCampaignSystemScene"); }
};
REGISTER_MEDIATOR(CampaignSystemSceneMed);

}  // namespace

REGISTER_COMPONENT(CampaignSystemSceneController);

void CampaignSystemSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  // Set before the hub loads, so code that runs during the loading can already reach the scene.
  Instance = this;
  // If the scene still has panels on its stack, the hub is not loaded over them.
  if (PanelManager::Instance().isStackEmpty(SceneName)) LoadPanel(kHub);
}

void CampaignSystemSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == kHub) Panel<CampaignSystemIndexView>(name)->OpenView();
}

}  // namespace velkars
