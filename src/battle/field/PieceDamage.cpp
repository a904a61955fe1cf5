// The side of a piece that takes damage and dies.
#include "battle/field/Piece.h"

#include <numeric>

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Battlefield.h"
#include "battle/field/FieldEffects.h"
#include "battle/field/HUD.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/TimeLine.h"
#include "battle/stage/AnimStage.h"
#include "battle/stage/DamageText.h"
#include "battle/stage/MiniField.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Random.h"
#include "engine/world/SpriteRenderer.h"

namespace velkars {

// Applies one entry of an attack and returns whether the unit is left with 0 HP. The HP carried by
// the entry has the last word over the locally computed one.
bool Piece::Hurt(const DamageTargetInfo& hurtInfo, int attackMode) {
  const int total = std::accumulate(hurtInfo.HpDamage.begin(), hurtInfo.HpDamage.end(), 0);
  if (total != 0 && CharData->NowHp == hurtInfo.TargetHP) Log::Debug("a hit leaves {} at its HP", CharData->ArmsId);
  // Must be read before CharData->Hurt, which may change NowStack. With 4 figures standing and 1
  // stack left, SpineKill is told to fell 3.
  const int lifeCount = std::min(CharData->NowStack, kFigureCount);
  const int stacksLeft = CharData->Hurt(hurtInfo.HpDamage, hurtInfo.SpDamage, attackMode);
  // The close-up stage chooses its own fallen. More stacks left than figures bring fallen ones back.
  if (!SceneScript->AnimMode) SpineKill(lifeCount, lifeCount - stacksLeft);
  if (CharData->NowHp != hurtInfo.TargetHP) {
    Log::Debug("前后端血量不同步: {} 告诉后端说明操作和回合", CharData->ArmsId);
    CharData->SetRealHP(hurtInfo.TargetHP);
  }
  if (CharData->NowShield <= 0) Shield->SetEnabled(false);
  RefreshAfterDamage();
  return CharData->NowHp == 0;
}

// The record holds the HP to remain, so the damage is the difference: from 100 HP, a value of 80
// deals 20 and 110 deals -10, a gain.
bool Piece::DotHurt(const HpBuffBleedInfo& hpbuff) {
  constexpr int kFireBullet = 3;
  const int damage = CharData->NowHp - hpbuff.HpDamage;
  if (!SceneScript->AnimMode) {
    ShowDamageNumber(damage, 0, kFireBullet);
    // Works from the stack before the damage, so it has to run ahead of CharData->Hurt.
    AOEDeachSet(damage);
  }
  CharData->Hurt(std::array{damage}, 0, 1);
  RefreshAfterDamage();
  return CharData->NowHp == 0;
}

// The height repeats after four hits: indexes 0 to 3 sit at 0, 0.42, 0.84 and 1.26, and index 4 is
// back at 0.
void Piece::ShowDamageNumber(int value, int type, int bulletType, int hitIndex) {
  // The hits of a volley are stacked, so that each can be read.
  const Vec3 offset{isEnemy ? 0.3f : -0.3f, 0.42f * (hitIndex % 4), 0};
  auto* number = TakePooled(*AnimStage::Instance->Buffer_Damage_Text)->Require<DamageText_Mix>();
  number->ShowDamageText(GetNode(), offset, value, type, bulletType, GetNode()->Layer());
}

// Call it after CharData has changed, so that the list, the HUD and the time line are refreshed
// from the new values.
void Piece::RefreshAfterDamage() {
  SceneScript->MyPlayerController->UpdateListStatus();
  if (MyHUD) MyHUD->UpdateHUD();
  SceneScript->MyTimeLine->TimeLineCheck();
}

void Piece::AOEDeachSet(int hpDamage) {
  const int lifeCount = std::min(CharData->NowStack, kFigureCount);
  SpineKill(lifeCount, lifeCount - CharData->GetDamageStack(hpDamage));
}

// Fells deathCount figures, or revives that many when it is negative. lifeCount is the number of
// standing figures from the current slot on, and must match TeamSurvival at the start. Once
// deathCount reaches it, the rest must all fall. With 3 standing and 2 to fell, slot 0 is spared
// (2 < 3), and if slot 1 falls, slot 2 follows.
void Piece::SpineKill(int lifeCount, int deathCount) {
  for (int slot = 0; slot < kFigureCount && deathCount != 0; ++slot) {
    bool& alive = TeamSurvival[slot];
    if (deathCount < 0) {
      if (!alive) ++deathCount;
      alive = true;
    } else if (alive) {
      // Slot 0 is left out of the draw, so the first figure falls only when no other choice
      // remains.
      if (deathCount >= lifeCount || (slot > 0 && Random::Shared().Value() < 0.5f)) {
        alive = false;
        --deathCount;
      }
      --lifeCount;
    }
  }
}

// Returns the seconds to wait for the fall, or 0 if the unit lives, is invincible or is removed
// quickly.
float Piece::DeathCheck(bool isQuick) {
  constexpr float kFallSeconds = 0.5f;
  if (CharData->NowHp != 0 || isInvincible) return 0;
  isDeath = true;
  SceneScript->CheckJJ();
  if (isQuick) {
    SetVisible(false);
    Layer().ChangePiecePost(false);
    ReleaseHUD();
    return 0;
  }
  MySpineAnim->Play(1, IsSky() ? "dead" : MyPose == 2 ? "deadH" : "deadM");
  if (MyHUD) Tween::Fade(MyHUD->Get<CanvasGroup>(), 0, kFallSeconds);
  After(kFallSeconds, [this] {
    // The HUD is released only now because the fade still needs it until this moment.
    ReleaseHUD();
    SetVisible(false);
    Layer().ChangePiecePost(true);
    MyMiniPiece = nullptr;
    // A running action sets isOver at its own end, so the fall must not report it early.
    if (!HasTimer(kActionRoutine)) isOver = true;
  });
  return 1.1f;
}

void Piece::ReleaseHUD() {
  if (MyHUD) MyHUD->SetVisible(false);
  MyHUD = nullptr;
}

// The close-up piece is turned back before the reference to it is dropped for a dead unit.
void Piece::DotOver() {
  if (SceneScript->AnimMode && MyMiniPiece) MyMiniPiece->ChangeView(0);
  isOver = true;
  if (CharData->NowHp == 0 && !isInvincible) MyMiniPiece = nullptr;
}

}  // namespace velkars
