/*
 * Builds a small battlefield from pooled avatars and previews a unit's action on it before the
 * stage plays the action. Avatars wait under Buffer and count as present while they are children
 * of one of the two boards, so changing a node's parent is what adds or removes a unit. An action
 * reaches the actor's avatar as a record; the stage sets up its scene, and the callback highlights
 * the units and starts a timed preview. An attack ends its preview in StartBattle and stays
 * highlighted until ShowAnimOver, while a buff finishes within the preview itself.
 */
#include "battle/stage/MiniField.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/FieldEffects.h"
#include "battle/field/Piece.h"
#include "battle/hud/HudWidgets.h"
#include "battle/stage/AnimStage.h"
#include "battle/stage/DamageText.h"
#include "engine/render/RenderAttributes.h"
#include "model/skill/Skill.h"

namespace velkars {

REGISTER_COMPONENT(Mini_MapTipAre);
REGISTER_COMPONENT(Mini_Stage);
REGISTER_COMPONENT(Mini_Piece);

namespace {

constexpr float kColumnWidth = 70;
constexpr float kBoardHeight = 210;

AnimStage& Stage() { return *AnimStage::Instance; }

// Zero health alone is not enough: an invincible unit keeps its avatar at 0.
bool IsGone(const Piece& piece) { return piece.CharData->NowHp == 0 && !piece.isInvincible; }

}  // namespace

// Stops a closing fade first, because its end would hide the area that is being shown. A range
// that starts at column 2 and counts 3 columns is placed at x 140 with a width of 210.
void Mini_MapTipAre::ShowMoveArea(int first, int last, bool isOneShot) {
  AnimEffect.Kill();
  const auto columns = field::CellRange::OnRow(first, last);
  if (!columns) return;
  AnimOneEffect.Kill();
  GetNode()->SetAnchoredPosition({columns->first * kColumnWidth, 0});
  GetNode()->SetSize({columns->Count() * kColumnWidth, kBoardHeight});
  SetVisible(true);
  Image* image = Get<Image>();
  image->SetAlpha(0);
  if (isOneShot) {
    // Two yoyo loops of half a second fade the mark in and out again, so a one-shot mark needs no
    // CloseArea.
    AnimOneEffect = Tween::Fade(image, 1, 0.5f).Loops(2, LoopType::Yoyo);
  } else {
    AnimEffect = Tween::Fade(image, 1, 1);
  }
}

// The fade is kept in AnimEffect so that a later ShowMoveArea can cancel it together with the
// hiding at its end.
void Mini_MapTipAre::CloseArea() {
  AnimEffect.Kill();
  AnimEffect = Tween::Fade(Get<Image>(), 0, 1).OnComplete(this, [this] { SetVisible(false); });
}

void Mini_Stage::Bind(Binder& bind) {
  BIND(bind, SkyTip, GroundTip, SkyJJTip, GroundJJTip, Buffer, MyCanvasGroup, GroundCanvas, SkyCanvas, CloudEffect,
       CheckerBoard_Ground, CheckerBoard_Sky, ShowAnimSpeed);
}

// Returns a separate list, so callers may move avatars to another parent while they walk through
// it. Every child of a board must carry a Mini_Piece.
std::vector<Mini_Piece*> Mini_Stage::Avatars() const {
  std::vector<Mini_Piece*> avatars;
  for (const auto& board : {CheckerBoard_Ground, CheckerBoard_Sky}) {
    for (Node* child : board->Children()) avatars.push_back(child->Require<Mini_Piece>());
  }
  return avatars;
}

void Mini_Stage::SetMiniStage() {
  MyCanvasGroup->SetAlpha(0);
  for (Piece* piece : Stage().SceneScript->ActivePieces()) {
    auto* avatar = TakePooled(*Buffer)->Require<Mini_Piece>();
    avatar->GetNode()->SetParent(piece->IsSky() ? CheckerBoard_Sky : CheckerBoard_Ground);
    avatar->CreateMiniPiece(piece, this);
  }
  // Placing comes after the loop above because UpdatePiecePost finds avatars through the boards
  // and reads the MyPiece that CreateMiniPiece sets.
  UpdatePiecePost(false);
  for (const auto& tip : {SkyTip, GroundTip, SkyJJTip, GroundJJTip}) tip->SetVisible(false);
  // The comparison becomes an alpha of 0 or 1, which hides a board that has no units.
  GroundCanvas->SetAlpha(CheckerBoard_Ground->ChildCount() > 0);
  SkyCanvas->SetAlpha(CheckerBoard_Sky->ChildCount() > 0);
  ChangeMode(true, false);
}

void Mini_Stage::ShowMiniStage() {
  MyCanvasGroup->SetAlpha(0);
  fade_ = Tween::Fade(MyCanvasGroup, 1, ShowAnimSpeed);
  ChangeMode(false, true);
}

// Both paths use the same tween; without animation it is completed at once instead of running for
// half a second.
void Mini_Stage::ChangeMode(bool isMini, bool isAnimated, Callback<> done) {
  const Tween scaling = Tween::Scale(this, isMini ? 0.6f : 1, 0.5f).OnComplete(done);
  if (!isAnimated) scaling.Complete();
}

void Mini_Stage::UpdatePiecePost(bool isAnimated) {
  hud::Renew(MoveAnim, this);
  for (Mini_Piece* avatar : Avatars()) {
    const Piece& piece = *avatar->MyPiece;
    // Column 0 lies at -245 and column 7 at 245, so eight columns are centred on 0. A unit in
    // column 3 with post index 1 stands at (-35, 35).
    const Vec2 place(piece.CharData->Pointx * kColumnWidth - 245, piece.GetPostIndex() * 35);
    if (isAnimated) {
      MoveAnim.Insert(0, Tween::AnchorPos(avatar, place, 0.5f));
    } else {
      avatar->GetNode()->SetAnchoredPosition(place);
    }
  }
}

// Dims the layer that is not in focus to 0.3, and kBothLayers dims neither. An empty board goes to
// 0 whatever the focus is. The sky focus also shifts the whole field down and turns the clouds on.
void Mini_Stage::ChangeStageStatus(int focus) {
  const auto fadeBoard = [](const Ref<CanvasGroup>& group, const Node& board, bool isDimmed) {
    Tween::Fade(group, board.ChildCount() == 0 ? 0 : isDimmed ? 0.3f : 1, 0.2f);
  };
  fadeBoard(GroundCanvas, *CheckerBoard_Ground, focus == kSky);
  fadeBoard(SkyCanvas, *CheckerBoard_Sky, focus == kGround);
  Tween::AnchorPosY(this, focus == kSky ? -40.6f : 0, 0.2f);
  CloudEffect->SetActive(focus == kSky);
}

// Replaces a fade-in that may still run, as both share fade_. The avatars go back to Buffer before
// done runs, so done finds the boards without them.
void Mini_Stage::CloseMiniStage(Callback<> done) {
  fade_.Kill();
  fade_ = Tween::Fade(MyCanvasGroup, 0, ShowAnimSpeed).OnComplete(this, [this, done] {
    for (Mini_Piece* avatar : Avatars()) avatar->GetNode()->SetParent(Buffer);
    done();
  });
}

void Mini_Piece::Bind(Binder& bind) {
  BIND(bind, HUD, Avatar_Image, Select, Frame, JJ_Icon, JJ_Attack, CurStack, UseSpriteList);
}

void Mini_Piece::CreateMiniPiece(Piece* piece, Mini_Stage* stage) {
  // A reused avatar may still be linked from its former unit. The link is cleared only if it
  // points here, since that unit may have been given another avatar meanwhile.
  if (MyPiece && MyPiece->MyMiniPiece.Get() == this) MyPiece->MyMiniPiece = nullptr;
  // Must come before ResetNewPiece and ChangeView, because a running dying_ makes ChangeView
  // return at once and would later move the reused avatar to Buffer.
  dying_.Kill();
  MyPiece = piece;
  MyStage = stage;
  piece->MyMiniPiece = this;
  CurTipAre = nullptr;
  JJ_Attack->SetVisible(false);
  ResetNewPiece();
  ChangeView(0);
}

void Mini_Piece::ResetNewPiece() {
  const std::string& skinId = MyPiece->CharData->SkinId;
  if (MyPiece->isEnemy) {
    ResMgr::ShowEnemyPicture(Avatar_Image.Get(), skinId, EnemyResourceType::Avatar);
  } else {
    ResMgr::ShowArmPicture(Avatar_Image.Get(), skinId, ArmResourceType::Avatar_C);
  }
  // isEnemy serves as an index: the sprites 0 and 1 are the frames of own and enemy units, 2 and 3
  // their selection marks.
  Frame->SetSprite(UseSpriteList.at(MyPiece->isEnemy));
  Select->SetSprite(UseSpriteList.at(2 + MyPiece->isEnemy));
  UpdateHUD();
}

// Besides refreshing the labels, starts the removal of a unit that is gone. The check of dying_
// keeps repeated calls from starting the fade again.
void Mini_Piece::UpdateHUD() {
  CurStack->SetText(std::to_string(MyPiece->CharData->NowStack));
  JJ_Icon->SetVisible(MyPiece->UseJJ != nullptr);
  if (!IsGone(*MyPiece) || dying_) return;
  // ChangeAnim fades the same canvas group and would work against the fade to 0.
  ChangeAnim.Kill();
  dying_ = Tween::Fade(Get<CanvasGroup>(), 0, 0.5f).OnComplete(this, [this] {
    // The avatar leaves its board first, so that UpdatePost moves only those that remain.
    GetNode()->SetParent(MyStage->Buffer);
    UpdatePost();
  });
}

void Mini_Piece::ChangeView(int mode) {
  if (dying_ || (mode != 0 && mode != 1)) return;
  Select->SetVisible(mode == 1);
  hud::Renew(ChangeAnim, this)
      .Append(Tween::Scale(HUD, mode == 1 ? 1 : 0.7f, 0.5f))
      .Join(Tween::Fade(Get<CanvasGroup>(), mode == 1 ? 1 : 0.3f, 0.5f));
}

void Mini_Piece::UpdatePost() { MyStage->UpdatePiecePost(true); }

// Clears all records, so that the one set afterwards decides what TargetTags and the preview do. A
// record left from the last action would win over the new one or add targets to it.
void Mini_Piece::BeginAction(int mode) {
  MyPiece->isOver = false;
  ActionMode = mode;
  CurHpAction = nullptr;
  CurBuffAction = nullptr;
  CurAction = NextAction = nullptr;
}

void Mini_Piece::StartNoramlAction(std::shared_ptr<HpBuffBleedInfo> record) {
  BeginAction(Piece::kOrdinaryAction);
  CurHpAction = std::move(record);
  PreviewAction();
}

void Mini_Piece::StartNoramlAction(std::shared_ptr<BattleBuffInfo> record) {
  BeginAction(Piece::kOrdinaryAction);
  CurBuffAction = std::move(record);
  PreviewAction();
}

void Mini_Piece::StartNoramlAction(std::shared_ptr<BattleDamageInfo> record) {
  BeginAction(Piece::kOrdinaryAction);
  CurAction = std::move(record);
  PreviewAction();
}

// The stage gets the unit itself only when there is no damage record. Highlights and the routine
// wait for its callback.
void Mini_Piece::PreviewAction() {
  Stage().SetAnimScene(0, CurAction ? nullptr : MyPiece.Get(), CurAction, nullptr, Callback<>(this, [this] {
                         ChangeTargetViews(1);
                         MyStage->ChangeStageStatus(FocusOfAction());
                         StartRoutine(ShowSelectTargetAnime());
                       }));
}

// Runs two previews at once, this one and that of the attacker in next, and starts the battle when
// the later one ends. That attacker must have an avatar, as its link is followed without a check.
void Mini_Piece::StartSpecialMode(int mode, std::shared_ptr<BattleDamageInfo> current,
                                  std::shared_ptr<BattleDamageInfo> next) {
  BeginAction(mode);
  CurAction = std::move(current);
  NextAction = std::move(next);
  Stage().SetAnimScene(mode, nullptr, CurAction, NextAction, Callback<>(this, [this] {
                         Mini_Piece& second = *Stage().FindPiece(NextAction->AtkerTag)->MyMiniPiece;
                         isStartOver = false;
                         MyStage->ChangeStageStatus(Mini_Stage::kGround);
                         second.StartRoutine(second.ShowAnswer(NextAction, Callback<>(this, [this] {
                                                                 // Covers the case where this avatar finished first;
                                                                 // HandOverAttack covers the other order.
                                                                 if (isStartOver) Stage().StartBattle();
                                                               })));
                         StartRoutine(ShowSelectTargetAnime());
                       }));
}

Routine Mini_Piece::ShowAnswer(std::shared_ptr<BattleDamageInfo> record, Callback<> done) {
  BeginAction(Piece::kAnswerOfPair);
  CurAction = std::move(record);
  co_await ShowSelectTargetAnime();
  done();
  MyPiece->isOver = true;
}

// A bleed has no targets here and gives an empty list. A unit that is hit twice appears twice.
std::vector<int> Mini_Piece::TargetTags() const {
  if (CurBuffAction) return CurBuffAction->TargetTag;
  std::vector<int> tags;
  if (!CurAction) return tags;
  for (const DamageTargetInfo& target : CurAction->TargetDatas) tags.push_back(target.TargetTag);
  return tags;
}

void Mini_Piece::ChangeTargetViews(int mode) {
  for (const int tag : TargetTags()) {
    if (const auto& avatar = Stage().FindPiece(tag)->MyMiniPiece) avatar->ChangeView(mode);
  }
}

// A layer has the focus only when the actor and all targets are on it. A bleed stays on the actor's layer, and an
// action without targets counts as one on the ground.
int Mini_Piece::FocusOfAction() const {
  const auto tags = TargetTags();
  // Without targets the ground is assumed, so an actor in the sky spans both layers.
  if (!CurHpAction && tags.empty()) return MyPiece->IsSky() ? Mini_Stage::kBothLayers : Mini_Stage::kGround;
  const auto isElsewhere = [this](int tag) { return Stage().FindPiece(tag)->IsSky() != MyPiece->IsSky(); };
  // A bleed passes this test because its list is empty, and so gets the actor's own layer.
  if (std::ranges::any_of(tags, isElsewhere)) return Mini_Stage::kBothLayers;
  return MyPiece->IsSky() ? Mini_Stage::kSky : Mini_Stage::kGround;
}

Routine Mini_Piece::ShowSelectTargetAnime() {
  ChangeView(1);
  // The bleed is tested first because its empty target list would otherwise send it to the ending
  // for actions without targets.
  if (CurHpAction) {
    co_await Seconds(0.2f);
    co_return Stage().ShowDotAnim(CurHpAction);
  }
  const bool hasTargets = !TargetTags().empty();
  if (hasTargets && CurAction) {
    ShowAttackMarks(*CurAction);
    co_await Seconds(1);
    co_return HandOverAttack();
  }
  if (hasTargets) co_await ShowBuffFlash();
  ChangeView(0);
  ChangeTargetViews(0);
  // Cleared after the targets are dimmed, since TargetTags reads it.
  CurBuffAction = nullptr;
  MyPiece->isOver = true;
}

// The flashes on the actor come after half a second, the effects on the targets after one second,
// and the routine then waits for the duration that ShowBufferEffect returned last.
Routine Mini_Piece::ShowBuffFlash() {
  const auto flash = [](Node* target, Vec3 offset, float scale) {
    TakePooled(*Stage().Buffer_Buff_Show)
        ->Require<BuffEffect_2DAnim>()
        ->PlayEffect(target, "", 0, offset, Vec3(scale), 0);
  };
  co_await Seconds(0.5f);
  flash(GetNode(), {0, 0, -29.1f}, 0.3f);
  flash(Stage().FirstImage(MyPiece->isEnemy).Get(), {-36.8f, -49.2f, 0}, 1);
  co_await Seconds(0.5f);
  float seconds = 0;
  for (const int tag : TargetTags()) seconds = Stage().FindPiece(tag)->ShowBufferEffect(*CurBuffAction->buff, false);
  co_await Seconds(seconds);
}

// The layer of the first target picks the board for the whole attack, even if other targets are on
// the other layer.
void Mini_Piece::ShowAttackMarks(const BattleDamageInfo& record) {
  if (record.TargetDatas.empty()) return;
  const bool isSky = Stage().FindPiece(record.TargetDatas.front().TargetTag)->IsSky();
  // Must precede the new choice of CurTipAre, or the former area would stay visible with nothing
  // left to close it.
  CloseAttackLine();
  if (BattleScene::CheckSkill_isJJ(record.skill)) {
    CurTipAre = isSky ? MyStage->SkyJJTip : MyStage->GroundJJTip;
  } else {
    CurTipAre = isSky ? MyStage->SkyTip : MyStage->GroundTip;
  }
  const field::CellRange reach = MyPiece->RangeOffsets(*record.skill);
  // The offsets are relative to the unit's column: a unit in column 3 with offsets -1 to 2 marks
  // columns 2 to 5.
  CurTipAre->ShowMoveArea(MyPiece->CharData->Pointx + reach.first, MyPiece->CharData->Pointx + reach.last, false);

  Node& pool = *Stage().Buffer_AttackIndicator;
  const auto placeOf = [&pool](const Mini_Piece& avatar) {
    return pool.Parent()->WorldToLocal(avatar.GetNode()->Position()) + Vec3(0, 15, 0);
  };
  // A unit hit twice gets one mark.
  std::vector<const Mini_Piece*> marked;
  for (const DamageTargetInfo& target : record.TargetDatas) {
    const auto& avatar = Stage().FindPiece(target.TargetTag)->MyMiniPiece;
    if (!avatar || std::ranges::find(marked, avatar.Get()) != marked.end()) continue;
    marked.push_back(avatar.Get());
    TakePooled(pool)->Require<AttackIndicator>()->PlayeIndicatorEffect(placeOf(*this), placeOf(*avatar), 0.5f, 60);
  }
}

void Mini_Piece::HandOverAttack() {
  if (ActionMode == Piece::kOrdinaryAction) {
    Stage().StartBattle();
  } else if (ActionMode == Piece::kFirstOfPair) {
    // isOver of the second unit tells that its preview has ended. If it has not, isStartOver lets
    // the callback of that preview start the battle, so the order in which they finish does not
    // matter.
    if (Stage().FindPiece(NextAction->AtkerTag)->isOver) Stage().StartBattle();
    isStartOver = true;
  } else {
    CurAction = nullptr;
  }
}

// Shows the marks without touching the highlights or the current action. The area stays after done
// until CloseAttackLine.
void Mini_Piece::ShowAttackLine(std::shared_ptr<BattleDamageInfo> record, Callback<> done) {
  ShowAttackMarks(*record);
  After(1, [done] { done(); });
}

void Mini_Piece::CloseAttackLine() {
  // Forgets the area as it closes it, so a second call does nothing.
  if (CurTipAre) std::exchange(CurTipAre, nullptr)->CloseArea();
}

void Mini_Piece::ShowAnimOver() {
  ChangeView(0);
  ChangeTargetViews(0);
  CloseAttackLine();
  MyPiece->isOver = true;
  // Cutting the link makes target lookups skip this avatar; its fade and return to Buffer belong
  // to UpdateHUD.
  if (IsGone(*MyPiece)) MyPiece->MyMiniPiece = nullptr;
}

// A layer that reaches both boards marks both. These marks are one-shot and are not stored in
// CurTipAre, so CloseAttackLine leaves them alone.
void Mini_Piece::ShowSelectJJ(int targetLayer, int first, int last) {
  JJ_Icon->SetVisible(true);
  if (field::Reaches(targetLayer, field::kGround)) MyStage->GroundJJTip->ShowMoveArea(first, last, true);
  if (field::Reaches(targetLayer, field::kSky)) MyStage->SkyJJTip->ShowMoveArea(first, last, true);
}

// The mark rises from 30 to 55 while fading in, sinks to 45 by 0.6 seconds and holds until 1.3,
// when done runs. The icon comes back only if isOver is false.
void Mini_Piece::JJ_ShowAttack(bool isOver, Callback<> done) {
  JJ_Icon->SetVisible(false);
  JJ_Attack->SetVisible(true);
  JJ_Attack->GetNode()->SetAnchoredPosition({0, 30});
  JJ_Attack->SetColor({1, 0.8f, 0, 0});
  hud::Renew(Anim_JJA, this)
      .Insert(0, Tween::Fade(JJ_Attack, 1, 0.3f).Ease(Ease::Linear))
      .Insert(0, Tween::AnchorPosY(JJ_Attack, 55, 0.3f).Ease(Ease::Linear))
      .Insert(0.3f, Tween::AnchorPosY(JJ_Attack, 45, 0.3f).Ease(Ease::Linear))
      .AppendInterval(0.7f)
      .OnComplete(this, [this, isOver, done] {
        JJ_Attack->SetVisible(false);
        JJ_Icon->SetVisible(!isOver);
        done();
      });
}

}  // namespace velkars
