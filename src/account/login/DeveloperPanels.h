#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"

namespace velkars {

class Button;
class Image;
class InputField;

// Signs a developer in by user name and password. Nothing that is typed is stored.
class LoginPanelController : public PopupWindow {
 public:
  void ShowPanel();
  void HidePanel() { Dismiss(); }

  void Bind(Binder& bind) override;

 private:
  void OnLoginClicked();
  void OnRegClicked();

  Ref<InputField> Username, Password;
};

// Registers such an account with a code from the operators.
class RegisterPanelController : public PopupWindow {
 public:
  void ShowPanel();
  void HidePanel() { Dismiss(); }
  void ShowRefusal(const std::string& code);

  void Bind(Binder& bind) override;

 private:
  enum Field { kUsername, kPassword, kConfirm, kActivation, kFieldCount };

  bool IsValid(Field field) const;
  void OnFieldEdited(int field);
  void OnBtnSignClicked();
  void OnBtnBackClicked();

  Ref<InputField> Username, Password, Confirm, Activation;
  std::vector<Ref<Image>> Marks;  // One for each Field.
  Ref<Button> BtnReg;
  std::array<bool, kFieldCount> check{};
};

}  // namespace velkars
