#include "home/TuoLuoYi.h"

#include "app/Game.h"
#include "engine/device/Device.h"

namespace velkars {

TiltPlaces PlacesForAttitude(const glm::quat& attitude) {
  const Vec2 tilt = Vec2(attitude.x, attitude.y) * 2.f;
  // The background stops short on the right.
  return {.background = {std::clamp(tilt.x * 110, -110.f, 100.f), std::clamp(tilt.y * 50, -50.f, 50.f)},
          .airship = glm::clamp(tilt * 50.f, -50.f, 50.f)};
}

namespace {

// Shifts the background and the layer before it as the phone is tilted.
class TuoLuoYi : public Component {
  void Bind(Binder& bind) override { BIND(bind, rectBg, rectFeiTing); }

  void OnFrame() override {
    if (!rectBg || !rectFeiTing) return;
    const TiltPlaces places = PlacesForAttitude(Device::Attitude());
    const float step = std::clamp(4 * Time::Delta(), 0.f, 1.f);
    rectBg->SetAnchoredPosition(glm::mix(rectBg->AnchoredPosition(), places.background, step));
    rectFeiTing->SetAnchoredPosition(glm::mix(rectFeiTing->AnchoredPosition(), places.airship, step));
  }

  Ref<Node> rectBg, rectFeiTing;
};

}  // namespace

REGISTER_COMPONENT(TuoLuoYi);

}  // namespace velkars
