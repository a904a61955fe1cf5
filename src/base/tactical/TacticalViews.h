#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "app/scene/SceneRoot.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Ui.h"

namespace velkars {

class CharacterSkillItem;
class ItemSmallBox;
struct Job;
class ScrollView;
struct Sprite;

// The eleven stat lines of one side of a popup, found by their row names.
class TacticalStatRows : public Component {
 public:
  // Answers how many lines are shown.
  size_t Show(const Job& job);

  void Bind(Binder& bind) override;

 private:
  std::vector<Ref<Node>> Rows;
};

// One job: its level, the costs of the next promotion, and the buttons for its details and the promotion.
class TacticalJobItem : public Component {
 public:
  void SetInfo(const Job& job, bool isLvMax);
  const Job* Shown() const { return job; }
  bool CanUpgrade() const { return canUpgrade; }

  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void OnUpgrade();
  void OnJobInfo();

  Ref<Image> ImageState, ImageJobIcon;
  Ref<Node> TrfItemGroup, TrfUnUpgrade, TrfLvMax;
  Ref<ScrollView> ImageScrollRect;
  Ref<Text> TextName, TextLv;
  Ref<Button> BtnUpgrade, BtnUnUpgrade, BtnJobInfo;
  const Job* job = nullptr;
  bool canUpgrade = true;
  bool isLvMax = false;
  std::vector<Ref<ItemSmallBox>> ItemSmallBoxList;
};

// Makes a cost box of each cost, the short ones marked red, and answers whether all are covered.
bool ShowJobCosts(const Job& job, Node& parent, std::vector<Ref<ItemSmallBox>>& boxes, bool shortFirst);

// The jobs of the commander, one row each, beside the supporting doll.
class TacticalView : public UIPanel {
 public:
  static constexpr char kName[] = "TacticalView";

  void Init();
  void OpenView();
  void UpdateJobItem();
  void UpdatePanel() override;
  void OnPanelClose() override;
  const std::vector<Ref<TacticalJobItem>>& Rows() const { return JobItemList; }
  std::shared_ptr<Sprite> StateSprite(int state) const { return SpriteArray.at(state); }

  void Bind(Binder& bind) override;

 private:
  Routine Entrance();
  void UpdateArrows();
  void LoadCharacter();

  Ref<Node> RectChar, RectRoot, TrfArrowUp, TrfArrowDown;
  Ref<Image> ImageChar;
  Ref<ScrollView> ScrollRectEx;
  Template JobItem;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  std::map<int, std::vector<const Job*>> TempJobDic;
  std::vector<Ref<TacticalJobItem>> JobItemList;
  RoutineHandle entrance_;
};

// A job's values and skills.
class TacticalInfoPop : public PopupWindow {
 public:
  void Init();
  void OpenView(const Job& job);
  void CloseView();

  void Bind(Binder& bind) override;

 private:
  Ref<Node> RectRoot, RectBg, RectSkill, TrfSkillRoot, TrfArrowUp, TrfArrowDown;
  Ref<ScrollView> ScrollRectEx;
  Ref<Image> ImageJobIcon;
  Ref<Text> TextJobName, TextJobDes;
  Ref<TacticalStatRows> Stats;
  Template SkillItem;
  std::vector<Ref<CharacterSkillItem>> TempSkillList;
  const Job* job = nullptr;
};

// The job at its level beside the next, and the way on to the promotion.
class TacticalUpgradePop : public PopupWindow {
 public:
  void Init();
  void OpenView(const Job& job1, bool canUpgrade);
  void CloseView();

  void Bind(Binder& bind) override;

 private:
  void OnBtnUpgrade();
  void ShowSide(const Job& job, int side);

  Ref<Node> RectRoot, RectBg1, RectBg2, RectSkillRoot1, RectSkillRoot2, TrfSkillRoot1, TrfSkillRoot2;
  Ref<Node> TrfArrowUp1, TrfArrowDown1, TrfArrowUp2, TrfArrowDown2;
  Ref<ScrollView> ScrollRectEx1, ScrollRectEx2;
  Ref<Image> ImageJobIcon1, ImageJobIcon2;
  Ref<Text> TextJobName1, TextJobName2;
  Ref<TacticalStatRows> Stats1, Stats2;
  Ref<Button> BtnUpgrade;
  Template SkillItem;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  std::vector<Ref<CharacterSkillItem>> TempSkillList1, TempSkillList2;
  const Job* job1 = nullptr;
  const Job* job2 = nullptr;
  bool canUpgrade = false;
};

// The costs once more, and the request.
class TacticalEnterPop : public PopupWindow {
 public:
  void Init();
  void OpenView(const Job& job);
  void CloseView();

  void Bind(Binder& bind) override;

 private:
  void OnBtnEnterClick();

  Ref<Node> TrfItemGroup;
  Ref<Button> BtnEnter;
  std::vector<Ref<ItemSmallBox>> TempList;
  int jobId = 0;
};

// The tactical scene: the job list and its three popups, each made on first use.
class TacticalSceneController : public SceneRoot {
 public:
  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;

  TacticalView* GetTacticalView();
  TacticalInfoPop* GetTacticalInfoPop();
  TacticalUpgradePop* GetTacticalUpgradePop();
  TacticalEnterPop* GetTacticalEnterPop();

  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfPopCanvasRoot;
  Lazy<TacticalInfoPop> mTacticalInfoPop{"Prefabs/TacticalScene/TacticalInfoPop"};
  Lazy<TacticalUpgradePop> mTacticalUpgradePop{"Prefabs/TacticalScene/TacticalUpgradePop"};
  Lazy<TacticalEnterPop> mTacticalEnterPop{"Prefabs/TacticalScene/TacticalEnterPop"};
};

// Fills a strip with the job's skill cards, whose taps describe the skill from the given place.
void ShowJobSkills(const Job& job, const Template& card, Node& parent, std::vector<Ref<CharacterSkillItem>>& cards,
                   float describeX);

}  // namespace velkars
