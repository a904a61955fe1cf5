#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace velkars {

class Image;

// One small animated figure of a unit.
class QCard : public Component {
 public:
  void getSptQ(const std::string& skinId);
  void DieAnim(Callback<> done);

 private:
  void Bind(Binder& bind) override;
  void OnFixedStep() override;

  Ref<Image> imgQ;
  std::array<SpritePtr, 8> arrSptQ;
  int curIndex = 0;
  float curTime = 0;
  bool isDie = false;
};

// A unit's stack as a crowd of at most ten figures, some of which the battle takes.
class QCardController : public Component {
 public:
  void InitQcard(const std::string& skinId);
  // The lost figures fade and the others close ranks.
  void ReTrf();

  int PreStack = 0;
  int nowStack = 0;

 private:
  void Bind(Binder& bind) override;

  Ref<QCard> objQ;
  Ref<Node> trfDieQ;
  std::vector<Ref<QCard>> listQ;
};

}  // namespace velkars
