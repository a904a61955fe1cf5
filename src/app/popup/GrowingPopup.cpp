/*
 * Fades the popup in through its base class while RectRoot grows from nothing to full size over
 * the same FadeSeconds.
 */
#include "app/popup/GrowingPopup.h"

#include "engine/ui/Ui.h"

namespace velkars {

REGISTER_COMPONENT(GrowingPopup);

void GrowingPopup::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, RectRoot, CloseView);
}

void GrowingPopup::Open() {
  Present({this, &GrowingPopup::CloseView});
  Tween::KillAll(RectRoot.Get());
  RectRoot->SetLocalScale(Vec3(0, 0, 1));
  Tween::Scale(RectRoot, 1, FadeSeconds).Unscaled();
}

}  // namespace velkars
