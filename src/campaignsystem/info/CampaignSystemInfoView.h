#pragma once

#include "app/panel/UIPanel.h"

namespace velkars {

class SystemEventPanelCtrl;
class SystemInfoRewardPanelCtrl;
class SystemPhotoPanelCtrl;
class SystemShopPanelCtrl;
class SystemTaskPanelCtrl;

// One campaign system: its rewards, events, exchange office, tasks and photos, a tab each.
class CampaignSystemInfoView : public UIPanel {
 public:
  void OpenView();
  void ChangeState();
  void OnBtnDownClick(int index);
  void OnBtnToEventClick() { OnBtnDownClick(1); }
  void CloseView() { SetVisible(false); }
  void OnPanelClose() override;
  void Bind(Binder& bind) override;

  // What the mediator asks for when a reply has come.
  void UpdateReward();
  void OpenTasks();
  Ref<SystemEventPanelCtrl> EventPanel() const { return EventsPanel; }
  Ref<SystemShopPanelCtrl> ShopPanel() const { return Shop; }
  Ref<SystemPhotoPanelCtrl> PhotoPanel() const { return Photos; }

 private:
  // Every tab panel but the one of keptTab.
  void ClosePanels(int keptTab = -1);

  Ref<SystemInfoRewardPanelCtrl> RewardPanel;
  Ref<SystemTaskPanelCtrl> TaskPanel;
  Ref<SystemEventPanelCtrl> EventsPanel;
  Ref<SystemShopPanelCtrl> Shop;
  Ref<SystemPhotoPanelCtrl> Photos;
  Ref<Node> TrfSkin, TrfEvent, TrfShop, TrfTask, TrfPhoto, TrfShopRedIcon;
  int OpenIndex = 0;
};

}  // namespace velkars
