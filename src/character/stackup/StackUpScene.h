#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/scene/SceneRoot.h"
#include "engine/scene/Template.h"

namespace velkars {

class Break_QCardController;
class Button;
class CanvasGroup;
class CharacterCard;
class Image;
class ItemSmallBox;
class PopStackSelect;
class StackUpView;
class Text;
struct CampaignEvent;
struct Item;
struct Sprite;
struct TempDollWithArms;

// The root of the stack-up scene: its one panel and its doll choice.
class StackUpSceneController : public SceneRoot {
 public:
  // "StackUpView" takes [true] for the empty slot, or [doll id].
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;

  StackUpView* ScpStackUpView();
  PopStackSelect* ScpPopStackSelect();

  void Bind(Binder& bind) override;

  Ref<Node> TrfNormalCanvasRoot, TrfPopCanvasRoot;

 private:
  Lazy<PopStackSelect> scpPopStackSelect{"Prefabs/StackUpScene/PopStackSelect"};
};

// One cost of the next step: an item, or the resource that is checked against gold.
class StackUpCostCard : public Component {
 public:
  void GenerateItemBox(const std::string& itemid, int num);
  void GenerateResBox(int resIndex, int num);
  void SetItemCostTxt();
  void SetResCostTxt();
  void OnClick();
  void ShowAnim();
  void UpAnim();

  void Bind(Binder& bind) override;

  Ref<Text> TxtCostNum;
  Ref<Node> TrfBoxRoot;
  Ref<ItemSmallBox> ItemCost;
  bool IsEnough = false;
  const Item* itemData = nullptr;
  int count = 0;
  int costNum = 0;
  Vec3 Move2Vec{0};

 private:
  void MakeBox();
};

// A doll's command level raised one stage at a time, against a stage, a doll level and the step's costs.
class StackUpView : public UIPanel {
 public:
  void OpenView(bool isnormal);
  void OpenView(const std::string& charId);
  void InitAllState();
  void InstSingleDollCard(std::shared_ptr<TempDollWithArms> tmp, const std::string& camefrom);
  void ShowDollCard(bool isshow);
  void RefreshData();
  void UpReturnCB();
  void UpdatePanel() override;
  void OnPanelClose() override;
  void CloseView();
  void OnBtnAddDollClick();
  void OnBtnCardClick() { OnBtnAddDollClick(); }
  void OnBtnActiveClick();
  void OnBtnInActiveClick();
  const TempDollWithArms* ChosenDoll() const { return tmpDoll.get(); }

  void Bind(Binder& bind) override;

  Ref<Node> TrfDollRoot, TrfDollEmpty, TrfDollCard, TrfBtnState, TrfDownState, TrfCostRoot, TrfQRoot, TrfQEmpty,
      TrfLevelTitle, TrfCurQ, TrfNextQ, TrfGear, TrfSmallQRoot;
  Ref<Button> BtnAddDoll, BtnInActive, BtnActive;
  Ref<Node> ImgLVSign01, ImgLVSign02, ImgLVSign03, ImgDownMaxLv;
  Ref<Image> ImgLevel;
  Ref<Node> ImgArrow, ImgBtnLight;
  Ref<Image> SprLVSign01, SprLVSign02, SprLVSign03;
  Ref<Node> ParDollCard, ParBgUp;
  Ref<CanvasGroup> CvgRoot, CvgSmallQRoot, CvgQRoot;
  Template ObjCostCard;
  std::vector<Ref<Break_QCardController>> ScpQCardCtr;  // The stack count now, and after the step.
  std::vector<std::shared_ptr<Sprite>> SptLevelNum;

  std::vector<Ref<StackUpCostCard>> ObjCostCardList;
  bool isCamLvEnough = false, isLVEnough = false, isCostEnough = false;
  std::string camid;
  const CampaignEvent* cam = nullptr;
  Ref<CharacterCard> ScpDollCard;
  std::shared_ptr<TempDollWithArms> tmpDoll;

 private:
  void OnWake() override;
  void OnFixedStep() override;
  void BindButtons();
  void SetCamLimit();
  void SetDollLvLimit();
  void SetCostLimit();
  void GenerateCostCard();
  void SetQCard();
  void SetCurQ();
  void SetNextQ(int lv);
  void ShowUpStep(bool upreturn);
  void ShowBtnUpState(bool isReBuild);
  void ResetAllState();
  void OpenAnim();
  void SelectedAnim();
  void UpdateAnim();
  void Report();

  float smallX_ = 0;
};

}  // namespace velkars
