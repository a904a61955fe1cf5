/*
 * Renders and dresses the halves of the stage: camera pictures fitted to their cells, scrolling
 * terrain and the flickering static. A cell is measured anew in each late frame, so that whatever
 * moves or resizes it needs no call here. Terrain data is loaded first and then handed to the
 * skeletons, while the static must be initialized before it is shown or closed. Its background and
 * its text are switched separately, since the background has to outlast a fade.
 */
#include "battle/stage/StageScenery.h"

#include "battle/core/BattleScene.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Random.h"
#include "engine/media/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAttributes.h"
#include "engine/render/Window.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "model/enemy/EnvData.h"

namespace velkars {

REGISTER_COMPONENT(StageCell);
REGISTER_COMPONENT(SpineBackGround);
REGISTER_COMPONENT(Snowflake);

void StageCell::Bind(Binder& bind) { BIND(bind, Filming, Picture, View, MaxShare); }

// The texture keeps its size while the cell changes; the camera draws into as much of it as is shown.
void StageCell::OnLateFrame() {
  // The room depends on the window and MaxShare only, so sliding a cell does not create new
  // textures.
  const Vec2 room = glm::ceil(Screen::Size() * Vec2(MaxShare, 1));
  if (!Filming->targetTexture || Filming->targetTexture->Size() != room) {
    Filming->targetTexture = Texture::CreateRenderTarget(static_cast<int>(room.x), static_cast<int>(room.y));
    Picture->SetTexture(Filming->targetTexture);
  }
  const Vec2 share = GetNode()->Size() / Vec2(1280, 720);
  // The lower bound of one pixel keeps a collapsed cell from dividing by zero below; the upper one
  // keeps the viewport inside the texture.
  const Vec2 pixels = glm::clamp(glm::round(Screen::Size() * share), Vec2(1, 1), room);
  Filming->viewport = Picture->uvRect = Rect{0, 0, pixels.x / room.x, pixels.y / room.y};
  // A cell that is being pushed off the screen is cropped, and does not zoom out for ever.
  const float aspect = std::max(pixels.x / pixels.y, 0.55f);
  // The size is half the visible height. With the default View, a cell 480 by 1080 pixels has its
  // aspect of 0.44 raised to 0.55, so the height is 6 / 0.55 = 10.9 and the size about 5.45.
  Filming->orthographicSize = std::max(View.y, View.x / aspect) / 2;
}

std::shared_ptr<SkeletonData> SpineBackGround::Load(const EnvData& terrain) {
  return Resources::Load<SkeletonData>(
      fmt::format("Battle/BackGround/SpineBG/{0}/{0}_SkeletonData", BattleScene::ChangeSkyID(terrain.EnvId)));
}

void SpineBackGround::Bind(Binder& bind) { BIND(bind, isEnemy, AnimSpeed, SpineAnim); }

void SpineBackGround::PlayerAnimation(const std::shared_ptr<SkeletonData>& data) {
  for (size_t index = 0; index < SpineAnim.size(); ++index) {
    SkeletonRenderer& skeleton = *SpineAnim[index];
    skeleton.SetData(data);
    // Null data still reaches both SetData calls, which replaces the previous terrain, but there
    // is no animation to start.
    if (!data) continue;
    const MotionPtr scroll = skeleton.Play(0, fmt::format("animation{}{}", isEnemy ? "E" : "P", index), Repeat::Loop);
    scroll->time = static_cast<float>(Random::Shared().Range(5, 15));
    skeleton.SetTimeScale(AnimSpeed);
    skeleton.SetSortingOrder(index == 0 ? 10000 : 0);
  }
}

void SpineBackGround::SetSpeed(float speed) {
  for (const auto& skeleton : SpineAnim) {
    // Hidden skeletons keep their old speed until PlayerAnimation sets AnimSpeed again.
    if (skeleton->IsVisibleInHierarchy()) skeleton->SetTimeScale(speed);
  }
}

void Snowflake::Bind(Binder& bind) { BIND(bind, BackGround, ShowText, SpriteList, Speed, Value); }

void Snowflake::Initialization() {
  BackGround->SetColor({Value, Value, Value, 0});
  BackGround->SetSprite(SpriteList.back());
  Count = 0;
  CurTime = 0;
  ShowText->SetColor({1, 1, 1, 0.5f});
  TextAnim.Kill();
  TextAnim = Tween::Fade(ShowText, 0.2f, 0.5f).Loops(-1, LoopType::Yoyo);
  CloseSnowFlake(false);
}

bool Snowflake::IsShown() const { return ShowText->IsEnabled(); }

void Snowflake::ShowSnowFlake(bool isAnimated) {
  BackGround->SetEnabled(true);
  FadeTo(1, isAnimated);
  TextAnim.Play();
  ShowText->SetEnabled(true);
}

// The text goes at once, so IsShown already answers false while the background is still fading
// out.
void Snowflake::CloseSnowFlake(bool isAnimated) {
  FadeTo(0, isAnimated);
  TextAnim.Pause();
  ShowText->SetEnabled(false);
}

void Snowflake::FadeTo(float alpha, bool isAnimated) {
  // A fade-out left running would switch the background off again after ShowSnowFlake had switched
  // it on.
  fade_.Kill();
  fade_ = Tween::Fade(BackGround, alpha, 0.5f).OnComplete(this, [this, alpha] { BackGround->SetEnabled(alpha > 0); });
  if (!isAnimated) fade_.Complete();
}

void Snowflake::OnFixedStep() {
  if (!BackGround->IsEnabled()) return;
  if (CurTime < Speed) {
    CurTime += Time::FixedDelta();
    return;
  }
  BackGround->SetSprite(SpriteList.at(Count));
  Count = (Count + 1) % SpriteList.size();
  CurTime = 0;
}

}  // namespace velkars
