#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velkars {

class BossRushSkillDescRoot;
class Button;
class Image;
class Text;
struct Enemy;
struct Skill;
struct Sprite;

// One enemy's icon on the ground it stands on.
class EnemyCard : public Component {
 public:
  void SetData(const std::string& enemyId, std::shared_ptr<Sprite> ground);
  void SetData2(const std::string& skinId, std::shared_ptr<Sprite> ground);
  void Bind(Binder& bind) override;

  Ref<Node> Root;
  Ref<Image> ImgEnemy, ImgCake;
  Ref<Button> BtnCard;
  std::string EnemyID;
};

// One skill of an enemy in its detail; a tap selects it and shows its description.
class EnemySkillCard : public Component {
 public:
  void SetUI(const Skill& skill);
  void OnBtnCard();
  void SetSelected(bool b);
  void Bind(Binder& bind) override;

  Ref<Node> Root, SelectRoot;
  Ref<Text> TxtSkillName;
  Ref<Image> ImgSkillBG, ImgSkillIcon, ImgBG;
  // Selected and unselected for skills of type 3 or more, then the same for the others.
  std::vector<std::shared_ptr<Sprite>> BGSprites;
  const Skill* skilldata = nullptr;
  bool Selected = false;

 private:
  void ShowBackground();
};

// One enemy's picture, class, values and skills: "Prefabs/Common/Enemy/EnemyDetail". The server adds active skills
// of its own, asked for by the request that the template names.
class EnemyDetailPanel : public Component {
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
  std::string SkillRequest;
  std::vector<const Skill*> activeskilllist, passiveskilllist;
  const Enemy* enemydata = nullptr;
  std::vector<Ref<EnemySkillCard>> cardlist;
  int currentstate = 0;

 protected:
  // A value as the mode shows it; the enemy record's by default.
  virtual int ShownValue(const std::string& name, int value) const;

 private:
  void OnPicture(std::shared_ptr<Sprite> sprite);
  Ref<Image> Tab(int tab) const;
};

}  // namespace velkars
