/*
 * Holds the steps that several channel bridges share: choosing the notification for the current
 * scene, sending orders, ending waits, logging out and asking for the storage permission.
 * PublisherMed accepts the replies to those notifications, so a new order or payment name has to
 * be added to its lists too.
 */
#include "app/sdk/SdkSupport.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/WaitEffectManager.h"
#include "app/popup/ToSettingPopWinController.h"
#include "engine/core/Json.h"
#include "model/shop/Shop.h"

namespace velkars {

namespace {

// The game has no answer to these, but the queue waits for one.
class PublisherMed : public GameMediator {
 public:
  PublisherMed() : GameMediator("PublisherMed") {
    for (const char* name :
         {"CheckUID", "PayCallBackDorv", "PayCallBackDorvByPass", "PayCallBackZN", "PayCallBackZNByPass"}) {
      OnReply(name);
    }
    for (const char* order : {"DorvOrder", "DorvOrderByPass", "ZNOrder", "ZNOrderByPass"})
      OnReply(fmt::format("{}CallBack", order));
  }
};

}  // namespace

REGISTER_MEDIATOR(PublisherMed);

bool Sdk::IsInPassScene() { return OrvSceneManager::NowScene() == "PassScene"; }

// In the pass scene "ZNOrder" becomes "ZNOrderByPass", whose reply PublisherMed knows as
// "ZNOrderByPassCallBack".
std::string Sdk::InScene(std::string_view name) { return fmt::format("{}{}", name, IsInPassScene() ? "ByPass" : ""); }

void Sdk::Order(std::string_view request, const std::shared_ptr<Shop>& shop) {
  NotificationHandler::Send(InScene(request), {shop, shop->Index, 1});
}

void Sdk::ReportIosVersion(const Json& data) {
  if (const std::string version = data.TextOr("version"); !version.empty())
    NotificationHandler::Send("GetIOSVersion", {version});
}

void Sdk::EndWait() {
  if (WaitEffectManager::Instance) WaitEffectManager::Instance->EndWaitEffect();
}

void Sdk::LogOutOfGame(bool logOutOfSdk) {
  // The existence of WaitEffectManager serves as the sign that the game has started.
  if (WaitEffectManager::Instance) OrvSceneManager::Instance->OnLogOut(logOutOfSdk);
}

void PublisherListener::AskForStoragePermission() {
  const auto openSettings = Owned([this] {
    settingBackRefresh = true;
    GoToAppSetting();
  });
  ToSettingPopWinController::Shared()->OpenView(CodeText("sdk.permission.title"), CodeText("sdk.permission"),
                                                openSettings, [] { GameManager::Instance->InitGame(); });
}

void PublisherListener::OnFocus(bool focused) {
  // Testing `focused` first keeps the flag when the focus is lost on the way to the settings; the
  // return then checks the permission once.
  if (focused && std::exchange(settingBackRefresh, false)) CheckStoragePermission();
}

}  // namespace velkars
