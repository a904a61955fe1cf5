#pragma once

#include "engine/ui/ScrollView.h"

namespace velkars {

// A picture that is dragged with one finger and zoomed with two, or with the wheel on a desktop; the picture root is
// its content.
class ImageDrag : public ScrollView {
 public:
  static constexpr float kLeastScale = 0.8f, kMostScale = 3.0f;

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnWheel(PointerEvent& event) override;

 private:
  void OnFrame() override;
  void Grow(float grow);

  bool isTwoTouch = false;
  Vec2 firstTouch{}, secondTouch{};
  float lastDistance = 0, twoTouchDistance = 0;
  int touchNum = 1;
};

}  // namespace velkars
