#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"

namespace velkars {

class BoneFollower;
class CanvasGroup;
class SpriteRenderer;
class Text;

// Shakes a node to and fro about its parent's origin, ever more weakly.
class AnimShake : public Component {
 public:
  void SetZhengDong(int count, float oneTime, float power);

 private:
  void Bind(Binder& bind) override;
  void ZhenDong(Vec3 offset, float nextSign);

  Ref<Node> ShakeTarget;
  Vec3 Direction{1, 0.5f, 0};
  int CurCount = 0;
  int MaxCount = 0;
  float OneTime = 0;
  Vec3 MovePost{0, 0, 0};
  Tween Anim;
};

// The root of a hit effect: it shakes the half on which it is shown, and can take an enemy's colour.
class AttackEffect : public Component {
 public:
  static Color ReadTypeColor(int type);
  // Recolours the particles of nodes named "color_…".
  void ChangeColor(int type);

  float OverTime = 0.6f;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  Routine Shake();

  int Count = 20;
  float Time = 0.01f;
  float Power = 0.1f;
  int Shake_Count = 0;
  float Shake_StartTime = 0.3f;
  float Shake_IntervalTime = 0.1f;
  int ColorIndex = -1;
};

// The shield over a figure, which flickers while it is hit.
class AnimShieldEffect : public Component {
 public:
  void ShowShield(NodeArg skeleton, bool isShown, int order);
  void CreateMeleeShield();
  void StartMeleeShield();
  void ShowAnimEffect(bool isRunning);
  void ShieldOver();

 private:
  void Bind(Binder& bind) override;

  Color NormalColor;
  Ref<BoneFollower> SpineFollower;
  Ref<SpriteRenderer> ShieldImage;
  Tween ShieldAnim, fade_;
};

// The endless frame animation of a buff on a figure.
class BuffEffect_Loop : public Component {
 public:
  // Answers whether the effect has any frames.
  bool Initialization(const std::string& effectName);
  void PlayEffect(NodeArg target, Vec3 offset, Vec3 scale);
  void ResetBuffer();

  Ref<Node> Buffer;

 private:
  void OnFixedStep() override;

  std::vector<SpritePtr> SpriteList;
  float Speed = 0.03f;
  std::size_t Count = 0;
  float CurTime = 0;
};

// Plays the sound effect of its node's name whenever it is shown.
class BattleSound : public Component {
 private:
  void OnEnable() override;
};

// An attack's numbers of hits, critical hits and misses.
class AttackOverInfo : public Component {
 public:
  void ShowAttackInfo(const std::vector<int>& flags);
  void ResetAttackInfo();

 private:
  void Bind(Binder& bind) override;
  void OnWake() override { ResetAttackInfo(); }

  std::vector<Ref<CanvasGroup>> InfoList;
  std::vector<Ref<Text>> NumberList;
  Tween showing_;
};

}  // namespace velkars
