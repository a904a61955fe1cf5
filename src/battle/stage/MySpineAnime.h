#pragma once

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/media/Sound.h"
#include "engine/scene/Component.h"

namespace velkars {

class AnimShieldEffect;
class AnimTeam;
class ParticleEmitter;
class Piece;
class SkeletonRenderer;

// One figure of a team on the close-up stage. The names of its animations and events are the contract with the art.
class MySpineAnime : public Component {
 public:
  struct Shot {
    std::string effect;
    bool isDiagonal;
  };

  static bool IsShotEvent(std::string_view name);
  static bool IsAreaEvent(std::string_view name) { return name == "AA" || name == "bomb"; }
  static Shot ParseShot(std::string_view eventText);

  void CreateAnim(AnimTeam* team, int order, bool center);
  // A reinforcement stays frozen until AddPlay, which answers whether it was.
  void AddCreate(bool isHold);
  bool AddPlay();
  void PlayIdle();
  void PlayMove();
  void PlayAttackEffect(const std::string& name);
  void PlaySingleAnim(const std::string& name, const std::string& overAnim);

  void PlayMelee_Create();
  void PlayMelee_Ready();
  void PlayMelee_Ready(bool isLast);
  void PlayMelee_Attack(bool isFirst, bool isSecond);
  void PlayMelee_Lost(bool isAttacking);
  void PlayMelee_Win(bool isAttacking);
  void ShowClash();
  // Hangs the loser on this figure's bone until the winning animation ends.
  void Capture(MySpineAnime& loser);

  // Overlapping hits share one reaction.
  void Underattack_Start(bool isMiss);
  void Underattack_End();
  bool IsFalling() const { return isFalling_; }

  Ref<SkeletonRenderer> MyAnim;
  bool isGroundSystem = true;
  int PostIndex = 0;

 private:
  void Bind(Binder& bind) override;
  Piece& Unit() const;
  MotionPtr PlayBody(const std::string& name, Repeat repeat = Repeat::Once);
  MotionPtr QueueBody(const std::string& name, Repeat repeat);
  MotionPtr PlayWithSound(const std::string& name, bool reportsSilence = false);
  const char* ByStance(const char* holding, const char* moving, const char* sky) const;
  void StartVibration();
  void PlaySpecialBackground(const char* name);
  void Resume();
  void OnEvent(const SkeletonEvent& event);
  void Shake(const std::string& value);
  void PlayLater(const std::string& value);
  void LostUnder();
  void Release();
  void MeleeOver();
  void FallAfter(const MotionPtr& motion);

  Ref<AnimShieldEffect> Shield;
  Ref<Node> enemy;
  Ref<ParticleEmitter> Sparks;
  Ref<AnimTeam> MyTeam;
  Ref<MySpineAnime> captured_;
  SoundPlayer soundPlayer_;
  bool HoldOrMove = false;
  bool isCenter = false;
  bool isWaitPlay = false;
  bool isMissed_ = false;
  bool isFalling_ = false;
  int AttackCount = 0;
};

}  // namespace velkars
