#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class CanvasGroup;
class EnemyDetailPanel;

// The enemies of the event in the sortie popup, on its ground; a card fills the detail beside them.
class CampaignSystemEnemyPanel : public Component {
 public:
  void OpenPanel(const std::vector<std::string>& ids);
  void LoadEnemyCard();
  void OpenEnemyInfo(const std::string& id);
  void ClosePanel();
  void Bind(Binder& bind) override;

  Ref<CanvasGroup> RootCG;
  Ref<Node> CardRoot;
  Ref<EnemyDetailPanel> DetailPanel;
  Template EnemyCardObj;
  std::vector<std::string> enemylist;

 private:
  BackKeyHold key_{this};
};

}  // namespace velkars
