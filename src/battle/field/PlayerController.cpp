/*
 * Runs the player's turn: which unit is selected, where it may move, what its skill covers, and
 * how camera and panels follow. SelectPiece and CanclePiece enter and leave a selection; in
 * between, moves pass through UpdatePieceActionPoint, which recounts the points and redraws the
 * marks. CurStatus gates the orders and stays at Change until a callback settles it. Such
 * callbacks can come late, so they check the state again before they act. initialization has to
 * run first, because it finds the panels that the other methods use; SetMode(true) then opens the
 * input.
 */
#include "battle/field/PlayerController.h"

#include "app/Game.h"
#include "app/audio/CVManager.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Battlefield.h"
#include "battle/field/HUD.h"
#include "battle/field/Piece.h"
#include "battle/field/Piece_Platform.h"
#include "battle/hud/BattleTip.h"
#include "battle/hud/JoyUI_SkillList.h"
#include "battle/hud/MoreCharacter.h"
#include "battle/hud/OrderPopups.h"
#include "battle/hud/PlayerList_All.h"
#include "battle/hud/PlayerList_Single.h"
#include "battle/hud/SelectTip.h"
#include "battle/hud/Skill_List.h"
#include "battle/hud/TimeLine.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAttributes.h"
#include "engine/scene/Scenes.h"
#include "model/doll/CVSoundType.h"
#include "model/skill/Skill.h"
#include "ui/dolls/TagList.h"

