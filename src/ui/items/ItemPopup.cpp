/*
 * Fills and opens the popup about one item or currency, and runs the owner's close action when it
 * is closed. Both ways in share the Open that takes plain texts, which presents the window and
 * lets it grow from nothing; the card is filled after that.
 */
#include "ui/items/ItemPopup.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "model/items/Item.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/items/ItemBox.h"

namespace velkars {

REGISTER_COMPONENT(PopNormalItemController);

void ItemPopup::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Card, RectRoot, TextName, TextCount, TextDes, CloseView);
}

void ItemPopup::Open(const Item& item, Callback<> onClose, int count) {
  Open(item.Name, item.Dec, item.NowNum);
  CallBack = std::move(onClose);
  Card->SetItemData(&item);
  Card->SetCount(count);
}

// A resource shown keeps the close action of the item shown before it.
void ItemPopup::Open(const std::string& name, const std::string& description, int owned) {
  TextName->SetText(name);
  TextDes->SetText(KeltoHelper::ReplaceSlash(description));
  TextCount->SetNumber(owned);
  Present({this, &ItemPopup::CloseView});
  RectRoot->SetLocalScale(Vec3(0));
  Tween::Scale(RectRoot, 1, 0.2f).Unscaled();
}

void ItemPopup::CloseView() {
  // The action is taken out before it runs, so it runs once, and it may open this same popup with
  // a new action without losing that one.
  const Callback<> onClose = std::exchange(CallBack, nullptr);
  HideNow();
  if (onClose) onClose();
}

PopNormalItemController* PopNormalItemController::Shared() {
  return GameManager::SharedPopup<PopNormalItemController>("PopNormalItem");
}

void PopNormalItemController::OpenCurrency(Currency currency) {
  Open(CurrencyName(currency), currency == Currency::BuildCoin ? "" : CurrencyDescription(currency),
       currency == Currency::Token ? Model().PlayerData()->Token : CurrencyHeld(currency));
  // A count of 0 hides the number on the card; the amount owned stands in the header.
  Card->SetCurrency(currency, 0);
}

}  // namespace velkars
