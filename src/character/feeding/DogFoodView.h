/*
 * Declares the panel that turns experience items into levels for one doll, together with its item
 * cards, its stat column and the popup that asks before spending. Each card keeps a Ref back to
 * the panel, and OnCardChanged takes the card by reference, so a changed count passes from card to
 * panel. The panel holds its forecasts as LevelForecast values and its cards in a list.
 * ChosenItems returns ids and counts in the two lists that PopDogFood::OpenView accepts.
 */
#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "character/feeding/LevelForecast.h"
#include "engine/scene/Routine.h"
#include "model/doll/DollInfo.h"

namespace velkars {

struct Arms;
class Button;
class CanvasGroup;
struct Doll;
class HyperlinkText;
class Image;
class ItemBox;
class Slider;
class Text;
struct ItemIntensive;
// Declared ahead because DogFoodCard names the panel in SetData and in view_ before the panel
// itself is defined further down.
class DogFoodView;

// One kind of experience item and how many of it to spend.
class DogFoodCard : public Component {
 public:
  void SetData(ItemIntensive* item, DogFoodView* view, int index);
  void OnSliderValueChanged();
  void OnBtnAddClick();
  void OnBtnMinusClick();
  void SetRtfOffsetMax();
  void CheckPreValue();
  // Locked cards take no input and show the locked fill.
  void SetLocked(bool locked);
  void SetCount(int count);

  void Bind(Binder& bind) override;

  Ref<Slider> ScpSlider;
  Ref<Node> RtfSliderRoot, RtfFillParent, RtfHandleParent, TrfItemBoxRoot;
  Ref<Text> TxtNum, TxtName, TxtDec;
  Ref<Button> BtnAdd, BtnMinus;
  Ref<Image> ImgFill;
  Ref<CanvasGroup> CvgRoot;
  std::vector<std::string> ArrSptImgFills;

  // LvMaxNeedNum starts at -1 while the other counters start at 0, so a zero stored in it can be
  // told from the untouched state.
  int NowNum = 0, TotalNum = 0, provideExp = 0, TotalAddExp = 0, Index = 0, LvMaxNeedNum = -1;
  // A plain pointer: the card does not keep the item alive.
  ItemIntensive* intenData = nullptr;

 private:
  void SetMax(int max);
  Ref<DogFoodView> view_;
};

// The doll's stats now, and what the chosen items would add.
class DogFoodCharInfo : public Component {
 public:
  void SetData(const std::string& charid);
  void SetPreInfo(int lv);

  void Bind(Binder& bind) override;

  Ref<Image> imgBtm;
  std::vector<std::string> btms;
  Ref<Text> TxtHp, TxtArmor, TxtDodge, TxtPowerAG, TxtPowerAA, TxtHit, TxtAP, TxtCritical, TxtCritDamage, TxtLuck,
      TxtReac;
  Ref<Text> PreTxtHp, PreTxtArmor, PreTxtDodge, PreTxtPowerAG, PreTxtPowerAA, PreTxtHit, PreTxtAP, PreTxtCritical,
      PreTxtCritDamage, PreTxtLuck, PreTxtReac;
  Ref<Node> RtfPowerAG, RtfPowerAA, RtfOtherTxtRoot, PreRtfPowerAG, PreRtfPowerAA, PreRtfOtherTxtRoot;
  bool isAntiSky = false, isBoth = false;
  const Doll* dollData = nullptr;
  DollInfo baseDollInfo, preDollInfo;

 private:
  // The vector comes back by value but holds plain pointers, so it does not keep the labels alive.
  std::vector<Text*> PreTexts() const;
};

// Asks before the items are spent.
class PopDogFood : public PopupWindow {
 public:
  // The lists and the id are taken by value, so a later change to the caller's choice does not
  // reach a popup that is already open.
  void OpenView(std::vector<std::string> ids, std::vector<int> nums, std::string charid);
  void CloseView();
  void OnBtnConfirmClick();
  void OnBtnCloseClick() { CloseView(); }
  void OnHyperClick(const std::string& url);

  void Bind(Binder& bind) override;

