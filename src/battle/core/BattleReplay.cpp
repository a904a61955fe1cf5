// The director's status machine, which replays the rounds one record a step.
#include "app/Game.h"
#include "app/StallWatch.h"
#include "battle/core/BattleAgent.h"
#include "battle/core/BattleScene.h"
#include "battle/core/RoundPreparation.h"
#include "battle/field/Battlefield.h"
#include "battle/field/HUD.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/BattleTitle.h"
#include "battle/hud/ChangeModeUI.h"
#include "battle/hud/ImageNumber_CP.h"
#include "battle/hud/SelectTip.h"
#include "battle/hud/TimeLine.h"
#include "battle/stage/ActionSkill.h"
#include "battle/stage/AnimStage.h"
#include "battle/stage/BattleEasyAnim.h"
#include "battle/stage/MiniField.h"
#include "engine/scene/Time.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/skill/Skill.h"

namespace velkars {
namespace {

// The first two are values of SkillType, while the attack line is recognised by SkilltypeMini.
constexpr int kTwoPartSkill = 2, kTransformSkill = 4;
constexpr int kAttackLineSkill = 13;
constexpr int kMaxTeamMP = 99;
constexpr float kHighlightSeconds = 0.45f;

bool HasType(const Skill* skill, int type) { return skill && skill->SkillType == type; }
bool DrawsAttackLine(const Skill* skill) { return skill && skill->SkilltypeMini == kAttackLineSkill; }

bool IsTransformation(BattleRecord& record) {
  const auto* use = record.As<BattleSkillInfo>();
  return use && HasType(use->skill, kTransformSkill);
}

// Tells whether the unit with this tag uses a skill, gives a buff or attacks in the record. Moves
// and other kinds don't count.
bool IsDoneBy(BattleRecord& record, int tag) {
  if (const auto* use = record.As<BattleSkillInfo>()) return use->AtkerTag == tag;
  if (const auto* buff = record.As<BattleBuffInfo>()) return buff->AtkerTag == tag;
  if (const auto* damage = record.As<BattleDamageInfo>()) return damage->AtkerTag == tag;
  return false;
}

// An empty list counts as over, and so does a hidden piece, so neither can hold up the replay.
bool AllOver(const BattleScene::PieceList& pieces) {
  return std::ranges::all_of(pieces, [](const Ref<Piece>& piece) { return piece->isOver || !piece->IsVisible(); });
}

// Keeps a piece from being listed twice when several buffs touch it.
void AddOnce(BattleScene::PieceList& pieces, Piece* piece) {
  if (std::ranges::none_of(pieces, [piece](const Ref<Piece>& held) { return held.Get() == piece; })) {
    pieces.push_back(piece);
  }
}

// The pose is read after useSkill, so a pose that call sets is the one shown.
void ApplySkill(Piece& piece, const Skill* skill) {
  piece.CharData->useSkill(skill);
  piece.ChangePose(piece.CharData->Pose);
}

}  // namespace

// Once the battle is over, late animations and timers can't change the status any more.
void BattleScene::SetStatus(BattleStatus status) {
  if (!isBattleOver) Status = status;
}

// Wraps a status change as a callback. It goes through SetStatus, so it has no effect after the
// end of the battle.
Callback<> BattleScene::Then(BattleStatus status) {
  return {this, [this, status] { SetStatus(status); }};
}

void BattleScene::ChangeMainStatus(BattleStatus status) {
  ActionIndex = 0;
  SetStatus(status);
}

// Drives the replay by status. ChangeRound picks a phase, Action_Run an action, Action_ActionList
// plays its records and Action_Wait holds until the acting piece is over. ShowOver then leads to
// the next list or phase, and when the phases run out the player's turn is announced. Standby and
// other statuses not listed do nothing here: a callback has to move the status on.
void BattleScene::OnFixedStep() {
  // Before the first phase a story may be playing, at the pace of its reader.
  if (CurPhaseData && Status != BattleStatus::Instruction_Wait && !isBattleOver)
    StallWatch::Observe(static_cast<int>(Status));
  switch (Status) {
    case BattleStatus::ChangeRound:
      return ChangeRound();
    case BattleStatus::StartBuff:
      return ShowStartBuffs();
    case BattleStatus::StartBuff_Wait:
      // Owners finish their animations before the pieces they affect begin theirs.
      if (AllOver(AllWaitPiece)) ShowHitBuffs();
      return;
    case BattleStatus::HitBuff_Wait:
      if (AllOver(AllWaitHitPiece)) SetStatus(BattleStatus::ShowOver);
      return;
    case BattleStatus::Action_Run:
      return RunAction();
    case BattleStatus::Action_ActionList:
      // A record that cannot be shown is passed over, so that the battle can still be finished.
      if (!Guard("battle record", [this] { RunRecord(); })) ++Run_Index;
      return;
    case BattleStatus::Action_Wait:
      // Run_Piece is the piece that the current record chose; its isOver flag is the signal that
      // the animation has ended.
      if (Run_Piece->isOver) FinishRecord();
      return;
    case BattleStatus::ShowOver:
      return ShowOver();
    case BattleStatus::Instruction:
      return OpenInput();
    case BattleStatus::Send:
      return SendOrders();
    default:
      return;
  }
}

// Start buffs are shown together by ShowStartBuffs, while moves and battle actions run one by one.
BattleScene::BattleStatus BattleScene::FirstStatusOfList() const {
  return isMoveStatus == ListKind::StartBuffs ? BattleStatus::StartBuff : BattleStatus::Action_Run;
}

void BattleScene::ChangeRound() {
  // Set first, so that steps taken during a banner don't enter the phase again, and so that the
  // status chosen below isn't overwritten.
  SetStatus(BattleStatus::Standby);
  const Rounds& rounds = Model().BattleSystem()->BattlePhasesList;
  // All phases have been replayed, so control goes back to the player's side.
  if (PhaseIndex >= rounds.size()) return AnnounceTurn();

  CurPhaseData = rounds[PhaseIndex];
  const BattlePhaseRound& phase = *CurPhaseData;
  if (!phase.Tagids.empty()) MyTimeLine->TimeLineCheck(phase.Tagids, phase.isPlayerData == 1);
  // Checked before anything of the phase is shown. An ending phase other than the winning one
  // counts as a defeat.
  if (EndsBattle(phase)) return EndBattle(phase.Phaseid == BattlePhaseRound::kWinPhase);

  ActionIndex = 0;
  if (phase.Phaseid == BattlePhaseRound::kOpeningPhase) {
    StartOpeningPhase();
  } else if (phase.isPlayerData == 0) {
    StartEnemyPhase();
  } else {
    StartPlayerPhase();
  }
  MyTimeLine->RectSetIndex();
}

// Each side has an opening phase of its own; they are shown as one.
void BattleScene::StartOpeningPhase() {
  const Rounds& rounds = Model().BattleSystem()->BattlePhasesList;
  SetNaturesData(CurPhaseData->BattleActorNatures);
  CurPhaseAction = CurPhaseData->BattleActionDatas;
  // The index moves on to the second opening phase, so that ShowOver's increment lands behind
  // both. With openings at 0 and 1 the next phase is 2.
  if (PhaseIndex + 1 < rounds.size() && rounds[PhaseIndex + 1]->Phaseid == BattlePhaseRound::kOpeningPhase) {
    const BattlePhaseRound& second = *rounds[++PhaseIndex];
    SetNaturesData(second.BattleActorNatures);
    // Appends to a copy, so the stored phase keeps its own actions.
    std::ranges::copy(second.BattleActionDatas, std::back_inserter(CurPhaseAction));
  }
  isMoveStatus = ListKind::StartBuffs;

  // Field changes come first, and ShowChange then picks the same next step as the branches below.
  // Without changes or buffs the banner is skipped.
  const bool hasBuffs = !RecordsOf<BattleBuffInfo>(CurPhaseAction).empty();
  if (HasFieldChange()) {
    MyChangeText->ShowEffect(ChangeModeUI::kOpening,
                             Callback<>(this, [this, hasBuffs] { StartRoutine(ShowChange(hasBuffs)); }));
  } else if (hasBuffs) {
    MyChangeText->ShowEffect(ChangeModeUI::kOpening, Then(BattleStatus::StartBuff));
  } else {
    SetStatus(BattleStatus::Action_Run);
  }
}

void BattleScene::StartPlayerPhase() {
  const BattlePhaseRound& phase = *CurPhaseData;
  if (isAgent && MyAgentUI) MyAgentUI->UpdateStatus(phase.AiType);
  // The next enemy phase shows its banner again.
  isChangeEnemy = false;
  CheckStartBuff(phase.BattleActionDatas);
  // Waiting buffs are replayed before the natures and moves of the phase. ShowOver then clears the
  // list and comes back with the same PhaseIndex, and this time the method goes on past this line.
  if (TakeStartBuffs(StartAction_Player)) return SetStatus(BattleStatus::StartBuff);

  SetNaturesData(phase.BattleActorNatures);
  TeamMPcount_New = phase.MP;
  // The units haven't moved on the field yet, so the moves are replayed first; ShowOver switches
  // to the battle actions afterwards.
  if (isAutoMode || isAgent) {
    isMoveStatus = ListKind::Moves;
    CurPhaseAction = phase.MoveActionDatas;
    return SetStatus(BattleStatus::Action_Run);
  }
  // The player's own moves are on the field already.
  isMoveStatus = ListKind::Battle;
  // Corrects any cell or pose that differs from the reply before the attacks are shown.
  CheckMoveData(phase.MoveActionDatas);
  CurPhaseAction = phase.BattleActionDatas;
  ActionAnimRun();
}

void BattleScene::StartEnemyPhase() {
  const BattlePhaseRound& phase = *CurPhaseData;
  CheckStartBuff(phase.BattleActionDatas);
  // When buffs are waiting, the list set up by TakeStartBuffs stays, and the natures and moves
  // wait for the second pass.
  if (!TakeStartBuffs(StartAction_Enemy)) {
    SetNaturesData(phase.BattleActorNatures);
    isMoveStatus = ListKind::Moves;
    CurPhaseAction = phase.MoveActionDatas;
  }
  if (!isPlayerFirst) MyTimeLine->CreateTimeLine();
  // A further enemy phase, or the second pass after start buffs, goes on without the banner until
  // a player phase resets the flag.
  if (isChangeEnemy) return SetStatus(FirstStatusOfList());

  isChangeEnemy = true;
  MyTimeLine->ChangePhase(false);
  MyChangeText->ShowEffect(ChangeModeUI::kEnemyTurn, Callback<>(this, [this] {
                             // Done once per enemy turn, as the branch above leaves before the
                             // banner.
                             for (Piece* enemy : ActivePieces(true)) enemy->StartRoundCheck();
                             SetStatus(FirstStatusOfList());
                           }));
}

// The buffs are replayed as a list of their own, after which the same phase starts again.
bool BattleScene::TakeStartBuffs(const Records& waiting) {
  // False means nothing is waiting and the current list is untouched. Otherwise the records are
  // wrapped in a single action, the form that ShowStartBuffs reads.
  if (waiting.empty()) return false;
  isMoveStatus = ListKind::StartBuffs;
  CurPhaseAction = {std::make_shared<BattlePhaseAction>()};
  CurPhaseAction.front()->SetAction(waiting);
  return true;
}

// Both lists are filled from either side's phase, so a buff meant for the other side waits until
// that side's phase starts.
void BattleScene::CheckStartBuff(const Actions& actions) {
  MoveBuffsOut(actions, BattleBuffInfo::kAtPlayerPhase, StartAction_Player);
  MoveBuffsOut(actions, BattleBuffInfo::kAtEnemyPhase, StartAction_Enemy);
}

void BattleScene::AnnounceTurn() {
  if (isPlayerFirst) MyTimeLine->CreateTimeLine();
  MyTimeLine->ChangePhase(true);
  // Sets the points to the value kept from the last player phase rather than adding to them.
  UpdateTeamMPS(TeamMPcount_New, true);
  MyChangeText->ShowEffect(ChangeModeUI::kPlayerTurn, {this, &BattleScene::StartTurn});
  MyTimeLine->RectSetIndex();
}

void BattleScene::StartTurn() {
  // The battle may have ended while the banner was playing.
  if (isBattleOver) return;
  for (Piece* doll : ActivePieces(false)) doll->StartRoundCheck();
  BackButton->SetInteractable(!isAgent);
  roundKey_.GiveBack();
  // The wish becomes the mode here, so a change made during the replay counts from this turn on.
  isAutoMode = SetAutoMode;
  // Only a manual turn opens input. Auto and agent turns announce the mode and go straight to
  // sending.
  if (!isAutoMode && !isAgent) return SetStatus(BattleStatus::Instruction);
  SendNotification("Battle_PlayerMode");
  SetStatus(BattleStatus::Send);
}

void BattleScene::OpenInput() {
  // Agent mode may have been cancelled since the last presentation.
  Time::SetScale(1);
  ChangeSceneMode(kOverview, 0.5f);
  MyEasyAnim->ShowEasyMode(false);
  MyPlayerController->SetMode(true);
  // In this status ChangeAutoMode may take over at once.
  SetStatus(BattleStatus::Instruction_Wait);
  SendNotification("Battle_PlayerMode");
}

void BattleScene::ShowStartBuffs() {
  // The wait begins before the buffs are shown. If no owner is alive the lists stay empty, and the
  // next steps pass both waits.
  SetStatus(BattleStatus::StartBuff_Wait);
  AllWaitPiece.clear();
  AllWaitHitPiece.clear();
  for (const BattleBuffInfo* record : RecordsOf<BattleBuffInfo>(CurPhaseAction)) {
    Ref<Piece> owner = FindPiece(record->AtkerTag);
    if (!owner || !owner->IsAlive()) continue;
    const PieceList hit = owner->ShowBuffStart(*record);
    // In agent mode nothing is put on the waiting lists, so the replay doesn't pause for the
    // buffs.
    if (isAgent) continue;
    AddOnce(AllWaitPiece, owner.Get());
    for (const Ref<Piece>& piece : hit) AddOnce(AllWaitHitPiece, piece.Get());
  }
}

// The list was gathered by ShowStartBuffs, and each piece is in it once even if several buffs hit
// it.
void BattleScene::ShowHitBuffs() {
  SetStatus(BattleStatus::HitBuff_Wait);
  for (const Ref<Piece>& piece : AllWaitHitPiece) piece->ShowHitBuff();
}

void BattleScene::RunAction() {
  SetStatus(BattleStatus::Standby);
  // Moves and start buffs need no turn on the timeline. For battle actions the timeline is updated
  // first and starts the action through its callback.
  if (isMoveStatus != ListKind::Battle) return BeginAction();
  // Past the last action the tag is -1, and BeginAction then ends the list.
  const int tag = ActionIndex < CurPhaseAction.size() ? CurPhaseAction[ActionIndex]->AtkerTag : -1;
  MyShowSkillList->SetAllNext();
  MyTimeLine->SetCurStatus(CurPhaseData->isPlayerData == 1, tag, {this, &BattleScene::BeginAction});
}

void BattleScene::BeginAction() {
  if (ActionIndex >= CurPhaseAction.size()) return SetStatus(BattleStatus::ShowOver);
  CurAction = CurPhaseAction[ActionIndex];
  Run_Index = 0;
  SetStatus(BattleStatus::Action_ActionList);
  if (isMoveStatus != ListKind::Battle) return;

  const int tag = CurAction->AtkerTag;
  Ref<Piece> actor = FindPiece(tag);
  // When the actor does nothing itself in this action, as when it is only struck or moved, the
  // skill list is given no skill, only whether one had been chosen.
  const bool acts =
      std::ranges::any_of(CurAction->ActionObjects, [tag](auto& record) { return IsDoneBy(*record, tag); });
  if (actor && !acts) MyShowSkillList->SetUseSkill(actor.Get(), nullptr, actor->UseSkill != nullptr);
}

// Plays the record at Run_Index. Each handler must either move the index on or wait for a piece,
// or else the same record would run again on the next step. Unknown kinds are stepped over.
void BattleScene::RunRecord() {
  if (Run_Index >= CurAction->ActionObjects.size()) {
    // All records are done, so the next step picks the following action.
    ++ActionIndex;
    SetStatus(BattleStatus::Action_Run);
    Ref<Piece> actor = FindPiece(CurAction->AtkerTag);
    if (AnimMode && actor && actor->MyMiniPiece) actor->MyMiniPiece->ChangeView(0);
    return;
  }
  const std::shared_ptr<BattleRecord> record = CurAction->ActionObjects[Run_Index];
  if (const auto bleed = std::dynamic_pointer_cast<HpBuffBleedInfo>(record)) return RunBleed(bleed);
  if (const auto buff = std::dynamic_pointer_cast<BattleBuffInfo>(record)) return RunBuff(buff);
  if (const auto damage = std::dynamic_pointer_cast<BattleDamageInfo>(record)) return RunDamage(damage);
  if (const auto* move = record->As<BattleMoveInfo>()) return RunMove(*move);
  if (const auto* use = record->As<BattleSkillInfo>()) return RunSkill(*use);
  ++Run_Index;
}

// Passes over the record when its unit is gone.
bool BattleScene::TakeRunPiece(int tag) {
  Run_Piece = FindPiece(tag);
  if (Run_Piece && Run_Piece->IsAlive()) return true;
  ++Run_Index;
  return false;
}

// The index is kept aside and applied only when the piece is over, since a two-part attack skips
// more than one record.
void BattleScene::WaitForRunPiece(std::size_t nextIndex) {
  Run_NextIndex = nextIndex;
  SetStatus(BattleStatus::Action_Wait);
  if (!AnimMode) MySelectTip->ShowSelectTip(true, Run_Piece.Get(), false);
}

void BattleScene::FinishRecord() {
  Run_Index = Run_NextIndex;
  // A record that ended the battle stops the list here, and the actions left in it are not shown.
  SetStatus(SetBattleOver ? BattleStatus::ShowOver : BattleStatus::Action_ActionList);
  if (!AnimMode) MySelectTip->ShowSelectTip(false, Run_Piece.Get(), false);
}

void BattleScene::RunBleed(const std::shared_ptr<HpBuffBleedInfo>& record) {
  // Noted before the unit is looked up, so the end isn't lost when the unit is already gone.
  SetBattleOver |= record->isOver;
  if (!TakeRunPiece(record->TargetTag)) return;
  // The unit's hp already equals the record's value, so there is no change to animate.
  if (Run_Piece->CharData->NowHp == record->HpDamage) {
    ++Run_Index;
    return;
  }
  Run_Piece->StartNoramlAction(record);
  WaitForRunPiece(Run_Index + 1);
}

void BattleScene::RunMove(const BattleMoveInfo& record) {
  if (!TakeRunPiece(record.Attackid)) return;
  BattleCharInfo& unit = *Run_Piece->CharData;
  // A pose of 0 means that the move keeps the present one.
  if (record.Pose != 0) unit.Pose = record.Pose;
  // With the same cell and pose the piece counts as over at once, and the wait below ends on the
  // next step.
  Run_Piece->isOver = unit.Pointx == record.Epoint && Run_Piece->MyPose == unit.Pose;
  if (!Run_Piece->isOver) {
    const Callback<> move(this, [this, pose = unit.Pose, cell = record.Epoint] { MoveSequence(pose, cell); });
    if (AnimMode) {
      move();
    } else {
      // Outside the close-up stage the camera goes to the unit's layer first, then the unit is
      // highlighted, and only then does it move.
      const auto highlight =
          Callback<>(this, [this, move] { HighlightPiece(true, {Run_Piece}, kHighlightSeconds, move); });
      ChangeSceneMode(Run_Piece->IsSky() ? kSkyClose : kGroundClose, 0.5f, highlight, 0,
                      Run_Piece->GetNode()->Position().x);
    }
  }
  WaitForRunPiece(Run_Index + 1);
}

// Changes pose and cell in the order that the target pose demands. The callbacks are built from
// the last step back to the first, and the final one sets isOver, which releases the waiting
// replay.
void BattleScene::MoveSequence(int pose, int cell) {
  // The callbacks hold the piece themselves, so they don't depend on what Run_Piece is by the time
  // they run.
  const Ref<Piece> piece = Run_Piece;
  const Callback<> over(this, [piece] { piece->isOver = true; });
  const Callback<> done =
      AnimMode ? over : Callback<>(this, [this, over] { HighlightPiece(false, {}, kHighlightSeconds, over); });
  const Callback<> takePose(this, [piece, pose, done] { piece->ChangePose(pose, done); });
  const auto moveThen = [this, piece, cell](Callback<> next) -> Callback<> {
    return Callback<>(this, [piece, cell, next] { piece->PieceMove(cell, next); });
  };

  if (piece->CharData->Pointx == cell) return takePose();
  const bool hasPose = piece->MyPose == pose;
  // A target pose that allows movement is taken before the walk.
  if (piece->CharData->getPoseData(pose).MoveFlag != 0) {
    hasPose ? moveThen(done)() : piece->ChangePose(pose, moveThen(done));
  } else {
    // A target pose without movement is taken after the walk. A piece already in such a pose 2
    // changes to 1, walks, and changes back to 2.
    hasPose ? piece->ChangePose(pose == 1 ? 2 : 1, moveThen(takePose)) : moveThen(takePose)();
  }
}

void BattleScene::RunBuff(const std::shared_ptr<BattleBuffInfo>& record) {
  if (!TakeRunPiece(record->AtkerTag)) return;
  MyShowSkillList->SetUseSkill(Run_Piece.Get(), record->skill, false);
  // Agent mode shows the effect on living targets and goes on at the next step without waiting for
  // an animation.
  if (isAgent) {
    for (const int tag : record->TargetTag) {
      Ref<Piece> target = FindPiece(tag);
      if (target && target->IsAlive()) target->ShowBufferEffect(*record->buff, false);
    }
    ++Run_Index;
    return;
  }
  Run_Piece->StartNoramlAction(record);
  WaitForRunPiece(Run_Index + 1);
}

void BattleScene::RunDamage(const std::shared_ptr<BattleDamageInfo>& record) {
  // As with bleeding, the end is noted even when the attacker is gone and the record is passed
  // over.
  SetBattleOver |= record->isOver;
  if (!TakeRunPiece(record->AtkerTag)) return;
  MyShowSkillList->SetUseSkill(Run_Piece.Get(), record->skill, false);
  CountTransformations(*record);
  if (HasType(record->skill, kTwoPartSkill) && RunTwoPartAttack(record)) return;

  const Ref<Piece> actor = FindPiece(CurAction->AtkerTag);
  // The line needs the actor's piece on the close-up stage, and a chosen skill that AttackLineInfo
  // can fall back on.
  if (AnimMode && DrawsAttackLine(record->skill) && actor && actor->UseSkill && actor->MyMiniPiece) {
    // The real action starts only after the line. Without this reset, a flag left from an earlier
    // record would end the wait at once.
    Run_Piece->isOver = false;
    actor->MyMiniPiece->ShowAttackLine(AttackLineInfo(*actor), Callback<>(this, [this, actor, record] {
                                         actor->MyMiniPiece->CloseAttackLine();
                                         Run_Piece->StartNoramlAction(record);
                                       }));
  } else {
    Run_Piece->StartNoramlAction(record);
  }
  WaitForRunPiece(Run_Index + 1);
}

// False when the second half is missing; the first is then shown as a plain attack.
bool BattleScene::RunTwoPartAttack(const std::shared_ptr<BattleDamageInfo>& record) {
  const Records& records = CurAction->ActionObjects;
  // The second half is the next damage record with a two-part skill, and other records may lie
  // between.
  for (std::size_t index = Run_Index + 1; index < records.size(); ++index) {
    const auto partner = std::dynamic_pointer_cast<BattleDamageInfo>(records[index]);
    if (!partner || !HasType(partner->skill, kTwoPartSkill)) continue;
    // Skills used between the halves are applied now, because their records are skipped. With the
    // halves at 2 and 4, the skill at 3 takes effect here and the replay goes on at 5.
    for (std::size_t between = Run_Index + 1; between < index; ++between) {
      const auto* use = records[between]->As<BattleSkillInfo>();
      if (!use || !use->skill) continue;
      ApplySkill(*Run_Piece, use->skill);
      if (Run_Piece->MyHUD) Run_Piece->MyHUD->UpdateHUD();
    }
    Run_Piece->StartSpecialMode(1, record, partner);
    WaitForRunPiece(index + 1);
    return true;
  }
  return false;
}

// The stage keeps the units of an attack on show while their transformations follow it.
void BattleScene::CountTransformations(const BattleDamageInfo& record) {
  const Records& records = CurAction->ActionObjects;
  if (HasType(record.skill, kTwoPartSkill)) {
    // Looks two records ahead, past the place of the second half. With 6 records, an attack at 3
    // checks record 5, while one at 4 has nothing there and sets 0.
    if (Run_Index + 2 >= records.size()) {
      AnimScript->isChangeWait = 0;
    } else if (IsTransformation(*records[Run_Index + 2])) {
      AnimScript->isChangeWait = 1;
    }
    return;
  }
  AnimScript->isChangeWait = 0;
  // Counts only within the unbroken run of skill records right after the attack; the first record
  // of another kind ends it.
  for (std::size_t index = Run_Index + 1; index < records.size() && records[index]->As<BattleSkillInfo>(); ++index) {
    if (IsTransformation(*records[index])) ++AnimScript->isChangeWait;
  }
}

// The attack that a reaction interrupts: the one that follows, else the one that the actor was about to make.
std::shared_ptr<BattleDamageInfo> BattleScene::AttackLineInfo(const Piece& actor) const {
  const Skill* skill = nullptr;
  for (const auto& record : CurAction->ActionObjects | std::views::drop(Run_Index + 1)) {
    const auto damage = std::dynamic_pointer_cast<BattleDamageInfo>(record);
    // A real attack later in the action is used as it is, with its own targets.
    if (damage && !DrawsAttackLine(damage->skill)) return damage;
    const auto* use = record->As<BattleSkillInfo>();
    // Keeps the first skill the actor uses after this record, leaving out transformations, in case
    // no attack follows.
    if (!skill && use && use->AtkerTag == actor.CharData->Tag && !IsTransformation(*record)) skill = use->skill;
  }
  auto info = std::make_shared<BattleDamageInfo>();
  info->AtkerTag = actor.CharData->Tag;
  info->skill = skill ? skill : actor.UseSkill;
  for (const Piece* other : ActivePieces(!actor.isEnemy)) {
    // Distance is counted forward for each side. An enemy on cell 9 and a doll on cell 6 give (6 -
    // 9) * -1 = 3, which a range of 1 to 3 covers, while units behind come out negative.
    const int distance = (other->CharData->Pointx - actor.CharData->Pointx) * (actor.isEnemy ? -1 : 1);
    const bool inRange = info->skill->MinRange <= distance && distance <= info->skill->MaxRange;
    if (inRange && field::Reaches(info->skill->TargetCharType, other->CharData->CharType)) {
      info->TargetDatas.emplace_back().TargetTag = other->CharData->Tag;
    }
  }
  return info;
}

void BattleScene::RunSkill(const BattleSkillInfo& record) {
  const Ref<Piece> actor = FindPiece(record.AtkerTag);
  if (!actor || !actor->IsAlive() || !record.skill) {
    ++Run_Index;
    return;
  }
  MyShowSkillList->SetUseSkill(actor.Get(), record.skill, false);
  if (actor->isEnemy) actor->SelectJJ(record.skill, true);
  actor->UseSkill = record.skill;
  ApplySkill(*actor, record.skill);
  // Moved on before any transformation starts, because its callback returns to the record list and
  // would otherwise find this skill again.
  ++Run_Index;
  if (!HasType(record.skill, kTransformSkill)) return;

  // Holds the step machine until the animation's callback resumes the list.
  SetStatus(BattleStatus::Standby);
  if (AnimMode) {
    EnemyChange(actor.Get());
    AnimScript->PlaySingleAnim(actor.Get(), ChangeAnimName, ChangeAnimOverName, Then(BattleStatus::Action_ActionList));
  } else {
    actor->ChangeCharAnim(ChangeAnimName, ChangeAnimOverName, Callback<>(this, [this, actor] {
                            SetStatus(BattleStatus::Action_ActionList);
                            EnemyChange(actor.Get());
                          }));
  }
}

void BattleScene::EnemyChange(Piece* changePiece) {
  BattleCharInfo& unit = *changePiece->CharData;
  // A unit without a prepared replacement keeps its data, and only the animation is seen.
  if (!ChangeList.contains(unit.ChangeArmsId)) return;
  // The new data goes in before the piece, the timeline and the current view are refreshed.
  unit.SetData(*ChangeList.at(unit.ChangeArmsId));
  changePiece->ResetNewID(false);
  MyTimeLine->ChangeUpdate();
  AnimMode ? AnimScript->ChangeNew() : MyEasyAnim->ChangeNew();
}

void BattleScene::ShowOver() {
  SetStatus(BattleStatus::Standby);
  // Agent mode keeps its own speed.
  if (!isAgent) Time::SetScale(1);
  MyPlayerController->UpdateListStatus();
  if (isMoveStatus == ListKind::StartBuffs) {
    // The opening phase has nothing but this list, so the next phase follows. Elsewhere the list
    // is emptied and the same phase starts again, now with its moves and actions.
    if (CurPhaseData->Phaseid == BattlePhaseRound::kOpeningPhase) {
      ++PhaseIndex;
    } else {
      (CurPhaseData->isPlayerData == 0 ? StartAction_Enemy : StartAction_Player).clear();
    }
    return SetStatus(BattleStatus::ChangeRound);
  }

  MyShowSkillList->CloseAllList();
  // The flag is cleared after the stage is closed, as it decides which view to close.
  if (AnimMode) {
    AnimScript->CloseAnim();
    AnimMode = false;
  } else {
    MyEasyAnim->CloseInfo();
  }
  MyTimeLine->ChangeMode(TimeLine::kFieldView, Callback<>(this, [this] {
                           TitleInfo->ShowHide(true);
                           // After the moves come the battle actions of the same phase; after
                           // those, the next phase. This waits until the timeline is back in its
                           // field view.
                           if (isMoveStatus == ListKind::Moves) {
                             CurPhaseAction = CurPhaseData->BattleActionDatas;
                             ActionIndex = 0;
                             isMoveStatus = ListKind::Battle;
                             ActionAnimRun();
                           } else {
                             ++PhaseIndex;
                             SetStatus(BattleStatus::ChangeRound);
                           }
                         }));
}

void BattleScene::ActionAnimRun() {
  if (isBattleOver) return;
  const bool isSimple = Prefs::GetInt("CloseAnimMode") == 1;
  // Quick play runs at three times the speed on the close-up stage, but at one and a half on the
  // field.
  const float quickScale = isSimple ? 1.5f : 3;
  if (!isAgent) Time::SetScale(Prefs::GetInt("QuickAnimMode") == 1 ? quickScale : 1);
  // The simple replay stays on the field and leaves AnimMode unset, so moves use the camera and
  // highlights instead.
  if (isSimple) {
    for (Piece* piece : ActivePieces()) {
      if (piece->MyHUD) piece->MyHUD->ShowActionPoint(false, true);
    }
    MyTimeLine->ChangeMode(TimeLine::kSimpleReplay, Then(BattleStatus::Action_Run));
    return;
  }
  // Set before the stage opens; ShowOver sets it back when the list ends.
  AnimMode = true;
  AnimScript->ShowAnim(Callback<>(this, [this] {
    TitleInfo->ShowHide(false);
    MyTimeLine->ChangeMode(TimeLine::kCloseUp, Then(BattleStatus::Action_Run));
  }));
}

// Lets changed cells and then new pieces appear before the phase goes on. Each part waits only if
// it has something to show, so the delay is between 0.01 and 1.21 seconds.
Routine BattleScene::ShowChange(bool startBuffsFollow) {
  if (!ChangeGround_Old.empty() || !ChangeSky_Old.empty()) {
    MyBattleField_Ground->ChangeNewCube();
    MyBattleField_Sky->ChangeNewCube();
    co_await Seconds(0.6f);
  }
  if (!HidePiece.empty()) {
    for (Piece* piece : ActivePieces()) piece->StartInEffect(true);
    co_await Seconds(0.6f);
  }
  co_await Seconds(0.01f);
  SetStatus(startBuffsFollow ? BattleStatus::StartBuff : BattleStatus::Action_Run);
}

void BattleScene::CheckBattleOver() {
  Rounds& rounds = Model().BattleSystem()->BattlePhasesList;
  for (const auto& phase : rounds) {
    // Only the player's phases in agent mode are handled: their moves are put on the field at
    // once, and the cells of both layers are reset after each phase.
    if (!isAgent || phase->isPlayerData != 1) continue;
    CheckMoveData(phase->MoveActionDatas);
    MyBattleField_Sky->ResetAllPost(true);
    MyBattleField_Ground->ResetAllPost(true);
  }
  if (SkipInvalidAction) TrimAfterLastHit(rounds);
}

void BattleScene::CheckErrorBuff(const Rounds& rounds) { RemoveBrokenBuffs(rounds); }

// Brings pieces into line with the reply: a pose or cell that differs is changed on the field.
// Units that are gone or dead are skipped.
void BattleScene::CheckMoveData(const Actions& moveActions) {
  for (const BattleMoveInfo* move : RecordsOf<BattleMoveInfo>(moveActions)) {
    Ref<Piece> piece = FindPiece(move->Attackid);
    if (!piece || !piece->IsAlive()) continue;
    BattleCharInfo& unit = *piece->CharData;
    if (move->Pose != 0 && move->Pose != unit.Pose) {
      // In agent mode the player planned no moves, so a difference is expected and not logged.
      if (!isAgent) Log::Debug("前后端姿态不同步: {} 告诉后端说明操作和回合 : {}", unit.ArmsId, SendString);
      unit.Pose = move->Pose;
      piece->ChangePose(move->Pose);
    }
    if (unit.Pointx != move->Epoint) {
      if (!isAgent) Log::Debug("前后位置不同步: {} 告诉后端说明操作和回合{}", unit.ArmsId, SendString);
      piece->PieceMove(move->Epoint);
    }
  }
}

void BattleScene::SetNaturesData(const std::vector<BattleActorNature>& natures) {
  for (const BattleActorNature& nature : natures) {
    // A tag without a piece is logged, and the rest are still applied.
    if (Ref<Piece> piece = FindPiece(nature.Tag)) {
      piece->SetNatureData(nature);
    } else {
      Log::Debug("设置Nature无当前tag：{}", nature.Tag);
    }
  }
}

// Either sets the team's points or adds to them. Adding stays within 0 and 99, so 95 plus 10 gives
// 99 and 3 minus 5 gives 0. Setting only rules out negative numbers.
void BattleScene::UpdateTeamMPS(int number, bool isSet) {
  TeamMPCount = isSet ? std::max(number, 0) : std::clamp(TeamMPCount + number, 0, kMaxTeamMP);
  if (isSet) {
    // The gain shown is the team's base plus that of each active doll: a base of 2 with dolls of
    // 1, 1 and 3 shows 7. It is refreshed only when the points are set.
    int gain = TeamBaseCPRC;
    for (const Piece* doll : ActivePieces(false)) gain += doll->CharData->MPRC;
    for (const Ref<Text>& text : Round_TeamMP) text->SetText(CodeText("provak_BT_24", gain));
  }
  for (const Ref<ImageNumber_CP>& counter : TeamMP) counter->SetNumber(TeamMPCount);
}

}  // namespace velkars
