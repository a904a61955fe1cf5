/*
 * Places one bridge cell of the map grid, shows it by status, and animates it as it is laid,
 * removed or previewed. CreateWall must run first, since it sets MainScript and the resting
 * SetPosition that the animations work from, and leaves the node hidden until UpdateStatus or an
 * animation shows it. Laying, removal and preview share Anim_Create, so each kills it before
 * starting; the button's swing runs apart in Anim_Tip. ClearPoint empties the cell for the pool,
 * and CreateWall gives it pictures and full alpha again.
 */
#include "roguelike/map/RogueMapWall.h"

#include "app/Game.h"
#include "engine/media/Resources.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/map/RoguelikeRingEffect.h"
#include "roguelike/map/RoguelikeSetMode.h"

namespace velkars {

REGISTER_COMPONENT(RogueMapWall);

namespace {
constexpr float kPreviewAlpha = 0.8f;
constexpr char kBridgePicture[] = "Roguelike/Bridge";
constexpr char kRailPicture[] = "Roguelike/Rails";
}  // namespace

void RogueMapWall::Bind(Binder& bind) {
  BIND(bind, CubeSprite, Railroad, HUD_SetMode, SetButton, IconImage, IconBG, MyRingEffect, ButtonClick);
}

void RogueMapWall::CreateWall(RogueMapControl* script, int post, Vec3 CreatePost, float WallOffset) {
  MainScript = script;
  Index = post;
  HUD_SetMode->SetActive(false);
  const int width = script->Map_Width;
  Vec3 offset(0);
  // The row's parity is tested first: with a width of 5, cell 7 lies in row 1 and is mirrored and
  // moved down, while cell 3 lies in row 0, column 3 and is moved sideways. A cell with even row
  // and column is logged and still placed, without an offset.
  if ((post / width) % 2 == 1) {
    GetNode()->SetLocalScale({-1, 1, 1});
    offset = {0, -WallOffset, 0};
  } else if ((post % width) % 2 == 1) {
    GetNode()->SetLocalScale({1, 1, 1});
    offset = {WallOffset, 0, 0};
  } else {
    Log::Error("该位置不是墙壁:{}", post);
  }
  // With w = 0 only the rotation of the matrix applies, not a translation.
  const Vec4 place = RogueMapControl::MapRotate() * Vec4(CreatePost + offset, 0);
  SetPosition = Vec3(place.x, place.y, place.z);
  GetNode()->SetLocalPosition(SetPosition);
  GetNode()->SetName(fmt::format("Wall_{}", post));
  // A pooled cell comes back without pictures, and may come back faded from a bridge taken back or a preview.
  CubeSprite->SetSprite(Resources::Load<Sprite>(kBridgePicture));
  const std::shared_ptr<Sprite> rails = RoguelikeSceneController::GetTypeRes("Railroad_0");
  Railroad->SetSprite(rails ? rails : Resources::Load<Sprite>(kRailPicture));
  CubeSprite->SetColor({1, 1, 1, 1});
  Railroad->SetColor({1, 1, 1, 1});
  GetNode()->SetActive(false);
}

int RogueMapWall::UpdateStatus(int status) {
  Status = status;
  // Wall_Set hides the whole cell, Wall_Show draws the bridge alone and Wall_Link adds the rails;
  // another status shows the node and leaves both pictures' visibility as it was.
  GetNode()->SetActive(status != RogueMapGrid::Wall_Set);
  if (status == RogueMapGrid::Wall_Set || status == RogueMapGrid::Wall_Show) {
    Railroad->SetVisible(false);
    CubeSprite->SetVisible(status == RogueMapGrid::Wall_Show);
  } else if (status == RogueMapGrid::Wall_Link) {
    Railroad->SetVisible(true);
    CubeSprite->SetVisible(true);
  }
  return Status;
}

void RogueMapWall::ClearPoint() {
  Anim_Create.Kill();
  ShowTip(false);
  CubeSprite->SetSprite(nullptr);
  CubeSprite->SetMaterial(nullptr);
  Railroad->SetSprite(nullptr);
  Railroad->SetMaterial(nullptr);
  Status = 0;
  Index = -1;
}

void RogueMapWall::SetAlphaBoth(float alpha) {
  CubeSprite->SetAlpha(alpha);
  Railroad->SetAlpha(alpha);
}

void RogueMapWall::CreateOrDestory(bool isCreate) {
  Anim_Create.Kill();
  GetNode()->SetActive(true);
  if (isCreate) {
    // A preview may have left the cell raised and faded, so both are put back at once.
    GetNode()->SetLocalPosition(SetPosition);
    return SetAlphaBoth(1);
  }
  Anim_Create = Tween::Sequence(this)
                    .Insert(0, Tween::Fade(CubeSprite, 0, 0.3f))
                    .Insert(0, Tween::Fade(Railroad, 0, 0.3f))
                    .Insert(0, Tween::LocalMoveY(GetNode(), SetPosition.y - 0.5f, 0.3f))
                    .OnComplete(this, [this] {
                      GetNode()->SetActive(false);
                      Anim_Create = {};
                    });
}

void RogueMapWall::ChangeSkin(const std::string& SkinID) {
  if (const std::shared_ptr<Sprite> skin = MainScript->ResRoot->GetBridgeSkin(SkinID)) CubeSprite->SetSprite(skin);
}

void RogueMapWall::SetItemInfo(Color ItemColor, std::shared_ptr<Sprite> ItemIcon) {
  IconImage->SetSprite(std::move(ItemIcon));
  IconBG->SetColor(ItemColor);
  MyRingEffect->ChangeRingColor(ItemColor);
  if (Anim_Tip) return;
  // The resting height is read once, before the loop exists; reading it again in mid-swing would
  // take a displaced height for the rest. The button goes 10 down in the first second and back in
  // the next.
  const float y = SetButton->AnchoredPosition().y;
  Anim_Tip = Tween::Sequence(this)
                 .Insert(0, Tween::AnchorPosY(SetButton, y - 10, 1))
                 .Insert(1, Tween::AnchorPosY(SetButton, y, 1))
                 .Loops(-1)
                 .KeepAlive();
}

void RogueMapWall::ShowTip(bool isShow) {
  HUD_SetMode->SetActive(isShow);
  if (!Anim_Tip) return;
  if (isShow) {
    Anim_Tip.Restart();
  } else {
    Anim_Tip.Pause();
  }
}

void RogueMapWall::SetPreview(bool isShow) {
  ShowTip(false);
  Anim_Create.Kill();
  GetNode()->SetActive(isShow);
  if (!isShow) return;
  SetAlphaBoth(0);
  GetNode()->SetLocalPosition(SetPosition + Vec3(0, 0.5f, 0));
  // After 0.2 seconds the cell drops half a unit into place in 0.3 seconds and fades in to 0.8;
  // the loop that follows swings its alpha between 0.8 and 0.5 every two seconds.
  Anim_Create = Tween::Sequence(this)
                    .Insert(0.2f, Tween::Fade(CubeSprite, kPreviewAlpha, 0.3f))
                    .Insert(0.2f, Tween::Fade(Railroad, kPreviewAlpha, 0.3f))
                    .Insert(0.2f, Tween::LocalMoveY(GetNode(), SetPosition.y, 0.3f))
                    .OnComplete(this, [this] {
                      Anim_Create = Tween::Sequence(this)
                                        .Insert(0, Tween::Fade(CubeSprite, 0.5f, 1))
                                        .Insert(0, Tween::Fade(Railroad, 0.5f, 1))
                                        .Insert(1, Tween::Fade(CubeSprite, kPreviewAlpha, 1))
                                        .Insert(1, Tween::Fade(Railroad, kPreviewAlpha, 1))
                                        .Loops(-1);
                    });
}

void RogueMapWall::ButtonClick() {
  if (!MainScript || !MainScript->MyUI) return;
  MainScript->MyUI->MySetMode()->SceneClick(this, false);
}

}  // namespace velkars
