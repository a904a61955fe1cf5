#include "app/Game.h"
#include "app/GameMediator.h"
#include "city/MainCitySceneController.h"
#include "city/map/MainCityBuildItem.h"
#include "city/map/MainCityView.h"
#include "city/market/BlackMarketView.h"
#include "model/player/Settlement.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {
namespace {

void RefreshCity() {
  if (MainCitySceneController::Instance) City().Map()->RefreshActive();
}

void RefreshMarket() {
  TopBarManager::Instance().UpdateTopBar();
  if (MainCitySceneController::Instance) City().Pop<BlackMarketView>()->UpdateLeftUI(false);
}

void ReturnHome() { TopBarManager::Instance().RetrunHome(); }

// Turns the replies about buildings and crafts into refreshed views.
class MainCityMed : public GameMediator {
 public:
  MainCityMed() : GameMediator("MainCityMed") {
    OnReply("InMainCityScene");
    OnReply("GetRoguelikeInfoBack", OnRoguelikeInfo);
    OnReply("BuildUpgradeStartCallBack", OnWorkStarted);
    OnReply("BuildUpgradeEndCallBack", OnWorkChanged);
    OnReply("BuildUpgradeEndFastCallBack", OnWorkChanged);
    OnReplyHeld("BuildChargeCallBack", OnCollected);
    OnSuccess("ItemCraftCallBack", OnCrafted, RefreshMarket);
  }

 private:
  static void OnRoguelikeInfo(const Notification& note) {
    const bool isInHub = OrvSceneManager::NowScene() == "CampaignSystemScene";
    if (!isInHub && OrvSceneManager::NowScene() != "MainCityScene") return;
    if (!note.Succeeded()) {
      IgnoreUserAction(false);
      return ShowRequestError(note.Code(), ReturnHome);
    }
    if (isInHub) return NotificationHandler::Send("ChangeRoguelikeScene");
    if (MainCitySceneController::Instance) return City().StartMainCityView();
    ShowMessage("不应该出现的错误", "战斗场景根脚本获取失败", ReturnHome);
  }

  static void OnWorkChanged(const Notification& note) {
    TopBarManager::Instance().UpdateTopBar();
    if (!note.Succeeded()) ShowRequestError(note.Code());
    RefreshCity();
  }

  // The market is closed while it is being rebuilt.
  static void OnWorkStarted(const Notification& note) {
    OnWorkChanged(note);
    if (!MainCitySceneController::Instance) return;
    const auto* market = City().FindPanel<BlackMarketView>(BlackMarketView::kName);
    if (market && market->GetNode()->IsActive()) PanelManager::Instance().PanelBack();
  }

  // The queue stays held until the bubble has flown off.
  static void OnCollected(const Notification& note, QueueHold& hold) {
    TopBarManager::Instance().UpdateTopBar();
    if (note.Succeeded() && MainCitySceneController::Instance && City().Map()->ActiveuildItem)
      return City().Map()->ActiveuildItem->ShowGetEffect(hold);
    if (note.Succeeded()) return RefreshCity();
    ShowRequestError(note.Code(), RefreshCity);
  }

  static void OnCrafted(const Notification& note) {
    PopGetItemController::Shared()->OpenView(note.Get<std::shared_ptr<Settlement>>(1), {nullptr, RefreshMarket});
  }
};
REGISTER_MEDIATOR(MainCityMed);

}  // namespace
}  // namespace velkars
