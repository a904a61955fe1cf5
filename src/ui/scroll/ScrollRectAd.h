#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace velkars {

class Image;

// A strip of equal pages with a dot for each. It never glides: a drag ends on the nearest page.
class ScrollRectAd : public ScrollView {
 public:
  // Starts again on the first of that many pages.
  void SetPageCount(int count);
  // Wraps at both ends.
  void Turn(int pages);

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  void Bind(Binder& bind) override;

  int Index = 0, MaxIndex = 0;
  Signal<> stopScrollCallback;

 private:
  void MoveTo(int index);
  void CheckLight();

  float PageWidth = 0;
  Ref<Image> ImageLight;  // The pattern of the dots.
  std::vector<Ref<Image>> lights_;
};

}  // namespace velkars
