#pragma once

#include "app/popup/PopupWindow.h"

namespace velkars {

// A popup whose frame, RectRoot, grows in. It serves as it is for one that has nothing to do but close.
class GrowingPopup : public PopupWindow {
 public:
  GrowingPopup() { FadeSeconds = 0.2f; }

  void Open();
  virtual void CloseView() { Dismiss(); }
  // False while it fades out, when a second tap must not act again.
  bool TakesInput() const { return IsOpen() && !IsClosing(); }

  void Bind(Binder& bind) override;

 private:
  Ref<Node> RectRoot;
};

}  // namespace velkars
