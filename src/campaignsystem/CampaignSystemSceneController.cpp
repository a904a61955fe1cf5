#include "campaignsystem/CampaignSystemSceneController.h"

#include "app/Game.h"
#include "campaign/hub/CampaignSystemIndexView.h"
#include "campaignsystem/info/CampaignSystemInfoView.h"
#include "campaignsystem/list/CampaignSystemView.h"

namespace velkars {

namespace {

constexpr char kHub[] = "CampaignSystemIndexView", kList[] = "CampaignSystemView", kInfo[] = "CampaignSystemInfoView";

}  // namespace

REGISTER_COMPONENT(CampaignSystemSceneController);

void CampaignSystemSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  Instance = this;
  if (PanelManager::Instance().isStackEmpty(SceneName)) LoadPanel(kHub);
}

void CampaignSystemSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == kHub) Panel<CampaignSystemIndexView>(name)->OpenView();
  if (name == kList) SystemList()->OpenView();
  if (name == kInfo) SystemInfo()->OpenView();
}

CampaignSystemView* CampaignSystemSceneController::SystemList() { return Panel<CampaignSystemView>(kList); }
CampaignSystemInfoView* CampaignSystemSceneController::SystemInfo() { return Panel<CampaignSystemInfoView>(kInfo); }

}  // namespace velkars
