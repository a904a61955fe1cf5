#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "ui/panel/UIPanel.h"

namespace velkars {

class BossRushSkillCard;
class BossRushSkillDescRoot;
class Button;
class CanvasGroup;
class Image;
class Text;
struct Enemy;
struct Skill;
struct Sprite;

// An enemy's base values scaled by the area and the stage number.
class BossRushEnemyInfoCalculator {
 public:
  BossRushEnemyInfoCalculator();
  int GetValue(const std::string& name, int value) const;
  // The percentage of the base values at that stage of that area, from 0.
  static float Percent(int area, int stage);

  std::map<std::string, float> factors;
};

// One enemy's icon on the pedestal of a map theme.
class BossRushEnemyCard : public Component {
 public:
  void SetData(const std::string& enemyId);
  void SetData2(const std::string& skinId, const std::string& themeId);
  void Bind(Binder& bind) override;

  Ref<Node> Root;
  Ref<Image> ImgEnemy, ImgCake;
  Ref<Button> BtnCard;
  std::string EnemyID;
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
  std::vector<Ref<BossRushEnemyCard>> CardList;
};

// One enemy's picture, class, values and skills.
class BossRushEnemyDetailPanel : public Component {
 public:
  void OpenView(const std::string& enemyId);
  void ResetState();
  void OpenBasicPanel();
  void OpenBasicPanelForce();
  void OpenActiveSkillPanel();
  void OpenPassiveSkillPanel();
  void OpenSkillPanel(int kind);
  void UpdateBtnState(int tab);
  void OnSelectSkillCard();
  void SetActiveSkill(const std::string& text);
  void Bind(Binder& bind) override;

  Ref<Node> Root, BasicRoot, SkillRoot, EmptyRoot, SkillContentRoot;
  Ref<Image> ImgBtnBase, ImgBtnSk1, ImgBtnSk2, ImgEnemy, ImgShadow, ImgType, ImgVariant;
  std::vector<std::shared_ptr<Sprite>> BtnSprites;
  Ref<Text> TxtHP, TxtArmor, TxtMobility, TxtAG, TxtAA, TxtAcc, TxtPen, TxtLuk, TxtReact, TxtName;
  Ref<BossRushSkillDescRoot> DescRoot;
  Template SkillCardObj;
  std::vector<const Skill*> activeskilllist, passiveskilllist;
  const Enemy* enemydata = nullptr;
  std::vector<Ref<BossRushSkillCard>> cardlist;
  int currentstate = 0;
  std::unique_ptr<BossRushEnemyInfoCalculator> calc;

 private:
  void OnPicture(std::shared_ptr<Sprite> sprite);
  Ref<Image> Tab(int tab) const;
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
