#include "engine/ui/Ui.h"

namespace velkars {

namespace {

// On an overlay: presses and taps also reach the first button or toggle beneath it.
class EventPenetrate : public Component, public PointerHandler {
  void OnPointerDown(PointerEvent& event) override {
    pressed_ = FindReceiver(event);
    if (pressed_) pressed_->OnPointerDown(event);
  }

  // To the one that was pressed, which would otherwise keep its pressed look when the finger has slid off.
  void OnPointerUp(PointerEvent& event) override {
    if (pressed_) pressed_->OnPointerUp(event);
  }

  void OnPointerClick(PointerEvent& event) override {
    if (Selectable* receiver = FindReceiver(event)) receiver->OnSubmit();
  }

  Selectable* FindReceiver(const PointerEvent& event) const {
    for (const Node* hit : Canvas::RaycastAll(event.position)) {
      if (hit->IsInside(GetNode())) continue;
      if (auto* button = hit->GetInParents<Button>()) return button;
      if (auto* toggle = hit->GetInParents<Toggle>()) return toggle;
    }
    return nullptr;
  }

  Ref<Selectable> pressed_;
};

}  // namespace

REGISTER_COMPONENT(EventPenetrate);

}  // namespace velkars
