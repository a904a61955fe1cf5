#pragma once

#include <string>

#include "engine/scene/Tween.h"

namespace velkars {

class Image;
class MovieView;

// The looping movies behind the field: the sky or a layer's close view, and the strip of land.
class BattleBackGround : public Component {
 public:
  // `oldSkyID` is the weather to show until the opening changes it, or empty.
  void Initialization(const std::string& skyID, const std::string& stageID, const std::string& oldSkyID);
  void ShowStartAnim(float animSpeed);
  // 0 is the overview, 1 the ground, 2 the sky and 3 the changed sky.
  void ChangeBackGroud(int mode);

 private:
  void Bind(Binder& bind) override;
  void OnFrame() override;
  void SwapMovie(int mode);

  Ref<MovieView> MyPlayer_BackGround, MyPlayer_Stage;
  Ref<Image> ChangeEffect;
  float AnimTime = 0.5f;
  std::string File_Sky, File_Ground, File_AllSky, File_Stage, ChangeID;
  bool SetMovie_A = false;
  bool SetMovie_B = false;
  Tween ChangeAnim;
  int CurMode = 0;
};

}  // namespace velkars
