/*
 * Draws the marks that lie on a battlefield layer: cell ranges, the attack sweep, the confirm
 * sign, the touch flash and the borders. Range markers share CellMarkers, where NewRange clips a
 * request to the row and filters out repeats, Show places and fades the markers in, and
 * StartPulses takes over once the fade is complete. Looping tweens are mostly built once, paused,
 * and restarted when needed; those that depend on a range's length are killed and rebuilt. Each
 * mark with an initialization needs it called before its first showing.
 */
#include "battle/field/FieldTips.h"

#include "battle/field/FieldEffects.h"
#include "engine/scene/Binder.h"
#include "engine/world/Colliders.h"
#include "engine/world/SpriteRenderer.h"

namespace velkars {

using field::CellRange;
using field::kCellWidth;

REGISTER_COMPONENT(Map_TipAre);
REGISTER_COMPONENT(Map_Tip_JJ);
REGISTER_COMPONENT(Map_Tip_Attack);
REGISTER_COMPONENT(ConfirmTip);
REGISTER_COMPONENT(BattleTouchEffect);
REGISTER_COMPONENT(BorderBox);

void CellMarkers::Bind(Binder& bind) { BIND(bind, MYTipList); }

void CellMarkers::initialization() {
  // One pulse per marker at the same index, which StartPulses relies on; a second call would
  // append duplicates.
  for (const auto& marker : MYTipList) AnimEffect.push_back(PausedPulse(marker, pulseAlpha_, 1));
  CLoseMoveArea();
}

void CellMarkers::HideMarkers() {
  for (const auto& marker : MYTipList) marker->SetVisible(false);
  for (const Tween& pulse : AnimEffect) pulse.Pause();
}

void CellMarkers::CLoseMoveArea() {
  HideMarkers();
  StartEffect.Kill();
  EffectAnim.Kill();
  SetVisible(false);
  // Zero length means that nothing is shown, so NewRange will accept the same range again.
  CurLenght = 0;
}

std::optional<CellRange> CellMarkers::NewRange(int first, int last) const {
  const auto range = CellRange::OnRow(first, last);
  // None stands for two cases, a range wholly off the row and the one already on show; callers
  // then leave the markers alone. Cells 6 to 9 are clipped to 6 and 7.
  return CurLenght > 0 && range == CurAre ? std::nullopt : range;
}

Tween CellMarkers::Show(CellRange range, bool isOffset) {
  CurAre = range;
  CurLenght = range.Count();
  // The node sits at the left edge of the first cell and everything else is measured from there.
  // For cells 2 to 4 that is x = -3, with a width of 4.5 and the collider's centre at 2.25.
  GetNode()->SetLocalPosition({field::CellNearEdge(range.first), isOffset ? 0.3f : 0, 0});
  if (auto* box = Get<BoxCollider>()) {
    box->center = {CurLenght * kCellWidth / 2, 0, 0};
    box->size = {CurLenght * kCellWidth - colliderGap_, 0, field::kCellDepth};
  }
  SetVisible(true);

  StartEffect.Kill();
  StartEffect = Tween::Sequence(this);
  // Each marker is placed on its own cell, so that one still shown from an earlier range stays there.
  for (int cell = 0; cell < std::ssize(MYTipList); ++cell) {
    MYTipList[cell]->GetNode()->SetLocalPosition({(cell - range.first + 0.5f) * kCellWidth, 0, 0});
  }
  // Markers are indexed by cell on the row, not by position in the range, so the list needs one
  // for every cell that can be shown.
  for (int cell = range.first; cell <= range.last; ++cell) {
    const auto& marker = MYTipList.at(cell);
    marker->SetVisible(true);
    marker->SetAlpha(0);
    StartEffect.Insert(0, Tween::Fade(marker, 1, 0.5f));
  }
  return StartEffect;
}

void CellMarkers::StartPulses() {
  for (int cell = CurAre.first; cell <= CurAre.last; ++cell) AnimEffect.at(cell).Restart();
}

void Map_TipAre::Bind(Binder& bind) {
  CellMarkers::Bind(bind);
  BIND(bind, DontUseSprite);
}

void Map_TipAre::ShowMoveArea(bool isOffset, int startPost, int mix, int max, const SpritePtr& useSprite) {
  // The sprite is changed before the range is checked, so it takes effect even when the range
  // stays the same.
  if (useSprite && !DontUseSprite) {
    for (const auto& marker : MYTipList) marker->SetSprite(useSprite);
  }
  // The bounds are relative to `startPost`: from cell 3, -1 and 2 give cells 2 to 5.
  const auto range = NewRange(startPost + mix, startPost + max);
  if (!range) return;
  // Unlike Map_Tip_JJ, this shows one range at a time, so the earlier markers go first.
  HideMarkers();
  Show(*range, isOffset).OnComplete(this, [this] { StartPulses(); });
}

void Map_Tip_JJ::Bind(Binder& bind) {
  CellMarkers::Bind(bind);
  BIND(bind, Mask, Effect);
}

void Map_Tip_JJ::ShowMoveArea(bool isOffset, int startPost, int mix, int max, bool showClose) {
  const auto range = NewRange(startPost + mix, startPost + max);
  if (!range) return;
  // Ranges add up until the markers are closed.
  EffectAnim.Kill();
  // The sweep may have been stopped halfway, and the next one has to start from the left edge
  // again.
  Effect->SetLocalPosition({0, 0, 0});
  Mask->SetLocalScale({range->Count(), 1, 1});
  const Tween fadeIn = Show(*range, isOffset);
  // A brief showing fades out as soon as the half-second fade-in ends, then closes everything
  // after one second, including ranges added before.
  if (showClose) {
    for (int cell = range->first; cell <= range->last; ++cell)
      fadeIn.Insert(0.5f, Tween::Fade(MYTipList[cell], 0, 0.5f));
    fadeIn.OnComplete(this, [this] { CLoseMoveArea(); });
    return;
  }
  fadeIn.OnComplete(this, [this, count = range->Count()] {
    // Runs one cell past the range's right edge before it loops: for 3 cells it travels 6 units
    // over a width of 4.5.
    EffectAnim = Tween::LocalMoveX(Effect, (count + 1) * kCellWidth, 1).Ease(Ease::Linear).Loops(-1);
    StartPulses();
  });
}

void Map_Tip_Attack::Bind(Binder& bind) { BIND(bind, Attack_Tip, Attack_Tip_Effect, Mask); }

void Map_Tip_Attack::initialization() {
  Attack_Tip->SetAlpha(0);
  SetVisible(false);
}

void Map_Tip_Attack::ShowAttackArea(int mix, int max, bool isEnemy) {
  AnimSE.Kill();
  SetVisible(true);
  // Only the side's far end decides: a doll's area starting past the row, an enemy's ending before it.
  if (isEnemy ? max < 0 : mix > field::kLastCell) return;
  // Here the bounds are cells of the row, not offsets: 5 to 9 becomes 5 to 7, which is 4.5 wide.
  const CellRange range{field::ClampCell(mix), field::ClampCell(max)};
  const float width = range.Count() * kCellWidth;
  Mask->SetLocalScale({range.Count(), 1, 1});
  GetNode()->SetLocalPosition({field::CellNearEdge(range.first), 0, 0});
  Attack_Tip->SetSize({width, field::kCellDepth});
  Attack_Tip_Effect->SetLocalPosition({isEnemy ? width : 0, 0, 0});
  Attack_Tip_Effect->SetLocalScale({isEnemy ? -1 : 1, 1, 1});
  // A doll's sweep runs left to right and an enemy's is mirrored, each ending one cell beyond the
  // area. At a width of 4.5 they go from 0 to 6 and from 4.5 to -1.5, the same distance in the
  // same second.
  const float sweepEnd = isEnemy ? -kCellWidth : width + kCellWidth;
  AnimSE = Tween::Sequence(this)
               .Append(Tween::Fade(Attack_Tip, 1, 0.25f))
               .Append(Tween::LocalMoveX(Attack_Tip_Effect, sweepEnd, 1).Ease(Ease::Linear))
               .Append(Tween::Fade(Attack_Tip, 0, 0.25f))
               .OnComplete(this, [this] { SetVisible(false); });
}

void ConfirmTip::Bind(Binder& bind) { BIND(bind, ConfirmIcon, ConfirmEffect, ConfirmMask); }

void ConfirmTip::initialization() {
  ConfirmIcon->GetNode()->SetLocalPosition({0, 1.5f, 1});
  TipAnimSequence = Tween::Sequence(this)
                        .Append(Tween::LocalMoveY(ConfirmIcon, 1, 1))
                        .Append(Tween::LocalMoveY(ConfirmIcon, 1.5f, 1))
                        .Loops(-1)
                        .Pause();
  SetVisible(false);
}

void ConfirmTip::ShowConfirm(Color color, float setX, int startPost, int lenght) {
  // The glow's full size for ranges of 1 to 8 cells, so a length of 4 reads 2.5. Any other length
  // falls back to 1.
  constexpr std::array kGlowSizes{1.98f, 1.98f, 2.24f, 2.5f, 2.96f, 3.55f, 3.86f, 4.46f};
  SetVisible(true);
  ConfirmIcon->SetColor(color);
  ConfirmIcon->GetNode()->SetLocalPosition({setX, 1.5f, 1});
  TipAnimSequence.Restart();
  ConfirmEffect->SetColor(color.WithAlpha(0));
  ConfirmEffect->GetNode()->SetLocalPosition({setX, 0.3f, 0});
  ConfirmEffect->GetNode()->SetLocalScale(0);
  ConfirmMask->SetLocalPosition({field::CellNearEdge(startPost), 0.3f, 0});
  ConfirmMask->SetLocalScale({lenght, 1.22f, 1});
  const float size = lenght >= 1 && lenght <= field::kCellCount ? kGlowSizes[lenght - 1] : 1;
  // Rebuilt on each showing because the size depends on the length, while the icon's bobbing stays
  // the same and is only restarted.
  EffectAnim.Kill();
  EffectAnim = Tween::Sequence(this)
                   .Insert(0, Tween::Scale(ConfirmEffect, size, 2))
                   .Insert(0, Tween::Fade(ConfirmEffect, 1, 0.5f))
                   .Insert(1.5f, Tween::Fade(ConfirmEffect, 0, 0.5f))
                   .Loops(-1);
}

void ConfirmTip::Close() {
  // The glow can be killed, as ShowConfirm builds a new one; the bobbing is only paused, because
  // it is built just once.
  EffectAnim.Kill();
  TipAnimSequence.Pause();
  SetVisible(false);
}

void BattleTouchEffect::Bind(Binder& bind) { BIND(bind, SetRender); }

void BattleTouchEffect::SetData(Color color, int start, int length) {
  SetVisible(false);
  GetNode()->SetLocalPosition({field::CellNearEdge(start), 0, 0});
  GetNode()->SetLocalScale({length, 1, 3.66666f});
  for (const auto& renderer : SetRender) renderer->SetColor(color.WithAlpha(0));
  // Arms a single flash: ShowEffect clears this, so without new data another call does nothing.
  isSet = true;
}

void BattleTouchEffect::ShowEffect() {
  if (!std::exchange(isSet, false)) return;
  SetVisible(true);
  ShowAnim.Kill();
  // Flashes in and out within half a second and then hides the node.
  ShowAnim = Tween::Sequence(this).OnComplete(this, [this] { SetVisible(false); });
  for (const auto& renderer : SetRender) {
    ShowAnim.Insert(0, Tween::Fade(renderer, 1, 0.25f)).Insert(0.25f, Tween::Fade(renderer, 0, 0.25f));
  }
}

void BorderBox::Bind(Binder& bind) { BIND(bind, BoxMesh, Effect, AnimSpeed); }

void BorderBox::initialization() {
  SetVisible(false);
  for (const auto& mesh : BoxMesh) mesh->SetAlpha(0);
  EffectAnim = PausedPulse(Effect, 0.3f, 1);
  isShown_ = false;
}

Tween BorderBox::FadeTo(float alpha, float startTime) {
  // Ends the fade in progress, so that a box closed while it is still appearing is not driven by
  // two fades at once.
  ShowAnim.Kill();
  ShowAnim = Tween::Sequence(this).Insert(startTime, Tween::Fade(Effect, alpha, AnimSpeed));
  for (const auto& mesh : BoxMesh) ShowAnim.Insert(startTime, Tween::Fade(mesh, alpha, AnimSpeed));
  return ShowAnim;
}

void BorderBox::ShowBox(float startTime) {
  // Repeated calls return here, so a box that is already shown neither flickers nor restarts its
  // pulse.
  if (std::exchange(isShown_, true)) return;
  SetVisible(true);
  Effect->SetColor(Color::White().WithAlpha(0));
  FadeTo(1, startTime).OnComplete(this, [this] { EffectAnim.Restart(); });
}

void BorderBox::CloseBox(float startTime) {
  if (!std::exchange(isShown_, false)) return;
  // The pulse drives the same alpha as the fade-out, so it has to stop first. The node is hidden
  // only once the fade is complete.
  EffectAnim.Pause();
  FadeTo(0, startTime).OnComplete(this, [this] { SetVisible(false); });
}

}  // namespace velkars
