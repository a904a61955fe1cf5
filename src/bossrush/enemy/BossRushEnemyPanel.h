#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "ui/enemy/EnemyDetailPanel.h"

namespace velkars {

class CanvasGroup;

// An enemy's base values scaled by the area and the stage number.
class BossRushEnemyInfoCalculator {
 public:
  BossRushEnemyInfoCalculator();
  int GetValue(const std::string& name, int value) const;
  // The percentage of the base values at that stage of that area, from 0.
  static float Percent(int area, int stage);

  std::map<std::string, float> factors;
};

// The cards of every enemy that an area's stages can bring.
class BossRushEnemyCardLoader : public Component {
 public:
  void LoadEnemy(int area);
  // Each skin once, with the theme of the first stage that brings it.
  static std::vector<std::pair<std::string, std::string>> EnemiesOf(int area);
  void Bind(Binder& bind) override;

  Ref<Node> EnemyRoot;
  Template EnemyObj;
  std::vector<Ref<EnemyCard>> CardList;
};

// The enemy detail with the values scaled to the stage being played.
class BossRushEnemyDetailPanel : public EnemyDetailPanel {
 public:
  BossRushEnemyInfoCalculator calc;

 protected:
  int ShownValue(const std::string& name, int value) const override;
};

// The enemies of one battle node; a card opens the detail beside them.
class BossRushEnemyPanel : public UIPanel {
 public:
  void LoadPanel(const std::vector<std::string>& enemies);
  void LoadEnemyCard();
  void OpenEnemyInfo(const std::string& enemyId);
  void OnPanelClose() override;
  void Bind(Binder& bind) override;

  Ref<Node> Root, CardRoot;
  Ref<CanvasGroup> RootCG;
  Ref<BossRushEnemyDetailPanel> DetailPanel;
  Template EnemyCardObj;
  std::vector<std::string> enemylist;
};

}  // namespace velkars
