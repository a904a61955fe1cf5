/*
 * Opens the campaign system scene's panels by name and hands out its views and pop-ups, which are
 * made when first asked for.
 */
#include "campaignsystem/CampaignSystemSceneController.h"

#include "app/Game.h"
#include "campaignsystem/events/CampaignSystemPops.h"
#include "campaignsystem/events/SystemEventPanelCtrl.h"
#include "campaignsystem/hub/CampaignSystemIndexView.h"
#include "campaignsystem/info/CampaignSystemInfoView.h"
#include "campaignsystem/list/CampaignSystemView.h"

namespace velkars {

namespace {

constexpr char kHub[] = "CampaignSystemIndexView", kList[] = "CampaignSystemView", kInfo[] = "CampaignSystemInfoView";

}  // namespace

REGISTER_COMPONENT(CampaignSystemSceneController);

void CampaignSystemSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  // The hub is loaded only when the panel stack has nothing for this scene, so a return to the
  // scene does not put the hub over panels already there.
  if (PanelManager::Instance().isStackEmpty(SceneName)) LoadPanel(kHub);
}

void CampaignSystemSceneController::LoadPanel(const std::string& name, const Body& values) {
  // The base class loads the panel first; the three names known here then have their view opened,
  // and other names get no further step.
  SceneRoot::LoadPanel(name, values);
  if (name == kHub) Panel<CampaignSystemIndexView>(name)->OpenView();
  if (name == kList) SystemList()->OpenView();
  if (name == kInfo) SystemInfo()->OpenView();
}

void CampaignSystemSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, TrfPopCanvas);
}

CampaignSystemView* CampaignSystemSceneController::SystemList() { return Panel<CampaignSystemView>(kList); }
CampaignSystemInfoView* CampaignSystemSceneController::SystemInfo() {
  // Has to be asked before Panel, which makes the view when there is none. Asked afterwards, the
  // answer would always be no and the event panel would miss its one Init.
  const bool isNew = !FindPanel<CampaignSystemInfoView>(kInfo);
  auto* view = Panel<CampaignSystemInfoView>(kInfo);
  if (isNew) view->EventPanel()->Init();
  return view;
}

// Needs TrfPopCanvas as the parent, so it can be called only after Bind.
CampaignSystemToBattlePopCtrl* CampaignSystemSceneController::ToBattlePop() { return toBattlePop_.Under(TrfPopCanvas); }

CampaignSystemLockConditionPop* CampaignSystemSceneController::LockConditionPop() {
  return lockPop_.Under(TrfPopCanvas);
}

}  // namespace velkars
