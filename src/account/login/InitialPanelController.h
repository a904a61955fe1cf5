#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class InputField;
class Text;
class Toggle;

// Asks a new player for a name and one of the two looks.
class InitialPanelController : public Component {
 public:
  // An open panel keeps what has been entered.
  void ShowPanel();
  void HidePanel() { SetVisible(false); }
  // Back to the first look; the name that was typed stays.
  void ShowSetName();

  void Bind(Binder& bind) override;

 private:
  void Init();
  void Choose(int icon);
  // Shows what is wrong with the name, if anything, and keeps it when nothing is.
  void CheckName();

  void OnvalueChangedClick();
  void OnEndEditClick() { CheckName(); }
  void OnToggle(int index) { Choose(index + 1); }
  void OnBtnNextClick();

  Ref<CanvasGroup> RootCG;
  Ref<InputField> NickName;
  Ref<Button> BtnNext;
  Ref<Toggle> Toggle01;
  Ref<Node> Mask01, Mask02, ImgError;
  Ref<Image> imgHead01, imgHead02, imgDoll;
  Ref<Text> TxtError;

  Tween replay_;
  // The last name that passed the checks, which is the one sent.
  std::string nickName;
  int newIcon = 0;
};

}  // namespace velkars
