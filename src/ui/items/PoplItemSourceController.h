#pragma once

#include <string>

#include "model/shop/ShopData.h"
#include "ui/items/ItemPopup.h"

namespace velkars {

class ScrollView;

// An item with the places where it can be had. One without any is handed to the plain item popup.
class PoplItemSourceController : public ItemPopup {
 public:
  static PoplItemSourceController* Shared();
  // The store's pages, read on first use.
  static const OrderedMap<std::string, ShopData>& TypeDic();

  void OpenView(const Item& item, Callback<> onClose = {}, int count = 0);
  void OpenView(const std::string& itemId, Callback<> onClose = {}, int count = 0);

  void Bind(Binder& bind) override;

 private:
  void InitSource(const std::string& sources);

  Ref<Node> TrfRoot, ItemSource, ItemSourceLock, ItemSourceTxt;
  Ref<ScrollView> Scroll;
};

}  // namespace velkars
