#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"
#include "engine/world/ParticleEmitter.h"

namespace velkars {

namespace {

// Brings two particle effects of a canvas to each new touch, and plays the burst there.
class ClickMoveEffect : public Component {
  void Bind(Binder& bind) override { BIND(bind, MoveEffect, ClickEffect); }

  void OnFrame() override {
    if (!Input::PointerDown()) return;
    const auto point = Canvas::ScreenToLocal(*ClickEffect->GetNode()->Parent(), Input::PointerPosition());
    if (!point) return;
    for (ParticleEmitter* effect : {MoveEffect.Get(), ClickEffect.Get()}) {
      effect->GetNode()->SetLocalPosition(Vec3(*point, 0));
      effect->Stop();
      effect->Play();
    }
  }

  Ref<ParticleEmitter> MoveEffect, ClickEffect;
};

}  // namespace

REGISTER_COMPONENT(ClickMoveEffect);

}  // namespace velkars
