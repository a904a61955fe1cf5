#pragma once

#include <string>

#include "app/popup/PopupWindow.h"

namespace velkars {

class Button;
class Text;

// Offers to reset a limited stage's battle count. The item pays when there is enough of it, and tokens otherwise.
class ResetEventWin : public PopupWindow {
 public:
  static bool CanPayWithItem();
  // The reply does not carry what the server took.
  static void BookCost();

  void CloseView();
  void Bind(Binder& bind) override;

 protected:
  void Offer(const std::string& eventId, const std::string& question, const std::string& cost, bool canPay);

 private:
  void OnBtnOK();

  Ref<Text> TxtContent, TxtContent2;
  Ref<Button> BtnOK;
};

class ResetEventWinItem : public ResetEventWin {
 public:
  void OpenView(const std::string& eventId);
};

class ResetEventWinToken : public ResetEventWin {
 public:
  void OpenView(const std::string& eventId);
};

}  // namespace velkars
