// The replay of a piece's actions on the battlefield itself.
#include "battle/field/Piece.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Battlefield.h"
#include "battle/field/FieldEffects.h"
#include "battle/field/FieldRoot.h"
#include "battle/stage/BattleEasyAnim.h"
#include "battle/stage/MiniField.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/world/ParticleRenderer.h"
#include "model/skill/Skill.h"

namespace velkars {
namespace {

constexpr float kPieceHighlightSeconds = 0.5f;

// A null action counts as one without targets, so a bleed or buff action needs no null check of
// its own in ShowSelectTargetAnime.
bool HasTargets(const std::shared_ptr<BattleDamageInfo>& action) { return action && !action->TargetDatas.empty(); }

// A TargetCount other than 1 makes an area skill, 0 included, unless TargetState is
// LigthBulbSkill; such a skill is fired at its targets one by one.
bool IsAreaSkill(const Skill& skill) {
  return skill.TargetCount != 1 && skill.TargetState != BattleScene::LigthBulbSkill;
}

}  // namespace

// In AnimMode the close-up piece plays the action and the fields here stay as they are. Otherwise
// BeginAction has to come before the assignment, because it nulls the stored actions.
void Piece::StartNoramlAction(std::shared_ptr<HpBuffBleedInfo> battleInfo) {
  if (SceneScript->AnimMode) return MyMiniPiece->StartNoramlAction(battleInfo);
  BeginAction(kOrdinaryAction);
  CurHpAction = std::move(battleInfo);
  Run(ShowSelectTargetAnime());
}

void Piece::StartNoramlAction(std::shared_ptr<BattleBuffInfo> battleInfo) {
  if (SceneScript->AnimMode) return MyMiniPiece->StartNoramlAction(battleInfo);
  BeginAction(kOrdinaryAction);
  CurBuffAction = std::move(battleInfo);
  Run(ShowSelectTargetAnime());
}

// AttackJJ runs ahead of the mode test, so a JJ shot is counted in both modes, and ahead of the
// move, which leaves battleInfo empty.
void Piece::StartNoramlAction(std::shared_ptr<BattleDamageInfo> battleInfo) {
  AttackJJ(battleInfo->skill);
  if (SceneScript->AnimMode) return MyMiniPiece->StartNoramlAction(battleInfo);
  BeginAction(kOrdinaryAction);
  CurAction = std::move(battleInfo);
  Run(ShowSelectTargetAnime());
}

// Plays two attacks side by side, this piece's and the answerer's, and deals their damage
// together. nextInfo is copied into NextAction, not moved, because its AtkerTag and the answer
// routine still need it.
void Piece::StartSpecialMode(int actionMode, std::shared_ptr<BattleDamageInfo> curInfo,
                             std::shared_ptr<BattleDamageInfo> nextInfo) {
  if (SceneScript->AnimMode) return MyMiniPiece->StartSpecialMode(actionMode, curInfo, nextInfo);
  BeginAction(actionMode);
  CurAction = std::move(curInfo);
  NextAction = nextInfo;
  Run(ShowSelectTargetAnime());
  Piece& answerer = *SceneScript->CharDataDic.at(nextInfo->AtkerTag);
  // isStartOver is true here only if this piece finished its attack first and is waiting. If it is
  // still attacking, the callback does nothing, and ShowSelectTargetAnime later finds the
  // answerer's isOver set and goes on by itself.
  answerer.Run(answerer.ShowAnswer(nextInfo, {this, [this] {
                                                if (isStartOver) Run(ShowAnimOver());
                                              }}));
}

// A unit may die in its own action, which hides its node; the action must still be seen to its end.
void Piece::Run(Routine routine) { Routines::Start(this, std::move(routine), kActionRoutine, Routines::Kind::Timer); }

void Piece::BeginAction(int mode) {
  isOver = isStartOver = false;
  ActionMode = mode;
  CurHpAction = nullptr;
  CurBuffAction = nullptr;
  CurAction = NextAction = nullptr;
}

// isOver is set before done runs, and also when the action had no targets, so the first piece can
// tell by either route that the answer has ended.
Routine Piece::ShowAnswer(std::shared_ptr<BattleDamageInfo> action, Callback<> done) {
  BeginAction(kAnswerOfPair);
  CurAction = std::move(action);
  co_await ShowSelectTargetAnime();
  isOver = true;
  done();
}

// Plays what was stored after BeginAction, in the order bleed, buff, attack. Without attack
// targets it ends early. An answerer returns after its shots, since the damage of a pair is dealt
// by the first piece.
Routine Piece::ShowSelectTargetAnime() {
  if (CurHpAction) co_await ShowBleed();
  if (CurBuffAction && !CurBuffAction->TargetTag.empty()) co_await ShowBuffCast();
  if (!HasTargets(CurAction)) {
    isOver = true;
    co_return;
  }
  co_await ShowAttack();
  if (ActionMode == kAnswerOfPair) co_return;
  if (ActionMode == kFirstOfPair) {
    // Whichever of the two finishes second deals the damage of both.
    isStartOver = true;
    if (!SceneScript->CharDataDic.at(NextAction->AtkerTag)->isOver) co_return;
  }
  co_await ShowAnimOver();
}

// The result tells callers whether to wait for the view to turn. The mode is the unit's CharType
// plus 2, so CharType 1 asks for mode 3.
bool Piece::TurnViewTo(const Piece& piece) {
  return SceneScript->ChangeSceneMode(piece.CharData->CharType + 2, 0.5f, {}, 0, 0, false);
}

Routine Piece::ShowBleed() {
  SceneScript->HighlightPiece(true, {this}, kPieceHighlightSeconds, {});
  co_await Seconds(0.5f);
  // HpDamage holds the HP that will remain, not the loss: with NowHp 50, a value of 60 is a gain
  // and 40 a loss. The comparison must precede DotHurt, which changes NowHp.
  PlayBuffEffect(CurHpAction->HpDamage > CharData->NowHp ? "Buff_fix+" : "Buff_onfire-", 1, 0, {0, 1.2f, -0.5f});
  co_await Seconds(0.5f);
  DotHurt(*CurHpAction);
  SceneScript->HighlightPiece(false, {}, kPieceHighlightSeconds, {});
  // A death makes this 1.1 + 2 = 3.1 seconds; otherwise it is 2.
  co_await Seconds(DeathCheck(false) + 2);
}

Routine Piece::ShowBuffCast() {
  // The local pointer keeps the buff action alive through the waits, even if BeginAction clears
  // the field meanwhile.
  const auto action = CurBuffAction;
  SceneScript->MyEasyAnim->ShowPieceInfo(this, false);
  if (TurnViewTo(*this)) co_await Seconds(0.6f);
  PlayCastEffect();
  co_await Seconds(0.5f);
  if (TurnViewTo(*SceneScript->CharDataDic.at(action->TargetTag.front()))) co_await Seconds(0.6f);
  float wait = 0;
  for (const int tag : action->TargetTag)
    wait = SceneScript->CharDataDic.at(tag)->ShowBufferEffect(*action->buff, false);
  co_await Seconds(wait);
}

// Needs at least one entry in TargetDatas, since the view, the flight time and the landing layer
// are taken from the first target.
Routine Piece::ShowAttack() {
  std::vector<Ref<Piece>> targets;
  for (const DamageTargetInfo& entry : CurAction->TargetDatas) {
    targets.push_back(SceneScript->CharDataDic.at(entry.TargetTag));
  }
  std::vector<Ref<Piece>> involved = targets;
  involved.insert(involved.begin(), this);

  SceneScript->MyEasyAnim->ShowPieceInfo(this, false);
  SceneScript->HighlightPiece(true, involved, kPieceHighlightSeconds, {});
  co_await Seconds(0.25f);
  if (targets.size() == 1) {
    SceneScript->MyEasyAnim->ShowPieceInfo(targets.front().Get(), false);
  } else {
    SceneScript->MyEasyAnim->ShowAoeCard(targets);
  }
  if (TurnViewTo(*this)) co_await Seconds(0.8f);

  float flight = TurnViewTo(*targets.front()) ? 0.5f : 0.2f;
  // An area shot within one layer flies longer: 0.2 becomes 0.36 seconds, and 0.5 becomes 0.9.
  if (IsAreaSkill(*CurAction->skill) && IsSky() == targets.front()->IsSky()) flight *= 1.8f;
  FireAt(targets, flight);
  co_await Seconds(ActionMode == kAnswerOfPair ? flight : 2 * flight);
}

void Piece::FireAt(const std::vector<Ref<Piece>>& targets, float flight) {
  const Piece& first = *targets.front();
  Battlefield& layer = first.Layer();
  const field::CellRange offsets = RangeOffsets(*CurAction->skill);
  const field::CellRange cells{field::ClampCell(CharData->Pointx + offsets.first),
                               field::ClampCell(CharData->Pointx + offsets.last)};
  const std::string side = isEnemy ? "E" : "";
  const auto fire = [&](Vec3 end, float jumpPower, Node* explosion) {
    auto* shell = TakePooled(*SceneScript->Field->Buffer_AttackEffect)->Require<BattleAttackEffect>();
    shell->PlayeAttackEffect(GetNode()->Position() + Vec3(0, 0.8f, 0), end, flight, jumpPower, explosion);
  };

  if (IsAreaSkill(*CurAction->skill)) {
    const Vec3 middle = (layer.CellPosition(cells.first) + layer.CellPosition(cells.last)) / 2.0f;
    Node* explosion = PlaceExplosion(side + "MAPAOEexplode", middle, first);
    // One explosion is stretched over the whole range: three cells give a rate of 24 and an area
    // three cells wide.
    for (auto* emitter : explosion->GetAllInChildren<ParticleEmitter>(Search::All)) {
      emitter->rate = cells.Count() * 8;
      emitter->area = {cells.Count() * field::kCellWidth, 0, 5.5f};
    }
    for (int cell = cells.first; cell <= cells.last; ++cell) {
      // Each cell gets its own shell, but only the first one carries the shared explosion.
      fire(layer.CellPosition(cell) + Vec3(0, 0.5f, 0), 1.2f, cell == cells.first ? explosion : nullptr);
    }
  } else {
    std::vector<Vec3> ends;
    for (const Ref<Piece>& target : targets) {
      const Vec3 end = target->GetNode()->Position() + Vec3(0, 0.5f, -0.1f);
      // Targets with exactly the same end point share one shell and one explosion.
      if (std::ranges::find(ends, end) != ends.end()) continue;
      ends.push_back(end);
      fire(end, 0, PlaceExplosion(side + "MAPexplode", end, first));
    }
  }
  layer.Tip_Attack->ShowAttackArea(cells.first, cells.last, isEnemy);
}

// Looks for an idle effect by name and clones the template only if there is none, so a clone must
// be given the plain name to be found later. The node comes back inactive.
Node* Piece::GetEasyEffect(const std::string& effectName) {
  const FieldRoot& field = *SceneScript->Field;
  Node* effect = field.Buffer_EasyEffect->Find(effectName).Get();
  if (!effect) {
    effect = field.Buffer_EasyRoot->Require(effectName)->Clone(field.Buffer_EasyEffect);
    effect->SetName(effectName);
  }
  effect->SetActive(false);
  return effect;
}

Node* Piece::PlaceExplosion(const std::string& name, Vec3 position, const Piece& sortedLike) {
  Node* explosion = GetEasyEffect(name);
  explosion->SetParent(SceneScript->Field);
  explosion->SetPosition(position);
  SortLike(*explosion, *sortedLike.MySpineAnim);
  return explosion;
}

Routine Piece::ShowAnimOver() {
  // Cleared at once, so that the answerer's callback cannot start this routine a second time.
  isStartOver = false;
  std::vector<Ref<Piece>> targets;
  for (const auto& action : {CurAction, NextAction}) {
    if (!action) continue;
    const int bulletType = SceneScript->CharDataDic.at(action->AtkerTag)->CharData->BulletType;
    for (const DamageTargetInfo& entry : action->TargetDatas) {
      Piece& target = *targets.emplace_back(SceneScript->CharDataDic.at(entry.TargetTag));
      // The data changes now, but DeathCheck follows two seconds later, which leaves time to read
      // the numbers before a unit falls.
      target.Hurt(entry, action->DamageMode);
      target.Run(target.ShowDamage(entry, bulletType));
    }
  }
  co_await Seconds(1);
  SceneScript->HighlightPiece(false, {}, kPieceHighlightSeconds, {});
  co_await Seconds(1);
  float wait = 0;
  for (const Ref<Piece>& target : targets) wait = std::max(wait, target->DeathCheck(false));
  co_await Seconds(wait);
  isOver = true;
  SceneScript->MyEasyAnim->CloseInfo();
}

// Takes the entry by value because the routine runs on after the call that starts it. The shortest
// list sets the count: three damages with two flags show two numbers.
Routine Piece::ShowDamage(DamageTargetInfo damageInfo, int bulletType) {
  SceneScript->MyEasyAnim->UpdateData();
  const std::size_t shown =
      std::min({damageInfo.AtkFlagDetail.size(), damageInfo.HpDamage.size(), DamageTargetInfo::kMostHitsShown});
  for (std::size_t i = 0; i < shown; ++i) {
    ShowDamageNumber(damageInfo.HpDamage[i], damageInfo.AtkFlagDetail[i], bulletType, static_cast<int>(i));
    co_await Seconds(0.1f);
  }
}

}  // namespace velkars
