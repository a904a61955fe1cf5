#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class CanvasGroup;
class Text;

// In the order in which they answer a touch that meets several.
enum class TouchArea { Head, Breast, Body, Leg };

// What the secretary says: one line at a time, in a bubble that types itself out.
class MainSceneDialogController : public Component {
 public:
  void OnTouch(TouchArea area);
  void NewMail() { Enqueue("Mail"); }
  void FirstLogin();
  void ReturnToBase() { Enqueue("RTB"); }
  void OnTouchBack(int favor);
  void ClearDialogText();
  // Also forgets the lines that are waiting.
  void Reset();

  void Bind(Binder& bind) override;

  std::string ArmsID, SkinID;
  // A line is running, or a popup wants quiet.
  bool NoInterrupt = false;

 private:
  void Enqueue(const char* type);
  void OnFrame() override;
  void SetDialogText(const std::string& text, float waitTime);

  Ref<CanvasGroup> CG, CGHeart;
  Ref<Text> TxtDialog, TxtDialogReal, TxtHeart;
  float HeartFrom = 0, HeartTo = 0;
  std::deque<std::string> VoiceQueue;
  Tween sq, heart_;
};

}  // namespace velkars
