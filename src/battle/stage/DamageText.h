#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace velkars {

class Image;
class SpriteRenderer;

// A number in the world that jumps up from a target and then returns to its pool.
class DamageText_Mix : public Component {
 public:
  enum Flag { kHit, kCritical, kMiss };

  // A negative damage is a heal.
  void ShowDamageText(NodeArg target, Vec3 offset, int damage, int flag, int bulletType, int layer);

 private:
  void Bind(Binder& bind) override;
  void ShowDigits(int damage, int bulletType);

  Ref<SpriteRenderer> Miss, Critical;
  std::vector<Ref<SpriteRenderer>> Number;
  std::vector<SpritePtr> NumberList_Normal, NumberList_HE, NumberList_AP, NumberList_FI, NumberList_Fix;
  float Spacing = 0.1f;
};

// A number on the screen whose digits hop in one after the other. It returns to its pool.
class DamageText : public Component {
 public:
  enum Kind { kMiss = -1, kNormal, kCritical, kShield };

  void ShowDamageText(Vec2 place, int damage, int kind, float waitTime);

 private:
  void Bind(Binder& bind) override;
  void OnWake() override { Reset(); }
  void Reset();

  float Spacing = 10;
  std::vector<SpritePtr> NumberList_red, NumberList_white, NumberList_green, NumberList_fix, Text_Miss;
  std::vector<Ref<Image>> Text_ImageList;
  Ref<Image> BJ_Text;
};

// A mark that jumps from an avatar of the mini field to its target, and returns to its pool.
class AttackIndicator : public Component {
 public:
  // The places and the jump's height are in the space of the pool's parent.
  void PlayeIndicatorEffect(Vec3 start, Vec3 target, float duration, float jumpPower);
};

}  // namespace velkars
