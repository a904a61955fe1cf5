#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Image;
class SpriteRenderer;
class Text;
class TextRenderer;
class WorldRenderer;

// The first child of a pool. The last one is copied first, so that the pool never runs dry.
Node* TakePooled(Node& pool);
// Copies the pool's first child until `count` can be taken without making another.
void FillPool(Node& pool, int count);
// Gives every renderer under `effect` the sorting layer and order of `like`.
void SortLike(Node& effect, const WorldRenderer& like);
// Lifts a sorting order above the highlight mask, or puts it back.
constexpr int LiftedOrder(int order, bool isUp) { return isUp ? order + 1000 : order % 1000; }

// Fades a graphic or renderer down and back up for ever, `halfSeconds` each way. It starts paused.
template <class Target>
Tween PausedPulse(const Target& target, float lowAlpha, float halfSeconds) {
  auto* self = &*target;
  const auto setAlpha = [self](float alpha) { self->SetAlpha(alpha); };
  return Tween::Sequence(self)
      .Append(Tween::Value(self, 1.0f, lowAlpha, halfSeconds, setAlpha))
      .Append(Tween::Value(self, lowAlpha, 1.0f, halfSeconds, setAlpha))
      .Loops(-1)
      .Pause();
}

// Plays frames on its node's sprite renderer; a status mark.
class BattleAnim2D : public Component {
 public:
  // `set`, which may be none, is hidden with the effect.
  void ShowEffect(Node* set, bool loop);
  void EndEffect();

 private:
  void Bind(Binder& bind) override;
  void OnFixedStep() override;

  // The folder of the frames.
  std::string Frames;
  std::vector<SpritePtr> SpriteList;
  float Speed = 0.04f;
  std::size_t Count = 0;
  float CurTime = 0;
  bool isRun = false;
  bool isLoop = false;
  Ref<Node> SetObject;
};

// A projectile that shows its hit effect on arrival.
class BattleAttackEffect : public Component {
 public:
  void PlayeAttackEffect(Vec3 startPost, Vec3 targetPost, float overTime, float jumpPower, Node* hitEffect);

 private:
  void EffectOfer();

  Ref<Node> Buffer, Hit;
};

// An effect of several layered parts that stays on its target for a while.
class BuffEffect : public Component {
 public:
  void PlayEffect(NodeArg target, const std::string& targetLayer, int targetOrder);

 private:
  void Bind(Binder& bind) override;

  float OverTime = 1;
  std::vector<Ref<WorldRenderer>> PartList;
  std::vector<int> PartLayerOffset;
};

// A buff's frame animation and sound, on its node's image or sprite renderer.
class BuffEffect_2DAnim : public Component {
 public:
  // The ready effect of that name under `home`, or a new one made of a child of `blanks`. None without frames.
  static BuffEffect_2DAnim* Take(const std::string& name, Node& home, Node& blanks);
  static std::string SoundName(const std::string& effectName);

  bool Initialization(const std::string& effectName);
  // The sorting layer (empty to keep it) and order matter only to a sprite renderer.
  void PlayEffect(NodeArg target, const std::string& targetLayer, int targetOrder, Vec3 offset, Vec3 scaleValue,
                  float waitTime);
  void SetEffect(NodeArg target, const std::string& targetLayer, int targetOrder, Vec3 offset, Vec3 scaleValue);

  // Where it returns to; its parent when it is first played, unless set.
  Ref<Node> Buffer;

 private:
  void OnFixedStep() override;
  void Play();
  void ShowFrame(std::size_t frame, bool enabled);

  std::vector<SpritePtr> SpriteList;
  float Speed = 0.03f;
  std::size_t Count = 0;
  float CurTime = 0;
  bool isRun = false;
};

// A buff's name and icon, floating up from a unit. Its template is "Prefabs/BattleScene/Field/BuffText".
class Buff_Text : public Component {
 public:
  // `type` is true for a gain.
  void ShowBuffText(NodeArg target, Vec2 offset, const std::string& icon, const std::string& name, bool type,
                    float startTime);
  void ShowBuffText(Vec3 targetPost, const std::string& icon, const std::string& name, bool type, float startTime);

 private:
  void Bind(Binder& bind) override;
  void ShowTextAnim(const std::string& icon, const std::string& name, bool type, float startTime);

  Ref<Image> Buff_Icon_BG, Buff_Icon;
  Ref<Text> Buff_Name;
  std::vector<SpritePtr> Buff_BG_Sprite_List;
  Ref<Node> Buffer;
};

// A text that rises from a point of the world.
class DamageText_Normal : public Component {
 public:
  void ShowDamage(Vec3 startPost, const std::string& showtext, Color color);
};

}  // namespace velkars
