/*
 * Receives the replies that concern the city and brings its views up to date. The constructor ties
 * reply names to handlers, which refresh the top bar where needed and then work on the city scene
 * through ShownCity. The collect reply is special: it goes to the building whose bubble was
 * tapped, and that building refreshes the map itself once its animation is over.
 */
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

// Can be null, since a reply may arrive after the player has left the city; callers check it each
// time.
MainCitySceneController* ShownCity() { return GameMediator::Shown<MainCitySceneController>(); }

void RefreshCity() {
  if (auto* city = ShownCity()) city->Map()->RefreshActive();
}

void RefreshMarket() {
  TopBarManager::Instance().UpdateTopBar();
  if (auto* city = ShownCity()) city->Pop<BlackMarketView>()->UpdateLeftUI(false);
}

void ReturnHome() { TopBarManager::Instance().RetrunHome(); }

// Turns the replies about buildings and crafts into refreshed views.
class MainCityMed : public GameMediator {
 public:
  MainCityMed() : GameMediator("MainCityMed") {
    OnReply("InMainCityScene");
    OnReply("GetRoguelikeInfoBack", &MainCityMed::OnRoguelikeInfo);
    OnReply("BuildUpgradeStartCallBack", &MainCityMed::OnWorkStarted);
    OnReply("BuildUpgradeEndCallBack", &MainCityMed::OnWorkChanged);
    OnReply("BuildUpgradeEndFastCallBack", &MainCityMed::OnWorkChanged);
    // This handler gets the hold because its animation outlasts the call, and the hold is passed
    // on to the bubble.
    OnReplyHeld("BuildChargeCallBack", [this](const Notification& note, QueueHold& hold) { OnCollected(note, hold); });
    OnSuccess("ItemCraftCallBack", OnCrafted, RefreshMarket);
  }

 private:
  void OnRoguelikeInfo(const Notification& note) {
    const bool isInHub = OrvSceneManager::NowScene() == "CampaignSystemScene";
    // Both the hub and the city wait for this reply. In any other scene it is dropped, refusals
    // included.
    if (!isInHub && OrvSceneManager::NowScene() != "MainCityScene") return;
    if (!note.Succeeded()) {
      IgnoreUserAction(false);
      return ShowRefusal(note.Code(), ReturnHome);
    }
    if (isInHub) return NotificationHandler::Send("ChangeRoguelikeScene");
    // InitializeScene left the map unopened while the data was on its way, so this is where the
    // city carries on.
    if (auto* city = ShownCity()) return city->StartMainCityView();
    ShowMessage("不应该出现的错误", "战斗场景根脚本获取失败", ReturnHome);
  }

  void OnWorkChanged(const Notification& note) {
    TopBarManager::Instance().UpdateTopBar();
    if (!note.Succeeded()) ShowRefusal(note.Code());
    // The map is refreshed after a refusal too, so that it shows the model's state again.
    RefreshCity();
  }

  // The market is closed while it is being rebuilt.
  void OnWorkStarted(const Notification& note) {
    OnWorkChanged(note);
    auto* city = ShownCity();
    if (!city) return;
    // FindPanel may find nothing, in which case there is no market to close; Pop would create one.
    const auto* market = city->FindPanel<BlackMarketView>(BlackMarketView::kName);
    if (market && market->GetNode()->IsActive()) PanelManager::Instance().PanelBack();
  }

  // The queue stays held until the bubble has flown off.
  void OnCollected(const Notification& note, QueueHold& hold) {
    TopBarManager::Instance().UpdateTopBar();
    // ActiveuildItem was set by the bubble just before it sent the request. Without it there is
    // nothing to animate, and the map is refreshed directly.
    if (auto* city = ShownCity(); note.Succeeded() && city && city->Map()->ActiveuildItem)
      return city->Map()->ActiveuildItem->ShowGetEffect(hold);
    if (note.Succeeded()) return RefreshCity();
    ShowRefusal(note.Code(), RefreshCity);
  }

  static void OnCrafted(const Notification& note) {
    PopGetItemController::Shared()->OpenView(note.Get<std::shared_ptr<Settlement>>(1), {nullptr, RefreshMarket});
  }
};
REGISTER_MEDIATOR(MainCityMed);

}  // namespace
}  // namespace velkars
