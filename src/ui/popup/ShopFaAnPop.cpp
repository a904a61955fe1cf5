#include "ui/popup/ShopFaAnPop.h"

#include "app/Game.h"
#include "engine/ui/Ui.h"

namespace velkars {

REGISTER_COMPONENT(ShopFaAnPop);

void ShopFaAnPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Frame, TrfZiJin, TrfShangfa, CloseView);
}

void ShopFaAnPop::OpenView(int type) {
  Present({this, &ShopFaAnPop::CloseView});
  Frame->SetTitle(CodeText(type == 0 ? "shop.legal.funds" : "shop.legal.trade"));
  TrfZiJin->SetActive(type == 0);
  TrfShangfa->SetActive(type != 0);
  Node* page = (type == 0 ? TrfZiJin : TrfShangfa).Get();
  // Each opening reads the page from its start, wherever the last one was left.
  page->Require<ScrollView>()->ScrollToStart();
  page->SetLocalScale(Vec3(0, 0, 1));
  Tween::Scale(page, 1, 0.1f);
}

}  // namespace velkars
