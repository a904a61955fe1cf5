#pragma once

#include "app/Currency.h"
#include "app/popup/PopupWindow.h"

namespace velkars {

struct Item;
class ItemSmallBox;
class Text;

// Base of the popups that are about one item. Their templates use "Prefabs/General/ItemHeader" with the id "Header".
class ItemPopup : public PopupWindow {
 public:
  void CloseView();

  void Bind(Binder& bind) override;

 protected:
  // Fills the header and opens. `count` is for the card, and `onClose` runs once when the player closes the popup.
  void Open(const Item& item, Callback<> onClose, int count);
  void Open(const std::string& name, const std::string& description, int owned);

  Ref<ItemSmallBox> Card;

 private:
  Ref<Node> RectRoot;
  Ref<Text> TextName, TextCount, TextDes;
  Callback<> CallBack;
};

// An item or a currency, with nothing to do but close it.
class PopNormalItemController : public ItemPopup {
 public:
  static PopNormalItemController* Shared();

  void OpenView(const Item& item, Callback<> onClose = {}, int count = 0) { Open(item, std::move(onClose), count); }
  void OpenCurrency(Currency currency);
};

}  // namespace velkars
