/*
 * Shows a message with links that can be tapped, and decides on closing how the player goes on: a
 * relink during PreLoading, a log-out when logged in, otherwise nothing further.
 */
#include "app/popup/MaintainceWinController.h"

#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/net/NetFunc.h"
#include "engine/device/Device.h"
#include "engine/ui/HyperlinkText.h"

namespace velkars {

REGISTER_COMPONENT(MaintainceWinController);

void MaintainceWinController::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Content, CloseView, OnHyperClick);
}

void MaintainceWinController::OpenView(const std::string& content) {
  Present({this, &MaintainceWinController::CloseView});
  Content->SetContent(content);
  Hooks().MaintenanceShown();
}

void MaintainceWinController::CloseView() {
  // Runs after the fade, so the scene and the login are judged at that moment, not at the tap.
  Dismiss([] {
    // Start-up would otherwise stand still for good.
    if (OrvSceneManager::NowScene() == "PreLoading") return NetFunc::Instance().relink(false);
    if (OrvSceneManager::Instance->IsLoggedin) OrvSceneManager::Instance->OnLogOut(true);
  });
}

void MaintainceWinController::OnHyperClick(const std::string& url) {
  Device::OpenUrl(url);
  CloseView();
}

}  // namespace velkars
