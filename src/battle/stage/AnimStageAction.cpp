/*
 * Plays a staged action from its first animation to the handover to the mini field. A ranged
 * action runs from StartBattle through RunAnim, AttackOver and SpineAnim_Over to EndAnim, while a
 * melee settles its damage in StartMelee and then passes through ShowAttack, WinOrLost and
 * ShowMeleeResult to the same EndAnim. CurAction, ActionPiece and the teams must be in place
 * before StartBattle. Single animations may follow an action: isChangeWait counts them, and the
 * stage is tidied by StageOver once none is left.
 */
#include <numeric>

#include "battle/stage/StageParts.h"
#include "resources/BundleInfo.h"

namespace velkars {

using namespace stage;

namespace {

constexpr int kAreaDamage = 1;
constexpr float kNumberSeconds = 1.5f;

// An empty list counts as no damage, so callers need no check of their own.
int FirstDamage(const DamageTargetInfo& target) { return target.HpDamage.empty() ? 0 : target.HpDamage.front(); }

}  // namespace

int AnimStage::isMiss() const {
  if (CurAction->MissedEntirely()) return -1;
  // A list without a third flag counts as no misses; {4, 1, 2} gives 2.
  return CurAction->Atkflag.size() > 2 ? CurAction->Atkflag[2] : 0;
}

bool AnimStage::isBJ() const { return CurAction->HasCritical(); }

void AnimStage::StartBattle() {
  MyMiniStage->ChangeMode(true, true);
  if (isAnimMode == kMelee) {
    StartMelee();
  } else {
    ShowCutIn({this, [this] { StartRoutine(RunAnim()); }});
  }
}

// Goes on at once for a skill without a cut-in.
void AnimStage::ShowCutIn(Callback<> then) {
  if (CurAction->skill->SkillCutin != 1) return then();
  const BattleCharInfo& unit = *ActionPiece->CharData;
  (IsDollArmsId(unit.ArmsId) ? CutIn_Player : CutIn_Enemy)->ShowCutIn(unit, CurAction->skill->Name, then);
}

// Each failed lookup ends in SpineAnim_Over instead of just returning, so that the damage is still
// dealt and the action still finishes, without its animation.
Routine AnimStage::RunAnim() {
  co_await NextFrame();
  const Piece& actor = *ActionPiece;
  const Skill& skill = *CurAction->skill;
  // Enemies are looked up by skin and the player's units by arms id, the same keys LoadAndCheck
  // uses to prepare the effects.
  const std::string& id = actor.isEnemy ? actor.CharData->SkinId : actor.CharData->ArmsId;
  const auto table = ResMgr::GetFX_Info(id);
  if (!table) {
    Log::Debug("特效表未找到这个单位:{}", id);
    co_return SpineAnim_Over();
  }
  const auto row = std::ranges::find(table->Skill_Info, skill.ID, &Skill_Data::Skill_ID);
  if (row == table->Skill_Info.end()) {
    Log::Debug("{}该单位动画表里无该技能：{}", id, skill.ID);
    co_return SpineAnim_Over();
  }
  // Pose 1 plays Spine_Anim and any other pose plays Effect_ID; LoadAndCheck prepares the effects
  // of both.
  const std::string& animName = actor.MyPose == 1 ? row->Spine_Anim : row->Effect_ID;
  if (animName.empty()) {
    Log::Debug("该单位：{}  Skill: {} 姿态：{}动画错误", actor.CharData->ArmsId, skill.ID, actor.MyPose);
    co_return SpineAnim_Over();
  }
  if (isAnimMode == kSingleTarget) ChangeSimgleCamera(Emphasis::Actor);
  attackTeam_->Attack(animName, skill.SkillCutin == 1 ? AnimTeam::Voice::None : AnimTeam::Voice::Attack);
}

// Moves the view from the actor to its targets. With several targets the hits wait for the end of
// the slide, as they would otherwise start off the screen. A melee needs nothing here.
void AnimStage::AttackOver() {
  if (isAnimMode == kSingleTarget) {
    ChangeSimgleCamera(Emphasis::Target);
    StartHits(CurAction->DamageMode == kAreaDamage);
  } else if (isAnimMode != kMelee) {
    ChangeAoeCamera(Owned([this] { StartHits(true); }));
  }
}

// isArea tells how the hits are shown, DamageMode how the damage was reckoned. When they disagree,
// the mismatch is logged and the hits go on as isArea says.
void AnimStage::StartHits(bool isArea) {
  if (CurAction->DamageMode == kAreaDamage) {
    for (const DamageTargetInfo& target : CurAction->TargetDatas) {
      FindPiece(target.TargetTag)->AOEDeachSet(FirstDamage(target));
    }
  } else if (isArea) {
    Log::Debug("{} 的技能：{}  被击单位是复数的，但BattleDamageInfo中的DamageMode为0的单体伤害",
               ActionPiece->CharData->ArmsId, CurAction->skill->ID);
  }
  NormalUnderAttack->StartEffect(CurAction->TargetDatas, isArea, ActionPiece->CharData->BulletType);
}

void AnimStage::ChangeSimgleCamera(Emphasis emphasis) {
  constexpr float kShift = 100;
  const Half favoured = emphasis == Emphasis::Actor ? ActingHalf() : TargetHalf();
  // The shift is 100 away from the favoured half's sign. For a favoured half of sign -1 it is 100,
  // so that half becomes kWidth + 200 wide and the other, of sign 1, kWidth - 200; together they
  // still fill the same width. Even gives 0 and equal halves.
  const float shift = emphasis == Emphasis::Even ? 0 : -favoured.Sign() * kShift;
  for (const Half& half : {HalfOf(false), HalfOf(true)}) {
    half.SlideTo(half.Sign() * Half::kWidth / 2, Half::kWidth - 2 * half.Sign() * shift);
  }
  for (const auto& node : {lajiXian.at(0), Normal_Mode.at(0)}) {
    // An earlier slide may still be running, and two tweens would fight over the same position.
    Tween::KillAll(node.Get());
    Tween::AnchorPosX(node, shift, kSlideSeconds);
  }
}

// Slides by a whole screen width, so the acting half leaves the view. Its terrain panel closes
// here and is filled again by OverWait after the slide back.
void AnimStage::ChangeAoeCamera(std::function<void()> arrived) {
  const Half half = TargetHalf();
  for (int cell = 0; cell < isAnimMode; ++cell) half.ShowCell(cell);
  ActingHalf().terrainPanel.Close();
  Tween::AnchorPosX(Normal_Mode.at(0), -half.Sign() * Half::kScreenWidth, kSlideSeconds)
      .OnComplete(this, std::move(arrived));
}

void AnimStage::SpineAnim_Over() {
  // StartMelee has already dealt the damage of a melee; falling through would hurt the targets a
  // second time.
  if (isAnimMode == kMelee) {
    StartRoutine(ShowMeleeResult());
    return;
  }
  for (const DamageTargetInfo& target : CurAction->TargetDatas) {
    FindPiece(target.TargetTag)->Hurt(target, CurAction->DamageMode);
  }
  StartRoutine(OverWait());
}

// A single target holds the view for 3 seconds. Several take 2.5 seconds on the targets and 2
// more, during which the view slides back and the actor's panels are filled on arrival.
Routine AnimStage::OverWait() {
  SpineAnim_Number();
  if (isAnimMode == kSingleTarget) {
    co_await Seconds(3);
  } else {
    co_await Seconds(2.5f);
    Tween::AnchorPosX(Normal_Mode.at(0), 0, kSlideSeconds).OnComplete(this, [this] {
      ActingHalf().attackInfo.ShowAttackInfo(CurAction->Atkflag);
      ActingHalf().terrainPanel.SetCubeInfo(ActionPiece->GetCubeEvent());
    });
    co_await Seconds(2);
  }
  EndAnim();
}

// Relies on targetTeams_, the half's images and TargetDatas having the same order, since one index
// serves all three.
void AnimStage::SpineAnim_Number() {
  const Half half = TargetHalf();
  Vec2 offset(0, 0);
  if (isAnimMode == kSingleTarget) {
    ChangeSimgleCamera(Emphasis::Even);
    for (const auto& hud : HeroHUD_Single) hud->UpdateHeroData();
    ActingHalf().attackInfo.ShowAttackInfo(CurAction->Atkflag);
  } else {
    half.multiHUD.UpdateHeroData();
    // The numbers are offset in the same direction as the slide made by ChangeAoeCamera.
    offset.x = -half.Sign() * 1290;
  }
  // One kind serves the whole action, and a complete miss outranks a critical. A partial miss,
  // such as 2, is shown as a critical or normal hit.
  const int kind = isMiss() == -1 ? DamageText::kMiss : isBJ() ? DamageText::kCritical : DamageText::kNormal;
  for (size_t cell = 0; cell < targetTeams_.size(); ++cell) {
    // A cell taken off the screen shows no number over its empty place.
    if (!half.images.at(cell)->IsActive()) continue;
    const DamageTargetInfo& target = CurAction->TargetDatas.at(cell);
    const Vec2 place = half.images.at(cell)->AnchoredPosition() + offset;
    if (target.SpDamage > 0) ShowNumber(place, target.SpDamage, DamageText::kShield, kNumberSeconds);
    // Shows the sum of all hits on the target: {30, 20} appears as 50, and an empty list as 0.
    ShowNumber(place, std::reduce(target.HpDamage.begin(), target.HpDamage.end()), kind, kNumberSeconds);
  }
}

void AnimStage::ShowNumber(Vec2 place, int value, int kind, float waitTime) {
  // Places are in the unstretched coordinates of SplitScreen, so a scale of 1.5 puts x = 100 at
  // 150.
  const Vec2 stretch(SplitScreen->LocalScale());
  TakePooled(*Buffer_Number)->Require<DamageText>()->ShowDamageText(place * stretch, value, kind, waitTime);
}

void AnimStage::EndAnim() {
  const Callback<> finish(ActionPiece->MyMiniPiece.Get(), &Mini_Piece::ShowAnimOver);
  for (const auto& panel : AttackInfo) panel->ResetAttackInfo();
  // While single animations are pending the stage must stay, so the unit is told at once. The last
  // SingleOver then does the closing that is skipped here.
  if (isChangeWait != 0) return finish();
  StartRoutine(StageOver());
  MyMiniStage->ChangeMode(false, true, finish);
}

Routine AnimStage::StageOver() {
  if (isAnimMode == kMelee) {
    // The mask gets its time to close before the figures vanish, so the clearing happens behind
    // it.
    ShowMask();
    co_await Seconds(kSlideSeconds);
    CloseHUDs();
    SetNullStage();
    OverMask();
    co_return;
  }
  NormalUnderAttack->ResetHits();
  if (isAnimMode != kSingleTarget) {
    const Half target = TargetHalf();
    ClearHalf(target);
    target.sceneTeam = nullptr;
    target.snowflake.ShowSnowFlake(false);
    ReturnFromGrid();
    for (const auto& hud : HeroHUD_Multiplayer) hud->CloseHUD();
    co_return;
  }
  for (const Half& half : {HalfOf(false), HalfOf(true)}) {
    // A half whose unit still has hp keeps its figures for the next action; the half of a fallen
    // unit is covered and emptied.
    if (!half.sceneTeam || half.sceneTeam->PieceData->CharData->NowHp > 0) continue;
    half.snowflake.ShowSnowFlake(true);
    ClearHalf(half);
    half.HideCells(1);
    half.sceneTeam = nullptr;
    half.terrainPanel.Close();
    half.singleHUD.CloseHUD();
  }
}

void AnimStage::ShowDotAnim(std::shared_ptr<HpBuffBleedInfo> record) { StartRoutine(RunDot(std::move(record))); }

Routine AnimStage::RunDot(std::shared_ptr<HpBuffBleedInfo> dot) {
  // Copied because the members may point to another action by the time a wait ends.
  const Ref<Piece> unit = ActionPiece;
  const Ref<AnimTeam> team = attackTeam_;
  // Taken before DotHurt, since the number shown later needs the old hp. With 100 hp, an HpDamage
  // of 80 gives 20, a loss, and one of 130 gives -30, a gain. Zero takes the branch of a loss.
  const int amount = unit->CharData->NowHp - dot->HpDamage;
  if (amount < 0) {
    unit->AOEDeachSet(amount);
    team->SpineAdd();
    ShowHPEffect(false);
    co_await Seconds(0.3f);
    unit->DotHurt(*dot);
    team->PlayAddAnim();
    co_await Seconds(0.5f);
  } else {
    // A copy, so that the figures that started the reaction are the ones that end it even if the
    // team's list changes meanwhile.
    const auto figures = team->CurAnimList;
    for (const auto& figure : figures) figure->Underattack_Start(false);
    co_await Seconds(0.5f);
    unit->AOEDeachSet(amount);
    ShowHPEffect(true);
    co_await Seconds(0.3f);
    unit->DotHurt(*dot);
    for (const auto& figure : figures) figure->Underattack_End();
  }
  ShowNumber(FirstImage(unit->isEnemy)->AnchoredPosition(), amount, DamageText::kNormal, 0.5f);
  HalfOf(unit->isEnemy).singleHUD.UpdateHeroData();
  co_await Seconds(2);
  unit->DotOver();
}

void AnimStage::ShowHPEffect(bool isDot) {
  if (auto* effect = GetBuffEffect(isDot ? "Buff_onfire-" : "Buff_fix+")) {
    effect->PlayEffect(FirstImage(ActionPiece->isEnemy), "", 0, {-36.8f, -49.2f, 0}, {1, 1, 1}, 0);
  }
}

void AnimStage::PlaySingleAnim(Piece* unit, const std::string& animName, const std::string& overAnim, Callback<> done) {
  // There is room for one callback, so a further animation has to wait until SingleOver has run.
  SingleOverBackCall = std::move(done);
  std::vector<Ref<AnimTeam>> candidates{MeleeEnemyTeam, MeleePlayerTeam};
  if (isAnimMode != kMelee) {
    candidates = {PlayerSceneTeam, EnemySceneTeam};
    candidates.insert(candidates.end(), targetTeams_.begin(), targetTeams_.end());
  }
  Ref<AnimTeam> team;
  for (const auto& candidate : candidates) {
    // The search goes on after a match and the last one wins, so a team among the targets takes
    // precedence over a scene team of the same unit.
    if (candidate && candidate->PieceData.Get() == unit && !candidate->CurAnimList.empty()) team = candidate;
  }
  if (!team) {
    // A unit without figures on the stage still counts as finished; otherwise isChangeWait would
    // never come down and the caller would wait for good.
    SingleOver();
  } else if (isAnimMode == kMelee) {
    team->ShowAnim(animName, overAnim);
  } else {
    StartRoutine(ChangeSingle(team, animName, overAnim));
  }
}

// The team and names are taken by value because the routine outlives the call that started it.
Routine AnimStage::ChangeSingle(Ref<AnimTeam> team, std::string animName, std::string overAnim) {
  constexpr float kStepSeconds = 0.51f;
  if (ActingHalf().images.at(0)->Width() > 700) {
    ReturnFromGrid();
    TargetHalf().snowflake.ShowSnowFlake(true);
    co_await Seconds(kStepSeconds);
  }
  const Half half = HalfOf(team->PieceData->isEnemy);
  int cell = -1;
  for (int each = 0; each < std::ssize(half.teams); ++each) {
    // Looks for the team in a hidden cell. If cell stays -1, nothing has to be swapped and the
    // animation starts directly.
    if (half.teams[each] == team && !half.teams[each]->IsVisible()) cell = each;
  }
  if (cell >= 0) {
    // The half must be covered before its cells change. If the step above has already covered it,
    // no second wait is needed.
    if (!half.snowflake.IsShown()) {
      half.snowflake.ShowSnowFlake(true);
      co_await Seconds(kStepSeconds);
    }
    half.HideCells(0);
    half.FillWith(cell);
    team->SetVisible(true);
    half.snowflake.CloseSnowFlake(true);
    co_await Seconds(kStepSeconds);
  }
  team->ShowAnim(animName, overAnim);
}

void AnimStage::SingleOver() {
  // Emptied before the call, because done may request the next animation and so store a new
  // callback, which clearing afterwards would lose.
  const Callback<> done = std::exchange(SingleOverBackCall, {});
  // With 2 pending, the first call leaves 1 and just reports back, and the second reaches 0 and
  // closes the stage. The floor of 0 matters because EndAnim takes any other value as pending.
  isChangeWait = std::max(isChangeWait - 1, 0);
  if (isChangeWait > 0) return done();
  StartRoutine(StageOver());
  MyMiniStage->ChangeMode(false, true, done);
}

Routine AnimStage::SetMeleeStage() {
  isAnimMode = kMelee;
  ShowMask();
  CloseHUDs();
  co_await Seconds(kSlideSeconds);

  // Runs once, when the mask has had its time to close and before anything is rebuilt.
  std::exchange(SetOverBackCall, {})();
  for (const auto& node : WhiteWar_Mode) node->SetActive(true);
  for (const auto& node : Normal_Mode) node->SetActive(false);
  MeleeBackground->PlayerAnimation(BackgroundOf(*ActionPiece));
  // The defender is the attacker of NextAction, the blow struck in return, so a melee needs both
  // actions.
  for (const auto& [half, action] : {std::pair(ActingHalf(), CurAction), std::pair(TargetHalf(), NextAction)}) {
    Ref<Piece> unit = FindPiece(action->AtkerTag);
    ClearHalf(half);
    half.sceneTeam = nullptr;
    half.meleeTeam.CreateTeam(this, unit.Get(), true);
    half.singleHUD.CreateSingleHUD(unit.Get());
    half.singleHUD.ShowHUD();
  }
  // WinOrLost may have moved the camera sideways in an earlier melee.
  MeleeCamera->SetAnchoredPosition({0, MeleeCamera->AnchoredPosition().y});
  MeleeReday = 0;
  OverMask();
}

void AnimStage::StartMelee() {
  // Each side takes the blow of the other: the unit acting in CurAction is hurt by NextAction and
  // the reverse. A blow without target data hurts nobody.
  for (const auto& [taker, blow] : {std::pair(CurAction, NextAction), std::pair(NextAction, CurAction)}) {
    if (blow->TargetDatas.empty()) continue;
    Piece& unit = *FindPiece(taker->AtkerTag);
    unit.AOEDeachSet(FirstDamage(blow->TargetDatas.front()));
    unit.Hurt(blow->TargetDatas.front(), kAreaDamage);
  }
  // Must follow the damage, as the outcome is read from the hp left. If both units survive, the
  // player's counts as the winner.
  isWin = MeleePlayerTeam->PieceData->CharData->NowHp > 0;
  AttackCamp = isPlayerActing_;
  // Without figures on both sides there is no fight to show, so the result follows at once.
  if (MeleePlayerTeam->CurAnimList.empty() || MeleeEnemyTeam->CurAnimList.empty()) return SpineAnim_Over();
  MeleePlayerTeam->MeleeReady();
  MeleeEnemyTeam->MeleeReady();
}

void AnimStage::ShowAttack() {
  // The first team to report finds 0 and returns, the second finds 1 and starts the charge, and
  // later reports do nothing until SetMeleeStage resets the count.
  if (MeleeReday++ != 1) return;
  ShowCutIn({this, [this] {
               AnimTeam& charging = ActingHalf().meleeTeam;
               charging.StartRoutine(charging.MeleeAttack(&TargetHalf().meleeTeam));
             }});
}

void AnimStage::WinOrLost(bool isCenter) {
  AnimTeam& winner = HalfOf(!isWin).meleeTeam;
  AnimTeam& loser = HalfOf(isWin).meleeTeam;
  // If the player wins while the enemy was attacking, isWin is true and AttackCamp false, so the
  // winner was defending.
  const bool isWinnerAttacking = isWin == AttackCamp;
  // The fight has moved to the defenders' side, and the loser is thrown further still.
  if (isCenter) {
    Tween::LocalMoveX(MeleeCamera, TargetHalf().Sign() * 3, kSlideSeconds);
    return winner.MeleeOver(*loser.CurAnimList.at(0), isWinnerAttacking);
  }

  // Held as floats, so the subtraction below cannot wrap as an unsigned size would. With 3 winning
  // and 5 losing figures, MeleeLost gets 0.2 and MeleeWin 0.5.
  const float winners = winner.CurAnimList.size();
  const float losers = loser.CurAnimList.size();
  loser.StartRoutine(loser.MeleeLost(!isWinnerAttacking, (winners - 1) * 0.1f));
  winner.StartRoutine(winner.MeleeWin(isWinnerAttacking, losers * 0.1f, winner.PieceData->CharData->NowStack));
}

Routine AnimStage::ShowMeleeResult() {
  for (const auto& hud : HeroHUD_Single) hud->UpdateHeroData();
  // Picks the blow the loser took: CurAction if the attacker won, else NextAction.
  const auto& targets = (isWin == AttackCamp ? CurAction : NextAction)->TargetDatas;
  if (!targets.empty()) ShowNumber({0, -100}, FirstDamage(targets.front()), DamageText::kNormal, kNumberSeconds);
  co_await Seconds(2);
  EndAnim();
}

}  // namespace velkars
