#pragma once

#include <vector>

#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Button;
class CanvasGroup;
class Toggle;

// The battle's preferences. The battle is paused while they are open.
class BattleSetting : public Component {
 public:
  void OpenSetting();
  void SetSpeed(bool isOn);
  void SetAnim(bool isOn);
  void SetTip(bool isOn);
  void SetMode(bool isOn);
  void Close();

 private:
  void Bind(Binder& bind) override;

  // The two choices of each preference.
  std::vector<Ref<Toggle>> SpeedButton, AnimButton, TipButton, Mode_Button;
  float CurTimeScale = 1;
  BackKeyHold backKey_{this};
};

// The auto, help and settings buttons.
class BattleTitle : public Component {
 public:
  static constexpr int kAutoLocked = 0, kAutoOff = 1, kAutoOn = 2;
  // For the coming battle; the screens that start one set it.
  static inline int AutoModeState = kAutoOff;

  void initialization(bool lockAuto);
  void ChangeAutoMode();
  void CloseAuto();
  void ActionAuto();
  void ShowHide(bool isShow);
  void Help();
  void ShowSetting();

 private:
  void Bind(Binder& bind) override;
  void SetAuto(bool isOn);
  void LockAuto(bool isLocked);

  Ref<BattleSetting> Setting;
  Ref<CanvasGroup> Group;
  Ref<Button> AutoButton;
  Ref<Node> AutoButtonEffect;
  Tween fade_;
};

}  // namespace velkars
