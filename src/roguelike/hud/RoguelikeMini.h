#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class CanvasGroup;
class Image;
class Text;

// What the two parts of the mini HUD share: a fade, and two pulses that run while the part is shown.
class Roguelike_MainUI_Mini_Part : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  void ShowPanel();
  void ClosePanel();

  Ref<CanvasGroup> MyCanvasGroup;
  Ref<Image> Button_Effect;
  Ref<Image> BackGround_Effect;

 private:
  Tween Anim_Button;
  Tween Anim_Effect;
  Tween Anim_ChangeMini;
};

// The minimised event box: its picture, title and shortened description.
class Roguelike_MainUI_Mini_Event : public Roguelike_MainUI_Mini_Part {
 public:
  void Bind(Binder& bind) override;
  // Copies what the event box shows.
  void ShowEvent(const Image* background, const std::string& title, const std::string& description);
  // Cut where the width, 2 for a character of more than one byte and 1 for the others, reaches 61, and "……" added.
  static std::string ShortDescription(const std::string& description);

  Ref<Image> EventBG;
  Ref<Text> Event_Title;
  Ref<Text> Event_Dec;
};

// The minimised defender choice: the monster's points.
class Roguelike_MainUI_Mini_Battle : public Roguelike_MainUI_Mini_Part {
 public:
  void Bind(Binder& bind) override;
  // Copies the choice's points: the text of its most, and which points stand and are lit.
  void ShowPoints(const std::string& most, const std::vector<bool>& standing, const std::vector<bool>& lit);

  Ref<Text> MaxPoint;
  std::vector<Ref<Image>> PointList;
  std::vector<Ref<Node>> PointList_Max;
};

// Stands in for the HUD while the event box or the defender choice is minimised.
class Roguelike_MainUI_Mini : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  void ShowMiniEvent();
  void ShowMiniBattle();
  void ChangeInfoMode();
  void OpneFactory();
  void OpneHangar();
  void CloseMini(bool isEvent);

  Ref<Image> OrderFactorySetTip;
  Ref<Image> ChangeMode;
  Ref<Roguelike_MainUI_Mini_Event> MiniEvent;
  Ref<Roguelike_MainUI_Mini_Battle> MiniBattle;
};

}  // namespace velkars
