#include "app/Game.h"
#include "app/popup/PopupWindow.h"

namespace velkars {

namespace {

// The help of the to-battle view or the mop-up view, shown while its button is held.
class SetTeamHelpPop : public PopupWindow {
 public:
  void Bind(Binder& bind) override {
    PopupWindow::Bind(bind);
    BIND(bind, RectRoot, OpenView, CloseView);
  }

 private:
  void OpenView() {
    Present({this, &SetTeamHelpPop::CloseView});
    RectRoot->SetLocalScale(0);
    Tween::Scale(RectRoot, 1.0f, 0.2f);
  }

  void CloseView() { HideNow(); }

  Ref<Node> RectRoot;
};

}  // namespace

REGISTER_COMPONENT(SetTeamHelpPop);

}  // namespace velkars
