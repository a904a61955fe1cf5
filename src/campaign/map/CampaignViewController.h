#pragma once

#include <string>

#include "campaign/map/MapPanel.h"

namespace velkars {

class CampaignRewardPanel;
class MapInfoPanel;

// The frame around a campaign's map: its name and difficulty, its rewards, and the way to its search.
class CampaignViewController : public MapPanel {
 public:
  void LoadPanel() override;
  void OnPanelClose() override;
  // After a change of difficulty.
  void UpdateCampPanel();
  void ShowButtons();
  void HideButtons();
  // Other scenes set the active campaign for their own stages, the training ground's among them: the map, entered
  // again with this panel on top, gives it back the campaign that the panel showed.
  static void RestoreShownCampaign();

  void Bind(Binder& bind) override;

 private:
  void LoadCampaign(const std::string& campaignId);
  void SlideButtons(float y);
  void OnBtnSwitch();
  void OnBtnRandom();
  void OnBtnNoSearch();

  Ref<CampaignRewardPanel> RewardPanel;
  Ref<MapInfoPanel> InfoPanel;
  Ref<Node> ButtonRoot, BtnRandom, BtnNoSearch;
};

}  // namespace velkars
