#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Tween.h"
#include "roguelike/map/RoguelikePoint.h"

namespace velkars {

class Image;
class RogueMapControl;
class Roguelike_RingEffect;
class SpriteRenderer;
struct Sprite;

// The passage between two rooms, drawn as a bridge once it is shown.
class RogueMapWall : public RoguelikePoint {
 public:
  void Bind(Binder& bind) override;
  void CreateWall(RogueMapControl* script, int post, Vec3 CreatePost, float WallOffset);
  int UpdateStatus(int status) override;
  void ClearPoint() override;
  // Shows a laid bridge at once, or lets it sink and fade away.
  void CreateOrDestory(bool isCreate);
  // Another bridge picture of the scene; an unknown one changes nothing.
  void ChangeSkin(const std::string& SkinID);
  // The placement button's icon and colour.
  void SetItemInfo(Color ItemColor, std::shared_ptr<Sprite> ItemIcon);
  // A bridge that could be laid here, breathing while it shows.
  void SetPreview(bool isShow);
  void ShowTip(bool isShow);
  void ButtonClick();

  Vec3 SetPosition;
  Ref<RogueMapControl> MainScript;
  Ref<SpriteRenderer> CubeSprite;
  Ref<SpriteRenderer> Railroad;
  Ref<Node> HUD_SetMode, SetButton;
  Ref<Image> IconImage, IconBG;
  Ref<Roguelike_RingEffect> MyRingEffect;

 private:
  void SetAlphaBoth(float alpha);

  Tween Anim_Tip, Anim_Create;
};

}  // namespace velkars
