#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace velkars {

class Image;

// Beside a card's button: a press of a second fills a ring ("Prefabs/Common/HoldRing") and opens the doll's
// details in place of the tap. Scrolling ends the press. With a RingDelay the ring shows only after it, and fills over
// the rest of the second.
class DollHold : public Component, public PointerHandler {
 public:
  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent& event) override;

  void Bind(Binder& bind) override;

  std::string CharId;     // Empty when there is nothing to open.
  Callback<> BeforeOpen;  // Just before the details are asked for.
  // What opens in place of the character scene's details.
  std::function<void(const std::string& charId)> Open;
  float RingDelay = 0;

 private:
  Routine Hold();
  void OnDisable() override;

  Ref<Node> HoldRing;
  RoutineHandle hold_;
  bool hasFired_ = false;
};

}  // namespace velkars
