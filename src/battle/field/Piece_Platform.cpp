/*
 * Draws the marks around a piece: pulsing move and attack tips, curved lines to what it aims at,
 * and straight lines to its JJ targets. initialization has to run first with a piece, because the
 * attack methods rely on MyPiece and on TW_MoveEffect being as long as AttackLine. SetAttacker
 * fills TargetPost and starts a tween that draws each curve; when one completes, isMove lets
 * OnLateFrame redraw the curves until CloseAttack or a hidden attack tip stops it.
 * MaterialOffsetAnim scrolls and fades a line's texture, with its timing chosen by the isXuXian
 * flag that SetAttacker sets.
 */
#include "battle/field/Piece_Platform.h"

#include "battle/field/FieldEffects.h"
#include "battle/field/HUD.h"
#include "battle/field/Piece.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAttributes.h"
#include "engine/scene/Binder.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace velkars {
namespace {

// In a figure's own units, a little above its head.
constexpr float kOverhead = 3.08f;

}  // namespace

REGISTER_COMPONENT(Piece_Platform);
REGISTER_COMPONENT(MaterialOffsetAnim);
REGISTER_COMPONENT(MissionTarget);

void Piece_Platform::Bind(Binder& bind) {
  BIND(bind, Ring, PaSheng, PaSheng_Effect, LockMesh, AttackLine, LineTexture, JJ_Line, JJ_Select, DollColor,
       EnemyColor, AnimSpeed);
  BIND_OPTIONAL(bind, MissionTarget);
  bind.Field("Tip_Move", move_.tip);
  bind.Field("Tip_Move_Effect", move_.effect);
  bind.Field("Tip_Attack", attack_.tip);
  bind.Field("Tip_Attack_Effect", attack_.effect);
}

// With a null argument the piece of an earlier call is kept and only the marks are reset. MyPiece
// must be set by then, since ShowAttackTip and CloseAttack use it.
void Piece_Platform::initialization(Piece* pieceData) {
  if (MissionTarget) MissionTarget->SetActive(false);
  PaSheng_Effect->SetActive(false);
  ShowPaSheng(false, false);
  if (pieceData) {
    MyPiece = pieceData;
    Ring->SetColor(pieceData->isEnemy ? EnemyColor : DollColor);
    for (Marker* marker : {&move_, &attack_}) marker->pulse = PausedPulse(marker->tip, 0.5f, 1);
    for (const auto& slot : JJ_Line)
      slot->Child(0)->Require<WorldRenderer>()->SetSortingOrder(pieceData->IsSky() ? 249 : 49);
    TW_MoveEffect.resize(AttackLine.size());
  }
  ShowAttackTip(false, nullptr);
  ShowMoveTip(false);
  ShowLockTip(false);
  CloseAttack();
}

void Piece_Platform::Marker::Show(bool isShow, float popSeconds) {
  // A shrink still running from the last call would fight with the new start at scale 2.
  pop.Kill();
  tip->SetVisible(isShow);
  effect->SetVisible(isShow);
  if (!isShow) {
    pulse.Pause();
    return;
  }
  pulse.Play();
  effect->GetNode()->SetLocalScale(2);
  pop = Tween::Scale(effect, 1, popSeconds);
}

void Piece_Platform::ShowMoveTip(bool isShow) { move_.Show(isShow, AnimSpeed); }

void Piece_Platform::ShowAttackTip(bool isShow, Piece* attacker) {
  attack_.Show(isShow, AnimSpeed);
  // Hiding the tip also stops the lines from following their ends, though the lines themselves
  // stay until CloseAttack.
  if (!isShow) isMove = false;
  if (!MyPiece->MyHUD) return;
  MyPiece->MyHUD->ShowAttackInfo(isShow, attacker);
  if (!isShow && MyPiece->isEnemy) MyPiece->MyHUD->HideHUD(false);
}

bool Piece_Platform::IsTargeted() const { return attack_.tip->IsVisible(); }

