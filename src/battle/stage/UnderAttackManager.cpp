/*
 * Records the hit effects that an attack animation fires, with the pauses between them, and plays
 * them back on the target side. SetHitList fills the lists during the attack; StartEffect then
 * waits and starts a run through the whole list for each target team, or for each hit of a single
 * attack. Runs are coroutines that overlap, so runsLeft_ counts them and the last to finish
 * reports to the stage. Shown effects are moved between the pool and a half's root, and have to be
 * handed back by ResetHits or ResetFX before they can be reused.
 */
#include "battle/stage/UnderAttackManager.h"

#include "app/audio/CVManager.h"
#include "battle/field/FieldEffects.h"
#include "battle/field/Piece.h"
#include "battle/stage/AnimStage.h"
#include "battle/stage/AnimTeam.h"
#include "battle/stage/DamageText.h"
#include "battle/stage/MySpineAnime.h"
#include "battle/stage/StageEffects.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "model/doll/CVSoundType.h"

namespace velkars {

REGISTER_COMPONENT(UnderAttackManager);

namespace {

int ValueAt(const std::vector<int>& values, size_t index) { return index < values.size() ? values[index] : 0; }

// Any but the first, which is the centre figure's while that lives. None when there is no other.
std::optional<int> PickSlot(const std::function<bool(int)>& isCandidate) {
  // Slots are gathered in ascending order and the lowest is passed over: candidates 0, 2 and 3
  // give 2 or 3, and a single candidate gives none.
  std::vector<int> slots;
  for (int slot = 0; slot < Piece::kFigureCount; ++slot) {
    if (isCandidate(slot)) slots.push_back(slot);
  }
  if (slots.size() < 2) return std::nullopt;
  return slots[Random::Shared().Range(1, static_cast<int>(slots.size()))];
}

// Posts are laid out for the player's half, so an enemy's x is mirrored.
Vec3 PlaceOfSlot(const Piece& unit, int slot) {
  const AnimTeam::Post& post = AnimTeam::PostOf(unit, slot);
  return {unit.isEnemy ? -post.x : post.x, post.y, 0};
}

}  // namespace

void UnderAttackManager::Bind(Binder& bind) { BIND(bind, WaitTime, FXRoot_Player, FXRoot_Enemy); }

void UnderAttackManager::initialization(AnimStage* stage) {
  AnimScript = stage;
  ResetHits();
}

bool UnderAttackManager::IsTargetEnemy() const { return AnimScript->isPlayerOrEnemy(); }

std::vector<std::string> UnderAttackManager::VariantNames(const std::string& name, int bulletType) {
  switch (bulletType) {
    case 0:
      return {name + "_No", name + "_HE"};
    case 1:
      return {name + "_HE"};
    case 2:
      return {name + "_AP"};
    case 3:
      return {name + "_FI"};
    default:
      return {};
  }
}

std::optional<std::string> UnderAttackManager::CheckHitName(const std::string& name, int bulletType) const {
  // The plain name wins over every variant, whatever the shot kind.
  if (AnimScript->FX_Root->Find(name)) return name;
  for (const std::string& variant : VariantNames(name, bulletType)) {
    if (AnimScript->FX_Root->Find(variant)) return variant;
  }
  return std::nullopt;
}

void UnderAttackManager::SetHitList(std::string effect, bool isArea, float rotation) {
  if (!AnimScript->AttackTeam()) return;
  // The first shot thus waits 0 s, and later ones wait for the gap since the shot before: single
  // shots at 2.0, 2.3 and 2.7 s are noted with 0, 0.3 and 0.4.
  if (HitList.empty()) LastCreateTime = Time::Now();
  const int bulletType = AnimScript->AttackTeam()->PieceData->CharData->BulletType;
  // From air to ground a slanted shot is told apart by its name, "U_gunP" for "gun", because
  // ShowEffect does not rotate effects in that case.
  if (!isArea) effect = "U_" + effect + (rotation != 0 && isAirToGround ? "P" : "");
  // A shot without a prepared effect is noted all the same, so its pause and the figure's reaction
  // are kept. A missing miss effect falls back to the hit effect.
  const auto hit = CheckHitName(effect, bulletType);
  const auto miss = isArea ? std::nullopt : CheckHitName(effect + "_miss", bulletType);
  const auto waited = static_cast<float>(Time::Now() - std::exchange(LastCreateTime, Time::Now()));
  (isArea ? AOEList : HitList).push_back({hit, miss ? miss : hit, waited, rotation});
}

void UnderAttackManager::ResetHits() {
  for (const auto& effect : std::exchange(shownHits_, {})) effect->SetParent(AnimScript->Buffer_FX);
  HitList.clear();
  AOEList.clear();
}

// Each move to the pool takes a child from the root, which is why the loop keeps asking for the
// first one.
void UnderAttackManager::ResetFX(bool isEnemy) {
  ResetHits();
  Node& root = FXRoot(isEnemy);
  while (root.ChildCount() > 0) root.Child(0)->SetParent(AnimScript->Buffer_FX);
}

void UnderAttackManager::StartEffect(std::vector<DamageTargetInfo> targets, bool isArea, int bulletType) {
  StartRoutine(Replay(std::move(targets), isArea, bulletType));
}

// The targets are taken by value because the coroutine outlives the call that started it.
Routine UnderAttackManager::Replay(std::vector<DamageTargetInfo> targets, bool isArea, int bulletType) {
  co_await Seconds(WaitTime);
  // The replay counts as a run itself, so that it cannot end while runs are still to be started.
  runsLeft_ = 1;
  if (HitList.empty() && AOEList.empty()) {
    Log::Debug("The attack's animation fired no hit effect");
  } else if (isArea) {
    if (AOEList.empty()) Log::Debug("An area attack whose animation fired only single hits");
    ReplayArea(targets, bulletType);
  } else {
    if (HitList.empty()) Log::Debug("A single attack whose animation fired only area hits");
    co_await ReplayShots(targets.at(0), bulletType);
  }
  // Gives back the replay's own count. When no shots were noted, this alone ends the attack.
  AttackOver();
}

void UnderAttackManager::PlayVoice(const Piece& target) const {
  if (target.isEnemy) return;
  if (AnimScript->isMiss() == -1) {
    CVManager::Instance->PlayCVSound(target.CharData->ArmsId, CVSoundType::MISS);
  } else {
    CVManager::Instance->PlayDamageCV(target.CharData->ArmsId);
  }
}

void UnderAttackManager::ReplayArea(const std::vector<DamageTargetInfo>& targets, int bulletType) {
  const auto& teams = AnimScript->TargetTeamList();
  for (size_t index = 0; index < teams.size(); ++index) {
    const AnimTeam& team = *teams[index];
    const DamageTargetInfo& target = targets.at(index);
    PlayVoice(*team.PieceData);
    // Only the first team's run shows the centre effects; the others keep the same pauses so that
    // their figures react in step.
    StartRoutine(RunEffect({&AOEList, index == 0, kCenter, AnimScript->isMiss() == -1, team.CurAnimList}));
    // Every team's number takes the first target's first flag.
    StartRoutine(RunDamageText({0, 2, 0}, ValueAt(target.HpDamage, 0), ValueAt(targets.at(0).AtkFlagDetail, 0),
                               bulletType, team.GetNode()->Layer()));
  }
}

// Decides which figure takes each hit, and which figures fall.
Routine UnderAttackManager::ReplayShots(DamageTargetInfo target, int bulletType) {
  const AnimTeam& team = *AnimScript->TargetTeamList().at(0);
  Piece& unit = *team.PieceData;
  PlayVoice(unit);
  const int hpPerStack = unit.CharData->HpPerStack;
  // A local tally: NowHp is not written here, whereas TeamSurvival is changed as figures fall.
  int hpLeft = unit.CharData->NowHp;
  std::array<bool, Piece::kFigureCount> isUsed{};
  std::optional<int> aimedSlot;
  Ref<MySpineAnime> aimedFigure;

  const size_t shown = std::min(target.AtkFlagDetail.size(), DamageTargetInfo::kMostHitsShown);
  for (size_t index = 0; index < shown; ++index) {
    if (index > 0) co_await Seconds(AnimScript->AttackTeam()->LoopGap);
    const int damage = ValueAt(target.HpDamage, index);
    const int flag = std::min<int>(target.AtkFlagDetail[index], DamageText_Mix::kMiss);
    Run run{&HitList, index == 0, kCenter, flag == DamageText_Mix::kMiss, {}};
    if (run.isMiss) {
      // A miss lands on an empty post. Posts in isUsed are left out, so it does not land where a
      // figure has fallen during this same attack.
      run.slot = PickSlot([&](int slot) { return !unit.TeamSurvival[slot] && !isUsed[slot]; }).value_or(kCenter);
    } else {
      // Hits stay on one figure until it falls, and only then is another picked.
      if (!aimedSlot) {
        aimedSlot = PickSlot([&](int slot) { return unit.TeamSurvival[slot]; });
        if (aimedSlot) {
          isUsed[*aimedSlot] = true;
          aimedFigure = team.FigureAt(*aimedSlot);
        } else {
          // With one member left the hits go to the first figure, shown at the first post.
          aimedSlot = 0;
          aimedFigure = team.CurAnimList.empty() ? nullptr : team.CurAnimList.front();
        }
      }
      run.slot = *aimedSlot;
      if (aimedFigure) run.figures.push_back(aimedFigure);

      // What exceeds one member's hit points is not carried over to the next.
      const int memberHp = hpLeft > 0 && hpPerStack > 0 ? (hpLeft - 1) % hpPerStack + 1 : hpLeft;
      // With 100 hit points per member and 250 left, memberHp is 249 % 100 + 1 = 50, so a damage
      // of 80 takes only 50 and leaves 200. At exactly 200 the member has its full 100, not 0.
      hpLeft -= std::min(damage, memberHp);
      const bool isMemberDown = memberHp > 0 && damage >= memberHp;
      // A unit can have more members than figures. A figure falls only once fewer whole members
      // are left than there are figures; until then its place counts as refilled.
      if (isMemberDown && (hpPerStack <= 0 || hpLeft / hpPerStack < Piece::kFigureCount)) {
        // The member that falls is the figure that took the hit, which is not always the one at the post shown.
        unit.TeamSurvival[aimedFigure ? aimedFigure->PostIndex : run.slot] = false;
        aimedSlot.reset();
      }
    }
    const Vec3 place = run.slot == kCenter ? Vec3(0, 0, 0) : PlaceOfSlot(unit, run.slot);
    // A hit with no figure left to take it shows no number.
    if (run.isMiss || !run.figures.empty()) StartRoutine(RunDamageText(place, damage, flag, bulletType, 0));
    // The run is moved away here, so anything that reads it has to come before.
    StartRoutine(RunEffect(std::move(run)));
  }
}

Routine UnderAttackManager::RunEffect(Run run) {
  ++runsLeft_;
  float overTime = 0;
  for (size_t index = 0; index < run.hits->size(); ++index) {
    // Copied, and the size is read anew each round, because the list may grow while the routine
    // waits.
    const HitEffectInfo hit = (*run.hits)[index];
    if (hit.WaitTime > 0) co_await Seconds(hit.WaitTime);
    if (const auto& name = run.isMiss ? hit.name_miss : hit.name) {
      overTime = AnimScript->FX_Root->Require(*name)->Require<AttackEffect>()->OverTime;
      // An effect that is not shown still sets overTime, so that this run ends together with the
      // one that shows it.
      if (run.slot != kCenter || run.isFirst) ShowEffect(*name, hit.Rotation, run.slot);
    }
    // The figures start their reaction once, 0.3 s after the first hit, and end it after the last
    // effect has run out.
    if (index > 0 || run.figures.empty()) continue;
    co_await Seconds(0.3f);
    for (const auto& figure : run.figures) figure->Underattack_Start(run.isMiss);
  }
  co_await Seconds(overTime);
  for (const auto& figure : run.figures) figure->Underattack_End();
  AttackOver();
}

void UnderAttackManager::ShowEffect(const std::string& name, float rotation, int slot) {
  Node* effect = AnimScript->Buffer_FX->Find(name).Get();
  if (!effect) effect = AnimScript->FX_Root->Require(name)->Clone(AnimScript->Buffer_FX);
  // A clone must carry the plain name, since that is how Find looks for it once it is back in the
  // pool.
  effect->SetName(name);
  Node& root = FXRoot(IsTargetEnemy());
  // Effects are drawn for shots that come from the left.
  const Vec3 facing(IsTargetEnemy() ? 1 : -1, 1, 1);
  effect->SetLocalEuler({0, 0, isAirToGround ? 0 : rotation});
  if (slot == kCenter) {
    effect->SetLocalPosition({0, 1.6f, 0});
    effect->SetLocalScale(facing);
    AnimStage::ChangeFXLayer(*effect, 9000, root.Layer());
  } else {
    const Piece& unit = *AnimScript->TargetTeamList().at(0)->PieceData;
    const AnimTeam::Post& post = AnimTeam::PostOf(unit, slot);
    effect->SetLocalPosition(PlaceOfSlot(unit, slot) + Vec3(0, post.scale * Random::Shared().Range(0.5f, 2.1f), 0));
    effect->SetLocalScale(facing * post.scale);
    // Integer division rounds the order down to its hundred: 250 becomes 200.
    AnimStage::ChangeFXLayer(*effect, post.order / 100 * 100, root.Layer());
  }
  const Piece& attacker = *AnimScript->AttackTeam()->PieceData;
  const std::string& armsId = attacker.CharData->ArmsId;
  // The seventh character of the id picks the colour: "1234563" gives 3. A shorter id, or one
  // without a digit there, gives 0.
  const int colorType = armsId.size() > 6 ? TryParseInt(armsId.substr(6, 1)).value_or(0) : 0;
  if (attacker.isEnemy) effect->Require<AttackEffect>()->ChangeColor(colorType);
  effect->SetParent(root);
  shownHits_.push_back(effect);
}

// Numbers are not counted in runsLeft_, so the end of the attack does not wait for them.
Routine UnderAttackManager::RunDamageText(Vec3 place, int damage, int flag, int bulletType, int layer) {
  co_await Seconds(0.5f);
  auto* number = TakePooled(*AnimScript->Buffer_Damage_Text)->Require<DamageText_Mix>();
  number->ShowDamageText(FXRoot(IsTargetEnemy()).Parent(), place, damage, flag, bulletType, layer);
}

void UnderAttackManager::AttackOver() {
  if (--runsLeft_ == 0) AnimScript->SpineAnim_Over();
}

}  // namespace velkars
