#pragma once

#include "engine/core/Math.h"
#include "roguelike/map/RoguelikePoint.h"

namespace velkars {

class RogueMapControl;
class SpriteRenderer;

// The passage between two rooms, drawn as a bridge once it is shown.
class RogueMapWall : public RoguelikePoint {
 public:
  void Bind(Binder& bind) override;
  void CreateWall(RogueMapControl* script, int post, Vec3 CreatePost, float WallOffset);
  int UpdateStatus(int status) override;
  void ClearPoint() override;

  Vec3 SetPosition;
  Ref<RogueMapControl> MainScript;
  Ref<SpriteRenderer> CubeSprite;
  Ref<SpriteRenderer> Railroad;
};

}  // namespace velkars
