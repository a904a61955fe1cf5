/*
 * Plays the short-lived visuals of a battlefield: frame animations, projectiles, layered effects,
 * buff names and damage numbers. Except for BattleAnim2D, which stays in place and is only hidden,
 * the nodes are pooled: playing one remembers its parent, moves it to where it is shown, and a
 * timer, a finished tween or the last frame puts it back. Playing therefore has to start while the
 * node still hangs in its pool, unless its home was set beforehand, or it would return to the
 * wrong parent.
 */
#include "battle/field/FieldEffects.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/stage/StageEffects.h"
#include "engine/media/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAttributes.h"
#include "engine/scene/Time.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextRenderer.h"

namespace velkars {

REGISTER_COMPONENT(BattleAnim2D);
REGISTER_COMPONENT(BattleAttackEffect);
REGISTER_COMPONENT(BuffEffect);
REGISTER_COMPONENT(BuffEffect_2DAnim);
REGISTER_COMPONENT(Buff_Text);
REGISTER_COMPONENT(DamageText_Normal);

void SortLike(Node& effect, const WorldRenderer& like) {
  for (auto* renderer : effect.GetAllInChildren<WorldRenderer>(Search::All)) {
    renderer->SetSortingLayer(like.SortingLayer());
    renderer->SetSortingOrder(like.SortingOrder());
  }
}

// Stops at one child more than `count`, because TakePooled makes a copy when it finds a single
// child: for 3 the pool grows to 4, and three takes leave one to copy from. The pool must start
// with at least one child.
void FillPool(Node& pool, int count) {
  while (pool.ChildCount() <= count) pool.Child(0)->Clone(pool);
}

// The node is returned while still inside the pool. The caller has to move it out, or the next
// call hands out the same one.
Node* TakePooled(Node& pool) {
  Node* first = pool.Child(0);
  if (pool.ChildCount() == 1) first->Clone(pool)->SetName(first->Name());
  return first;
}

void BattleAnim2D::Bind(Binder& bind) { BIND(bind, Frames, Speed); }

void BattleAnim2D::ShowEffect(Node* set, bool loop) {
  // The frames are loaded on the first showing and kept for later ones.
  if (SpriteList.empty()) SpriteList = Resources::LoadAll<Sprite>(Frames);
  SetObject = set;
  isRun = true;
  isLoop = loop;
  Count = 0;
  CurTime = 0;
  SetVisible(true);
  Get<SpriteRenderer>()->SetSprite(SpriteList.at(0));
}

void BattleAnim2D::OnFixedStep() {
  if (!isRun) return;
  if (CurTime < Speed) {
    CurTime += Time::FixedDelta();
    return;
  }
  CurTime = 0;
  Get<SpriteRenderer>()->SetSprite(SpriteList[Count]);
  // Count is the frame to show next, so reaching 0 again means that the last frame has just been
  // set and one pass is over.
  Count = (Count + 1) % SpriteList.size();
  if (Count == 0 && !isLoop) EndEffect();
}

void BattleAnim2D::EndEffect() {
  if (SetObject) SetObject->SetActive(false);
  isRun = false;
  SetVisible(false);
}

void BattleAttackEffect::PlayeAttackEffect(Vec3 startPost, Vec3 targetPost, float overTime, float jumpPower,
                                           Node* hitEffect) {
  Hit = hitEffect;
  Buffer = GetNode()->Parent();
  GetNode()->SetParent(Buffer->Parent());
  GetNode()->SetPosition(startPost);
  Get<WorldRenderer>()->SetEnabled(true);
  // A jump power of zero selects the straight flight.
  const Tween flight =
      jumpPower != 0 ? Tween::Jump(this, targetPost, jumpPower, 1, overTime) : Tween::Move(this, targetPost, overTime);
  flight.Ease(Ease::Linear).OnComplete(this, [this] { EffectOfer(); });
}

void BattleAttackEffect::EffectOfer() {
  constexpr float kLifeSeconds = 5;
  // Only the projectile itself disappears on arrival. Its node stays out for another five seconds,
  // which leaves particles already emitted and the hit effect time to play, and then both go back
  // to their pools.
  Get<WorldRenderer>()->SetEnabled(false);
  for (auto* trail : GetNode()->GetAllInChildren<ParticleEmitter>()) trail->Stop();
  if (Hit) {
    Hit->SetActive(true);
    BattleScene::Instance->CameraRoot->Require<AnimShake>()->SetZhengDong(20, 0.025f, 0.1f);
  }
  After(kLifeSeconds, [this] {
    GetNode()->SetParent(Buffer);
    if (Hit) Hit->SetParent(BattleScene::Instance->Buffer_EasyEffect);
  });
}

void BuffEffect::Bind(Binder& bind) { BIND(bind, OverTime, PartList, PartLayerOffset); }

void BuffEffect::PlayEffect(NodeArg target, const std::string& targetLayer, int targetOrder) {
  for (std::size_t i = 0; i < PartList.size(); ++i) {
    PartList[i]->SetSortingLayer(targetLayer);
    // Each part keeps its place relative to the target's order, so there must be an offset for
    // every part.
    PartList[i]->SetSortingOrder(targetOrder + PartLayerOffset.at(i));
  }
  // The parent is captured here, before the node moves to the target below.
  After(OverTime, [this, home = Ref<Node>(GetNode()->Parent())] { GetNode()->SetParent(home); });
  GetNode()->SetParent(target);
  GetNode()->SetLocalPosition({0, 0, 0});
}

BuffEffect_2DAnim* BuffEffect_2DAnim::Take(const std::string& name, Node& home, Node& blanks) {
  if (Node* ready = home.Find(name).Get()) return ready->Require<BuffEffect_2DAnim>();
  auto* effect = TakePooled(blanks)->Require<BuffEffect_2DAnim>();
  // Without frames the blank has been neither renamed nor moved, so it remains in its pool for
  // another request.
  if (!effect->Initialization(name)) return nullptr;
  effect->GetNode()->SetName(name);
  effect->Buffer = &home;
  return effect;
}

// A trailing sign picks the sound's suffix: "x+" gives "x_U", "x-" gives "x_D", and a name without
// a sign is used as it stands.
std::string BuffEffect_2DAnim::SoundName(const std::string& effectName) {
  const bool gains = effectName.ends_with('+');
  if (!gains && !effectName.ends_with('-')) return effectName;
  return effectName.substr(0, effectName.size() - 1) + (gains ? "_U" : "_D");
}

bool BuffEffect_2DAnim::Initialization(const std::string& effectName) {
  // Playback stops before the frames are replaced, since Count may lie past the end of the new
  // list.
  isRun = false;
  const char* folder = Prefs::GetInt("GameQuality", 1) == 1 ? "Battle/Effect/Hight/" : "Battle/Effect/Low/";
  SpriteList = Resources::LoadAll<Sprite>(folder + effectName);
  if (SpriteList.empty()) Log::Debug("检查BuffIcon ：{}", effectName);
  return !SpriteList.empty();
}

void BuffEffect_2DAnim::ShowFrame(std::size_t frame, bool enabled) {
  const auto show = [&](auto* view) {
    if (!view) return;
    view->SetSprite(SpriteList.at(frame));
    view->SetEnabled(enabled);
  };
  // The same component serves interface and world nodes; whichever view the node lacks is skipped.
  show(Get<Image>());
  show(Get<SpriteRenderer>());
}

void BuffEffect_2DAnim::SetEffect(NodeArg target, const std::string& targetLayer, int targetOrder, Vec3 offset,
                                  Vec3 scaleValue) {
  Count = 0;
  CurTime = 0;
  // Has to be read before the node is moved. A home that is already set is kept, so repeated plays
  // return to the same place.
  if (!Buffer) Buffer = GetNode()->Parent();
  GetNode()->SetParent(target);
  GetNode()->SetLocalScale(scaleValue);
  // The first frame is set but not enabled: the image needs a sprite to take its native size from,
  // and nothing may show until Play.
  ShowFrame(0, false);
  if (auto* image = Get<Image>()) {
    image->SetNativeSize();
    GetNode()->SetAnchoredPosition(offset);
  }
  if (auto* renderer = Get<SpriteRenderer>()) {
    if (!targetLayer.empty()) renderer->SetSortingLayer(targetLayer);
    renderer->SetSortingOrder(targetOrder);
    GetNode()->SetLocalPosition(offset);
    // Turned like the camera, so that the flat sprite faces the viewer.
    if (const Camera* camera = Camera::Main()) GetNode()->SetRotation(camera->GetNode()->Rotation());
  }
}

void BuffEffect_2DAnim::PlayEffect(NodeArg target, const std::string& targetLayer, int targetOrder, Vec3 offset,
                                   Vec3 scaleValue, float waitTime) {
  // An effect that has no frames yet loads them by its node's name, which must therefore be the
  // effect's name. Play uses that name for the sound too.
  if (SpriteList.empty() && !Initialization(NodeName())) return;
  SetEffect(target, targetLayer, targetOrder, offset, scaleValue);
  if (waitTime == 0) return Play();
  After(waitTime, [this] { Play(); });
}

void BuffEffect_2DAnim::Play() {
  AudioManager::PlayerSoundEffects(SoundName(NodeName()));
  ShowFrame(0, true);
  isRun = true;
}

void BuffEffect_2DAnim::OnFixedStep() {
  if (!isRun) return;
  // A frame lasts whole fixed steps: with steps of 0.02 s, a Speed of 0.03 would change the frame
  // on every second step, after 0.04 s.
  if (CurTime >= Speed) {
    ShowFrame(Count++, true);
    CurTime = 0;
    isRun = Count < SpriteList.size();
    if (!isRun) GetNode()->SetParent(Buffer);
  }
  CurTime += Time::FixedDelta();
}

void Buff_Text::Bind(Binder& bind) { BIND(bind, Buff_Icon_BG, Buff_Icon, Buff_Name, Buff_BG_Sprite_List); }

void Buff_Text::ShowBuffText(NodeArg target, Vec2 offset, const std::string& icon, const std::string& name, bool type,
                             float startTime) {
  Buffer = GetNode()->Parent();
  GetNode()->SetParent(target);
  GetNode()->SetAnchoredPosition(offset);
  ShowTextAnim(icon, name, type, startTime);
}

void Buff_Text::ShowBuffText(Vec3 targetPost, const std::string& icon, const std::string& name, bool type,
                             float startTime) {
  // The pool's parent is the surface to draw on, so the text must still be in its pool here. The
  // point is taken one unit above the target and converted from world to screen to surface.
  Node& surface = *GetNode()->Parent()->Parent();
  const Vec2 screen = Camera::Main()->WorldToScreenPoint(targetPost + Vec3(0, 1, 0));
  ShowBuffText(surface, Canvas::ScreenToLocal(surface, screen).value_or(Vec2()), icon, name, type, startTime);
}

void Buff_Text::ShowTextAnim(const std::string& icon, const std::string& name, bool type, float startTime) {
  auto* group = GetNode()->GetOrAdd<CanvasGroup>();
  group->SetAlpha(0);
  GetNode()->SetLocalScale(0);
  Buff_Name->SetText(name);
  Buff_Icon->SetSprite(ResMgr::GetIcon(icon));
  Buff_Icon_BG->SetSprite(Buff_BG_Sprite_List.at(type ? 0 : 1));
  // Times count from startTime: the text pops to 1.2 by 0.15 s, settles to full size by 0.65 s,
  // then rises 50 units while fading and is back in its pool at 0.95 s. The end of the rise is
  // worked out now, so the parent and position must already be set.
  Tween::Sequence(this)
      .Insert(startTime, Tween::Fade(group, 1, 0.1f))
      .Insert(startTime, Tween::Scale(this, 1.2f, 0.15f))
      .Insert(startTime + 0.15f, Tween::Scale(this, 1, 0.5f))
      .Insert(startTime + 0.65f, Tween::AnchorPosY(this, GetNode()->AnchoredPosition().y + 50, 0.3f))
      .Insert(startTime + 0.65f, Tween::Fade(group, 0, 0.3f))
      .OnComplete(this, [this] { GetNode()->SetParent(Buffer); });
}

void DamageText_Normal::ShowDamage(Vec3 startPost, const std::string& showtext, Color color) {
  auto* text = GetNode()->Require<TextRenderer>();
  text->SetText(showtext);
  text->SetColor(color);
  // The pool is held by the callback rather than in a field; the text moves to the pool's parent
  // while it rises for one second.
  const Ref<Node> home = GetNode()->Parent();
  GetNode()->SetParent(home->Parent());
  GetNode()->SetPosition(startPost + Vec3(0.5f, -0.2f, 0));
  GetNode()->SetRotation(Camera::Main()->GetNode()->Rotation());
  Tween::MoveY(this, GetNode()->Position().y + 1, 1).OnComplete(this, [this, home] { GetNode()->SetParent(home); });
}

}  // namespace velkars
