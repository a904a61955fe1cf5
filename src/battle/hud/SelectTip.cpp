/*
 * Marks units on the field by moving one node under the unit's node, so the mark follows without
 * per-frame work. The arrow needs initialization() before ShowSelectTip(), which plays the loop
 * built there and goes back to the parent stored there. The flash stores its own parent on first
 * use and returns to it when its tween completes.
 */
#include "battle/hud/SelectTip.h"

#include "app/Game.h"
#include "battle/field/Piece.h"
#include "battle/field/Piece_Platform.h"
#include "battle/hud/HudWidgets.h"
#include "engine/world/SpriteRenderer.h"

namespace velkars {

REGISTER_COMPONENT(SelectTip);
REGISTER_COMPONENT(SelectEffect);

void SelectTip::Bind(Binder& bind) { BIND(bind, TipRoot, TipList); }

void SelectTip::initialization() {
  hud::Renew(TipAnim, this)
      .Insert(0, Tween::LocalRotate(TipRoot, {0, 90, 0}, 1, RotateMode::Full).Ease(Ease::Linear))
      .Insert(0, Tween::LocalMoveY(TipRoot, -0.1f, 0.5f))
      .Insert(0.5f, Tween::LocalMoveY(TipRoot, 0, 0.5f))
      .Loops(-1)
      .Pause();
  SetVisible(false);
  Root = GetNode()->Parent();
}

void SelectTip::ShowSelectTip(bool isShow, Piece* selectPiece, bool isShowTip) {
  // No unit counts as hiding, so the arrow goes home and the null pointer is not followed below.
  isShow = isShow && selectPiece;
  SetVisible(isShow);
  GetNode()->SetParent(isShow ? selectPiece->GetNode() : Root.Get());
  GetNode()->SetLocalPosition({0, 0, 0});
  isShow ? TipAnim.Play() : TipAnim.Pause();
  if (!selectPiece) return;
  TipList.at(0)->SetActive(!selectPiece->isEnemy);
  TipList.at(1)->SetActive(selectPiece->isEnemy);
  if (isShowTip) selectPiece->Platform->ShowMoveTip(isShow);
}

void SelectEffect::Bind(Binder& bind) { BIND(bind, WallList); }

void SelectEffect::ShowSelectEffect(NodeArg target, int layer) {
  AudioManager::PlayerSoundEffects("B_UI_floor");
  // Stored only once: a flash begun while the node still hangs under a unit would otherwise take
  // that unit as home.
  if (!home_) home_ = GetNode()->Parent();
  SetVisible(true);
  GetNode()->SetParent(target);
  GetNode()->SetLocalPosition({0, 0, 0});
  hud::Renew(AnimEffect, this).OnComplete(this, [this] {
    GetNode()->SetParent(home_);
    SetVisible(false);
  });
  // Every wall takes the floor's colour.
  Color colour = WallList.front()->GetColor();
  colour.a = 0;
  for (const auto& side : WallList) {
    side->SetColor(colour);
    side->SetSortingOrder(layer);
    AnimEffect.Insert(0, Tween::Fade(side, 0.6f, 0.25f)).Insert(0.25f, Tween::Fade(side, 0, 0.25f));
    // The floor only fades; the walls also grow from flat to full height.
    if (side == WallList.front()) continue;
    side->GetNode()->SetLocalScale({1, 0, 1});
    AnimEffect.Insert(0, Tween::ScaleY(side, 1, 0.5f));
  }
}

}  // namespace velkars