void Piece_Platform::ShowLockTip(bool isShow) {
  AnimLockMesh.Kill();
  LockMesh->SetActive(isShow);
  if (!isShow) return;
  LockMesh->SetLocalScale(1.2f);
  AnimLockMesh = Tween::Scale(LockMesh, 1, 0.5f);
}

// Only the z scale changes, between 0 and 0.5. An animated hide keeps the node active while it
// shrinks, and the completion switches it off.
void Piece_Platform::ShowPaSheng(bool isShow, bool anim) {
  const Vec3 scale{1, 1, isShow ? 0.5f : 0};
  climb_.Kill();
  if (anim && !isShow) PaSheng_Effect->SetActive(false);
  PaSheng->SetActive(isShow || anim);
  if (!anim) return PaSheng->SetLocalScale(scale);
  climb_ = Tween::Scale(PaSheng, scale, 0.5f).OnComplete(this, [this, isShow] { PaSheng->SetActive(isShow); });
}

// Appends to the lines in use: after a first call with one aim, a second with two fills slots 1
// and 2. Aims beyond the number of lines are dropped. isAOE needs an entry for each aim used, or
// at() throws.
void Piece_Platform::SetAttacker(std::vector<AttackTargetPost> attackerPost, const std::vector<bool>& isAOE) {
  // A skill that reaches both layers aims twice; the second layer's lines join the first's.
  for (std::size_t i = 0; i < attackerPost.size() && TargetPost.size() < AttackLine.size(); ++i) {
    const int index = static_cast<int>(TargetPost.size());
    TargetPost.push_back(attackerPost[i]);
    LineRenderer& line = *AttackLine[index];
    line.GetMaterial()->SetTexture("_MainTex", LineTexture.at(isAOE.at(i) ? 1 : 0));
    line.Get<MaterialOffsetAnim>()->isXuXian = isAOE[i];
    // The old points are cleared before the line is shown, so the curve of the last aim does not
    // flash up.
    line.points.clear();
    line.SetVisible(true);
    TW_MoveEffect[index] = Tween::Value(this, 0.0f, 1.0f, 0.25f, [this, index](float drawn) {
                             SetLine(index, TargetPost.at(index), drawn);
                           }).OnComplete(this, [this] { isMove = true; });
    if (isAOE[i]) MyPiece->MyHUD->SetDoubt(true);
  }
}

// Draws the first part of an arc, di running from 0 to 1. The arc rises by a fifth of the distance
// at its middle: ends 10 apart give linePower 2, and at t = 0.5 the lift is 4 * 2 * 0.25 = 2.
void Piece_Platform::SetLine(int index, const AttackTargetPost& target, float di) {
  // A line leaves, and meets, a unit of the higher layer at its feet.
  const int ownLayer = MyPiece->CharData->CharType;
  const Vec3 start = MyPiece->FigureRoot->LocalToWorld({0, target.isSky < ownLayer ? 0 : kOverhead, 0});
  const bool aimsUp = ownLayer < target.isSky;
  // An aim with a transform is followed as it moves; otherwise the fixed position is used.
  const Vec3 end = target.TargetTransform ? target.TargetTransform->LocalToWorld({0, aimsUp ? 0 : kOverhead, 0})
                                          : target.TargetVector3 + Vec3(0, aimsUp ? 0 : 2, 0);
  const float linePower = glm::distance(start, end) * 0.2f;
  std::vector<Vec3>& points = AttackLine.at(index)->points;
  points.resize(Clamp(TruncateToInt(di * LineCount), 0, LineCount));
  for (std::size_t i = 0; i < points.size(); ++i) {
    // t is measured against the full LineCount, not the points drawn so far, so the arc grows
    // along its final shape.
    const float t = i / (LineCount - 1.0f);
    points[i] = Lerp(start, end, t) + Vec3(0, 4 * linePower * t * (1 - t), 0);
  }
}

