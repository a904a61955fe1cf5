/*
 * Pulses two rings in one looping tween, built on the first enable, paused on disable and resumed
 * on the next enable.
 */
#include "roguelike/map/RoguelikeRingEffect.h"

#include "app/Game.h"
#include "engine/ui/Ui.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_RingEffect);

void Roguelike_RingEffect::Bind(Binder& bind) { BIND(bind, Ring_A, Ring_B, StarAlpha, Max, Speed); }

void Roguelike_RingEffect::ChangeRingColor(Color SetColor) {
  for (Image* ring : {Ring_A.Get(), Ring_B.Get()}) {
    ring->SetColor({SetColor.r, SetColor.g, SetColor.b, ring->GetColor().a});
  }
}

void Roguelike_RingEffect::OnEnable() {
  // With the default Max of 1.6, outer is 1.3. Ring_A grows from 1 to 1.3 while its alpha falls
  // from 0.8 to 0.4, and Ring_B goes on from 1.3 and 0.4 to 1.6 and 0. Ring_A thus ends where
  // Ring_B begins, which hides the restart.
  if (!Anim_Ring) {
    // A restarting loop begins each pulse again from these.
    const float outer = (Max - 1) * 0.5f + 1;
    Ring_A->GetNode()->SetLocalScale(1.0f);
    Ring_A->SetAlpha(StarAlpha);
    Ring_B->GetNode()->SetLocalScale(outer);
    const Color hue = Ring_A->GetColor();
    Ring_B->SetColor({hue.r, hue.g, hue.b, StarAlpha * 0.5f});
    Anim_Ring = Tween::Sequence(this)
                    .Insert(0, Tween::Scale(Ring_A->GetNode(), outer, Speed).Ease(Ease::Linear))
                    .Insert(0, Tween::Fade(Ring_A, StarAlpha * 0.5f, Speed).Ease(Ease::Linear))
                    .Insert(0, Tween::Scale(Ring_B->GetNode(), Max, Speed).Ease(Ease::Linear))
                    .Insert(0, Tween::Fade(Ring_B, 0, Speed).Ease(Ease::Linear))
                    .Loops(-1)
                    .KeepAlive();
  }
  Anim_Ring.Play();
}

void Roguelike_RingEffect::OnDisable() {
  if (Anim_Ring) Anim_Ring.Pause();
}

}  // namespace velkars
