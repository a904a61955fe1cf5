#pragma once

#include <functional>

#include "app/popup/PopupWindow.h"

namespace velkars {

class Button;
class Text;

// Offered over the team panel when a run is open: continue it, or give it up and take what it earned.
class PopCheckHasScout : public PopupWindow {
 public:
  void Init();
  void OpenView();
  void CloseView();
  void OnBtnGiveupClick();
  void OnBtnContinueClick();
  bool IsShowing() const { return IsOpen() && !IsClosing(); }

  void Bind(Binder& bind) override;

  Ref<Button> BtnGiveup, BtnContinue;
  Ref<Text> TxtInfo;
};

// The map's options: leave the run for later, give it up, or go back to it.
class PopScoutOption : public PopupWindow {
 public:
  void Init();
  void OpenView();
  void CloseView();
  void OnBtnInterruptClick();
  void OnBtnGiveupClick();
  void OnBtnBackClick();

  void Bind(Binder& bind) override;

  Ref<Button> BtnInterrupt, BtnGiveup, BtnBack;
};

// Asks once more before a run is given up from the map. It stays open until the reply.
class PopSecConfirm : public PopupWindow {
 public:
  void Init();
  void OpenView(std::function<void()> callback);
  void CloseView();
  void OnBtnBackClick();
  void OnBtnConfirmClick();

  void Bind(Binder& bind) override;

  Ref<Button> BtnBack, BtnConfirm;
  Ref<Text> TxtInfo;

 private:
  std::function<void()> closeCB;
};

}  // namespace velkars
