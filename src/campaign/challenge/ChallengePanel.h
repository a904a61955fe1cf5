#pragma once

#include <vector>

#include "campaign/map/MapPanel.h"
#include "engine/scene/Template.h"

namespace velkars {

class LevelSwitchButton;
class ScrollView;

// The challenge course: the stages of one campaign outside the zone map, as cards.
class ChallengePanel : public MapPanel {
 public:
  static constexpr char kZone[] = "ZONTU", kCampaign[] = "CAMTU";

  void LoadPanel() override;
  void OnPanelClose() override;
  // Lists the stages of the saved level.
  void OnLevelChange();
  void Bind(Binder& bind) override;

 private:
  Ref<ScrollView> Scroll;
  Ref<Node> ContentRoot;
  std::vector<Ref<LevelSwitchButton>> LevelButtons;
  Template EventObj;
};

}  // namespace velkars
