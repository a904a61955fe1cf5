#pragma once

#include <memory>

#include "ui/items/ItemUsePopups.h"

namespace velkars {

struct Shop;

// Turns a material into another item by buying the good that costs it, as many times as the material allows.
class PopCompoundItemOtherCtrl : public ItemCountPopup {
 public:
  static constexpr char kName[] = "PopCompoundItemOther";

  // Stays closed for a good without an item cost or an item reward.
  void OpenView(const Item& material, std::shared_ptr<Shop> good);
  void OnBtnCompoundClick();

  int mixcost = 0;
  int useCount = 0;

  void Bind(Binder& bind) override;

 private:
  void OnCountChanged(int count) override;

  Ref<ItemSmallBox> SourceCard, ResultCard;
  Ref<Text> TextName1, TextName2, TextDownDebrisCount;
  Ref<Node> BtnCompound, TrfBtnCompoundNo;
  std::shared_ptr<Shop> TempShop;
  int dbTotleCount = 0;
};

}  // namespace velkars
