#include "roguelike/hud/RoguelikeMeshTip.h"

#include "app/Game.h"

namespace velkars {

REGISTER_COMPONENT(MeshTip);

void MeshTip::Bind(Binder& bind) { BIND(bind, MoveY, TipRoot); }

// A quarter turn a second, rising and falling within it, from the start again each second.
void MeshTip::OnEnable() {
  if (!TipAnim) {
    TipAnim = Tween::Sequence(this)
                  .Insert(0, Tween::LocalRotate(TipRoot, Vec3(0, 90, 0), 1).Ease(Ease::Linear))
                  .Insert(0, Tween::LocalMoveY(TipRoot, MoveY, 0.5f))
                  .Insert(0.5f, Tween::LocalMoveY(TipRoot, 0, 0.5f))
                  .Loops(-1)
                  .KeepAlive();
  }
  TipAnim.Restart();
}

void MeshTip::OnDisable() { TipAnim.Pause(); }

}  // namespace velkars
