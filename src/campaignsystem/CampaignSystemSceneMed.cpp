/*
 * Registers one handler for each reply of the campaign-system requests and turns it into something
 * on screen: a panel loaded or opened, a skill set, or a reward popup. Handlers that work on the
 * scene are given its controller and go through it to the info view, the shop, the photos or the
 * sortie popup. Rewards go to the shared item popup first, and the refresh that follows waits in a
 * callback until that popup closes. By then the scene may have gone, so such callbacks look it up
 * again and test the result.
 */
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

// A plain function without arguments, so that it can be handed over as a popup's closing callback
// as well as called directly.
void RefreshTopBar() { TopBarManager::Instance().UpdateTopBar(); }

}  // namespace

// Turns the campaign-system replies into panel openings and reward popups.
class CampaignSystemSceneMed : public GameMediator {
 public:
  CampaignSystemSceneMed() : GameMediator("CampaignSystemSceneMed") {
    // Takes the reply without any work of its own.
    OnReply("InCampaignSystemScene");
    OnSuccess<CampaignSystemSceneController>(
        "GetCampaignSystemInfoBack",
        [](CampaignSystemSceneController& root, const Notification&) { root.LoadPanel("CampaignSystemView"); });
    OnSuccess<CampaignSystemSceneController>(
        "InitCampaignSystemInfoBack",
        [](CampaignSystemSceneController& root, const Notification&) { root.LoadPanel("CampaignSystemInfoView"); });
    // The panel changes once the popup is closed.
    OnSuccess("GetCampaignSystemRewardBack", [](const Notification& note) {
      // Argument 1 of the reply holds the settlement to show. The first callback slot stays empty;
      // the second one does the refresh.
      PopGetItemController::Shared()->OpenView(note.Get<std::shared_ptr<Settlement>>(1),
                                               {nullptr, [] {
                                                  RefreshTopBar();
                                                  // Looked up when the popup closes rather than
                                                  // captured when the reply arrives, since the player
                                                  // may have left the scene in between.
                                                  if (auto* root = Shown<CampaignSystemSceneController>())
                                                    root->SystemInfo()->UpdateReward();
                                                }});
    });
    OnSuccess<CampaignSystemSceneController>(
        "GetCampaignSystemShopBack",
        [](CampaignSystemSceneController& root, const Notification&) { root.SystemInfo()->ShopPanel()->OpenPanel(); });
    // The goods are told wherever they land; the shop changes at once, the top bar once the popup is closed.
    for (const char* bought : {"BuyCampaignSystemShopBack", "GetCampaignSystemShopRewardBack"}) {
      OnSuccess(bought, [](const Notification& note) {
        PopGetItemController::Shared()->OpenView(note.Get<std::shared_ptr<Settlement>>(1), {nullptr, RefreshTopBar});
        // Runs right after the popup opens, without waiting for it, and is skipped if the scene is
        // not shown.
        if (auto* root = Shown<CampaignSystemSceneController>()) root->SystemInfo()->ShopPanel()->UpdateShop();
      });
    }
    OnSuccess<CampaignSystemSceneController>(
        "GetCampaignSystemPhotoBack",
        [](CampaignSystemSceneController& root, const Notification&) { root.SystemInfo()->PhotoPanel()->OpenPanel(); });
    // Registered with no handler: a successful change of photo needs no further step here.
    OnSuccess("SetCampaignSystemPhotoBack", nullptr);
    OnSuccess<CampaignSystemSceneController>(
        "GetCampaignSystemQuestListBack",
        [](CampaignSystemSceneController& root, const Notification&) { root.SystemInfo()->OpenTasks(); });
    // A refusal leaves the enemy with the skills of its record.
    OnSuccess<CampaignSystemSceneController>(
        "CampaignSystemGetEnemySkillBack", [](CampaignSystemSceneController& root, const Notification& note) {
          root.ToBattlePop()->EnemyPanel->DetailPanel->SetActiveSkill(note.Text(1));
        });
    OnSuccessIn<CampaignSystemSceneController>(
        "SubmitQuestCallBack",
        [](CampaignSystemSceneController&, const Notification& note) { OnQuestSubmitted(note); });
  }

 private:
  // The list is asked for again once the reward has been seen.
  static void OnQuestSubmitted(const Notification& note) {
    // The settlement sits inside the quest reward here, one level deeper than in the shop and
    // system replies, so the reward itself must be present.
    PopGetItemController::Shared()->OpenView(
        note.Get<std::shared_ptr<QuestReward>>(1)->settlement,
        {nullptr, [] {
           RefreshTopBar();
           CampaignSystemDataProxy& systems = *Model().CampaignSystemDataProxy();
           // The hub clears the current system's ID when it opens, so the system may no longer be
           // found; then no list is requested and the task panel does not open again.
           if (const CampaignSystem* system = Lookup(systems.CampaignSystemDic, systems.CampaignSystemID))
             NotificationHandler::Send("GetCampaignSystemQuestList", {std::to_string(system->QuestTypeId)});
         }});
  }
};
REGISTER_MEDIATOR(CampaignSystemSceneMed);

}  // namespace velkars
