#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Image;
class Text;

// One cube of the loading row: a grey block that rises, the coloured block that replaces it and the building above.
class RogueLoaindgCube : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initialize(int Setindex, SpritePtr SetBase);
  void SetA();
  void SetB();
  void SetAll();

  Ref<Node> CubeGray;
  Ref<Node> CubeEntity;
  Ref<Node> Tip;
  Ref<Image> Cube_Base;
  Ref<Image> Cube_Image;
  Ref<Image> Tip_Image;

 private:
  void Raise(float seconds, float turn);
};

// The screen shown while a map is generated or rebuilt. Each step shows its line, moves one cube, waits and runs the
// next step, so that the screen both paces and tells the generation.
class RogueLoading : public Component {
 public:
  using Step = std::function<void()>;

  void Bind(Binder& bind) override;
  void CreateLoading(bool isCreate);
  void Set_DataMap(Step CallBack);
  void Set_StartPoint(Step CallBack);
  void Set_BossPoint(Step CallBack);
  void Set_ResPoint(Step CallBack);
  void Set_Ohter(Step CallBack);
  void Set_Server(Step CallBack);
  void Set_B(Step CallBack);
  void LoadingOver();
  void ShowText(const std::string& ShowText, float ShowTime);

  Ref<Image> Title;
  std::vector<SpritePtr> TitleSprite;
  Ref<Image> TimeTip;
  std::vector<Ref<Text>> CurStatusList;
  std::vector<Ref<RogueLoaindgCube>> CubeList;
  float WaitTime = 0.7f;

 private:
  Routine DataMap();
  Routine CubeStep(std::string key, int cube);
  Routine Rebuild();
  void Begin(Step CallBack, Routine routine);
  void RunCallBack();

  Step CallBack;
  std::vector<Ref<Text>> LoopList;
  RoutineHandle step_;
  BackKeyHold key_{this};
};

}  // namespace velkars
