/*
 * Drives the small effects around a close-up fight: shaking, recoloured hit particles, the shield,
 * looping buff frames, a sound on show and the sliding attack numbers. A hit effect looks up its
 * parents for an AnimShake when it is enabled and then restarts that shake at intervals, so
 * effects below the same node share one shake. A new shake, flicker or number display first kills
 * the tween kept from the last one, so that two never pull at the same value. Buff frames advance
 * in the fixed step instead, and have to be loaded before they are played.
 */
#include "battle/stage/StageEffects.h"

#include "engine/anim/BoneFollower.h"
#include "engine/core/Strings.h"
#include "engine/device/Prefs.h"
#include "engine/media/Resources.h"
#include "engine/ui/Ui.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "resources/audio/AudioManager.h"

namespace velkars {

REGISTER_COMPONENT(AnimShake);
REGISTER_COMPONENT(AttackEffect);
REGISTER_COMPONENT(AnimShieldEffect);
REGISTER_COMPONENT(BuffEffect_Loop);
REGISTER_COMPONENT(BattleSound);
REGISTER_COMPONENT(AttackOverInfo);

void AnimShake::Bind(Binder& bind) {
  BIND(bind, Direction);
  BIND_OPTIONAL(bind, ShakeTarget);
}

void AnimShake::SetZhengDong(int count, float oneTime, float power) {
  if (!ShakeTarget) ShakeTarget = GetNode();
  Anim.Kill();
  CurCount = MaxCount = std::max(count, 1);
  OneTime = oneTime;
  MovePost = Direction * power;
  ZhenDong(MovePost, -1);
}

// Each finished move starts the next from its callback, on alternating sides. With a count of 3
// the target goes to P, -P, 2/3 P and then 0, so a count of n takes n + 1 moves and ends at the
// parent's origin in x and y. The target's own z is kept.
void AnimShake::ZhenDong(Vec3 offset, float nextSign) {
  offset.z = ShakeTarget->LocalPosition().z;
  Anim = Tween::LocalMove(ShakeTarget, offset, OneTime).Ease(Ease::Linear).OnComplete(this, [this, nextSign] {
    if (CurCount <= 0) return;
    const float share = CurCount > 1 ? static_cast<float>(CurCount) / MaxCount : 0;
    --CurCount;
    ZhenDong(MovePost * share * nextSign, -nextSign);
  });
}

void AttackEffect::Bind(Binder& bind) {
  BIND(bind, OverTime, Count, Time, Power, Shake_Count, Shake_StartTime, Shake_IntervalTime);
}

void AttackEffect::OnEnable() {
  if (Shake_Count != 0) StartRoutine(Shake());
}

Routine AttackEffect::Shake() {
  const Ref<AnimShake> shake = GetNode()->GetInParents<AnimShake>();
  if (!shake) co_return;
  co_await Seconds(Shake_StartTime);
  // Each round restarts the shake, even one still running. With the default Count and Time a shake
  // lasts 21 moves of 0.01 s, longer than the default interval of 0.1 s, so only the last round
  // dies away fully.
  for (int index = 0; index < Shake_Count; ++index) {
    shake->SetZhengDong(Count, Time, Power);
    co_await Seconds(Shake_IntervalTime);
  }
}

Color AttackEffect::ReadTypeColor(int type) {
  static constexpr std::array<Color, 6> kColors{{{1, 0.388f, 0.478f},
                                                 {1, 0.388f, 0.478f},
                                                 {1, 0.941f, 0.623f},
                                                 {0.376f, 0.639f, 1},
                                                 {0.839f, 0, 0},
                                                 {0.721f, 0.443f, 0.898f}}};
  return type >= 0 && type < std::ssize(kColors) ? kColors[type] : Color::Black();
}

void AttackEffect::ChangeColor(int type) {
  // -1 keeps the colours as they are, and a colour already applied is not applied again. Other
  // types outside the table turn the particles black.
  if (type == -1 || type == ColorIndex) return;
  ColorIndex = type;
  for (ParticleEmitter* emitter : GetNode()->GetAllInChildren<ParticleEmitter>(Search::All)) {
    const std::string& name = emitter->NodeName();
    // Something must follow the six characters of the prefix: "color_1" is recoloured, "color_" is
    // not.
    if (name.size() <= 6 || !name.starts_with("color_")) continue;
    for (Color& color : emitter->colors) color = ReadTypeColor(type).WithAlpha(color.a);
  }
}

void AnimShieldEffect::Bind(Binder& bind) { BIND(bind, NormalColor, SpineFollower, ShieldImage); }

void AnimShieldEffect::ShowShield(NodeArg skeleton, bool isShown, int order) {
  fade_.Kill();
  ShowAnimEffect(false);
  ShieldImage->SetColor(NormalColor);
  ShieldImage->SetSortingOrder(order);
  ShieldImage->SetEnabled(isShown);
  SpineFollower->Follow(skeleton, "move");
  SpineFollower->SetEnabled(isShown);
}

void AnimShieldEffect::CreateMeleeShield() { ShieldImage->SetAlpha(0); }

void AnimShieldEffect::StartMeleeShield() {
  if (ShieldImage->IsEnabled()) fade_ = Tween::Fade(ShieldImage, 1, 0.5f);
}

void AnimShieldEffect::ShowAnimEffect(bool isRunning) {
  ShieldAnim.Kill();
  if (!SpineFollower->IsEnabled()) return;
  // A killed flicker stops at whatever alpha it had reached, so the full value is restored first;
  // otherwise the next flicker would swing from a dimmed start.
  ShieldImage->SetAlpha(NormalColor.a);
  if (isRunning) ShieldAnim = Tween::Fade(ShieldImage, NormalColor.a * 0.3f, 0.1f).Loops(-1, LoopType::Yoyo);
}

void AnimShieldEffect::ShieldOver() {
  if (!ShieldImage->IsEnabled()) return;
  ShieldAnim.Kill();
  fade_.Kill();
  // The image stays enabled at alpha 0. Switching off the follower is what makes later
  // ShowAnimEffect calls return early, so they cannot bring a spent shield back into view.
  fade_ = Tween::Fade(ShieldImage, 0, 0.5f).OnComplete(this, [this] { SpineFollower->SetEnabled(false); });
}

bool BuffEffect_Loop::Initialization(const std::string& effectName) {
  const char* folder = Prefs::GetInt("GameQuality", 1) == 1 ? "Battle/Effect/Hight/" : "Battle/Effect/Low/";
  SpriteList = Resources::LoadAll<Sprite>(folder + effectName);
  return !SpriteList.empty();
}

// Needs an Initialization that answered true, because at(0) throws when there are no frames.
void BuffEffect_Loop::PlayEffect(NodeArg target, Vec3 offset, Vec3 scale) {
  Count = 0;
  CurTime = 0;
  GetNode()->SetParent(target);
  GetNode()->SetLocalPosition(offset);
  GetNode()->SetLocalScale(scale);
  GetNode()->Require<SpriteRenderer>()->SetSprite(SpriteList.at(0));
}

void BuffEffect_Loop::ResetBuffer() {
  if (Buffer) GetNode()->SetParent(Buffer);
}

void BuffEffect_Loop::OnFixedStep() {
  if (SpriteList.empty()) return;
  // Time beyond Speed is dropped, not carried over: with Speed at 0.03 and a step of 0.02 the
  // frame changes on every second step.
  if (CurTime >= Speed) {
    GetNode()->Require<SpriteRenderer>()->SetSprite(SpriteList[Count]);
    Count = (Count + 1) % SpriteList.size();
    CurTime = 0;
  }
  CurTime += Time::FixedDelta();
}

void BattleSound::OnEnable() {
  std::string name = NodeName();
  if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
  AudioManager::PlayerSoundEffects(name);
}

void AttackOverInfo::Bind(Binder& bind) { BIND(bind, InfoList, NumberList); }

void AttackOverInfo::ResetAttackInfo() {
  showing_.Kill();
  for (const auto& row : InfoList) {
    row->GetNode()->SetAnchoredPosition({268, -60});
    row->SetAlpha(0);
  }
}

// Rows start 0.25 s apart and overlap, as each takes 0.5 s; row 2 starts at 0.5 s and ends at
// (110, -69). Surplus flags are ignored. ResetAttackInfo has to run between two showings, or the
// rows are already in place and visible.
void AttackOverInfo::ShowAttackInfo(const std::vector<int>& flags) {
  showing_.Kill();
  showing_ = Tween::Sequence(this);
  for (size_t row = 0; row < std::min(InfoList.size(), flags.size()); ++row) {
    NumberList.at(row)->SetText(fmt::format("{:02}", flags[row]));
    const Vec2 place(166 - 28.0f * row, -17 - 26.0f * row);
    showing_.Insert(row * 0.25f, Tween::AnchorPos(InfoList[row], place, 0.5f));
    showing_.Insert(row * 0.25f, Tween::Fade(InfoList[row], 1, 0.5f));
  }
}

}  // namespace velkars
