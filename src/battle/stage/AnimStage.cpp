/*
 * Stages the animated fight over the map on a screen split between player and enemy. ShowAnim
 * opens it with two empty halves, SetAnimScene then stages a lone unit or an action, and CloseAnim
 * fades it out and returns the figures to their pool. Stagings run as routines that cover a half,
 * wait, and swap its figures, and a half that already shows the right unit is kept. Several
 * targets get a grid instead, for which the actor first takes the whole screen. Both halves are
 * reached through HalfOf, so the same code serves either side.
 */
#include "battle/stage/AnimStage.h"

#include "battle/field/BattleBackGround.h"
#include "battle/stage/StageParts.h"
#include "engine/render/Layers.h"

namespace velkars {

using namespace stage;

REGISTER_COMPONENT(AnimStage);

namespace {

constexpr float kMaskAside = 3000;
constexpr float kThirdWidth = 426;

// Moving a figure to the pool takes it out of the node, which is what ends the loop. Its buff
// effects are reset first, while the team still holds it.
void ReturnFigures(AnimTeam& team, Node& pool) {
  Node& node = *team.GetNode();
  while (node.ChildCount() > 0) {
    team.ResetBuffEffect(*node.Child(0));
    node.Child(0)->SetParent(pool);
  }
  team.CurAnimList.clear();
}

// The middle and the size of a cell in the grid of that many targets.
std::pair<Vec2, Vec2> GridCell(int cell, int count) {
  // Used for four and five targets: cells 0 and 1 share the row at y -180, cells 2 and 3 the row
  // at 180. With four, cell 2 lies at (-320, 180).
  const float rowOfTwo = cell < 2 ? -180 : 180;
  const float side = cell % 2 == 0 ? -1 : 1;
  switch (count) {
    case 2:
      return {{side * 320, 0}, {640, 720}};
    case 3:
      return {{kThirdWidth * (cell - 1), 0}, {kThirdWidth, 720}};
    case 4:
      return {{side * 320, rowOfTwo}, {640, 360}};
    case 5:
      // The fifth target fills the middle column at full height, between the four in the corners.
      if (cell == 4) return {{0, 0}, {kThirdWidth, 720}};
      return {{side * kThirdWidth, rowOfTwo}, {kThirdWidth, 360}};
    default:
      // Three columns in two rows: cell 4 has column 4 % 3 - 1 = 0 and lies at (0, 180).
      return {{kThirdWidth * (cell % 3 - 1), cell < 3 ? -180 : 180}, {kThirdWidth, 360}};
  }
}

}  // namespace

bool AnimStage::Half::Shows(const Piece* unit) const { return sceneTeam && sceneTeam->PieceData.Get() == unit; }

void AnimStage::Half::ShowCell(int cell) const {
  cameras.at(cell)->SetVisible(true);
  images.at(cell)->SetActive(true);
}

void AnimStage::Half::HideCells(int first) const {
  for (int cell = first; cell < kCellCount; ++cell) {
    cameras.at(cell)->SetVisible(false);
    images.at(cell)->SetActive(false);
    teams.at(cell)->SetVisible(false);
  }
}

void AnimStage::Half::PlaceCell(int cell, Vec2 position, Vec2 size) const {
  Node& image = *images.at(cell);
  // A slide still running would otherwise move the image away from the place set here.
  Tween::KillAll(&image);
  image.SetAnchoredPosition(position);
  image.SetSize(size);
}

void AnimStage::Half::FillWith(int cell) const {
  ShowCell(cell);
  PlaceCell(cell, {Sign() * kWidth / 2, 0}, {kWidth, kScreenHeight});
}

// Moves and resizes the first cell only, both in the same time, so its edges travel evenly.
void AnimStage::Half::SlideTo(float x, float width) const {
  Tween::KillAll(images.at(0).Get());
  Tween::AnchorPosX(images[0], x, kSlideSeconds);
  Tween::SizeDelta(images[0], {width, kScreenHeight}, kSlideSeconds);
}

void AnimStage::Bind(Binder& bind) {
  BIND(bind, Normal_Mode, WhiteWar_Mode, BattleImage_Player, BattleImage_Enemy, lajiXian, Camera_Player, Camera_Enemy,
       PlayerTeamList, EnemyTeamList, PlayerBackground, EnemyBackground, AttackInfo, HeroHUD_Single,
       HeroHUD_Multiplayer, AnimCanvas, SplitScreen, Battle_OverEffect, BattleCanvas, MyMiniStage, CubeInfo_Player,
       CubeInfo_Enemy, CutIn_Player, CutIn_Enemy, MeleePlayerTeam, MeleeEnemyTeam, MeleeBackground, MeleeCamera,
       PlayerSnowflake, EnemySnowflake, Skeleton_Tmp, NormalUnderAttack);
  BIND(bind, Buffer_Spine, Buffer_FX, FX_Root, Buffer_Number, Buffer_BuffEffect, Buffer_BuffEffect_Root,
       Buffer_EffectLoop, Buffer_EffectLoop_Root, Buffer_AttackIndicator, Buffer_Buff_Show, Buffer_Skill_Text,
       Buffer_Damage_Text);
}

void AnimStage::OnLateFrame() {
  // The split screen is laid out for a fixed size and stretched to the canvas: one 1.25 times as
  // wide gives an x scale of 1.25. A canvas without a width yet is skipped, and the scale is
  // written only when it changes.
  const Vec3 stretch(AnimCanvas->Width() / Half::kScreenWidth, AnimCanvas->Height() / Half::kScreenHeight, 1);
  if (stretch.x > 0 && stretch != SplitScreen->LocalScale()) SplitScreen->SetLocalScale(stretch);
}

// Gathers one side's parts. The scene team is the stage's own PlayerSceneTeam or EnemySceneTeam,
// so assigning half.sceneTeam changes that field even through a const Half. In the indexed lists,
// 0 is the player and 1 the enemy.
AnimStage::Half AnimStage::HalfOf(bool isEnemy) {
  return {isEnemy,
          isEnemy ? Camera_Enemy : Camera_Player,
          isEnemy ? BattleImage_Enemy : BattleImage_Player,
          isEnemy ? EnemyTeamList : PlayerTeamList,
          isEnemy ? EnemySceneTeam : PlayerSceneTeam,
          *(isEnemy ? MeleeEnemyTeam : MeleePlayerTeam),
          *(isEnemy ? EnemySnowflake : PlayerSnowflake),
          *(isEnemy ? CubeInfo_Enemy : CubeInfo_Player),
          *AttackInfo.at(isEnemy),
          *HeroHUD_Single.at(isEnemy),
          *HeroHUD_Multiplayer.at(isEnemy)};
}

AnimStage::Half AnimStage::ActingHalf() { return HalfOf(!isPlayerActing_); }

AnimStage::Half AnimStage::TargetHalf() { return HalfOf(isPlayerActing_); }

Ref<AnimTeam> AnimStage::AttackTeam() const { return attackTeam_; }

Ref<Piece> AnimStage::FindPiece(int tag) const {
  Ref<Piece> piece = SceneScript->FindPiece(tag);
  // Throwing here lets the callers use the piece without a null check.
  if (!piece) throw Error(fmt::format("An action names the unknown unit {}", tag));
  return piece;
}

void AnimStage::ShowAnim(Callback<> opened) {
  // Ends a closing that is still running before anything is set up, since its HideAfterClosing
  // would otherwise hide and empty the newly opened stage. The fade comes first because its
  // completion is what starts the mini stage's closing.
  closing_.Complete();
  MyMiniStage->FinishClosing();
  isOpen_ = true;
  ShowOverAction = std::move(opened);
  AnimCanvas->SetActive(false);
  BattleCanvas->SetAlpha(0);
  Battle_OverEffect->SetAnchoredPosition({kMaskAside, 0});
  MyMiniStage->SetMiniStage();
  SceneScript->ChangeSceneMode(BattleScene::kOverview, kSlideSeconds);
  SetVisible(true);
  SetNullStage();
  StartRoutine(ShowInEffect());
}

Routine AnimStage::ShowInEffect() {
  // Lasts as long as the change to the overview that ShowAnim has just started, so the stage fades
  // in over a map at rest.
  co_await Seconds(kSlideSeconds);
  AnimCanvas->SetActive(true);
  MyMiniStage->ShowMiniStage();
  // Nothing of the field shows through, so its backdrop movies need not be decoded or drawn.
  Tween::Fade(BattleCanvas, 1, kSlideSeconds).OnComplete(this, [this] {
    SceneScript->MyBackGround->Get<Canvas>()->SetEnabled(false);
  });
  co_await Seconds(0.2f);
  // Map objects go and the opener is called 0.2 seconds after the fade has begun, independently of
  // the fade's own completion.
  SceneScript->HideMapObject(true);
  ShowOverAction();
}

// Puts both halves back to one empty cell each with the dividing line in the middle, whatever grid
// or melee was shown last.
void AnimStage::SetNullStage() {
  for (const auto& node : Normal_Mode) node->SetActive(true);
  Normal_Mode.at(0)->SetAnchoredPosition({0, 0});
  for (const auto& line : lajiXian) line->SetActive(false);
  ClearMeleeTeams();
  for (const bool isEnemy : {false, true}) {
    const Half half = HalfOf(isEnemy);
    half.HideCells(0);
    half.terrainPanel.Close();
    half.FillWith(0);
    half.sceneTeam = nullptr;
    half.snowflake.ShowSnowFlake(false);
  }
  ShowLine(0, 0);
}

void AnimStage::ShowLine(int line, float x) {
  Node& node = *lajiXian.at(line);
  Tween::KillAll(&node);
  node.SetActive(true);
  node.SetAnchoredPosition({x, 0});
}

// Leaves half.sceneTeam as it is, so the caller has to empty it. Otherwise Shows would still
// report the old unit, and the next staging would keep a half without figures.
void AnimStage::ClearHalf(const Half& half) {
  NormalUnderAttack->ResetFX(half.isEnemy);
  for (const auto& team : half.teams) {
    ReturnFigures(*team, *Buffer_Spine);
    team->SetVisible(false);
  }
}

void AnimStage::ClearMeleeTeams() {
  NormalUnderAttack->ResetHits();
  ReturnFigures(*MeleePlayerTeam, *Buffer_Spine);
  ReturnFigures(*MeleeEnemyTeam, *Buffer_Spine);
  for (const auto& node : WhiteWar_Mode) node->SetActive(false);
}

// With `solo` the action arguments are ignored. Without it `current` must be set, and an unknown
// attacker throws before any routine starts.
void AnimStage::SetAnimScene(int actionMode, Piece* solo, std::shared_ptr<BattleDamageInfo> current,
                             std::shared_ptr<BattleDamageInfo> next, Callback<> begun) {
  // The newer request wins, but whoever waits for the older one must still hear of it.
  building_.Stop();
  std::exchange(SetOverBackCall, std::move(begun))();
  NormalUnderAttack->isAirToGround = false;
  if (solo) {
    // A lone unit has no targets, so the teams of the last action must not linger.
    targetTeams_.clear();
    building_ = StartRoutine(SetSoloStage(solo));
    return;
  }
  CurAction = std::move(current);
  NextAction = std::move(next);
  ActionPiece = FindPiece(CurAction->AtkerTag);
  // Set before the routine starts, because ActingHalf, TargetHalf and SetStage all go by it.
  isPlayerActing_ = !ActionPiece->isEnemy;
  building_ = StartRoutine(actionMode == kMeleeAction ? SetMeleeStage() : SetRangedStage());
}

Routine AnimStage::SetSoloStage(Ref<Piece> unit) {
  isAnimMode = kSingleTarget;
  ActionPiece = unit;
  // The halves are chosen by the unit's own side, since a solo staging does not update
  // isPlayerActing_.
  const Half own = HalfOf(unit->isEnemy);
  const Half other = HalfOf(!unit->isEnemy);
  if (own.sceneTeam && !own.Shows(unit.Get())) {
    own.snowflake.ShowSnowFlake(true);
    ClearHalf(own);
    own.sceneTeam = nullptr;
  }
  if (other.sceneTeam) {
    other.terrainPanel.Close();
    other.snowflake.ShowSnowFlake(true);
  }
  // The old figures of the other half stay until this wait is over, and are cleared once the snow
  // has had time to cover them.
  co_await Seconds(kSwapSeconds);

  if (other.sceneTeam) ClearHalf(other);
  other.sceneTeam = nullptr;
  // Still set when the half already shows this unit; its figures are then reused.
  if (!own.sceneTeam) own.sceneTeam = SetStage({unit}).front();
  attackTeam_ = own.sceneTeam;
  own.singleHUD.CreateSingleHUD(unit.Get());
  other.singleHUD.CloseHUD();
  own.terrainPanel.SetCubeInfo(unit->GetCubeEvent());
  own.snowflake.CloseSnowFlake(true);
  own.singleHUD.ShowHUD();
  // Last, since the callback may ask for the next staging.
  std::exchange(SetOverBackCall, {})();
}

// Stages the actor and its targets in order: cover what changes, wait, announce the start, build
// the actor, make room for a grid if needed, then build the targets. An action without targets
// stages only the actor.
Routine AnimStage::SetRangedStage() {
  std::vector<Ref<Piece>> targets;
  for (const DamageTargetInfo& target : CurAction->TargetDatas) targets.push_back(FindPiece(target.TargetTag));
  // Targets beyond the grid are not shown, but are hurt like the others.
  isAnimMode = targets.size() > 1 ? std::min<int>(targets.size(), kCellCount) : kSingleTarget;
  const bool isMulti = isAnimMode != kSingleTarget;
  const Half actor = ActingHalf();
  const Half target = TargetHalf();

  const bool isActorNew = !actor.Shows(ActionPiece.Get());
  // Several targets are always laid out anew, a single one only if the half shows another unit.
  // Without targets the half stays as it is.
  const bool isTargetNew = isMulti || (!targets.empty() && !target.Shows(targets[0].Get()));
  for (const Half* half : {&actor, &target}) {
    if (!(half == &actor ? isActorNew : isTargetNew)) continue;
    // The target half needs no snow before a grid, since FillScreenWithActor slides it off the
    // screen.
    if (half == &actor || !isMulti) half->snowflake.ShowSnowFlake(true);
    ClearHalf(*half);
    half->sceneTeam = nullptr;
  }
  // The same pair acting again starts without any delay.
  if (isActorNew || isTargetNew) co_await Seconds(kSwapSeconds);

  // The waiting caller hears of the start before the new teams exist, unlike in a solo staging,
  // where it is called last.
  std::exchange(SetOverBackCall, {})();
  actor.singleHUD.CreateSingleHUD(ActionPiece.Get());
  if (isActorNew) {
    actor.sceneTeam = SetStage({ActionPiece}).front();
    actor.snowflake.CloseSnowFlake(true);
    actor.terrainPanel.SetCubeInfo(ActionPiece->GetCubeEvent());
  }
  attackTeam_ = actor.sceneTeam;
  // Has to finish first: laying out the grid places the same first image and kills its tweens,
  // which would cut the slide short.
  if (isMulti) co_await FillScreenWithActor();
  if (isTargetNew) {
    BuildTargetHalf(targets);
  } else {
    // The team already on stage stands for the one target; with no targets the list becomes empty.
    targetTeams_.assign(targets.size(), target.sceneTeam);
  }

  actor.singleHUD.ShowHUD();
  if (targets.empty()) co_return;
  // The first target alone decides, even for a grid.
  NormalUnderAttack->isAirToGround = ActionPiece->IsSky() && !targets[0]->IsSky();
  if (isMulti) {
    target.multiHUD.ShowHUD();
  } else {
    target.singleHUD.ShowHUD();
  }
}

// Widens the actor's image to the whole screen while the target's shrinks to nothing at its outer
// edge, with the dividing line moving along. ReturnFromGrid is the reverse.
Routine AnimStage::FillScreenWithActor() {
  const Half target = TargetHalf();
  const float edge = target.Sign() * Half::kWidth;
  target.singleHUD.CloseHUD();
  target.terrainPanel.Close();
  ActingHalf().SlideTo(0, Half::kScreenWidth);
  target.SlideTo(edge, 0);
  Tween::AnchorPosX(lajiXian.at(0), edge, kSlideSeconds);
  co_await Seconds(kSwapSeconds);
}

void AnimStage::BuildTargetHalf(const std::vector<Ref<Piece>>& targets) {
  const Half half = TargetHalf();
  // Only the targets that fit the grid get a team, so targetTeams_ can be shorter than the
  // action's target list. The maximum keeps one unit for a single target, whatever value
  // kSingleTarget has.
  targetTeams_ = SetStage({targets.begin(), targets.begin() + std::max(isAnimMode, 1)});
  half.sceneTeam = targetTeams_.front();
  if (isAnimMode == kSingleTarget) {
    half.singleHUD.CreateSingleHUD(targets[0].Get());
    half.terrainPanel.SetCubeInfo(targets[0]->GetCubeEvent());
  } else {
    half.multiHUD.CreateHUD(targets);
  }
  half.snowflake.CloseSnowFlake(true);
}

// Expects at least one unit, all of one side, as the first picks the half. Returns one team for
// each unit, in the same order.
std::vector<Ref<AnimTeam>> AnimStage::SetStage(const std::vector<Ref<Piece>>& units) {
  const Half half = HalfOf(units.front()->isEnemy);
  if (isAnimMode == kSingleTarget) {
    half.FillWith(0);
    ShowLine(0, 0);
  } else if (half.isEnemy == isPlayerActing_) {
    // Reached only for the target half, which is the enemy's when the player acts. The actor's
    // half keeps its single cell.
    LayOutGrid(half);
  }

  const uint32_t moving = LayerMask("Battle_BG_Move");
  const uint32_t holding = LayerMask("Battle_BG_Hold");
  std::vector<Ref<AnimTeam>> teams;
  for (const auto& unit : units) {
    // The number of teams built so far is also the index of the next free cell.
    uint32_t& filmed = half.cameras.at(teams.size())->cullingMask;
    // Clears both background layers and sets the one for the unit's pose, leaving the camera's
    // other layers alone. Each cell can thus film a different background although the side shares
    // them.
    filmed = (filmed & ~(moving | holding)) | (AnimTeam::IsMoving(*unit) ? moving : holding);
    teams.push_back(half.teams.at(teams.size()));
    teams.back()->CreateTeam(this, unit.Get(), false);
  }
  ShowTerrain(half, units);
  return teams;
}

// The grid waits beside the screen until ChangeAoeCamera slides it in.
void AnimStage::LayOutGrid(const Half& half) {
  const float beside = half.Sign() * Half::kScreenWidth;
  for (int cell = 0; cell < isAnimMode; ++cell) {
    const auto [position, size] = GridCell(cell, isAnimMode);
    // The offset is a whole screen width towards the target's side, so cell 1 of two, at 320 in
    // the grid, waits at 320 plus or minus that width.
    half.PlaceCell(cell, position + Vec2(beside, 0), size);
  }
  lajiXian.at(0)->SetActive(false);
  // Two columns need one line in the middle. Three columns, with 3, 5 or 6 targets, need two, each
  // a sixth of the screen from the middle.
  if (isAnimMode == 2 || isAnimMode == 4) {
    ShowLine(0, beside);
  } else {
    ShowLine(2, beside - Half::kScreenWidth / 6);
    ShowLine(3, beside + Half::kScreenWidth / 6);
  }
  // Only 4 and 6 fill two whole rows; with 3 or 5 the line would cross a cell of full height.
  if (isAnimMode == 4 || isAnimMode == 6) ShowLine(1, beside);
}

std::shared_ptr<SkeletonData> AnimStage::BackgroundOf(const Piece& unit) const {
  const EnvData* terrain = unit.GetCubeEvent();
  const auto* prepared = terrain ? Spine_BackGround.Find(terrain->EnvId) : nullptr;
  // Takes the prepared background if there is one and loads it on the spot otherwise. A unit
  // without terrain gives null.
  return prepared ? *prepared : terrain ? SpineBackGround::Load(*terrain) : nullptr;
}

void AnimStage::ShowTerrain(const Half& half, const std::vector<Ref<Piece>>& units) {
  const Piece& first = *units.front();
  const auto& backgrounds = Backgrounds(half.isEnemy);
  for (const auto& background : backgrounds) background->PlayerAnimation(BackgroundOf(first));
  // The first unit decides: a lone ground unit stands before the background of its pose, several before both.
  const bool isGroup = !first.IsSky() && units.size() > 1;
  backgrounds.at(0)->SetVisible(isGroup || AnimTeam::IsMoving(first));
  backgrounds.at(1)->SetVisible(isGroup || !AnimTeam::IsMoving(first));

  // A ground unit holding on the enemy side gives "GroundEffect_Ehold", a flying one on the
  // player's side "AirEffect_P".
  const std::string side = half.isEnemy ? "_E" : "_P";
  const std::string effect =
      first.IsSky() ? "AirEffect" + side : "GroundEffect" + side + (AnimTeam::IsMoving(first) ? "" : "hold");
  SetFX(NormalUnderAttack->FXRoot(half.isEnemy), effect);
}

// Takes the grid away and splits the screen evenly again, with only the target half's first cell.
void AnimStage::ReturnFromGrid() {
  const Half target = TargetHalf();
  const float edge = target.Sign() * Half::kWidth;
  // Hides the teams as well; the ShowCell below brings back only the first camera and image.
  target.HideCells(0);
  for (const auto& line : lajiXian) line->SetActive(false);
  target.ShowCell(0);
  // Starts with no width at the outer edge, so the half grows back in as the actor's shrinks.
  target.PlaceCell(0, {edge, 0}, {0, Half::kScreenHeight});
  ShowLine(0, edge);
  Tween::AnchorPosX(lajiXian[0], 0, kSlideSeconds);
  for (const Half& half : {target, ActingHalf()}) half.SlideTo(half.Sign() * Half::kWidth / 2, Half::kWidth);
}

void AnimStage::ShowMask() {
  // Completing a running move also performs OverMask's return to the starting side, so the mask
  // always enters from there.
  Tween::CompleteAll(Battle_OverEffect.Get());
  Tween::AnchorPosX(Battle_OverEffect, 0, 0.48f);
}

void AnimStage::OverMask() {
  Tween::CompleteAll(Battle_OverEffect.Get());
  Tween::AnchorPosX(Battle_OverEffect, -kMaskAside, kSlideSeconds).OnComplete(this, [this] {
    // Back to the side it came from, ready for the next ShowMask.
    Battle_OverEffect->SetAnchoredPosition({kMaskAside, 0});
  });
}

BuffEffect_2DAnim* AnimStage::GetBuffEffect(const std::string& name) {
  return BuffEffect_2DAnim::Take(name, *Buffer_BuffEffect, *Buffer_BuffEffect_Root);
}

void AnimStage::CheckBuff() {
  for (const auto& team : {EnemySceneTeam, PlayerSceneTeam}) {
    if (team) team->CheckBuff(false);
  }
}

void AnimStage::ChangeNew() {
  // A grid has its own HUD; otherwise both single ones are reset.
  if (isAnimMode > kSingleTarget) {
    TargetHalf().multiHUD.ResetChangeNew();
    return;
  }
  for (const auto& hud : HeroHUD_Single) hud->ResetChangeNew();
}

void AnimStage::CloseHUDs() {
  for (const bool isEnemy : {false, true}) {
    const Half half = HalfOf(isEnemy);
    half.terrainPanel.Close();
    half.singleHUD.CloseHUD();
    half.multiHUD.CloseHUD();
  }
}

void AnimStage::CloseAnim() {
  CloseHUDs();
  // Stops an opening fade before the backdrop is enabled, as its completion would disable it
  // again. The backdrop must be back before the fade starts, since the field shows through from
  // then on.
  Tween::KillAll(BattleCanvas.Get());
  SceneScript->MyBackGround->Get<Canvas>()->SetEnabled(true);
  // Kept so that ShowAnim can complete it if the stage is opened again meanwhile.
  closing_ = Tween::Fade(BattleCanvas, 0, kSlideSeconds).OnComplete(this, [this] {
    for (const auto* staging : {&Normal_Mode, &WhiteWar_Mode}) {
      for (const auto& node : *staging) node->SetActive(false);
    }
    MyMiniStage->CloseMiniStage({this, &AnimStage::HideAfterClosing});
  });
}

void AnimStage::HideAfterClosing() {
  SceneScript->HideMapObject(false);
  // The figures go back to their pool before the team references are dropped below.
  ClearMeleeTeams();
  ClearHalf(HalfOf(false));
  ClearHalf(HalfOf(true));
  SetVisible(false);
  isOpen_ = false;
  isAnimMode = kSingleTarget;
  targetTeams_.clear();
  attackTeam_ = PlayerSceneTeam = EnemySceneTeam = nullptr;
  CurAction = NextAction = nullptr;
  ActionPiece = nullptr;
  // A callback still waiting is dropped without being called.
  SetOverBackCall = {};
}

}  // namespace velkars
