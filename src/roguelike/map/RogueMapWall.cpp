#include "roguelike/map/RogueMapWall.h"

#include "app/Game.h"
#include "engine/world/SpriteRenderer.h"
#include "roguelike/map/RogueMapControl.h"

namespace velkars {

REGISTER_COMPONENT(RogueMapWall);

void RogueMapWall::Bind(Binder& bind) { BIND(bind, CubeSprite, Railroad); }

void RogueMapWall::CreateWall(RogueMapControl* script, int post, Vec3 CreatePost, float WallOffset) {
  MainScript = script;
  Index = post;
  const int width = script->Map_Width;
  Vec3 offset(0);
  if ((post / width) % 2 == 1) {
    GetNode()->SetLocalScale({-1, 1, 1});
    offset = {0, -WallOffset, 0};
  } else if ((post % width) % 2 == 1) {
    GetNode()->SetLocalScale({1, 1, 1});
    offset = {WallOffset, 0, 0};
  } else {
    Log::Error("该位置不是墙壁:{}", post);
  }
  const Vec4 place = RogueMapControl::MapRotate() * Vec4(CreatePost + offset, 0);
  SetPosition = Vec3(place.x, place.y, place.z);
  GetNode()->SetLocalPosition(SetPosition);
  GetNode()->SetName(fmt::format("Wall_{}", post));
  // A pooled cell may come back faded from a bridge taken back or a preview.
  CubeSprite->SetColor({1, 1, 1, 1});
  Railroad->SetColor({1, 1, 1, 1});
  GetNode()->SetActive(false);
}

int RogueMapWall::UpdateStatus(int status) {
  Status = status;
  GetNode()->SetActive(status >= RogueMapGrid::Wall_Show);
  Railroad->SetVisible(status == RogueMapGrid::Wall_Link);
  return Status;
}

void RogueMapWall::ClearPoint() {
  Status = 0;
  Index = -1;
}

}  // namespace velkars
