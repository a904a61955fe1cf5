#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class AnimShake;
class AnimStage;
class MySpineAnime;
class Piece;

// One unit on the close-up stage: a figure for each living member of its stack, in formation.
class AnimTeam : public Component {
 public:
  enum class Voice { None, Attack, Skill };
  // Where the figure of one stack slot stands, for a player's team.
  struct Post {
    int order;
    float x, y, scale = 1;
  };

  static const Post& PostOf(const Piece& unit, int slot);
  static bool IsMoving(const Piece& unit);

  void CreateTeam(AnimStage* stage, Piece* unit, bool isMelee);
  // Of two names joined by a comma the second is played.
  void Attack(const std::string& animName, Voice voice);
  void AllFireOver();
  void ShowAnim(const std::string& animName, const std::string& overAnim);
  void AllSingleOver();
  // Adds figures for regained members; they stay out of view until PlayAddAnim.
  void SpineAdd();
  void PlayAddAnim();
  void CheckBuff(bool isClosing);
  void ResetBuffEffect(Node& figure);
  void RemoveAnim(MySpineAnime& figure);
  MySpineAnime* FigureAt(int slot) const;

  void MeleeReady();
  void ChangeTeam() { StartRoutine(TeamMeleeReady()); }
  Routine MeleeAttack(Ref<AnimTeam> opponents);
  Routine MeleeWin(bool isAttacking, float useTime, int survivors);
  Routine MeleeLost(bool isAttacking, float useTime) { return MeleeWin(isAttacking, useTime, 0); }
  void MeleeOver(MySpineAnime& loser, bool isAttacking);

  float LoopGap = 1;
  std::vector<Ref<MySpineAnime>> CurAnimList;
  Ref<Piece> PieceData;
  Ref<AnimShake> ShakeScript;
  Ref<AnimStage> AnimScript;

 private:
  void Bind(Binder& bind) override;
  MySpineAnime* AddFigure(int slot);
  void Place(MySpineAnime& figure, const Post& post, float size) const;
  float Facing() const;
  void MeleeCreate();
  Routine PlayInTurn(std::function<void(MySpineAnime&)> play);
  Routine TeamMeleeReady();
  void Charge(MySpineAnime& figure, size_t index, const AnimTeam& opponents) const;
  void AttachLoopEffect(const std::string& name);

  // How much larger than its post's scale a figure is drawn.
  float FigureScale = 1;
  int FireOver = 0;
  std::vector<std::string> LoopEffectList;
};

}  // namespace velkars