// Both ends move: the figure under a finger, and whole layers when the view changes.
void Piece_Platform::OnLateFrame() {
  if (!isMove) return;
  for (std::size_t i = 0; i < TargetPost.size(); ++i) SetLine(static_cast<int>(i), TargetPost[i], 1);
}

void Piece_Platform::CloseAttack() {
  if (MyPiece->MyHUD) MyPiece->MyHUD->SetDoubt(false);
  // The tweens must be stopped before TargetPost is cleared, because their steps read it with
  // at().
  for (const Tween& drawing : TW_MoveEffect) drawing.Kill();
  for (const auto& line : AttackLine) line->SetVisible(false);
  TargetPost.clear();
  isMove = false;
}

// Slot i points at target i. Spare slots are switched off, and targets beyond the last slot get no
// line.
void Piece_Platform::UpdateJJ_Line(const std::vector<Ref<Piece>>& postList) {
  for (std::size_t i = 0; i < JJ_Line.size(); ++i) {
    Node& slot = *JJ_Line[i];
    slot.SetActive(i < postList.size());
    if (i >= postList.size()) continue;
    const Vec3 target = postList[i]->GetNode()->Position();
    slot.SetLocalPosition({0, 0, -0.5f});
    slot.LookAt(target + Vec3(0, 0.5f, 0));
    Node& line = *slot.Child(0);
    // The line is stretched to half the distance, so a target 6 away gives an x scale of 3.
    line.SetLocalScale({glm::distance(GetNode()->Position(), target) * 0.5f, 1, 1});
    line.SetLocalEuler({Camera::Main()->GetNode()->Parent()->LocalEuler().x, -90, 0});
  }
}

void Piece_Platform::ShowAttackEffect() {
  for (const auto& slot : JJ_Line) {
    if (slot->IsActive()) slot->Child(0)->Require<BattleAnim2D>()->ShowEffect(slot.Get(), false);
  }
}

void Piece_Platform::SetLayerOther(bool isUp) {
  for (auto* renderer : GetNode()->GetAllInChildren<WorldRenderer>(Search::All)) {
    renderer->SetSortingOrder(LiftedOrder(renderer->SortingOrder(), isUp));
  }
}

void MaterialOffsetAnim::Bind(Binder& bind) { BIND(bind, SetRenderer, Spark, SetIndex, StartValue, EndValue); }

void MaterialOffsetAnim::OnEnable() {
  const MaterialPtr material = SetRenderer->GetMaterial(SetIndex);
  material->SetTexture("_MainTex", Spark);
  material->SetBlend(BlendMode::Additive);
  const auto show = [this, material](float time) {
    const float fadeFrom = isXuXian ? 0.2f : 0.8f;
    const float fadeSeconds = isXuXian ? 0.6f : 0.2f;
    // The smaller of fade-in and fade-out wins. Without isXuXian the line is full from 0.2 to 0.8,
    // and at 0.9 the strength is 0.5, an alpha of 0.25. With it, fading starts at 0.2 and ends at
    // 0.8. The flag is read at each step, so a change takes effect while the loop runs.
    const float strength = std::min(Clamp01(time / 0.2f), 1 - Clamp01((time - fadeFrom) / fadeSeconds));
    material->SetTextureOffset({Lerp(StartValue, EndValue, time), 0});
    material->SetColor("_TintColor", {0.3f, 0.3f, 0.3f, 0.5f * strength});
  };
  show(0);
  // The loop has no end of its own, so each enabling must stop the previous one.
  OffsetAnim.Kill();
  OffsetAnim = Tween::Value(this, 0.0f, 1.0f, 1, show).Ease(Ease::Linear).Loops(-1);
}

void MissionTarget::Bind(Binder& bind) { BIND(bind, Reding, TipText); }

void MissionTarget::OnFixedStep() {
  // Taking over the camera's rotation keeps the text facing the screen; without a main camera it
  // stays as it was.
  if (const Camera* camera = Camera::Main()) TipText->SetRotation(camera->GetNode()->Rotation());
  Reding->Rotate({0, 1, 0});
}

}  // namespace velkars
