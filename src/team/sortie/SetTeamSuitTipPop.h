#pragma once

#include "app/popup/PopupWindow.h"

namespace velkars {

class CanvasGroup;
class Text;

// Before an agent battle whose dolls wear other class suits than recorded: switch them, or go as they are.
class SetTeamSuitTipPop : public PopupWindow {
 public:
  void OpenPop();

  void Bind(Binder& bind) override;

 private:
  void ClosePop() { Dismiss(); }
  void OnBtnGoClick();
  void OnBtnChangeClick();

  Ref<Text> TextValue;
  Ref<CanvasGroup> BtnChange;
};

}  // namespace velkars
