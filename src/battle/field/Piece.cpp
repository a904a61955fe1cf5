/*
 * Sets up a unit's figure, HUD and platform from its BattleCharInfo, then plays its entry, pose
 * changes, moves and reactions to being targeted. After initialization the figure is transparent
 * until StartInEffect fades it in. CharData's Pointx and Pose are the settled cell and pose, while
 * Pointx_New and MyPose hold the ones now being tried; SetAction compares the two pairs and
 * ResetSelect goes back to the settled one. Flying and ground units share the methods but differ
 * inside them: a flying unit shows its holding pose by height, a ground unit by its motions.
 */
#include "battle/field/Piece.h"

#include "app/Game.h"
#include "app/audio/CVManager.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Battlefield.h"
#include "battle/field/FieldEffects.h"
#include "battle/field/HUD.h"
#include "battle/field/Piece_Platform.h"
#include "battle/field/PlayerController.h"
#include "battle/stage/AnimStage.h"
#include "battle/stage/MiniField.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "model/BaseDataLibrary.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/CVSoundType.h"
#include "model/doll/DollsDataProxy.h"
#include "model/enemy/Enemy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/skill/Skill.h"

namespace velkars {
namespace {

// Motions on different tracks run together, so the body can go from march to hold while the engine
// loop carries on.
constexpr int kShakeTrack = 0;
constexpr int kBodyTrack = 1;
constexpr int kEngineTrack = 2;
constexpr int kBackdropTrack = 10;
constexpr int kMovingPose = 1;
constexpr int kHoldingPose = 2;
constexpr int kMostSkillAP = 6;
constexpr float kFadeSeconds = 0.5f;
constexpr float kClimbHeight = 0.25f;
constexpr char kSkinWithBackdrop[] = "EMY84114";

}  // namespace

REGISTER_COMPONENT(Piece);

void Piece::Bind(Binder& bind) {
  BIND(bind, MyHUD, Platform, MySpineAnim, FigureRoot, Debuff_CM, Debuff_JZ, Debuff_YX, Shield, Facing);
}

void Piece::initialization(std::shared_ptr<BattleCharInfo> charData, bool enemy, BattleScene* scene, bool setHide) {
  // A place without a unit is hidden and gets no SceneScript, which OnLateFrame checks for.
  if (!charData) return SetVisible(false);
  SceneScript = scene;
  CharData = std::move(charData);
  isEnemy = enemy;
  GetNode()->SetName(fmt::format("Unit{}", CharData->Tag));
  ResetNewID(true);
  MyHUD->Get<CanvasGroup>()->SetAlpha(0);
  Debuff_CM->SetActive(false);
  Debuff_JZ->EndEffect();
  Debuff_YX->EndEffect();
  Platform->SetVisible(false);
  // StartInEffect answers only to a call whose argument equals this flag.
  isHide = setHide;
}

// Sets up all that depends on the unit's identity, at the start and again for a new form. On the
// first call figure and shield stay transparent for StartInEffect; later the shield fades in at
// once.
void Piece::ResetNewID(bool isFrist) {
  isInvincible = !CharData->ChangeArmsId.empty();
  // With a stack of 5, slots 0 to 4 are alive and 5 to 7 are not.
  for (int slot = 0; slot < kFigureCount; ++slot) TeamSurvival[slot] = slot < CharData->NowStack;
  Shield->SetEnabled(false);
  Shield->SetColor(Color::White().WithAlpha(0));
  Shield->GetNode()->SetLocalPosition({0, CharData->IsBoss ? 1.5f : 0.95f, -0.1f});
  Shield->GetNode()->SetLocalScale(CharData->IsBoss ? 2 : 1.5f);

  // Has to come before LoadIdentity, whose callback picks the stance from MyPose.
  MyPose = CharData->Pose;
  LoadIdentity();
  // Flying rigs hover well above their origin, and would hide behind the HUD of the unit beyond them.
  MySpineAnim->GetNode()->SetLocalPosition({0, IsSky() ? -0.4f : 0, 0});
  if (isFrist) {
    MySpineAnim->SetAlpha(0);
  } else {
    ShowShield();
  }
  if (MyHUD) MyHUD->CreateHUD(this);
  Platform->initialization(isFrist ? this : nullptr);
  FigureRoot->SetLocalPosition(FigureRestPosition());
  Platform->ShowPaSheng(IsSky() && MyPose == kHoldingPose, false);

  // The buffs go together with the extra costs kept beside them, which SkillAPCost and SkillMPCost
  // would otherwise go on adding.
  BuffList.clear();
  MentionMode = isLightBulb = false;
  OtherAP_Move = OtherCP = OtherAP_Skill = 0;
  if (SceneScript->AnimMode && MyMiniPiece) MyMiniPiece->ResetNewPiece();
}

void Piece::LoadIdentity() {
  const ResMgr::SkeletonCallback showFigure(this, [this](SkeletonDataPtr data) {
    // The figures come on when the battle has opened, so their pictures can be decoded meanwhile.
    if (data) data->DecodePicturesAhead();
    MySpineAnim->SetData(std::move(data));
    MySpineAnim->Play(kEngineTrack, "SubengineSlow", Repeat::Loop);
    ShowStance();
  });

  // Enemies take class, weight and resistances from their own table and leave the method here.
  if (isEnemy) {
    const Enemy& enemy = BaseDataLibrary::Instance().RequireEnemy(CharData->ArmsId);
    CharTypeIndex = enemy.CharClass;
    CharUnitWeight = enemy.Variant;
    EnemyResistance = enemy.Resistancestr;
    BaseArmorResistancestr = enemy.BaseArmorResistancestr;
    return ResMgr::GetEnemySkeleton(CharData->SkinId, showFigure, false);
  }
  // Roguelike mode has its own arms table, and the id must be in it. In other modes a missing
  // entry leaves class and weight as they were.
  if (Model().BattleSystem()->CurMode == BattleSystemProxy::BattleMode::Roguelike) {
    const auto& arms = *Model().RoguelikeData()->RoguelikeArmsBaseDataDic.at(CharData->ArmsId);
    CharTypeIndex = arms.CharClass;
    CharUnitWeight = arms.ClassVariant;
  } else if (const auto arms = Model().DollData()->GetArmsData(CharData->ArmsId)) {
    CharTypeIndex = arms->CharClass;
    CharUnitWeight = arms->Variant;
  }
  // Only enemies carry resistances, so a player's unit gets -1 and four zeros.
  EnemyResistance = -1;
  BaseArmorResistancestr.assign(4, 0);
  SkillIDList.clear();
  for (const Skill* skill : CharData->getSkillList_BeiDong()) SkillIDList.push_back(skill->ID);
  ResMgr::GetArmSkeleton(CharData->SkinId, showFigure, false);
}

void Piece::ShowStance() {
  // A flying unit marches in either pose; FigureRestPosition and the platform show that it holds.
  if (IsSky() || MyPose != kHoldingPose) {
    MySpineAnim->Play(kBodyTrack, "march", Repeat::Loop);
    MySpineAnim->Play(kShakeTrack, "SubshakeLoop", Repeat::Loop);
  } else {
    MySpineAnim->Play(kShakeTrack, "SubshakeEnd");
    MySpineAnim->Play(kBodyTrack, "hold");
  }
}

void Piece::ShowShield() {
  if (CharData->MaxShield <= 0) return;
  Shield->SetEnabled(true);
  // Fades up from the zero alpha that ResetNewID has set.
  Tween::Fade(Shield, 1, kFadeSeconds);
}

void Piece::StartInEffect(bool showHide) {
  // Lets the scene bring units on in two groups: a unit with isHide set ignores
  // StartInEffect(false) and grows from nothing on StartInEffect(true).
  if (showHide != isHide) return;
  if (CharData->SkinId == kSkinWithBackdrop) MySpineAnim->Play(kBackdropTrack, "BG_off");
  ShowShield();
  if (isHide) {
    GetNode()->SetLocalScale(0);
    Tween::Scale(this, 1, kFadeSeconds);
    isHide = false;
  }
  Tween::Fade(MySpineAnim, 1, kFadeSeconds);
  if (!MyHUD) return;
  Tween::Fade(MyHUD->Get<CanvasGroup>(), 1, kFadeSeconds).OnComplete(this, [this] {
    // From here on HUD::HideHUD may fade the same CanvasGroup.
    if (MyHUD) MyHUD->InitOver = true;
    Platform->SetVisible(true);
  });
}

void Piece::StartRoundCheck() {
  CloseJJ();
  CharData->ActionPoint = APRC();
  // Cleared directly and not through RefundSkill, so last turn's skill is not paid back.
  UseSkill = nullptr;
  UseIdle = isOver = false;
  CheckBuffStatus(true);
  // Drawn after the resets, since the HUD reads UseSkill, UseIdle and ActionPoint.
  if (MyHUD) MyHUD->ShowActionPoint(false, false);
}

Battlefield& Piece::Layer() const {
  return IsSky() ? *SceneScript->MyBattleField_Sky : *SceneScript->MyBattleField_Ground;
}

// Looks at the cell being tried, so the answer changes as soon as the unit is moved, before the
// move is settled.
const EnvData* Piece::GetCubeEvent() const { return Layer().VG_List.at(CharData->Pointx_New)->MyCubeData; }

int Piece::GetPostIndex() const { return Layer().GetPieceIndex(this); }

field::CellRange Piece::RangeOffsets(const Skill& skill) const {
  // Negated and swapped, to keep the lower offset first: a reach of 1 to 3 becomes -3 to -1.
  if (isEnemy) return {-skill.MaxRange, -skill.MinRange};
  return {skill.MinRange, skill.MaxRange};
}

// A skill of 5 with 2 extra costs 6, not 7, and a reduction cannot take the cost below 0.
// SkillMPCost has the lower limit only.
int Piece::SkillAPCost(const Skill& skill) const { return Clamp(skill.Apsreq + OtherAP_Skill, 0, kMostSkillAP); }

int Piece::SkillMPCost(const Skill& skill) const { return std::max(0, skill.Mpsreq + OtherCP); }

bool Piece::CanMoveInPose() const { return CharData->getPoseData(MyPose).MoveFlag != 0; }

Vec3 Piece::FigureRestPosition() const { return {0, IsSky() && MyPose == kHoldingPose ? kClimbHeight : 0, 0}; }

void Piece::RefundSkill() {
  // The cost is worked out while UseSkill is still set. A second call finds no skill and gives
  // nothing back.
  if (UseSkill) SceneScript->UpdateTeamMPS(SkillMPCost(*UseSkill), false);
  UseSkill = nullptr;
  UseIdle = false;
}

// Takes a pose, or kTogglePose to swap moving and holding with a voice line. The callback runs
// once the new pose is reached, which may be at once or after a transition.
void Piece::ChangePose(int setPost, Callback<> callback) {
  if (setPost == kTogglePose) {
    const bool isMoving = MyPose == kMovingPose;
    CVManager::Instance->PlayCVSound(CharData->ArmsId, isMoving ? CVSoundType::CHANGE2 : CVSoundType::CHANGE1);
    setPost = isMoving ? kHoldingPose : kMovingPose;
  }
  // Nothing changes here, so a chosen skill is kept; a real change of pose refunds it below.
  if (setPost == 0 || setPost == MyPose) return callback();
  MyPose = setPost;
  // Kept in a member because the ground transition ends in ChangePostureOver. The next change of
  // pose replaces it.
  ChangeCB = std::move(callback);
  RefundSkill();

  const bool holds = MyPose == kHoldingPose;
  if (IsSky()) {
    Tween::LocalMove(FigureRoot, FigureRestPosition(), kFadeSeconds).OnComplete(this, [this] { ChangeCB(); });
    return Platform->ShowPaSheng(holds, true);
  }
  // On the stage the pose is switched without a transition, so there is no motion to wait for.
  if (SceneScript->AnimMode) {
    ShowStance();
    return ChangeCB();
  }
  const char* transition = holds ? "transhold" : "transmarch";
  const MotionPtr motion = MySpineAnim->Play(kBodyTrack, transition);
  // Tied to the transition alone, so the callback does not wait for the stance queued behind it.
  motion->Completed.Connect(this, &Piece::ChangePostureOver);
  if (holds) {
    motion->mixSeconds = 0.2f;
    MySpineAnim->Play(kShakeTrack, "SubshakeEnd");
    MySpineAnim->Queue(kBodyTrack, "hold");
  } else {
    MySpineAnim->Queue(kBodyTrack, "march", Repeat::Loop);
  }
  CheckSoundPlay(transition);
}

void Piece::ChangePostureOver() {
  ChangeCB();
  // The shaking starts only when the unit has finished setting off; for holding, ChangePose has
  // already ended it.
  if (MyPose == kMovingPose) MySpineAnim->Play(kShakeTrack, "SubshakeLoop", Repeat::Loop);
}

bool Piece::SetAction() const {
  return UseSkill || UseIdle || MyPose != CharData->Pose || CharData->Pointx_New != CharData->Pointx;
}

bool Piece::ResetSelect(bool buttonReset) {
  // Moving back is the one step that can be refused, so it comes first: on failure skill, pose and
  // points stay as they were. Without buttonReset the unit keeps its cell.
  if (buttonReset && CharData->Pointx_New != CharData->Pointx && !Layer().SetMovePiece(this, CharData->Pointx)) {
    SceneScript->MyPlayerController->ShowInfoText("provak_ST_2", true);
    return false;
  }
  if (UseJJ) CloseJJ();
  // Needed although ChangePose refunds too, because that returns early when the pose is unchanged.
  RefundSkill();
  ChangePose(CharData->Pose);
  CharData->ActionPoint = APRC();
  return true;
}

void Piece::PieceMove(int movePose, Callback<> isMoveCB) {
  isOver = false;
  // Both cells are set, so the replayed move counts as settled and SetAction does not see it as an
  // order.
  CharData->Pointx = CharData->Pointx_New = field::ClampCell(movePose);
  Layer().ReplayMove(this, CharData->Pointx, {this, [this, isMoveCB] {
                                                SceneScript->CheckMoveJJ(this);
                                                // With a callback, isOver stays false here and
                                                // ending the action is left to that callback.
                                                if (isMoveCB) return isMoveCB();
                                                isOver = true;
                                              }});
  if (SceneScript->AnimMode && MyMiniPiece) MyMiniPiece->UpdatePost();
}

void Piece::Mention(bool isMention) {
  // Repeated calls with the same value must not start the motion over.
  if (isMention == MentionMode) return;
  MentionMode = isMention;
  const auto play = [this](const char* once, const char* looped) {
    MySpineAnim->Play(kBodyTrack, once);
    MySpineAnim->Queue(kBodyTrack, looped, Repeat::Loop);
  };
  if (IsSky()) return isMention ? play("underattackD", "underattackDLoop") : play("underattackDR", "march");
  // Ground motions carry H for holding and M for moving: 1 leads in, 2 loops while the unit is
  // targeted, 3 leads back to the stance.
  const bool holds = MyPose == kHoldingPose;
  if (isMention) return holds ? play("underattackH1", "underattackH2") : play("underattackM1", "underattackM2");
  if (holds) {
    play("underattackH3", "hold");
    MySpineAnim->Play(kShakeTrack, "SubshakeEnd");
  } else {
    play("underattackM3", "march");
    MySpineAnim->Play(kShakeTrack, "SubshakeLoop", Repeat::Loop);
  }
}

void Piece::ChangeCharAnim(const std::string& animName, const std::string& overAnim, Callback<> callback) {
  CheckSoundPlay(animName);
  // The callback comes at the end of animName; overAnim then loops until something else plays on
  // the body track.
  MySpineAnim->Play(kBodyTrack, animName)->Completed.Connect(std::move(callback));
  MySpineAnim->Queue(kBodyTrack, overAnim, Repeat::Loop);
}

const SpineAnimSound* Piece::GetSoundList() const {
  if (!AnimStage::Instance) return nullptr;
  const auto& sounds = AnimStage::Instance->SpineSoundList;
  const auto found = std::ranges::find(sounds, CharData->SkinId, &SpineAnimSound::ArmID);
  // Points into the stage's own list, so use it at once and do not keep it. Null means no stage or
  // no entry for this skin.
  return found == sounds.end() ? nullptr : &*found;
}

void Piece::CheckSoundPlay(const std::string& animName) {
  const SpineAnimSound* sounds = GetSoundList();
  if (!sounds) return;
  for (const AnimSoundItem& item : sounds->SkillList) {
    // No break after a match: one motion may have several sounds.
    if (item.SpineAnimName == animName) AudioManager::PlayerSoundEffects(item.SoundName);
  }
}

// Scales the figure's root, apart from the entry's scaling of the whole unit in StartInEffect.
void Piece::ChangeAnimSize(float size) { Tween::Scale(FigureRoot, size, kFadeSeconds); }

void Piece::SetLayerOther(bool isUp) {
  Platform->SetLayerOther(isUp);
  // Orders up to 999 count as not lifted, so lowering a unit that was never raised leaves its
  // orders alone.
  if (!isUp && MySpineAnim->SortingOrder() <= 999) return;
  if (MyHUD) {
    auto* canvas = MyHUD->Get<Canvas>();
    canvas->SetSortingOrder(LiftedOrder(canvas->SortingOrder(), isUp));
  }
  for (WorldRenderer* renderer :
       std::initializer_list<WorldRenderer*>{MySpineAnim.Get(), Shield.Get(), Debuff_CM->Get<WorldRenderer>(),
                                             Debuff_JZ->Get<WorldRenderer>(), Debuff_YX->Get<WorldRenderer>()}) {
    renderer->SetSortingOrder(LiftedOrder(renderer->SortingOrder(), isUp));
  }
}

void Piece::OnLateFrame() {
  if (!SceneScript) return;
  const Quat facing = SceneScript->CameraRoot->Rotation();
  for (const Ref<Node>& node : {FigureRoot, Facing}) {
    // Written only on a difference, so a camera at rest costs no updates.
    if (node->Rotation() != facing) node->SetRotation(facing);
  }
}

}  // namespace velkars
