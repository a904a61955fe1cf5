// The display of a reaction (JJ) skill that a piece holds.
#include "battle/field/Piece.h"

#include "battle/core/BattleScene.h"
#include "battle/field/Battlefield.h"
#include "battle/field/FieldEffects.h"
#include "battle/field/HUD.h"
#include "battle/field/Piece_Platform.h"
#include "battle/stage/MiniField.h"
#include "model/skill/Skill.h"

namespace velkars {
namespace {

// A skill of this type also takes in pieces that already stand in range when it is selected.
constexpr int kCatchesThoseInside = 15;
constexpr Color kRangeColor = Color::Bytes(255, 235, 4);

bool FollowsMoves(const Skill& skill) { return skill.SkilltypeMini == 14 || skill.SkilltypeMini == 15; }

std::vector<Battlefield*> LayersReached(const BattleScene& scene, int targetCharType) {
  std::vector<Battlefield*> layers;
  for (Battlefield* layer : {scene.MyBattleField_Sky.Get(), scene.MyBattleField_Ground.Get()}) {
    if (field::Reaches(targetCharType, layer->UnitType())) layers.push_back(layer);
  }
  return layers;
}

}  // namespace

// Holds jj as the reaction skill and shows its range; anything that is not a JJ skill closes the
// current one and returns false. Selecting the same skill again redraws the range but keeps
// JJ_Count, so spent shots are not given back.
bool Piece::SelectJJ(const Skill* jj, bool showOne) {
  if (!BattleScene::CheckSkill_isJJ(jj)) {
    CloseJJ();
    return false;
  }
  if (jj != UseJJ) {
    // Has to come before the assignments, since CloseJJ clears UseJJ and JJ_Count.
    CloseJJ();
    if (MyHUD) MyHUD->ShowJJ(true, jj->TriggerCount);
    UseJJ = jj;
    JJ_Count = jj->TriggerCount;
  }

  const auto [mix, max] = RangeOffsets(*jj);
  if (!SceneScript->AnimMode) {
    for (Battlefield* layer : LayersReached(*SceneScript, jj->TargetCharType)) {
      if (!showOne) layer->ShowCubeButton(kRangeColor, CharData->Pointx_New, mix, max);
      layer->Tip_JJ->ShowMoveArea(!showOne, CharData->Pointx_New, mix, max, showOne);
    }
  } else if (MyMiniPiece) {
    MyMiniPiece->ShowSelectJJ(jj->TargetCharType, field::ClampCell(CharData->Pointx + mix),
                              field::ClampCell(CharData->Pointx + max));
  }

  JJ_Target.clear();
  if (jj->SkilltypeMini != kCatchesThoseInside) return true;
  for (const Ref<Piece>& other : isEnemy ? SceneScript->DollsSceneList : SceneScript->EnemySceneList) {
    if (other->IsVisible() && IsInJJRange(*other, other->CharData->Pointx, CharData->Pointx_New)) {
      JJ_Target.push_back(other);
    }
  }
  Platform->UpdateJJ_Line(JJ_Target);
  if (!JJ_Target.empty() && MyHUD) MyHUD->InJJ();
  MarkJJTargets();
  return true;
}

// UseJJ must be set. The offset runs from the holder to the other piece: with a range of -1 to 3
// and the holder in cell 3, cell 5 is inside (2) and cell 1 is outside (-2).
bool Piece::IsInJJRange(const Piece& other, int otherCell, int ownCell) const {
  return RangeOffsets(*UseJJ).Contains(otherCell - ownCell) &&
         field::Reaches(UseJJ->TargetCharType, other.CharData->CharType);
}

// Call it after UpdateJJ_Line, because ShowAttackEffect plays only on line slots that are already
// active.
void Piece::MarkJJTargets() {
  Platform->ShowAttackEffect();
  for (const Ref<Piece>& target : JJ_Target) target->Platform->JJ_Select->ShowEffect(nullptr, false);
}

void Piece::FlashJJRange() {
  const auto [mix, max] = RangeOffsets(*UseJJ);
  for (Battlefield* layer : LayersReached(*SceneScript, UseJJ->TargetCharType)) {
    layer->Tip_JJ->ShowMoveArea(false, CharData->Pointx, mix, max, true);
  }
}

// Counts a shot only if the used skill is the held one. With a TriggerCount of 2, the first shot
// leaves 1, and the second leaves 0 and is the last.
void Piece::AttackJJ(const Skill* useSkill) {
  if (!UseJJ || useSkill != UseJJ) return;
  const bool isLast = --JJ_Count < 1;
  const Callback<> afterShot(this, [this] {
    // JJ_Count is read again when the shot has ended, so a skill selected meanwhile with a fresh
    // count is not closed.
    if (JJ_Count < 1) CloseJJ();
  });
  if (SceneScript->AnimMode) return MyMiniPiece->JJ_ShowAttack(isLast, afterShot);
  if (MyHUD) MyHUD->JJ_Attack(isLast, afterShot);
  FlashJJRange();
}

// Compares the target's Pointx_New with this piece's Pointx, whereas SelectJJ takes the new cell
// of the holder and the current cell of the others. A target that is hidden or out of range is
// dropped from JJ_Target.
void Piece::MoveCheckJJ(Piece* target) {
  if (!UseJJ || !FollowsMoves(*UseJJ)) return;
  const auto isTarget = [target](const Ref<Piece>& other) { return other.Get() == target; };
  bool isNew = false;
  if (target->IsVisible() && IsInJJRange(*target, target->CharData->Pointx_New, CharData->Pointx)) {
    isNew = std::ranges::none_of(JJ_Target, isTarget);
    if (isNew) JJ_Target.push_back(target);
    // Every move within the range is signalled; only a newcomer is marked.
    if (MyHUD) MyHUD->InJJ();
    FlashJJRange();
  } else {
    std::erase_if(JJ_Target, isTarget);
  }
  Platform->UpdateJJ_Line(JJ_Target);
  if (isNew) MarkJJTargets();
}

// Pieces at 0 HP are removed first, so that no line goes on pointing at them.
void Piece::UpdateLine() {
  std::erase_if(JJ_Target, [](const Ref<Piece>& target) { return target->CharData->NowHp == 0; });
  Platform->UpdateJJ_Line(JJ_Target);
}

// May be called with no skill held. The empty list passed to UpdateJJ_Line switches off the line
// slots.
void Piece::CloseJJ() {
  UseJJ = nullptr;
  JJ_Count = 0;
  JJ_Target.clear();
  for (Battlefield* layer : LayersReached(*SceneScript, 0)) {
    layer->Tip_JJ->CLoseMoveArea();
    layer->CloseCubeButton();
  }
  if (MyHUD) MyHUD->ShowJJ(false, 0);
  Platform->UpdateJJ_Line({});
}

// Drops the held reaction once another skill, or none, is the one in use.
void Piece::CheckSelectJJ() {
  if (UseJJ && UseSkill != UseJJ) CloseJJ();
}

}  // namespace velkars
