#pragma once

#include <string_view>

#include "app/topbar/CostRow.h"
#include "ui/items/ItemPopup.h"

namespace velkars {

class Button;
class CountStepper;
struct ItemConsumable;

// Base of the popups that show an item and ask how many times to spend it.
class ItemCountPopup : public ItemPopup {
 public:
  void Bind(Binder& bind) override;

 protected:
  void ShowItem(const Item& item, Callback<> callBack, int count);
  // Queues the request with the item and the chosen count, and closes.
  void Submit(std::string_view request);
  virtual void OnCountChanged(int /*count*/) {}

  Ref<CountStepper> Stepper;
  const Item* item_ = nullptr;
};

// Uses some of a consumable.
class PopUseItemController : public ItemCountPopup {
 public:
  static PopUseItemController* Shared();

  void OpenView(const Item& item, Callback<> callBack = {}, int count = 0);

  void Bind(Binder& bind) override;

 private:
  void OnBtnUseClick();
};

// Uses a consumable that has a price: its price item pays first, and its resource for the uses beyond.
class PopUseItemWithCostController : public ItemCountPopup {
 public:
  static PopUseItemWithCostController* Shared();

  // Does not open for a consumable without a price.
  void OpenView(const ItemConsumable& item, Callback<> callBack = {}, int count = 0);

  void Bind(Binder& bind) override;

 private:
  struct Price {
    bool exists = false;
    Funds funds;
    int each = 0;
    int uses = 0;  // How many it pays for.
  };

  void ReadPrices(const ItemConsumable& item);
  void OnCountChanged(int count) override;
  void OnBtnUseClick();

  Ref<CostRow> TrfCost1, TrfCost2;
  Ref<Button> BtnUse;
  Price itemPrice_, resourcePrice_;
  int tokensPerUse_ = 0;
};

// Merges pieces of equipment, or of a compound consumable, into their higher form.
class PopCompoundItemController : public ItemCountPopup {
 public:
  static PopCompoundItemController* Shared();

  void OpenView(const Item& item, Callback<> callBack = {}, int count = 0);

  void Bind(Binder& bind) override;

 private:
  void ShowResult(const Item& item);
  void OnCountChanged(int count) override;
  void OnBtnCompoundClick();

  Ref<ItemSmallBox> SourceCard, ResultCard;
  Ref<Text> TextName1, TextName2, TextDownDebrisCount;
  Ref<Node> BtnCompound, TrfBtnCompoundNo;
  int pieces_ = 0;
  int piecesPerCompound_ = 0;
};

}  // namespace velkars
