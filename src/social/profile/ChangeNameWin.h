#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/popup/PopupWindow.h"

namespace velkars {

class Button;
class Image;
class InputField;
class Text;

// Asks for a new name and spends one rename item on it.
class ChangeNameWin : public PopupWindow {
 public:
  struct Verdict {
    bool isValid;
    std::string_view hint;  // An id of the table "ChangeName", or empty.
  };
  static Verdict Judge(std::string_view name);

  void OpenWindow();
  void Bind(Binder& bind) override;

 private:
  void CloseWindow() { Dismiss(); }
  void OnEndEdit();
  void OnBtnConfirm();

  Ref<InputField> NameInput;
  Ref<Text> TxtTip, TxtCost, TxtItem;
  Ref<Image> ImgItem;
  Ref<Button> BtnConfirm;
  std::vector<Color> CostColors;
  bool hasItem_ = false;
};

}  // namespace velkars
