#pragma once

#include "app/popup/PopupWindow.h"

namespace velkars {

class Button;
class Image;
class Text;

// Spends one restore item for one more scout today, within the day's limit of restores.
class PopScoutIncrease : public PopupWindow {
 public:
  void Init();
  void OpenView();
  // False when the restore item is unknown: the pop-up cannot be filled.
  bool SetData();
  void CloseView();
  void OnBtnCancelClick() { CloseView(); }
  void OnBtnConfirmClick();

  void Bind(Binder& bind) override;

  Ref<Image> ImgItem;
  Ref<Text> TxtDec, TxtItemNum, TxtTipInfo;
  Ref<Button> BtnCancel, BtnConfirm;
};

}  // namespace velkars
