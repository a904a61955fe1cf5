/*
 * Runs a panel of five tabs, with OpenIndex as the one record of the chosen tab. Opening the view
 * and clicking a tab both end in ChangeState, which lights the tab's mark, closes the other tab
 * panels and then opens the tab or requests its data. Rewards and events open at once; shop, tasks
 * and photos wait for a reply, and their panels are opened from outside. The system shown is the
 * one whose ID stands in the shared proxy.
 */
#include "campaignsystem/info/CampaignSystemInfoView.h"

#include "app/Game.h"
#include "app/scene/OrvSceneManager.h"
#include "campaignsystem/events/SystemEventPanelCtrl.h"
#include "campaignsystem/info/SystemInfoRewardPanelCtrl.h"
#include "campaignsystem/info/SystemTaskPanelCtrl.h"
#include "campaignsystem/notes/SystemPhotoPanelCtrl.h"
#include "campaignsystem/shop/SystemShopPanelCtrl.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"

namespace velkars {

namespace {

// The order matters: the values index marks in ChangeState and match the numbers handed to
// OnBtnDownClick, where the header passes 1 for events.
enum Tab { kRewards, kEvents, kShop, kTasks, kPhotos };

CampaignSystemDataProxy& CampaignSystemInfoSystems() { return *Model().CampaignSystemDataProxy(); }

}  // namespace

REGISTER_COMPONENT(CampaignSystemInfoView);

void CampaignSystemInfoView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, RewardPanel, TaskPanel, EventsPanel, Shop, Photos, TrfSkin, TrfEvent, TrfShop, TrfTask, TrfPhoto,
       TrfShopRedIcon, OnBtnDownClick, CloseView);
  BIND(bind, OnBtnToEventClick);
}

void CampaignSystemInfoView::OpenView() {
  SetVisible(true);
  TrfShopRedIcon->SetActive(CampaignSystemInfoSystems().newExchangeOffice == "1");
  // Back from a battle, the player lands among the events.
  if (OrvSceneManager::LastScene() == "BattleScene") OpenIndex = kEvents;
  ChangeState();
  ReportLoaded();
}

void CampaignSystemInfoView::ChangeState() {
  // Guards the marks array: an index outside 0 to 4 leaves marks and panels as they are.
  if (OpenIndex < kRewards || OpenIndex > kPhotos) return;
  const Ref<Node> marks[] = {TrfSkin, TrfEvent, TrfShop, TrfTask, TrfPhoto};
  for (int tab = kRewards; tab <= kPhotos; ++tab) marks[tab]->SetActive(tab == OpenIndex);
  // The tab's own panel stays until it opens again, so a refused request leaves it as it was.
  ClosePanels(OpenIndex);
  const CampaignSystem* system =
      Lookup(CampaignSystemInfoSystems().CampaignSystemDic, CampaignSystemInfoSystems().CampaignSystemID);
  // Without a system the quest type is an empty string, so null is not read.
  const std::string questType = system ? std::to_string(system->QuestTypeId) : "";
  switch (OpenIndex) {
    case kRewards:
      RewardPanel->OpenPanel();
      break;
    case kEvents:
      EventsPanel->OpenPanel();
      break;
    case kShop:
      // Cleared in the shared proxy and not just on screen, so reopening the view does not bring
      // the red icon back by itself.
      CampaignSystemInfoSystems().newExchangeOffice = "0";
      TrfShopRedIcon->SetActive(false);
      NotificationHandler::Send("GetCampaignSystemShop", {questType});
      break;
    case kTasks:
      NotificationHandler::Send("GetCampaignSystemQuestList", {questType});
      break;
    case kPhotos:
      NotificationHandler::Send("GetCampaignSystemPhoto", {CampaignSystemInfoSystems().CampaignSystemID});
      break;
    default:
      break;
  }
}

void CampaignSystemInfoView::OnBtnDownClick(int index) {
  OpenIndex = index;
  ChangeState();
}

// The default of -1 matches no tab, so OnPanelClose closes all five panels through it.
void CampaignSystemInfoView::ClosePanels(int keptTab) {
  if (keptTab != kRewards) RewardPanel->ClosePanel();
  if (keptTab != kEvents) EventsPanel->ClosePanel();
  if (keptTab != kShop) Shop->ClosePanel();
  if (keptTab != kPhotos) Photos->ClosePanel();
  if (keptTab != kTasks) TaskPanel->ClosePanel();
}

void CampaignSystemInfoView::UpdateReward() { RewardPanel->UpdateReward(); }

void CampaignSystemInfoView::OpenTasks() { TaskPanel->OpenPanel(); }

void CampaignSystemInfoView::OnPanelClose() {
  ClosePanels();
  // The next opening starts on rewards, whereas CloseView just hides the view and keeps the tab.
  OpenIndex = kRewards;
  SetVisible(false);
  isClosing = false;
}

}  // namespace velkars