namespace velkars {
namespace {

constexpr float kViewSeconds = 0.5f;
// How far the camera stands from a row in that row's view.
constexpr float kRowDistance = 13.8f;

BattleScene& BattleDirector() { return *BattleScene::Instance; }

std::array<Battlefield*, 2> Layers() {
  return {BattleDirector().MyBattleField_Sky.Get(), BattleDirector().MyBattleField_Ground.Get()};
}

// Searches root by root and returns the first match. A missing panel ends in Fail, so callers use
// the result without a null check.
template <class Panel>
Panel* FindInScene(const Node& anyNode) {
  for (Node* root : anyNode.GetScene()->Roots()) {
    if (auto* panel = root->GetInChildren<Panel>(Search::All)) return panel;
  }
  Fail("The battle scene lacks a panel that the input needs");
}

// A view that is still moving towards `mode` does not count, even if CurSceneMode already names
// it.
bool IsViewSettledAt(int mode) { return BattleDirector().CurSceneMode == mode && !BattleDirector().ChangeAnim; }

}  // namespace

REGISTER_COMPONENT(PlayerController);

void PlayerController::Bind(Binder& bind) {
  BIND(bind, SceneAllMask, SingleMasl, SingleMixRoot, AttackTipSprites, SetColor);
}

void PlayerController::initialization() {
  ControllerMode = Prefs::GetInt("ControllerMode", kDragMode);
  const auto setUp = [this]<class Panel>(Ref<Panel>& panel) {
    panel = FindInScene<Panel>(*GetNode());
    panel->initialization();
  };
  setUp(MyAllList);
  setUp(MySingleList);
  setUp(MySkillList);
  setUp(MySkillList_B);
  setUp(MyTip);
  // The ring is placed last of all, so that it never lags behind a moving camera.
  BattleDirector().SceneCamera->PreRender.Connect(this, [this] {
    if (MySkillList->IsVisibleInHierarchy()) MySkillList->UpdateRootPost();
  });
  // Anim keeps SelectPiece, CanclePiece and OverStart from acting until SetMode(true) opens the
  // input.
  CurStatus = SceneStatus::Anim;
  MeasureView();
  ChangeMask(false, false);
  UseClickEvent = false;
}

// Turns the screen place of SingleMixRoot into a world offset from the camera's centre, at the
// distance of a row. With a view 20 wide and the root at 0.3 of the screen, RootXOffset is (0.3 -
// 0.5) * 20 = -4 and SceneMaxX is 10. SelectPiece measures again, so a changed aspect is taken up
// with the next selection.
void PlayerController::MeasureView() {
  const Camera& camera = *BattleDirector().SceneCamera;
  const float viewWidth = camera.ViewHeightAt(kRowDistance) * camera.Aspect();
  const float anchor = Canvas::LocalToScreen(*SingleMixRoot, {0, 0}).x / camera.PixelRect().width;
  RootXOffset = (anchor - 0.5f) * viewWidth;
  SceneMaxX = viewWidth / 2;
}

Ref<Piece> PlayerController::CurSelectPiece() const { return CurSelect; }

void PlayerController::StartEffect() { MyAllList->ShowList(); }

void PlayerController::UpdateListStatus() {
  MySingleList->UpdateListStatus();
  MyAllList->UpdateListStatus();
}

void PlayerController::ChangeMask(bool isSingle, bool isAnim) {
  // A fade that is still running would go on writing the alphas against the new one, so it is
  // stopped first.
  MaskAnim.Kill();
  const float single = isSingle ? 1 : 0;
  if (isAnim) {
    MaskAnim = Tween::Sequence(this)
                   .Append(Tween::Fade(SceneAllMask, 1 - single, AnimSpeed))
                   .Join(Tween::Fade(SingleMasl, single, AnimSpeed));
  } else {
    SceneAllMask->SetAlpha(1 - single);
    SingleMasl->SetAlpha(single);
  }
}

void PlayerController::SetMode(bool operating) {
  // Has to run under the old status, since CanclePiece does nothing in Anim or All. The status set
  // next also disarms the callback that CanclePiece leaves behind: SettleAt acts on Change alone.
  CanclePiece();
  CurStatus = operating ? SceneStatus::All : SceneStatus::Anim;
  if (operating) {
    UpdateListStatus();
    MyAllList->OpenList();
  } else {
    MyAllList->CloseList();
  }
  MyAllList->SetInteractable(operating, true);
  FirstClick = UseClickEvent = operating;
}

void PlayerController::ChangeControllerMode() {
  const int mode = Prefs::GetInt("ControllerMode", kDragMode);
  if (mode == ControllerMode) return;
  if (BattleDirector().MyCharacterMore->IsVisible()) BattleDirector().MyCharacterMore->CloseAll();
  if (BattleDirector().MyTagList->IsVisible()) BattleDirector().MyTagList->Close();
  // Comes before the new mode is stored, because CanclePiece picks the skill list to close by
  // ControllerMode and must close that of the old mode.
  CanclePiece();
  ControllerMode = mode;
}

// Works on the current selection, so the marks of the old unit must be hidden before CurSelect is
// replaced or cleared.
void PlayerController::ShowSelectionMarks(bool isShow) {
  if (!CurSelect) return;
  if (!isShow) CurSelect->Platform->CloseAttack();
  CurSelect->Platform->ShowMoveTip(isShow);
  CurSelect->MyHUD->ShowActionPoint(isShow, false);
}

// Input may have closed, or the selection changed, while a panel or the camera was on its way.
Callback<> PlayerController::SettleAt(SceneStatus status) {
  // Singel needs a selected unit and All needs none. If a unit is picked and then cancelled before
  // its list has arrived, the late Singel callback finds CurSelect empty and is ignored, while the
  // All callback still fits.
  return {this, [this, status] {
            if (CurStatus == SceneStatus::Change && bool(CurSelect) == (status == SceneStatus::Singel)) {
              CurStatus = status;
            }
          }};
}

void PlayerController::SelectPiece(Piece* piece, bool touchChange) {
  if (CurStatus == SceneStatus::Anim || !piece->IsAlive()) return;
  FirstClick = false;
  MyAllList->ChangeStartButtonImage();
  CurStatus = SceneStatus::Change;
  MeasureView();

  // Read before CurSelect changes: the overview's list, mask and cubes are switched on entering
  // the single view, not when going from one unit to another.
  const bool isFirst = !CurSelect;
  ShowSelectionMarks(false);
  CurSelect = piece;
  if (IsDragMode()) {
    MySkillList->CloseSkill();
  } else {
    MySkillList_B->ShowSkill(piece);
  }
  // In drag mode the ring waits for the camera. After a touch it is left to the release of the
  // finger, in SelectClickUP, because the same touch may go on to drag the unit.
  WaitShowSkillList = IsDragMode() && !touchChange;
  // Subtracting the offset brings the unit to the place of SingleMixRoot. For a unit at x = 2 and
  // an offset of -4 the x is 6, which leaves the unit 4 to the left of the centre.
  BattleDirector().ChangeSceneMode(piece->CharData->CharType, kViewSeconds, {this, &PlayerController::ShowWaitingRing},
                                   0, piece->GetNode()->Position().x - RootXOffset);
  MySingleList->SelectPiece(piece, isFirst, touchChange, SettleAt(SceneStatus::Singel));
  if (isFirst) {
    MyAllList->CloseList();
    for (Battlefield* layer : Layers()) layer->ShowCubeInfoMode(true);
    ChangeMask(true, true);
  }
  ShowSelectionMarks(true);
  // OpenMove frames the move range if no skill is chosen, and ShowSkillSelect frames the skill's
  // range if one is, so the two do not compete for the camera.
  OpenMove(true);
  ShowSkillSelect(piece->UseSkill, true);
  CVManager::Instance->PlaySelectCV(piece->CharData->ArmsId);
  BattleDirector().MyTimeLine->ChangeMode(2, {});
}

// The exchange stands first in the condition, so the wait is used up even if the ring is not
// shown. Several camera callbacks may call this, and the ring still opens once.
void PlayerController::ShowWaitingRing() {
  if (std::exchange(WaitShowSkillList, false) && IsDragMode() && CurSelect) MySkillList->ShowSkill(CurSelect.Get());
}

void PlayerController::CanclePiece() {
  if (CurStatus == SceneStatus::Anim || CurStatus == SceneStatus::All) return;
  // Gives back a figure that is still being dragged, before the selection it belongs to is gone.
  DropFigure();
  IsDragMode() ? MySkillList->CloseSkill() : MySkillList_B->CloseSkill();
  CurStatus = SceneStatus::Change;
  ShowSelectionMarks(false);
  OpenMove(false);
  // The marks and the move area above still needed the unit. It must be empty by the time
  // SettleAt(All) is answered, or the status would stay at Change.
  CurSelect = nullptr;
  BattleDirector().ChangeSceneMode(BattleScene::kOverview, kViewSeconds, SettleAt(SceneStatus::All));
  MyAllList->OpenList();
  ChangeMask(false, true);
  for (Battlefield* layer : Layers()) layer->ShowCubeInfoMode(false);
  MySingleList->CloseList();
  ShowSkillSelect(false, false);
  BattleDirector().MyTimeLine->ChangeMode(0, {});
}

// Needs a selected unit. Returns true if the unit is held, after telling the player why; being
// stuck takes precedence over being stunned.
bool PlayerController::ExplainHeldUnit() {
  if (!CurSelect->isStuck && !CurSelect->isStun) return false;
  ShowInfoText({}, true, CodeText(CurSelect->isStuck ? "provak_BT_18" : "provak_BT_20") + CodeText("provak_BT_21"));
  return true;
}

void PlayerController::OpenMove(bool isOpen) {
  for (Battlefield* layer : Layers()) layer->Tip_Move->CLoseMoveArea();
  // -1 is no cell, so no range from an earlier unit stays in force when the area is not opened.
  MoveAre_Max = MoveAre_Mix = -1;
  // The order of the conditions matters: ExplainHeldUnit shows a message, so it is asked last, for
  // a unit that could otherwise move.
  isShowMove = isOpen && CurSelect && CurSelect->CanMoveInPose() && !ExplainHeldUnit();
  if (isShowMove) ChangeMoveArea(true);
}

// The points that the pose costs this turn. A pose other than the one in CharData costs 1. A unit
// back in pose 2 that has moved from cell 3 to 5, and cannot move in that pose, pays 2: one change
// out and one back. Without the move it pays 0.
int PlayerController::GetPoseAP(const Piece* piece) {
  const BattleCharInfo& unit = *piece->CharData;
  if (piece->MyPose != unit.Pose) return 1;
  // It had to leave the holding pose to move, and then took it again.
  return piece->MyPose == 2 && unit.Pointx_New != unit.Pointx && !piece->CanMoveInPose() ? 2 : 0;
}

// What is left for moving once pose and skill are paid; the move itself is not yet taken off. With
// 6 points, a pose change of 1 and a skill of 2, the budget is 3. It can fall below zero.
int PlayerController::MoveBudget(const Piece& piece) {
  return piece.APRC() - GetPoseAP(&piece) - (piece.UseSkill ? piece.SkillAPCost(*piece.UseSkill) : 0);
}

void PlayerController::ChangeMoveArea(bool setCenter) {
  Battlefield& layer = CurSelect->Layer();
  if (!layer.IsVisible()) return;
  // The range is counted from Pointx and not from Pointx_New, so it stays the same while the unit
  // tries out cells.
  const int start = CurSelect->CharData->Pointx;
  // Walks cell by cell until the limit or until the next step cannot be paid, with a fresh budget
  // for each direction. From cell 3 with a budget of 2, steps of 1 and a limit of 6, it reaches 4
  // and 5, fails to pay for 6 and returns 5. With no budget for the first step it returns the
  // start.
  const auto farthest = [&](int step, int limit) {
    int cell = start;
    for (int budget = MoveBudget(*CurSelect); (limit - cell) * step > 0; cell += step) {
      budget -= layer.StepCost(CurSelect.Get(), cell + step);
      if (budget < 0) break;
    }
    return cell;
  };
  MoveAre_Max = farthest(1, layer.CurFL_Enemy - 1);
  MoveAre_Mix = farthest(-1, 0);
  // The tip takes the two ends relative to the start: for a start of 3 and a range of 1 to 5 they
  // are -2 and 2.
  layer.Tip_Move->ShowMoveArea(false, start, MoveAre_Mix - start, MoveAre_Max - start);
  if (!CurSelect->UseSkill)
    ChangeCameraPost(layer.UnitType(), CurSelect->CharData->Pointx_New, MoveAre_Max, setCenter, {});
}

// Wipes the range marks of both layers before drawing, so it can be called again after any change
// of cell, pose or skill without leaving old marks.
void PlayerController::ShowSkillSelect(bool isShow, bool setCenter) {
  if (CurSelect) CurSelect->Platform->CloseAttack();
  for (Battlefield* layer : Layers()) {
    for (const auto& tip : {layer->Tip_Buff, layer->Tip_DeBuff, layer->Tip_Skill}) tip->CLoseMoveArea();
    layer->CloseAttackTip();
    layer->Tip_JJ->CLoseMoveArea();
    layer->CloseCubeButton();
  }
  if (!isShow) {
    if (CurSelect) CurSelect->SelectJJ(nullptr, false);
    if (IsDragMode()) MySkillList->SetListAnimData(false, 0, false);
    return;
  }
  if (!CurSelect || !CurSelect->UseSkill || CurSelect->UseSkill->IsPassive()) return;

  const Skill& skill = *CurSelect->UseSkill;
  const BattleCharInfo& unit = *CurSelect->CharData;
  // Handed on as a callback, so that the range is drawn at once in a settled view and otherwise
  // after the camera has arrived.
  const Callback<> mark(this, &PlayerController::MarkSkillRange);
  const bool actsOnOwnLayer = skill.TargetCharType == unit.CharType;
  if (actsOnOwnLayer) {
    ChangeCameraPost(unit.CharType, unit.Pointx_New, field::ClampCell(unit.Pointx_New + skill.MaxRange), setCenter,
                     mark);
  } else {
    BattleDirector().ChangeSceneMode(BattleScene::kSideLeft, 0.25f,
                                     AfterCamera(IsViewSettledAt(BattleScene::kSideLeft), mark));
  }
  if (IsDragMode()) MySkillList->SetListAnimData(!actsOnOwnLayer, 0, false);
}

// Runs the callback now if the view is settled; else answers it as a part of what follows the camera's move.
Callback<> PlayerController::AfterCamera(bool isSettled, Callback<> callback) {
  // The exchange empties `callback` before the lambda copies it, so a callback that ran here does
  // not run again after the camera. Callers also pass {}, so calling an empty Callback must do
  // nothing.
  if (isSettled) std::exchange(callback, {})();
  return {this, [this, callback] {
            ShowWaitingRing();
            callback();
          }};
}

void PlayerController::MarkSkillRange() {
  // The selection or its skill may have gone while the camera was moving.
  if (!CurSelect || !CurSelect->UseSkill) return;
  const Skill& skill = *CurSelect->UseSkill;
  if (CurSelect->SelectJJ(&skill, false)) return;
  CurSelect->Platform->CloseAttack();
  const int cell = CurSelect->CharData->Pointx_New;
  const bool supports = BattleScene::CheckSkill_isBuff(&skill);
  const bool weakens = BattleScene::CheckSkill_isDebuff(&skill);
  for (Battlefield* layer : Layers()) {
    if (!field::Reaches(skill.TargetCharType, layer->UnitType())) continue;
    if (!supports) {
      layer->ShowAttackTip(true, CurSelect.Get(), skill.TargetCount, skill.TargetState == BattleScene::LigthBulbSkill,
                           cell, skill.MinRange, skill.MaxRange);
    }
    // Support is tested before weakening, so a skill that counts as both is marked as a buff.
    // SetColor needs three entries and AttackTipSprites two, or at() throws.
    layer->ShowCubeButton(SetColor.at(supports ? 0 : weakens ? 1 : 2), cell, skill.MinRange, skill.MaxRange);
    const auto& tip = supports ? layer->Tip_Buff : weakens ? layer->Tip_DeBuff : layer->Tip_Skill;
    tip->ShowMoveArea(false, cell, skill.MinRange, skill.MaxRange, AttackTipSprites.at(skill.TargetCount == 1 ? 0 : 1));
  }
}

void PlayerController::ChangeCameraPost(int mode, int rootPost, int max, bool setCenter, Callback<> callback) {
  // Other modes, or no selection, drop the request together with its callback.
  if ((mode != field::kGround && mode != field::kSky) || !CurSelect) return;
  // Has to be asked before ChangeSceneMode starts the new move, or the answer would describe that
  // move and not the present view.
  const Callback<> done = AfterCamera(IsViewSettledAt(mode), std::move(callback));
  const field::RowView view =
      field::ViewOfRange(rootPost, max, SceneMaxX, RootXOffset, setCenter, BattleDirector().CameraRoot->Position().x);
  BattleDirector().ChangeSceneMode(mode, kViewSeconds, done, CurSelect->CharData->CharType, view.lockX, view.wholeRow);
}

void PlayerController::UpdatePieceActionPoint(Piece* piece, bool setCenter) {
  // Stored first, before the HUD and the lists are refreshed. A budget of 3 and a move that costs
  // 2 leave 1.
  piece->CharData->ActionPoint = MoveBudget(*piece) - piece->Layer().GetMoveAP(piece);
  if (piece->MyHUD) piece->MyHUD->UpdateActionPoint();
  UpdateListStatus();
  MySingleList->ShowSkill(piece->UseSkill);
  IsDragMode() ? MySkillList->UpdateSkillStatus(false) : MySkillList_B->UpdateSkillStatus(false);
  ShowSkillSelect(piece->UseSkill, setCenter);
  // A changed pose or skill alters the budget, and with it the cells in reach.
  if (isShowMove) ChangeMoveArea(setCenter);
}

void PlayerController::AfterMove(bool setCenter) {
  BattleDirector().CheckMoveJJ(CurSelect.Get());
  UpdatePieceActionPoint(CurSelect.Get(), setCenter);
}

// Returns false, with nothing updated, if no unit is selected or the layer refuses the cell.
bool PlayerController::MoveCurPiece(int moveIndex, bool isCenter) {
  if (!CurSelect || !CurSelect->Layer().SetMovePiece(CurSelect.Get(), moveIndex)) return false;
  AfterMove(isCenter);
  return true;
}

void PlayerController::MoveCurPiece(bool rightOrLeft) {
  if (!CurSelect) return;
  if (!CurSelect->CanMoveInPose()) return ShowInfoText("provak_BT_1", true);
  if (ExplainHeldUnit()) return;
  // The second step passes a full cell.
  for (const int steps : {1, 2}) {
    const int cell = CurSelect->CharData->Pointx_New + (rightOrLeft ? steps : -steps);
    const bool inRange = rightOrLeft ? cell <= MoveAre_Max : cell >= MoveAre_Mix;
    if (isShowMove && inRange && MoveCurPiece(cell, true)) return;
  }
  ShowInfoText("provak_BT_23", true);
}

void PlayerController::SelectNext() {
  if (!IsDragMode() && CurSelect) {
    FindInScene<SelectEffect>(*GetNode())
        ->ShowSelectEffect(CurSelect->GetNode(), CurSelect->MySpineAnim->SortingOrder());
  }
  Ref<Piece> next = MyAllList->GetNextPiece(CurSelect.Get());
  // With no further unit the selection ends and the view returns to the overview.
  next ? SelectPiece(next.Get(), false) : CanclePiece();
}

// Undoes in two stages: a chosen skill is dropped first, and a further call takes back the rest.
void PlayerController::ResetArms() {
  if (!CurSelect) return;
  if (CurSelect->UseSkill) {
    IsDragMode() ? MySkillList->CancleSkill() : MySkillList_B->CancleSkill();
  } else if (CurSelect->ResetSelect(true)) {
    AfterMove(false);
    // Decides afresh whether the unit can move, since the reset may have changed its pose.
    OpenMove(true);
  }
}

void PlayerController::ShowMoreMode(Piece* piece, bool isShow) {
  if (CurStatus != SceneStatus::Singel && CurStatus != SceneStatus::All) return;
  ChangeMask(isShow, true);
  // Without a selection the details lie over the overview, so closing them restores the overview
  // and its list.
  if (CurStatus == SceneStatus::All) {
    if (isShow) {
      MySingleList->ShowMoreInfoMode(true, piece);
      return MyAllList->CloseList();
    }
    BattleDirector().ChangeSceneMode(BattleScene::kOverview, kViewSeconds);
    MySingleList->CloseList();
    return MyAllList->OpenList();
  }
  ShowSelectionMarks(!isShow);
  // Set before the camera is sent off below, since the callback of that move is what reads it.
  WaitShowSkillList = !isShow;
  if (isShow) {
    OpenMove(false);
    if (IsDragMode()) MySkillList->CloseSkill();
    ShowSkillSelect(false, false);
    return MySingleList->ShowMoreInfoMode(false, piece);
  }
  // A unit that can neither move nor has a skill would not bring the camera, and with it the ring, back.
  ChangeCameraPost(CurSelect->CharData->CharType, CurSelect->CharData->Pointx_New, CurSelect->CharData->Pointx_New,
                   true, {});
  OpenMove(true);
  ShowSkillSelect(CurSelect->UseSkill, false);
  MySingleList->SelectPiece(CurSelect.Get(), true, false, {});
}

void PlayerController::ShowInfoText(const std::string& textKey, bool playCV, const std::string& showText) {
  if (playCV && CurSelect) CVManager::Instance->PlayCVSound(CurSelect->CharData->ArmsId, CVSoundType::EMOTION2);
  showText.empty() ? MyTip->ShowInfoText_Key(textKey) : MyTip->ShowInfoText(showText);
}

void PlayerController::OverStart(bool jumpCheck) {
  if (CurStatus == SceneStatus::Anim) return;
  // Until a first unit has been selected, the call picks one instead of ending the turn.
  if (FirstClick) return SelectNext();
  // The window asks first, unless the caller skips the check, the setting turns it off or
  // CheckPieceUseSkill answers true.
  if (!jumpCheck && Prefs::GetInt("QuickStartBattle", 0) == 0 && !MyAllList->CheckPieceUseSkill()) {
    return BattleDirector().MyStartWindows->Require<StartWindows>()->ShowTip();
  }
  BattleDirector().ChangeSceneMode(BattleScene::kOverview, kViewSeconds);
  // Closes the input before the battle's status changes; from then on a second call returns at the
  // top.
  SetMode(false);
  BattleDirector().ChangeMainStatus(BattleScene::BattleStatus::Send);
}

}  // namespace velkars
