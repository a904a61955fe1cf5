#pragma once

#include <vector>

#include "engine/scene/Tween.h"

namespace velkars {

class Image;
class Text;
struct EnvData;

// The terrain of one half of the close-up stage. A tap shows or hides the names of its buffs.
class CubeInfoList : public Component {
 public:
  void SetCubeInfo(const EnvData* terrain);
  void Close();
  void ChangeInfoMode();

 private:
  void Bind(Binder& bind) override;
  void Slide(float x, float alpha);
  void ShowBuffNames();

  bool isEnemy = false;
  bool isShow = false;
  Ref<Image> CubeImage;
  Ref<Text> CubeName;
  // Always; low and high in the sky; moving and holding on the ground.
  std::vector<Ref<Text>> Text_PT, Text_DK, Text_GK, Text_YD, Text_GS;
  const EnvData* CubeInfo = nullptr;
  Tween AnimSE;
};

}  // namespace velkars
