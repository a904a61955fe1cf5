#pragma once

#include <algorithm>
#include <string>

#include "app/popup/PopupWindow.h"

namespace velkars {

class Button;
class Image;
class ItemSuitCard;
class Text;
struct Arms;
struct ItemSuit;

// How many of a suit to forge, from 1 to what both stocks pay for.
class CharacterSuitDevelopPop : public PopupWindow {
 public:
  static constexpr char kName[] = "CharacterSuitDevelopPop";
  static constexpr char kPath[] = "CharacterSuitPanel/CharacterSuitDevelopPop";

  // Once, when the scene makes it; later calls do nothing.
  void Init();
  void SetData(ItemSuitCard& card);
  void OpenPop();
  void ClosePop();
  void RefreshShow();
  void OnBtnAddClick();
  void OnBtnSubClick();
  void OnBtnMaxClick();
  void OnBtnMinClick();
  void OnBtnDevelopClick();
  void ShowDevResuilt();
  int Limit() const { return std::min(itemDevMaxNum, resDevMaxNum); }

  void Bind(Binder& bind) override;

  Ref<Button> BtnClose, BtnDevelop, BtnAdd, BtnMinus, BtnMax, BtnMin;
  Ref<Image> ImgIcon, ImgItemCostIcon, ImgResCostIcon;
  Ref<Text> TxtNowNum, TxtName, TxtDec, TxtItemCost, TxtResCost, TxtDevNum;
  Ref<ItemSuitCard> SuitCard;
  const ItemSuit* suit = nullptr;
  int itemCostNum = 0, resCostNum = 0, itemNowNum = 0, resNowNum = 0, itemRemainNum = 0, resRemainNum = 0;
  int devNum = 1, itemDevMaxNum = 0, resDevMaxNum = 0;

 private:
  bool ready_ = false;
};

// Confirms taking a worn suit off, or swapping it for another, for the fee.
class CharacterSuitUninstallPop : public PopupWindow {
 public:
  static constexpr char kName[] = "CharacterSuitUninstallPop";
  static constexpr char kPath[] = "CharacterSuitPanel/CharacterSuitUninstallPop";

  // Once, when the scene makes it; later calls do nothing.
  void Init();
  void SetData(bool isUninstall, const Arms& arms, const ItemSuit& suit);
  void OpenPop();
  void ClosePop();
  void OnBtnConfirmClick();

  void Bind(Binder& bind) override;

  Ref<Button> BtnConfirm, BtnConfirm_Inactive, BtnCancel;
  Ref<Text> TxtDec, TxtCost;
  Ref<Image> ImgIcon;
  int costNum = 0;
  const Arms* armsData = nullptr;
  const ItemSuit* suitData = nullptr;
  bool isUninstall = true;

 private:
  bool ready_ = false;
};

// "<color=#…>before→after</color>", red when the amount after is below 0.
std::string CostArrowText(int64_t before, int64_t after);

}  // namespace velkars
