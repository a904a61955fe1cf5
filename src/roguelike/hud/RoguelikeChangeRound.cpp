/*
 * Plays the round banner as one timed sequence: it slides in from the right while unfolding,
 * rests, and leaves to the left. ShowAnim is set only while a banner is pending or playing, and
 * Init relies on that to decide whether to hide the node.
 */
#include "roguelike/hud/RoguelikeChangeRound.h"

#include "app/Game.h"
#include "engine/ui/Ui.h"
#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/map/RogueMapControl.h"
#include "ui/text/ImageNumber.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_ChangeRound);

void Roguelike_ChangeRound::Bind(Binder& bind) { BIND(bind, Tip_CG, Round_Player, Round_Enemy, RoundText); }

// A new map's first banner starts before the HUD is prepared; it plays on.
void Roguelike_ChangeRound::Init() {
  if (!ShowAnim) GetNode()->SetActive(false);
}

void Roguelike_ChangeRound::ShowRound(bool isPlayer, float WaitTime, Callback<> OverAction) {
  Round_Player->SetActive(isPlayer);
  Round_Enemy->SetActive(!isPlayer);
  if (const RoguelikeMap* map = RogueMapControl::ShownMap(); isPlayer && map) RoundText->SetNumber(map->Rounds);
  Node* banner = Tip_CG->GetNode();
  Tip_CG->SetAlpha(0);
  banner->SetAnchoredPosition(Vec2(500, 0));
  banner->SetLocalScale(Vec3(1, 0, 1));
  ShowAnim.Kill();
  GetNode()->SetActive(true);
  constexpr float kStep = 0.25f;
  // With a WaitTime of 0 the banner is in place at 0.25, leaves at 1 and is gone at 1.25; the last
  // fade merely holds the sequence until 1.5.
  ShowAnim = Tween::Sequence(this)
                 .Insert(WaitTime, Tween::Fade(Tip_CG, 1, kStep))
                 .Insert(WaitTime, Tween::AnchorPosX(banner, 0, kStep))
                 .Insert(WaitTime, Tween::ScaleY(banner, 1, kStep))
                 .Insert(WaitTime + 1, Tween::Fade(Tip_CG, 0, kStep))
                 .Insert(WaitTime + 1, Tween::AnchorPosX(banner, -500, kStep))
                 .Insert(WaitTime + 1, Tween::ScaleY(banner, 0, kStep))
                 .Insert(WaitTime + 1.25f, Tween::Fade(Tip_CG, 0, kStep))
                 .AppendCallback(this, [this, OverAction = std::move(OverAction)] {
                   // The handle is cleared and the node hidden before OverAction runs, because
                   // that callback may start the next banner, which would otherwise be lost or
                   // hidden.
                   ShowAnim = {};
                   GetNode()->SetActive(false);
                   OverAction();
                 });
}

}  // namespace velkars
