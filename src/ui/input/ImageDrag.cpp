/*
 * Divides touches between scrolling and zooming: ScrollView handles drags while fewer than two
 * fingers are down, and OnFrame turns the changing distance of two fingers into a scale. Pinch and
 * wheel both end in Grow, which keeps the scale within its limits.
 */
#include "ui/input/ImageDrag.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"

namespace velkars {

REGISTER_COMPONENT(ImageDrag);

void ImageDrag::OnBeginDrag(PointerEvent& event) {
  if (Input::Touches().size() <= 1) ScrollView::OnBeginDrag(event);
}

void ImageDrag::OnDrag(PointerEvent& event) {
  const size_t touches = Input::Touches().size();
  if (touches >= 2) {
    touchNum = static_cast<int>(touches);
    return;
  }
  // A finger of a pinch was lifted: the drag starts again here, so that the picture does not jump.
  if (touches == 1 && touchNum >= 2) {
    touchNum = 1;
    return ScrollView::OnBeginDrag(event);
  }
  ScrollView::OnDrag(event);
}

// The wheel zooms as a pinch would, instead of scrolling.
void ImageDrag::OnWheel(PointerEvent&) {
  const float factor = Input::Pinch();
  // Grow adds rather than multiplies, so the factor becomes a difference: at scale 2, a factor of
  // 1.1 adds 0.2 and gives 2.2.
  if (factor != 1) Grow(content->LocalScale().x * (factor - 1));
}

void ImageDrag::Grow(float grow) {
  const Vec3 scale = content->LocalScale();
  content->SetLocalScale(
      {std::clamp(scale.x + grow, kLeastScale, kMostScale), std::clamp(scale.y + grow, kLeastScale, kMostScale), 1});
}

void ImageDrag::OnFrame() {
  const auto& touches = Input::Touches();
  if (touches.size() != 2) return;
  const auto began = touches[1].phase == TouchPhase::Began;
  if (began) {
    isTwoTouch = true;
    firstTouch = touches[0].position;
    secondTouch = touches[1].position;
    // Starting from the present distance makes the first change 0, so the picture does not jump
    // when the second finger lands.
    lastDistance = glm::distance(firstTouch, secondTouch);
  }
  if (isTwoTouch) {
    firstTouch = touches[0].position;
    secondTouch = touches[1].position;
    twoTouchDistance = glm::distance(firstTouch, secondTouch);
    // Fingers that move from 200 to 250 apart add 0.5 to the scale.
    Grow((twoTouchDistance - lastDistance) / 100);
    lastDistance = twoTouchDistance;
  }
  if (touches[1].phase == TouchPhase::Ended) {
    isTwoTouch = false;
    firstTouch = secondTouch = {};
  }
}

}  // namespace velkars
