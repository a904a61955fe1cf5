#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Camera;
class RawImage;
class SkeletonRenderer;
class SpriteRenderer;
class WorldRenderer;
struct EnvData;
struct SkeletonData;

// Shows a camera's picture on its rectangle, whose shape on the screen decides what the camera takes in.
class StageCell : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnLateFrame() override;

  Ref<Camera> Filming;
  Ref<RawImage> Picture;
  // The least that is seen, in world units.
  Vec2 View{6, 6.4f};
  // The largest share of the screen's width that the cell takes.
  float MaxShare = 1;
};

// The scrolling terrain of a half: one skeleton before the figures and one behind them.
class SpineBackGround : public Component {
 public:
  // None when the terrain has no picture.
  static std::shared_ptr<SkeletonData> Load(const EnvData& terrain);

  void PlayerAnimation(const std::shared_ptr<SkeletonData>& data);
  void SetSpeed(float speed);

 private:
  void Bind(Binder& bind) override;

  bool isEnemy = false;
  float AnimSpeed = 1;
  std::vector<Ref<SkeletonRenderer>> SpineAnim;
};

// The static that covers a half while its unit is swapped.
class Snowflake : public Component {
 public:
  void Initialization();
  void ShowSnowFlake(bool isAnimated);
  void CloseSnowFlake(bool isAnimated);
  bool IsShown() const;

 private:
  void Bind(Binder& bind) override;
  void OnFixedStep() override;
  void FadeTo(float alpha, bool isAnimated);

  Ref<SpriteRenderer> BackGround;
  Ref<WorldRenderer> ShowText;
  std::vector<SpritePtr> SpriteList;
  float Speed = 0.04f;
  float Value = 0.6f;
  std::size_t Count = 0;
  float CurTime = 0;
  Tween TextAnim, fade_;
};

}  // namespace velkars
