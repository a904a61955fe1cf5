#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Button;
class Image;
class Text;
struct Sprite;

// The run's confirm pop-up, as a message or as a cost whose confirm is refused when the stock does not cover it.
// The back key cancels it; when it closes, the claim beneath it answers the key again.
class Roguelike_PopWindow : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  void OpenWindows(const std::string& Info, Callback<> SetConfirm, Callback<> SetCancel, Callback<> SetCloseBack,
                   bool isConfirm);
  void OpenWindows(const std::string& Info, std::shared_ptr<Sprite> Icon, const std::string& UseCount,
                   Callback<> SetConfirm, Callback<> SetCancel, Callback<> SetCloseBack, bool isConfirm);
  void OnClickConfirm();
  void OnClickCancel();
  void Close();

  std::vector<Ref<Node>> ModeObject;  // [0] the cost, [1] the message.
  Ref<Button> Button_Confirm;
  Ref<Image> UseIcon;
  Ref<Text> Text_Info_A;
  Ref<Text> Text_UseCount;
  Ref<Text> Text_Info_B;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  Callback<> Action_Confirm;
  Callback<> Action_Cancel;
  Callback<> Action_CloseBack;

 private:
  void Open(Callback<> SetConfirm, Callback<> SetCancel, Callback<> SetCloseBack, bool isConfirm, bool isCost);

  BackKeyHold key_{this};
};

// The run's floating tips: queued messages that rise and fade one after another.
class Roguelike_Tip : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  void SetTip(const std::string& TipInfo);
  // How long the queued tips take to play.
  float OverTime() const;

  Ref<Node> ShowRoot;
  Ref<Node> Buffer_Tip;
  std::deque<std::string> TipList;
  float NextTime = 1;
  float WaitTime = 1;
  float AnimTime = 0.25f;
  float CurTime = 0;

 protected:
  void OnFixedStep() override;

 private:
  void StartTip();
};

}  // namespace velkars
