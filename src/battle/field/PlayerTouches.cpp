// How the input controller reads touches on the field.
#include "battle/field/PlayerController.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Battlefield.h"
#include "battle/field/Piece.h"
#include "battle/hud/MoreCharacter.h"
#include "battle/hud/Skill_List.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Input.h"
#include "engine/world/Physics.h"

namespace velkars {
namespace {

// A press has to last longer than this before it moves a unit, so a short tap does not shift it.
constexpr float kDragThresholdSeconds = 0.1f;
constexpr float kRayLength = 500;

Ray PointerRay() { return BattleScene::Instance->SceneCamera->ScreenPointToRay(Input::PointerPosition()); }

void PlayButtonSound() { AudioManager::PlayerSoundEffects(SoundType::Button_normal); }

}  // namespace

// Goes through every hit and not just the nearest, because unit, cell and move area lie over one
// another. A dead unit is passed over, so a living one behind it can be picked. The highlight
// counts on either layer, the cell and the move area on that of the selected unit.
PlayerController::Pick PlayerController::PickUnderPointer() const {
  Pick pick;
  for (const RayHit& hit : Physics::RaycastAll(PointerRay(), {.maxDistance = kRayLength})) {
    const std::string& tag = hit.node->Tag();
    const auto* layer = hit.node->GetInParents<Battlefield>();
    const bool isOwnLayer = CurSelect && layer == &CurSelect->Layer();
    // Hits come nearest first, and the unit in front is the one that the player sees.
    if (tag == "BattlePiece" && !pick.piece) {
      auto* piece = hit.node->GetInParents<Piece>();
      if (piece->IsAlive()) pick.piece = piece;
    } else if (tag == "BattleMap" && pick.cell < 0) {
      const auto* cell = hit.node->GetInParents<VerticalGrid>();
      pick.onHighlight |= cell->isNextButton;
      if (isOwnLayer) pick.cell = cell->PostIndex;
    } else if (tag == "BattleMoveArea" && isShowMove && isOwnLayer) {
      pick.moveAreaPoint = layer->GetNode()->WorldToLocal(hit.point);
    }
  }
  return pick;
}

bool PlayerController::IsInMoveRange(const Pick& pick) const {
  return pick.moveAreaPoint && pick.cell >= MoveAre_Mix && pick.cell <= MoveAre_Max;
}

void PlayerController::OnFrame() {
  if (CurStatus == SceneStatus::Anim || !UseClickEvent) return;
  // The detail panel takes the touch before the status is looked at, since it can be open with or
  // without a selection.
  if (BattleScene::Instance->MyCharacterMore->IsVisible()) return HandleDetailTouch();
  if (CurStatus == SceneStatus::All) return HandleListTouch();
  IsDragMode() ? HandleDragTouch() : HandleJoystickTouch();
}

// An enemy opens its details and is not selected. A tap on the unit already selected makes the
// sound and nothing more.
void PlayerController::OpenPicked(Piece* piece, bool touchChange) {
  PlayButtonSound();
  if (piece->isEnemy) return BattleScene::Instance->MyCharacterMore->ShowSkillInfo(piece);
  if (piece != CurSelect.Get()) SelectPiece(piece, touchChange);
}

// Under the detail panel the field takes no orders; a tap on it steps back.
void PlayerController::HandleDetailTouch() {
  // Press and release must both be off the UI, so a touch that began on the panel does not close
  // it.
  if (Input::PointerDown()) isCancle = !Input::IsPointerOverUi();
  if (!Input::PointerUp() || !std::exchange(isCancle, false) || Input::IsPointerOverUi()) return;
  PlayButtonSound();
  BattleScene::Instance->MyCharacterMore->Close();
}

void PlayerController::HandleListTouch() {
  if (Input::PointerDown()) SelectTmp = Input::IsPointerOverUi() ? nullptr : PickUnderPointer().piece;
  if (!Input::PointerUp() || !SelectTmp) return;
  // Emptied before the unit is opened, so the press is spent whether or not the release lands on
  // the same unit.
  Piece* pressed = std::exchange(SelectTmp, nullptr).Get();
  if (!Input::IsPointerOverUi() && PickUnderPointer().piece == pressed) OpenPicked(pressed, false);
}

void PlayerController::HandleJoystickTouch() {
  if (Input::PointerDown()) {
    const bool onField = CurSelect && !Input::IsPointerOverUi();
    SelectTmp = onField ? PickUnderPointer().piece : nullptr;
    // A press on bare field may cancel, but the release must find no unit either; sliding onto a
    // unit does neither.
    isCancle = onField && !SelectTmp;
  }
  if (!Input::PointerUp()) return;
  Ref<Piece> released = PickUnderPointer().piece;
  Piece* pressed = std::exchange(SelectTmp, nullptr).Get();
  if (pressed && pressed == released) OpenPicked(pressed, true);
  if (std::exchange(isCancle, false) && !released && !Input::IsPointerOverUi()) {
    PlayButtonSound();
    CanclePiece();
  }
}

void PlayerController::HandleDragTouch() {
  if (Input::PointerDown()) {
    OnDragPress();
  } else if (Input::PointerHeld()) {
    OnDragHold();
  }
  // Goes on when the pointer is no longer held, even without a release event, so a dragged figure
  // is still put down.
  if (Input::PointerHeld() && !Input::PointerUp()) return;
  if (SelectTmp) {
    SelectClickUP();
  } else if (Input::PointerUp()) {
    OnFieldRelease();
  }
}

void PlayerController::OnDragPress() {
  SelectTmp = nullptr;
  isCancle = ClickNext = false;
  SetMoveIndex = -1;
  MoveStartTime = 0;
  if (!CurSelect || Input::IsPointerOverUi()) return;
  const Pick pick = PickUnderPointer();
  // The highlight wins over a unit standing on it, so confirming there does not start a drag.
  ClickNext = pick.onHighlight;
  if (pick.piece && !ClickNext) {
    PlayButtonSound();
    // Selecting on the press lets the same touch drag the unit at once.
    if (!pick.piece->isEnemy && pick.piece != CurSelect) SelectPiece(pick.piece.Get(), true);
    SelectTmp = pick.piece;
    return;
  }
  if (IsInMoveRange(pick)) SetMoveIndex = pick.cell;
  isCancle = !pick.moveAreaPoint && !ClickNext;
}

void PlayerController::OnDragHold() {
  // An enemy stays in SelectTmp for the tap on release, but is not dragged.
  if (!SelectTmp || SelectTmp->isEnemy) return;
  MySkillList->CloseSkill();
  MoveStartTime += Time::Delta();
  if (MoveStartTime <= kDragThresholdSeconds) return;

  Piece& piece = *SelectTmp;
  const Pick pick = PickUnderPointer();
  // The unit really moves from cell to cell during the drag, with points and ranges recounted each
  // time. The camera is not centred, as that would shift the field under the finger.
  if (IsInMoveRange(pick) && piece.Layer().SetMovePiece(&piece, pick.cell, pick.moveAreaPoint->z)) AfterMove(false);
  if (const auto hit =
          Physics::Raycast(PointerRay(), {.layers = LayerMask(piece.IsSky() ? "MoveSky" : "MoveGround")})) {
    // Off the unit's node, the figure stays under the finger while the node jumps between slots.
    if (piece.FigureRoot->Parent() == piece.GetNode()) {
      // The running slide is in coordinates local to the unit's node, so it has to end before the
      // parent changes.
      MoveTweener.Complete();
      piece.FigureRoot->SetParent(piece.GetNode()->Parent(), Keep::World);
    }
    piece.FigureRoot->SetPosition(hit->point + Vec3(0, -0.2f, 0));
  }
  piece.Mention(true);
}

void PlayerController::OnFieldRelease() {
  // All three intentions of the press are taken and cleared before the early return, so none is
  // left for a later touch. Confirming comes before moving, and moving before cancelling.
  const bool confirms = std::exchange(ClickNext, false);
  const int moveCell = std::exchange(SetMoveIndex, -1);
  const bool cancels = std::exchange(isCancle, false);
  if (Input::IsPointerOverUi() || MySkillList->ChangeStatus()) return;
  const Pick pick = PickUnderPointer();
  if (confirms && pick.onHighlight) {
    AudioManager::PlayerSoundEffects("B_UI_floor");
    BattleScene::Instance->MyBattleField_Sky->MyTouchEffect->ShowEffect();
    BattleScene::Instance->MyBattleField_Ground->MyTouchEffect->ShowEffect();
    SelectNext();
  } else if (moveCell >= 0 && pick.cell == moveCell && pick.moveAreaPoint) {
    if (MoveCurPiece(moveCell, true)) PlayButtonSound();
  } else if (cancels) {
    PlayButtonSound();
    CanclePiece();
  }
}

// Ends a drag, if there is one; CanclePiece relies on the call being harmless without it.
// Keep::World leaves the figure where the finger let go, and the tween then slides it home to the
// unit's present cell.
void PlayerController::DropFigure() {
  Piece* piece = std::exchange(SelectTmp, nullptr).Get();
  if (!piece || piece->isEnemy) return;
  piece->Mention(false);
  MoveTweener.Complete();
  piece->FigureRoot->SetParent(piece, Keep::World);
  MoveTweener = Tween::LocalMove(piece->FigureRoot, piece->FigureRestPosition(), 0.31f);
}

void PlayerController::SelectClickUP() {
  // Kept here because DropFigure empties SelectTmp.
  Piece* piece = SelectTmp.Get();
  DropFigure();
  if (piece->isEnemy) {
    if (!Input::IsPointerOverUi() && PickUnderPointer().piece == piece) {
      BattleScene::Instance->MyCharacterMore->ShowSkillInfo(piece);
    }
    return;
  }
  // The drag redrew the marks without centring and closed the ring, so the view is centred and the
  // ring opened again here.
  ShowSkillSelect(piece->UseSkill, true);
  if (isShowMove) ChangeMoveArea(true);
  MySkillList->ShowSkill(piece);
}

}  // namespace velkars
