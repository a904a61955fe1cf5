#pragma once

#include "engine/ui/ScrollView.h"

namespace velkars {

// A scroll view whose glide is cut short, and that reports once when it has come to rest after a drag.
class ScrollRectEx : public ScrollView {
 public:
  ScrollRectEx() { inertiaMaxTime = 0.5f; }
  void Bind(Binder& bind) override;

 private:
  // The glide steps with the frame, and the late step only waits for it to rest.
  void OnFrame() override { StepMovement(); }
  void OnLateFrame() override { WaitForRest(); }
};

}  // namespace velkars
