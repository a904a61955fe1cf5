#pragma once

#include <vector>

#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Image;
class Text;
struct EnvData;

// Explains a cell's terrain or weather.
class MoreCubeInfo : public Component {
 public:
  void initialization() { SetVisible(false); }
  void ShowCubeInfo(const EnvData* showData);
  void Close();

 private:
  void Bind(Binder& bind) override;

  Ref<Image> CubeImage;
  Ref<Text> CubeName, CubeInfo, SPEffect;
  Ref<Node> Bar_Normal, Bar_GK, Bar_DK, Bar_GS, Bar_JD;
  BackKeyHold backKey_{this};
};

// Pips that count up to a maximum, and glow once it is reached.
class Melee_List : public Component {
 public:
  void CreateMeleeList(int maxCount);
  void SetMelee(int curCount);

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<Image>> MeleeImage;
  Color Empty, Filled;
  int Max = 0;
};

}  // namespace velkars