  Ref<Button> btnConfirm, btnClose;
  Ref<Text> TxtContent;
  Ref<HyperlinkText> Context;
  std::vector<std::string> itemIds;
  std::vector<int> Nums;
  std::string charId;
};

// Spends experience items on one doll: the cards choose, the panel forecasts the level, the server applies it.
class DogFoodView : public UIPanel {
 public:
  // CharacterInfoCtrl spells out this same text in its HasPanel and LoadPanel calls instead of
  // using the constant, so a rename has to be made in both places.
  static constexpr char kName[] = "CharacterEatFoodView";

  void OpenView(const std::string& charid);
  void Reset2Show(const std::string& charid);
  void OpenViewUpgradeReturn();
  void SetData(bool isUpgradeReturn);
  void UpdatePanel() override;
  void OnPanelClose() override;

  void OnBtnEmphasisClick();
  void OnBtnAutoSelect_GeneralClick();
  void OnBtnClearClick();
  void OnBtnBackClick();

  void SetPreLvInfo(int add);
  void MovePreLv(int add);
  bool CheckPreLvMax(int add);
  int GetAchiveLvMaxIndex(const DogFoodCard& card);
  // Has the signature of LevelForecast::Need. A callable used there must give 0 from the cap up,
  // because a zero need for the next level is how the forecast notices the cap.
  int GetLvUpExp(int lv) const;
  void SelectedAnim(bool isShow);
  bool GetIsCardSelect() const;
  // After a card's count changed.
  void OnCardChanged(DogFoodCard& card, bool atZero);
  void UpdateBtnEmphasis();
  void UpdateAutoSelectButton();
  PopDogFood* Pop();
  // The cards with a count, in card order, and the experience that they give.
  struct Choice {
    std::vector<std::string> ids;
    std::vector<int> nums;
    int exp = 0;
  };
  // Returns a snapshot by value; a count changed afterwards does not show in a Choice already
  // taken.
  Choice ChosenItems() const;
  // From the reply's rate.
  void TakeRate(float rate);

  void Bind(Binder& bind) override;

  Ref<Button> BtnEmphasis, BtnSelectAll, BtnClear;
  Ref<Image> imgDoll, imgCurExpBar, imgPreExpBar, imgAllMask, imgBigSuccessBtm, imgLvUpBtm;
  Ref<Text> txtCurLv, txtCurLvInfo, txtPreLv, txtPreLvInfo, TxtCostNum;
  Ref<Node> rtfLvInfoRoot, trfPreLvInfo, trfCardRoot, TrfItemBoxRoot;
  Ref<DogFoodCharInfo> ScpDogFoodCharInfo;
  Ref<CanvasGroup> cvgBigSuccess, cvgLvUp;

  int maxLv = 0, curLv = 0, curExp = 0, curUpExp = 0;
  float curProportion = 0;
  bool isLvMax = false;
  // Two separate values, because AddReachesCap moves the forecast it is asked on. A trial on one
  // leaves the level and experience of the other as they were.
  LevelForecast pre, check;
  int tmpPreLv = 0, tmpPreExp = 0, tmpCurLv = 0, tmpCurExp = 0, tmpAddExp = 0;
  bool isRate = false;
  // Starts at 1, the factor that leaves a product unchanged.
  float Rate = 1;
  bool isCostEnough = true;
  int costNum = 0;
  float selectNum = 0;
  bool IsSelectAll = false, IsBtnAutoSelect_GeneralClicked = false;
  float animTime = 0.15f;
  std::string armsID, charid;
  const Arms* armsData = nullptr;
  const Doll* dollData = nullptr;
  // Plain pointers, unlike the Refs in the card list below: the items must outlive their use here.
  std::vector<ItemIntensive*> scpIntensiveList;
  std::vector<Ref<DogFoodCard>> scpCardList;

 private:
  void MakeCards();
  void ClearCards();
  void Recount();
  void ShowCurrent();
  void GenerateCostBox();
  void AnimatePreview(int add);
  void AnimateResult();
  Routine PreExpText(int add);
  Routine PreLvText();
  Routine ResultLvText();
  Routine ResultExpText();

  RoutineHandle preExpText_, preLvText_, resultLvText_, resultExpText_;
};

}  // namespace velkars
