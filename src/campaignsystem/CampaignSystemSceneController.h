#pragma once

#include <string>

#include "app/scene/SceneRoot.h"
#include "engine/scene/Template.h"

namespace velkars {

class CampaignSystemLockConditionPop;
class CampaignSystemToBattlePopCtrl;
class CampaignSystemView;
class CampaignSystemInfoView;

// The root of the scene that the home screen's battle button opens. Its first panel is the sortie hub.
class CampaignSystemSceneController : public SceneRoot {
 public:
  static constexpr char kScene[] = "CampaignSystemScene";

  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;

  // Made on first use.
  CampaignSystemView* SystemList();
  CampaignSystemInfoView* SystemInfo();
  CampaignSystemToBattlePopCtrl* ToBattlePop();
  CampaignSystemLockConditionPop* LockConditionPop();

  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfPopCanvas;
  Lazy<CampaignSystemToBattlePopCtrl> toBattlePop_{"Prefabs/CampaignSystemScene/CampaignSystemToBattlePop"};
  Lazy<CampaignSystemLockConditionPop> lockPop_{"Prefabs/CampaignSystemScene/CampaignSystemLockConditionPop"};
};

}  // namespace velkars
