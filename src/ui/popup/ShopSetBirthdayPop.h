#pragma once

#include <string>

#include "app/popup/PopupWindow.h"

namespace velkars {

class Button;
class ScrollRectEx;
class Text;

// The birth year and month that money purchases need, and the spending rule for the age they give.
struct BirthdayChoice {
  static constexpr int kFirstYear = 1900;
  static constexpr int kAdultAge = 20;

  void AddYear();
  void SubYear();
  void AddMonth();
  void SubMonth();
  // A month that has not ended yet is no birthday.
  bool IsValid() const;
  int Age() const;
  // The confirmation text's key for the age.
  std::string RuleKey() const { return Age() >= kAdultAge ? "255" : "256"; }
  // Four digits of the year and two of the month.
  std::string RequestText() const;

  int MaxYear = 0, MaxMonth = 1;
  int CurrrYear = 0, CurrMonth = 1;
  int MinYear = kFirstYear;
};

// Made by the scene root that shows it, under its popup layer, and destroyed when it closes. The store's and the
// battle pass's roots each have their own; the steppers inside act on the popup that holds them.
class ShopSetBirthdayPop : public PopupWindow {
 public:
  // The one in `canvas`, made from the store's template and set up the first time.
  static ShopSetBirthdayPop* Under(Ref<ShopSetBirthdayPop>& slot, NodeArg canvas);

  void Init();
  // The back key leaves it alone until it is agreed to.
  void OpenView();
  void CloseView();

  void OnBtnAddYClick();
  void OnBtnSubYClick();
  void OnBtnAddMClick();
  void OnBtnSubMClick();
  void OnBtnEnterClick();
  void OnBtnAgreeClick();
  void OnBtnDisAgreeClick();

  const BirthdayChoice& Choice() const { return choice_; }
  void Bind(Binder& bind) override;

  int MinYear = BirthdayChoice::kFirstYear;
  int DefYear = 1995;

 private:
  void stopScrollCallback(Node* list);
  void stopScrollCallback2(Node* list);
  void ShowChoice();

  Ref<ScrollRectEx> YearList, MonthList;
  Ref<Node> TextYearItem, TrfYear, TrfMonth, RectRoot, RectRoot2, TrfRoot, TrfPop;
  Ref<Text> TextDes, TextChosen;
  Ref<Button> BtnEnter, BtnAgree, BtnDisAgree;
  BirthdayChoice choice_;
};

}  // namespace velkars
