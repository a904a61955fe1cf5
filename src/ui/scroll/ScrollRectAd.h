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

  // The page that a drag of `travel` from the first page shows.
  int NearestPage(int travel) const;

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  void Bind(Binder& bind) override;

  int Index = 0, MaxIndex = 0;
  Signal<> stopScrollCallback;
  float PageWidth = 0;
  // A drag up to TurnAt stays on the first page; past it, pages count from TurnFrom. Both default to half a page.
  int TurnAt = 0, TurnFrom = 0;

 private:
  void MoveTo(int index);
  void CheckLight();

  Ref<Image> ImageLight;  // The pattern of the dots.
  std::vector<Ref<Image>> lights_;
};

}  // namespace velkars
