#pragma once

#include <functional>

#include "engine/ui/ScrollView.h"

namespace velkars {

// A scroll view whose glide is cut short, and that reports once when it has come to rest after a drag.
class ScrollRectEx : public ScrollView {
 public:
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnWheel(PointerEvent& event) override;

  void Bind(Binder& bind) override;

  float inertiaMaxTime = 0.5f;
  std::function<void(Node*)> stopScrollCallback;
  std::function<void()> beginScrollCallback;

 private:
  void SetContentPosition(Vec2 position) override;
  void OnFrame() override { StepMovement(); }
  void OnLateFrame() override;
  void ArmStop();
  void ReportStop();

  float glideTime_ = 0;
  float waitTime_ = 0;
  bool isGliding_ = false;
  bool dragMove_ = false;
  std::function<void(Node*)> pendingStop_;
};

}  // namespace velkars
