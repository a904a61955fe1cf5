#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/scene/OrvSceneManager.h"
#include "app/topbar/TopBarManager.h"
#include "campaignsystem/CampaignSystemSceneController.h"
#include "campaignsystem/events/CampaignSystemEnemyPanel.h"
#include "campaignsystem/events/CampaignSystemPops.h"
#include "campaignsystem/info/CampaignSystemInfoView.h"
#include "campaignsystem/notes/SystemPhotoPanelCtrl.h"
#include "campaignsystem/shop/SystemShopPanelCtrl.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/player/Settlement.h"
#include "model/quest/QuestReward.h"
#include "ui/enemy/EnemyDetailPanel.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {

namespace {

constexpr int kQuestRewardSettlement = 2;

void RefreshTopBar() { TopBarManager::Instance().UpdateTopBar(); }

}  // namespace

// Turns the campaign-system replies into panel openings and reward popups.
class CampaignSystemSceneMed : public GameMediator {
 public:
  CampaignSystemSceneMed() : GameMediator("CampaignSystemSceneMed") {
    OnReply("InCampaignSystemScene", [this](const Notification& note) {
      if (note.Has(0)) SceneController = RootOf<CampaignSystemSceneController>(note);
    });
    OnSuccess("GetCampaignSystemInfoBack",
              [](const Notification&) { CampaignSystemSceneController::Instance->LoadPanel("CampaignSystemView"); });
    OnSuccess("InitCampaignSystemInfoBack", [](const Notification&) {
      CampaignSystemSceneController::Instance->LoadPanel("CampaignSystemInfoView");
    });
    // The panel changes once the popup is closed.
    OnSuccess("GetCampaignSystemRewardBack", [this](const Notification& note) {
      PopGetItemController::Shared()->OpenView(note.Get<std::shared_ptr<Settlement>>(1), [this] {
        RefreshTopBar();
        if (SceneController) SceneController->SystemInfo()->UpdateReward();
      });
    });
    OnSuccess("GetCampaignSystemShopBack", [this](const Notification&) {
      if (SceneController) SceneController->SystemInfo()->ShopPanel()->OpenPanel();
    });
    // The shop changes at once; the top bar once the popup is closed.
    for (const char* bought : {"BuyCampaignSystemShopBack", "GetCampaignSystemShopRewardBack"}) {
      OnSuccess(bought, [this](const Notification& note) {
        PopGetItemController::Shared()->OpenView(note.Get<std::shared_ptr<Settlement>>(1), [] { RefreshTopBar(); });
        if (SceneController) SceneController->SystemInfo()->ShopPanel()->UpdateShop();
      });
    }
    OnSuccess("GetCampaignSystemPhotoBack", [this](const Notification&) {
      if (SceneController) SceneController->SystemInfo()->PhotoPanel()->OpenPanel();
    });
    OnSuccess("SetCampaignSystemPhotoBack", nullptr);
    OnSuccess("GetCampaignSystemQuestListBack", [this](const Notification&) {
      if (SceneController) SceneController->SystemInfo()->OpenTasks();
    });
    // A refusal leaves the enemy with the skills of its record.
    OnSuccess("CampaignSystemGetEnemySkillBack", [this](const Notification& note) {
      if (SceneController) SceneController->ToBattlePop()->EnemyPanel->DetailPanel->SetActiveSkill(note.Text(1));
    });
    On("SubmitQuestCallBack", [this](const Notification& note) {
      if (OrvSceneManager::NowScene() != CampaignSystemSceneController::kScene) return;
      NotificationHandler::RecievedNotification(note.Name());
      if (!note.Succeeded()) return ShowRequestError(note.Code());
      OnQuestSubmitted(note);
    });
  }

 private:
  // The list is asked for again once the reward has been seen.
  void OnQuestSubmitted(const Notification& note) {
    const auto& reward = note.Get<std::shared_ptr<QuestReward>>(1);
    Model().UpdateUserSettlement(*reward->settlement, kQuestRewardSettlement);
    PopGetItemController::Shared()->OpenView(reward->settlement, [] {
      RefreshTopBar();
      CampaignSystemDataProxy& systems = *Model().CampaignSystemDataProxy();
      if (const CampaignSystem* system = Lookup(systems.CampaignSystemDic, systems.CampaignSystemID))
        NotificationHandler::Send("GetCampaignSystemQuestList", {std::to_string(system->QuestTypeId)});
    });
  }

  Ref<CampaignSystemSceneController> SceneController;
};
REGISTER_MEDIATOR(CampaignSystemSceneMed);

}  // namespace velkars
