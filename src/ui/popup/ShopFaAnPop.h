#pragma once

#include "app/popup/PopupWindow.h"

namespace velkars {

class PopupFrame;

// The two legal pages of paid goods, shown by the store and the church.
class ShopFaAnPop : public PopupWindow {
 public:
  void Init() {}
  // 0 the funds settlement page, any other the commercial transactions page.
  void OpenView(int type);
  void CloseView() { Dismiss(); }

  void Bind(Binder& bind) override;

 private:
  Ref<PopupFrame> Frame;
  Ref<Node> TrfZiJin, TrfShangfa;
};

}  // namespace velkars
