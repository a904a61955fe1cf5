/*
 * Passes blur settings to the camera on the same node. One component keeps a pass count on it
 * while enabled, the other asks for a single capture and then switches itself off.
 */
#include "ui/effects/SornBlur.h"

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"

namespace velkars {

namespace {

// Beside a camera: blurs all that it shows, in every frame.
class CenterBlur : public Component {
  void Bind(Binder& bind) override { BIND(bind, Blurtimes); }
  void OnEnable() override { GetNode()->Require<Camera>()->blurPasses = Blurtimes; }
  void OnDisable() override {
    if (auto* camera = Get<Camera>()) camera->blurPasses = 0;
  }

  int Blurtimes = 1;
};

}  // namespace

REGISTER_COMPONENT(SornBlur);
REGISTER_COMPONENT(CenterBlur);

void SornBlur::Bind(Binder& bind) { BIND(bind, iterations, blurSpread); }

void SornBlur::OnLateFrame() {
  if (tex) GetNode()->Require<Camera>()->CaptureBlurred(tex, {iterations, blurSpread});
  // Runs even when no texture is set, so one enabling never lasts beyond one late frame.
  SetEnabled(false);
}

}  // namespace velkars
