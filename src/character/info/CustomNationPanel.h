#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Button;
class CharacterInfoCtrl;
class Image;
class Text;
struct Arms;

// One school that an arms may choose.
class SelectNationBtn : public Component {
 public:
  void SetNation(int nation);
  void SetSelected(bool selected);
  int NationIndex() const { return nationIndex_; }
  bool Selected() const { return isSelected_; }

  void Bind(Binder& bind) override;

  Ref<Image> ImgNation;
  Ref<Node> TrfSelect;

 private:
  int nationIndex_ = 0;
  bool isSelected_ = false;
};

// Lets the player choose the school of an arms whose school is to be chosen, and asks the server for it.
class CustomNationPanel : public Component {
 public:
  void Init(CharacterInfoCtrl& column);
  void OpenView();
  // After the server has taken the choice.
  void UpdateNation();
  void CloseView();
  void SelectNation(int nation);

  void Bind(Binder& bind) override;

  Ref<Image> ImgCurrentNation;
  Ref<Text> TxtCurrentNation;
  std::vector<Ref<SelectNationBtn>> NationBtnArray;
  Ref<Button> BtnBack;

 private:
  void ShowCurrent();

  Ref<CharacterInfoCtrl> column_;
  Arms* armsdata = nullptr;
  BackKeyHold key_{this};
};

}  // namespace velkars
