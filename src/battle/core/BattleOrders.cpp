// The director's orders, auto and agent modes, and the end of the battle.
#include "app/Game.h"
#include "battle/core/BattleAgent.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Battlefield.h"
#include "battle/field/HUD.h"
#include "battle/field/Piece.h"
#include "battle/field/Piece_Platform.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/BattleTitle.h"
#include "battle/hud/ChangeModeUI.h"
#include "battle/hud/MoreCharacter.h"
#include "battle/stage/BattleEasyAnim.h"
#include "engine/scene/Time.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/roguelike/RoguelikeBattle.h"
#include "model/skill/Skill.h"

namespace velkars {
namespace {

// Names the delayed send, so that a new request can cancel the one still pending.
constexpr char kAutoSend[] = "AutoSend";

}  // namespace

void BattleScene::SendOrders() {
  // Leaving Send at once keeps the next fixed step from sending the same orders again.
  SetStatus(BattleStatus::WaitComeBack);
  MyEasyAnim->ShowEasyMode(true);
  MyPlayerController->SetMode(false);
  BackButton->SetInteractable(false);
  // The replay of the coming rounds starts from the first phase.
  PhaseIndex = 0;
  if (isAgent) {
    SendString = "AgentMode";
  } else {
    roundKey_.TakeForExit();
    // Once an auto turn has been sent, UseAuto stays set here for later manual turns.
    UseAuto |= isAutoMode;
    SendString = isAutoMode ? "AutoMode" : TakeManualOrders();
  }
  NotificationHandler::Send("BattleCmd", {SendString});
}

// Tag, pose, cell delta and skill of each doll. From here on the planned cells and poses are the known ones.
std::string BattleScene::TakeManualOrders() {
  // A doll with tag 3 in pose 1, planned from cell 4 to cell 6 without a skill, gives "3,1,2,N".
  std::vector<std::string> orders;
  for (const Piece* doll : ActivePieces(false)) {
    BattleCharInfo& unit = *doll->CharData;
    orders.push_back(fmt::format("{},{},{},{}", unit.Tag, doll->MyPose, unit.Pointx_New - unit.Pointx,
                                 doll->UseSkill ? doll->UseSkill->ID : "N"));
    // Stored after formatting, because the delta needs the old cell.
    unit.Pose = doll->MyPose;
    unit.Pointx = unit.Pointx_New;
  }
  return Join(orders);
}

// SetAutoMode is the wish, which StartTurn takes over at the next turn. Switching on also acts at
// once if the player is being waited for; switching off only changes the wish.
void BattleScene::ChangeAutoMode(bool isAuto) {
  SetAutoMode = isAuto;
  if (!isAuto) return;
  if (MyStartWindows) MyStartWindows->SetActive(false);
  if (Status != BattleStatus::Instruction_Wait) return;

  // Half-made plans are dropped, so the units stand where they did when the turn began.
  UndoOrders();
  isAutoMode = true;
  MyPlayerController->SetMode(false);
  CancelTimers(kAutoSend);
  After(
      0.6f,
      [this] {
        // The status may have changed during the delay, for instance by a manual send or the end
        // of the battle.
        if (Status == BattleStatus::Instruction_Wait) SetStatus(BattleStatus::Send);
      },
      kAutoSend);
}

// Takes back the planned cells, then clears the move, skill and attack marks from both layers and
// from the pieces of both sides.
void BattleScene::UndoOrders() {
  MyCharacterMore->CloseAll();
  for (const Piece* doll : ActivePieces(false)) doll->CharData->Pointx_New = doll->CharData->Pointx;
  for (const Ref<Battlefield>& layer : {MyBattleField_Sky, MyBattleField_Ground}) {
    layer->Tip_Move->CLoseMoveArea();
    layer->Tip_Skill->CLoseMoveArea();
    layer->Tip_JJ->CLoseMoveArea();
    layer->CloseAttackTip();
    layer->ResetAllPost(true);
    layer->CloseCubeButton();
  }
  for (Piece* piece : ActivePieces()) {
    piece->ResetSelect(false);
    if (piece->MyHUD) piece->MyHUD->ShowActionPoint(false, true);
    piece->Platform->ShowMoveTip(false);
    piece->Platform->CloseAttack();
  }
}

// Leaves the status alone, so a replay in progress carries on; StartTurn then opens manual input
// unless auto mode is wished for.
void BattleScene::CancleAgent() {
  isAgent = false;
  // Until the next turn, as the round the agent sent still plays.
  roundKey_.TakeForExit();
  Time::SetScale(1);
  ScpBattleAgentSign->CloseSign();
  TitleInfo->ActionAuto();
}

void BattleScene::EndBattle(bool isWin) {
  // Written before the guard, so a repeated call can still change the outcome, but the ending is
  // played once.
  Model().BattleSystem()->OverStatus = isWin ? BattleSystemProxy::Outcome::Won : BattleSystemProxy::Outcome::Lost;
  if (isBattleOver) return;
  Time::SetScale(1);
  // Assigned directly while the flag is still unset. From the next line on SetStatus does nothing,
  // so callbacks that arrive late can't restart the replay.
  Status = BattleStatus::End;
  isBattleOver = true;
  BackButton->SetInteractable(false);
  EventMask->SetActive(true);
  if (MyAgentUI) MyAgentUI->SetVisible(false);
  // Popups open over the battle keep their own claims.
  backKey_.GiveBack();
  roundKey_.GiveBack();
  // The settlement is requested when the banner is done, not right away.
  MyChangeText->ShowEffect(isWin ? ChangeModeUI::kVictory : ChangeModeUI::kDefeat,
                           {this, &BattleScene::RequestSettlement});
}

// Picks the settlement request by battle mode; normal and scripted battles share the default. A
// roguelike battle without its info is logged and submitted with an empty map id.
void BattleScene::RequestSettlement() {
  const BattleSystemProxy& battle = *Model().BattleSystem();
  switch (battle.CurMode) {
    case BattleSystemProxy::BattleMode::Roguelike:
      if (!battle.RogueLikeInfo) Log::Error("肉鸽关卡ID没了。。。");
      return NotificationHandler::Send("RoguelikeBattleSubmit",
                                       {battle.RogueLikeInfo ? battle.RogueLikeInfo->MapID : ""});
    case BattleSystemProxy::BattleMode::BossRush:
      return NotificationHandler::Send("BossRushSettlement");
    default:
      return NotificationHandler::Send("BattleSettlement");
  }
}

}  // namespace velkars
