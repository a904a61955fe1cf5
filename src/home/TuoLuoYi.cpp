#include "app/Game.h"
#include "engine/device/Device.h"

namespace velkars {

namespace {

// Shifts the background and the layer before it as the phone is tilted.
class TuoLuoYi : public Component {
  void Bind(Binder& bind) override { BIND(bind, rectBg, rectFeiTing); }

  void OnFrame() override {
    if (!Device::HasGyroscope()) return;
    tilt_ = glm::clamp(tilt_ + Vec2(Device::RotationRate()) * Time::Delta(), -1.f, 1.f);
    Approach(*rectBg, Vec2(std::min(tilt_.x * 110, 100.f), tilt_.y * 50));
    Approach(*rectFeiTing, tilt_ * 50.f);
  }

  static void Approach(Node& layer, Vec2 place) {
    layer.SetAnchoredPosition(glm::mix(layer.AnchoredPosition(), place, std::min(4 * Time::Delta(), 1.f)));
  }

  Ref<Node> rectBg, rectFeiTing;
  Vec2 tilt_{0, 0};
};

}  // namespace

REGISTER_COMPONENT(TuoLuoYi);

}  // namespace velkars
