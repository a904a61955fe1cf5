#pragma once

#include <limits>

#include "engine/scene/Component.h"

namespace velkars {

class CanvasGroup;
class Text;

// A count between minimum, minus, plus and maximum buttons: "Prefabs/Common/CountStepper".
class CountStepper : public Component {
 public:
  struct Range {
    int least = 0;
    int most = 0;                                     // Raised to `least` if it is lower.
    int firstStop = 0;                                // From below, the maximum button stops here first.
    int stepLimit = std::numeric_limits<int>::max();  // Plus goes no higher.
    int cap = std::numeric_limits<int>::max();        // Nor does the count, but plus and maximum stay lit below `most`.
  };

  Signal<int> Changed;

  // Starts at the least, and raises Changed.
  void Reset(Range range);
  void SetCount(int count);
  int Count() const { return count_; }

  void OnBtnAddClick();
  void OnBtnSubClick() { SetCount(count_ - 1); }
  void OnBtnMaxClick() { SetCount(count_ < range_.firstStop ? range_.firstStop : range_.most); }
  void OnBtnMinClick() { SetCount(range_.least); }

  void Bind(Binder& bind) override;

 private:
  Ref<CanvasGroup> BtnAdd, BtnSub, BtnMax, BtnMin;
  Ref<Text> TextUseCount;
  Range range_;
  int count_ = 0;
};

}  // namespace velkars
