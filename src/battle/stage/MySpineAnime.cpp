/*
 * Drives one skeleton figure of a team on the stage, with body, vibration and engine motions on
 * separate tracks that run side by side. Body motions carry events, and OnEvent turns these into
 * hits, shakes, delayed motions and changes on the other tracks. The end of a motion is what moves
 * the battle on: its Completed signal reports to the team or the stage, or returns the figure to
 * idling or marching. CreateAnim must come first, since it sets the team through which the unit's
 * data is reached. In melee, a winner holds the loser from Capture until Release.
 */
#include "battle/stage/MySpineAnime.h"

#include "app/audio/CVManager.h"
#include "battle/field/Piece.h"
#include "battle/stage/AnimStage.h"
#include "battle/stage/AnimTeam.h"
#include "battle/stage/StageEffects.h"
#include "battle/stage/StageScenery.h"
#include "battle/stage/UnderAttackManager.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/world/ParticleEmitter.h"
#include "model/doll/CVSoundType.h"
#include "resources/BundleInfo.h"
#include "resources/audio/AudioManager.h"

namespace velkars {

REGISTER_COMPONENT(MySpineAnime);

namespace {

enum Track { kVibration, kBody, kEngine, kSpecialBackground = 10 };

constexpr char kSkinWithBackground[] = "EMY84114";
constexpr float kArrivalMixSeconds = 0.3f;

// Numbers outside 1 to 3 fall back to the first skin: 2 gives "AP", while 0, -1 and 7 give "No".
const char* SkinOfShot(int bulletType) {
  static constexpr std::array kSkins{"No", "HE", "AP", "FI"};
  return kSkins[bulletType >= 1 && bulletType <= 3 ? bulletType : 0];
}

}  // namespace

// Accepts "shoot" and "shoot1" to "shoot10"; "shoot0" and "shoot11" are not shots.
bool MySpineAnime::IsShotEvent(std::string_view name) {
  if (name == "shoot") return true;
  for (int number = 1; number <= 10; ++number) {
    if (name == fmt::format("shoot{}", number)) return true;
  }
  return false;
}

// Takes the text before the first comma and treats a final p as the mark of a diagonal shot, not
// as part of the name. "abcp,3" gives the effect "abc" and true.
MySpineAnime::Shot MySpineAnime::ParseShot(std::string_view eventText) {
  std::string effect = Split(eventText, ',').front();
  const bool isDiagonal = effect.ends_with('p');
  if (isDiagonal) effect.pop_back();
  return {effect, isDiagonal};
}

void MySpineAnime::Bind(Binder& bind) { BIND(bind, MyAnim, Shield, enemy, Sparks); }

Piece& MySpineAnime::Unit() const { return *MyTeam->PieceData; }

// A figure in the sky has a single variant, whether it moves or not; HoldOrMove matters on the
// ground.
const char* MySpineAnime::ByStance(const char* holding, const char* moving, const char* sky) const {
  return !isGroundSystem ? sky : HoldOrMove ? moving : holding;
}

// Connects OnEvent to this one motion. A body motion started directly on MyAnim runs without its
// events being heard, so the choice between the two calls decides whether shots and shakes take
// effect.
MotionPtr MySpineAnime::PlayBody(const std::string& name, Repeat repeat) {
  const MotionPtr motion = MyAnim->Play(kBody, name, repeat);
  motion->EventReached.Connect(this, &MySpineAnime::OnEvent);
  return motion;
}

MotionPtr MySpineAnime::QueueBody(const std::string& name, Repeat repeat) {
  const MotionPtr motion = MyAnim->Queue(kBody, name, repeat);
  motion->EventReached.Connect(this, &MySpineAnime::OnEvent);
  return motion;
}

// Plays every sound listed for the animation, not just the first. A missing sound does not stop
// the motion, which is returned so that the caller can connect to its end.
MotionPtr MySpineAnime::PlayWithSound(const std::string& name, bool reportsSilence) {
  const std::string& armsId = Unit().CharData->ArmsId;
  if (const SpineAnimSound* sounds = Unit().GetSoundList()) {
    bool isHeard = false;
    for (const AnimSoundItem& item : sounds->SkillList) {
      if (item.SpineAnimName != name) continue;
      AudioManager::PlayerSoundEffects(soundPlayer_, item.SoundName);
      isHeard = true;
    }
    if (!isHeard && reportsSilence) Log::Debug("{} has no sound for the animation {}", armsId, name);
  } else {
    Log::Debug("{} has no animation sounds", armsId);
  }
  return PlayBody(name);
}

// Also clears what an earlier use left behind: a pending WaitPlay timer, a held loser, the hit
// count and the falling state, which would make the figure ignore hits.
void MySpineAnime::CreateAnim(AnimTeam* team, int order, bool center) {
  MyTeam = team;
  isCenter = center;
  isWaitPlay = isFalling_ = HoldOrMove = false;
  AttackCount = 0;
  captured_ = nullptr;
  CancelTimers();
  const BattleCharInfo& unit = *Unit().CharData;
  // The temporary pointer holds the data during the call, which hands the renderer the data it
  // already has.
  MyAnim->SetData(SkeletonDataPtr(MyAnim->Data()));
  if (!Unit().isEnemy) MyAnim->SetSkin(SkinOfShot(unit.BulletType));
  MyAnim->Play(kVibration, "SubshakeEnd");
  MyAnim->SetAlpha(1);
  MyAnim->SetSortingOrder(order);
  // The shield is drawn one step above its figure, and shows only if the unit has a shield left.
  Shield->ShowShield(this, unit.MaxShield >= 1 && unit.NowShield > 0, order + 1);
}

void MySpineAnime::StartVibration() {
  MyAnim->Play(kVibration, "SubshakeAct");
  MyAnim->Queue(kVibration, "SubshakeLoop", Repeat::Loop);
}

void MySpineAnime::PlaySpecialBackground(const char* name) {
  if (Unit().CharData->SkinId == kSkinWithBackground) MyAnim->Play(kSpecialBackground, name);
}

// Prepares the arrival and freezes it at time scale 0 until AddPlay. A figure in the sky marches
// even when it is to hold, so it gets the vibration too.
void MySpineAnime::AddCreate(bool isHold) {
  HoldOrMove = !isHold;
  const bool standsStill = isHold && isGroundSystem;
  MyAnim->Play(kBody, "Melee0Act");
  // Only a figure that marches on hears the march's events.
  const MotionPtr next =
      isHold ? MyAnim->Queue(kBody, standsStill ? "hold" : "march", Repeat::Loop) : QueueBody("march", Repeat::Loop);
  // Blends the arrival into the next motion.
  next->mixSeconds = kArrivalMixSeconds;
  if (standsStill) {
    MyAnim->Play(kVibration, "SubshakeEnd");
  } else {
    StartVibration();
  }
  MyAnim->Play(kEngine, "SubengineSlow", Repeat::Loop);
  MyAnim->SetTimeScale(0);
}

// Returns true only for the call that ends the freeze; a repeated call returns false.
bool MySpineAnime::AddPlay() {
  const bool wasWaiting = MyAnim->TimeScale() == 0;
  MyAnim->SetTimeScale(1);
  return wasWaiting;
}

// The idle motion in the sky is the march, here without events.
void MySpineAnime::PlayIdle() {
  PlaySpecialBackground("BG_on");
  HoldOrMove = false;
  MyAnim->Play(kBody, isGroundSystem ? "hold" : "march", Repeat::Loop);
  // The check keeps the closing motion from starting anew on each return to idle.
  if (MyAnim->CurrentName(kVibration) != "SubshakeEnd") MyAnim->Play(kVibration, "SubshakeEnd");
  MyAnim->Play(kEngine, "SubengineSlow", Repeat::Loop);
}

void MySpineAnime::PlayMove() {
  HoldOrMove = true;
  PlayBody("march", Repeat::Loop);
  const std::string vibration = MyAnim->CurrentName(kVibration);
  // A vibration that already runs is left alone, so its opening motion is not repeated. An empty
  // name means that nothing plays on the track.
  if (vibration.empty() || vibration == "SubshakeOff" || vibration == "SubshakeEnd") StartVibration();
  MyAnim->Play(kEngine, "SubengineSlow", Repeat::Loop);
}

void MySpineAnime::Resume() { !isGroundSystem || HoldOrMove ? PlayMove() : PlayIdle(); }

// A WaitPlay event during the motion sets isWaitPlay, and then the figure does not resume at the
// end because PlayLater brings the next motion. The team hears AllFireOver either way.
void MySpineAnime::PlayAttackEffect(const std::string& name) {
  isWaitPlay = false;
  PlayWithSound(name, true)->Completed.Connect(this, [this] {
    MyTeam->AllFireOver();
    if (!isWaitPlay) Resume();
  });
}

void MySpineAnime::PlaySingleAnim(const std::string& name, const std::string& overAnim) {
  const MotionPtr motion = PlayWithSound(name);
  if (!overAnim.empty()) MyAnim->Queue(kBody, overAnim, Repeat::Loop);
  // A motion started by PlayLater ends in Resume without AllSingleOver, as it continues an earlier
  // motion. The exchange clears the flag, so the next single motion reports again.
  if (std::exchange(isWaitPlay, false)) return motion->Completed.Connect(this, &MySpineAnime::Resume);
  motion->Completed.Connect(this, [this, resumes = overAnim.empty()] {
    MyTeam->AllSingleOver();
    if (resumes) Resume();
  });
}

// Only the centre figure passes hits on, so figures that fire together do not each start a hit
// list. Shakes, vibration and engine events count for any figure.
void MySpineAnime::OnEvent(const SkeletonEvent& event) {
  AnimStage& stage = *MyTeam->AnimScript;
  if (IsShotEvent(event.name)) {
    const auto [effect, isDiagonal] = ParseShot(event.text);
    // Diagonal shots of dolls and of other units are turned by the same angle in opposite
    // directions.
    const float rotation = !isDiagonal ? 0 : IsDollArmsId(NodeName()) ? -45 : 45;
    if (isCenter) stage.NormalUnderAttack->SetHitList(effect, false, rotation);
  } else if (IsAreaEvent(event.name)) {
    if (isCenter) stage.NormalUnderAttack->SetHitList(event.text, true, 0);
  } else if (event.name == "Screenshake") {
    Shake(event.text);
  } else if (event.name == "WaitPlay") {
    PlayLater(event.text);
  } else if (event.name == "Subshake") {
    if (event.text == "A") StartVibration();
    if (event.text == "E") MyAnim->Play(kVibration, "SubshakeEnd");
  } else if (event.name == "Subengine") {
    MyAnim->Play(kEngine, event.text == "F" ? "SubengineFast" : "SubengineSlow", Repeat::Loop);
  } else if (event.name == "JudgeUnderattack") {
    if (captured_) captured_->LostUnder();
  } else if (event.name == "BG") {
    for (const auto& background : stage.Backgrounds(Unit().isEnemy)) background->SetSpeed(event.number);
  }
}

// Reads count, period and strength: "10_0.05_0.2" gives 10, 0.05 and 0.2. Empty text uses the
// default, and text with another number of parts or an unreadable number is ignored.
void MySpineAnime::Shake(const std::string& value) {
  const auto parts = Split(value.empty() ? "20_0.025_0.1" : value, '_');
  if (parts.size() != 3) return;
  const auto count = TryParseInt(parts[0]);
  const auto period = TryParseFloat(parts[1]);
  const auto strength = TryParseFloat(parts[2]);
  if (count && period && strength) MyTeam->ShakeScript->SetZhengDong(*count, *period, *strength);
}

// Expects a name and a delay, as in "name,0.5". isWaitPlay is set only after the text has been
// read, so a malformed event lets the current motion end in the usual way.
void MySpineAnime::PlayLater(const std::string& value) {
  const auto parts = Split(value, ',');
  const auto delay = parts.size() == 2 ? TryParseFloat(parts[1]) : std::nullopt;
  if (!delay) return Log::Debug("{} has the malformed WaitPlay event \"{}\"", NodeName(), value);
  isWaitPlay = true;
  After(*delay, [this, name = parts[0]] { PlaySingleAnim(name, ""); });
}

// Sets up the entry frozen and transparent until PlayMelee_Ready without arguments reveals it.
// Only the centre figure connects ChangeTeam, so the other figures do not trigger it again.
void MySpineAnime::PlayMelee_Create() {
  PlaySpecialBackground("BG_melee");
  const MotionPtr entry = PlayWithSound("Melee0Act");
  if (isCenter) entry->Completed.Connect(MyTeam.Get(), &AnimTeam::ChangeTeam);
  MyAnim->Queue(kBody, "Melee0Loop", Repeat::Loop);
  MyAnim->SetTimeScale(0);
  MyAnim->SetAlpha(0);
  Shield->CreateMeleeShield();
  AttackCount = 0;
}

void MySpineAnime::PlayMelee_Ready() {
  MyAnim->SetTimeScale(1);
  MyAnim->SetAlpha(1);
  Shield->StartMeleeShield();
}

// The figure marked as last moves the stage on to ShowAttack; the others just go into their loop.
void MySpineAnime::PlayMelee_Ready(bool isLast) {
  const MotionPtr ready = PlayWithSound("Melee1Act");
  if (isLast) ready->Completed.Connect(MyTeam->AnimScript.Get(), &AnimStage::ShowAttack);
  MyAnim->Queue(kBody, "Melee1Loop", Repeat::Loop);
}

// WinOrLost runs when the strike ends, with true for the second attacker and false for the first.
// A figure with neither flag reports nothing.
void MySpineAnime::PlayMelee_Attack(bool isFirst, bool isSecond) {
  PlayWithSound(isSecond ? "Melee2ActC" : "Melee2Act")->Completed.Connect(this, [this, isFirst, isSecond] {
    if (isSecond) MyTeam->AnimScript->WinOrLost(true);
    if (isFirst) MyTeam->AnimScript->WinOrLost(false);
  });
}

void MySpineAnime::ShowClash() {
  Sparks->Emit(isCenter ? 36 : 14);
  MyTeam->ShakeScript->SetZhengDong(10, 0.025f, isCenter ? 0.2f : 0.08f);
}

// Once isFalling_ is set, further hits still change the count but start no motion that could
// replace the fall.
void MySpineAnime::FallAfter(const MotionPtr& motion) {
  isFalling_ = true;
  motion->Completed.Connect(this, [this] { MyTeam->RemoveAnim(*this); });
}

// The name is put together from the flags: an attacking centre figure plays "Melee2AloseC", a
// defending one at the side "Melee2lose". The centre figure then stays in a loop until MeleeOver,
// while the others are removed.
void MySpineAnime::PlayMelee_Lost(bool isAttacking) {
  const MotionPtr fall = PlayWithSound(fmt::format("Melee2{}lose{}", isAttacking ? "A" : "", isCenter ? "C" : ""));
  if (isCenter) {
    QueueBody(isGroundSystem ? "underattackH2" : "underattackDLoop", Repeat::Loop);
  } else {
    FallAfter(fall);
  }
  if (Unit().CharData->NowShield == 0) Shield->ShieldOver();
}

void MySpineAnime::PlayMelee_Win(bool isAttacking) {
  const MotionPtr win = PlayWithSound(fmt::format("Melee2{}win{}", isAttacking ? "A" : "", isCenter ? "C" : ""));
  // Release needs a captured loser, so Capture must have been called on a centre winner before
  // this motion ends.
  if (isCenter) win->Completed.Connect(this, &MySpineAnime::Release);
  if (Unit().CharData->NowShield == 0 || !isCenter) Shield->ShieldOver();
}

// Running tweens are stopped first, as they would keep moving the node away from its place on the
// winner. The loser must stay alive until Release.
void MySpineAnime::Capture(MySpineAnime& loser) {
  captured_ = &loser;
  Node& node = *loser.GetNode();
  Tween::KillAll(&node);
  node.SetParent(enemy);
  node.SetLocalPosition({0, 0, 0});
}

// Reached through the JudgeUnderattack event in the winner's motion, which sets the moment of the
// blow.
void MySpineAnime::LostUnder() {
  ShowClash();
  PlayBody(isGroundSystem ? "underattackHC1" : "underattackH");
  MyAnim->Queue(kBody, isGroundSystem ? "underattackHC2" : "underattackHLoop", Repeat::Loop);
}

void MySpineAnime::Release() {
  MySpineAnime& loser = *std::exchange(captured_, nullptr);
  Node& node = *loser.GetNode();
  // The world position is saved and set again after the change of parent, so the loser does not
  // jump. With a common parent, the winner's local height is then a valid goal for the drop.
  const Vec3 place = node.Position();
  node.SetParent(GetNode()->Parent());
  node.SetPosition(place);
  Tween::LocalMoveY(node, GetNode()->LocalPosition().y, 0.3f).Ease(Ease::InQuad);
  loser.MeleeOver();
}

// Only an invincible centre figure gets up again; any other plays its death, with a voice line for
// units that are not enemies. SpineAnim_Over is reported in both cases.
void MySpineAnime::MeleeOver() {
  const bool recovers = isCenter && Unit().isInvincible;
  if (!recovers && !Unit().isEnemy) CVManager::Instance->PlayCVSound(Unit().CharData->ArmsId, CVSoundType::DEAD);
  const char* recovery = isGroundSystem ? "underattackHC3" : "underattackHR";
  const char* death = isGroundSystem ? "deadH" : "dead";
  QueueBody(recovers ? recovery : death, Repeat::Once)->Completed.Connect(this, [this, recovers] {
    if (recovers) Resume();
    MyTeam->AnimScript->SpineAnim_Over();
  });
}

void MySpineAnime::Underattack_Start(bool isMiss) {
  // Overlapping hits are counted. Two starts and two ends give 1, 2, 1, 0, so only the first start
  // and the last end play a motion, and the first hit decides whether it counts as a miss.
  if (++AttackCount > 1 || isFalling_) return;
  isMissed_ = isMiss;
  // Only a marching ground figure hears the events of its hit.
  const bool hears = isGroundSystem && HoldOrMove;
  const std::string first =
      isMiss ? ByStance("missH1", "missM1", "missA1") : ByStance("underattackH1", "underattackM1", "underattackD");
  const std::string loop =
      isMiss ? ByStance("missH2", "missM2", "missA2") : ByStance("underattackH2", "underattackM2", "underattackDLoop");
  if (hears) {
    PlayBody(first);
    QueueBody(loop, Repeat::Loop);
  } else {
    MyAnim->Play(kBody, first);
    MyAnim->Queue(kBody, loop, Repeat::Loop);
  }
  Shield->ShowAnimEffect(true);
}

void MySpineAnime::Underattack_End() {
  if (--AttackCount > 0 || isFalling_) return;
  // Brings the count back to 0 if an end came without a start.
  AttackCount = 0;
  const Piece& unit = Unit();
  // Survival is looked up by the figure's own post, so single figures can fall while the rest of
  // the team recovers.
  const bool isAlive = unit.TeamSurvival.at(PostIndex) || (isCenter && unit.isInvincible);
  if (isAlive) {
    const char* recovery = isMissed_ ? ByStance("missH3", "missM3", "missA3")
                                     : ByStance("underattackH3", "underattackM3", "underattackDR");
    PlayBody(recovery)->Completed.Connect(this, &MySpineAnime::Resume);
  } else {
    if (isCenter && !unit.isEnemy) CVManager::Instance->PlayCVSound(unit.CharData->ArmsId, CVSoundType::DEAD);
    FallAfter(PlayBody(ByStance("deadH", "deadM", "dead")));
  }
  // The shield stays only on a survivor that has some of it left.
  isAlive&& unit.CharData->NowShield != 0 ? Shield->ShowAnimEffect(false) : Shield->ShieldOver();
}

}  // namespace velkars
