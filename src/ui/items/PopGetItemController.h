#pragma once

#include <memory>
#include <vector>

#include "app/Currency.h"
#include "app/popup/PopupWindow.h"

namespace velkars {

class Button;
class Graphic;
class ItemGet;
class ScrollView;
struct Settlement;

// Shows the rewards of a settlement, after the reveal of a doll among them. Applying it is the caller's business.
class PopGetItemController : public PopupWindow {
 public:
  static PopGetItemController* Shared();

  // `onClose` runs at once when there is nothing to show. After a battle, a doll's card tells where she is found.
  void OpenView(std::shared_ptr<Settlement> settlement, Callback<> onClose = {}, bool byBattle = false);
  void CloseView();

  void Bind(Binder& bind) override;

 private:
  void RevealThenShow();
  void ShowItem();
  void AddDollRows();
  void AddItemRows();
  void AddCurrencyRows();
  ItemGet& AddRow();
  Routine BringRowsIn();
  void OnBtnNextClick();
  void OnBodyTap();
  void Finish();
  void OnHidden() override { InitTwitter(); }
  void InitTwitter();

  Ref<ScrollView> scrollRect;
  Ref<Node> TrfFx, TrfRoot, RectGroup;
  Ref<Graphic> ImageTip, ImageTip2;
  Ref<ItemGet> ItemGetTemp;
  Ref<Button> BtnClose, BtnNext;
  std::vector<Ref<ItemGet>> ItemGetList;
  std::shared_ptr<Settlement> settlement_;
  Callback<> CallBack;
  RoutineHandle appearance_;
  bool byBattle_ = false;
};

}  // namespace velkars
