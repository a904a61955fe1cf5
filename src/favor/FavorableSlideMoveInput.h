#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velkars {

class FavorableView;

// Swipes across the favor doll's picture step to the previous or next doll; a short tap on it touches her in the main
// mode, or steps back out of an open sub-view.
class FavorableSlideMoveInput : public Component {
 public:
  // Whether the pointer is on the doll's picture: the hits are the picture and the background, perhaps with the gift
  // view's closing area between them.
  static bool IsOnPicture(Vec2 screen);

  void OnPress(Vec2 position);
  void OnDragTo(Vec2 position, float frameSeconds);
  void OnRelease(Vec2 position);

  Vec2 touchFirst{0, 0};
  Vec2 touchSecond{0, 0};
  float timer = 0;
  float offsetTime = 0.1f;
  float SlidingDistance = 25;
  bool CanNext = true;
  bool CanChange = false;

 private:
  void OnFrame() override;
  FavorableView* View() const;

  Vec2 last_{0, 0};
};

}  // namespace velkars
