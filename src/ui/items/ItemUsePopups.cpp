/*
 * Asks how many times to use or merge an item and sends that as a request. Each OpenView goes
 * through ShowItem, which fills the header and connects the stepper, and then sets the stepper's
 * limits with Reset. The popups are shared, so whatever OnCountChanged reads must be renewed
 * before that Reset. Submit sends the chosen count and closes.
 */
#include "ui/items/ItemUsePopups.h"

#include "app/Game.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/controls/CountStepper.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

REGISTER_COMPONENT(PopUseItemController);
REGISTER_COMPONENT(PopUseItemWithCostController);
REGISTER_COMPONENT(PopCompoundItemController);

void ItemCountPopup::Bind(Binder& bind) {
  ItemPopup::Bind(bind);
  BIND(bind, Stepper);
}

void ItemCountPopup::ShowItem(const Item& item, Callback<> callBack, int count) {
  // Kept as a plain pointer until the request is built, so the record must stay alive while the
  // popup is open.
  item_ = &item;
  Open(item, std::move(callBack), count);
  Stepper->Changed.Set(this, &ItemCountPopup::OnCountChanged);
}

void ItemCountPopup::Submit(std::string_view request) {
  // With a count of zero nothing is sent and the popup stays open.
  if (Stepper->Count() == 0) return;
  // Sent before closing, because the close action may open this popup for another item and change
  // item_ and the stepper.
  NotificationHandler::Send(request, {item_->ID, Stepper->Count()});
  CloseView();
}

PopUseItemController* PopUseItemController::Shared() {
  return GameManager::SharedPopup<PopUseItemController>("PopUseItem");
}

void PopUseItemController::Bind(Binder& bind) {
  ItemCountPopup::Bind(bind);
  BIND(bind, OnBtnUseClick);
}

void PopUseItemController::OpenView(const Item& item, Callback<> callBack, int count) {
  ShowItem(item, std::move(callBack), count);
  // With none owned both limits are 0, so Submit ignores the button; otherwise the count starts
  // from at least 1.
  Stepper->Reset({.least = item.NowNum > 0, .most = item.NowNum, .stepLimit = 9999});
}

void PopUseItemController::OnBtnUseClick() { Submit("UseItem"); }

PopUseItemWithCostController* PopUseItemWithCostController::Shared() {
  return GameManager::SharedPopup<PopUseItemWithCostController>("PopUseItemWithCost");
}

void PopUseItemWithCostController::Bind(Binder& bind) {
  ItemCountPopup::Bind(bind);
  BIND(bind, TrfCost1, TrfCost2, BtnUse, OnBtnUseClick);
}

void PopUseItemWithCostController::OpenView(const ItemConsumable& item, Callback<> callBack, int count) {
  // The prices decide whether the popup opens at all, so they are read first. Without one it
  // hides, and callBack is not run.
  ReadPrices(item);
  if (!itemPrice_.exists && !resourcePrice_.exists) return HideNow();
  ShowItem(item, std::move(callBack), count);
  const int total = itemPrice_.uses + resourcePrice_.uses;
  // The least stays 1 even when nothing can be paid, so that OnCountChanged can show the price of
  // one use; the button is disabled for that case below.
  Stepper->Reset({.least = 1, .most = total, .firstStop = tokensPerUse_ != 0 ? itemPrice_.uses : 0});
  BtnUse->SetInteractable(total > 0);
}

void PopUseItemWithCostController::ReadPrices(const ItemConsumable& item) {
  constexpr int kFirstTokenIndex = 5;
  const auto priceOf = [](const Funds& funds, int each, int mostUses) {
    // Uses are limited by the funds and by the items left to use. A price of zero or less pays for
    // none, which also avoids dividing by zero.
    return Price{true, funds, each, each > 0 ? std::min(funds.held / each, mostUses) : 0};
  };
  // Clears what the previous consumable left in this shared popup.
  itemPrice_ = resourcePrice_ = {};
  tokensPerUse_ = 0;
  if (!item.ItemReq.empty()) {
    const auto& [id, each] = *item.ItemReq.begin();
    const Item* priceItem = Model().ItemData()->GetItem(id);
    if (priceItem) itemPrice_ = priceOf(Funds::OfItem(*priceItem), each, item.NowNum);
  }
  for (int index = 0; index < std::min(std::ssize(item.PriceReq), std::ssize(ResourceAmounts{})); ++index) {
    const int each = item.PriceReq[index];
    if (each == 0) continue;
    // The resource covers just the uses that the price item can't. With 5 owned, 10 price items at
    // 3 each pay for 3 uses; 500 of a resource at 50 would pay for 10, but is held to the
    // remaining 2.
    resourcePrice_ = priceOf(Funds::OfResource(index), each, item.NowNum - itemPrice_.uses);
    if (index >= kFirstTokenIndex && tokensPerUse_ == 0) tokensPerUse_ = each;
  }
}

void PopUseItemWithCostController::OnCountChanged(int count) {
  // With no resource price, every use is charged to the price item, even beyond what is held.
  // Otherwise a count of 5 with 3 item uses splits into 3 and 2. The 64-bit type keeps the
  // products below from overflowing.
  const int64_t byItem = resourcePrice_.exists ? std::min(count, itemPrice_.uses) : count;
  const int64_t byResource = count - byItem;
  TrfCost1->SetVisible(byItem > 0);
  TrfCost2->SetVisible(byResource > 0);
  if (byItem > 0) TrfCost1->ShowRemainder(itemPrice_.funds, byItem * itemPrice_.each);
  if (byResource > 0) TrfCost2->ShowRemainder(resourcePrice_.funds, byResource * resourcePrice_.each);
}

void PopUseItemWithCostController::OnBtnUseClick() {
  // Uses paid by the price item alone need no question; it is asked when the count reaches into
  // tokens.
  if (tokensPerUse_ == 0 || Stepper->Count() <= itemPrice_.uses) return Submit("UseItem");
  // Copied before CloseView, whose close action may change item_ or the stepper while the question
  // is open. The request goes out when the player confirms.
  const Body request{item_->ID, Stepper->Count()};
  const std::string question = CodeText(itemPrice_.exists ? "439" : "useItem.confirmTokens", itemPrice_.funds.name,
                                        item_->Name, item_->Name, tokensPerUse_);
  CloseView();
  ShowConfirm(CodeText("434"), question, [request] { NotificationHandler::Send("UseItem", request); });
}

PopCompoundItemController* PopCompoundItemController::Shared() {
  return GameManager::SharedPopup<PopCompoundItemController>("PopCompoundItem");
}

void PopCompoundItemController::Bind(Binder& bind) {
  ItemCountPopup::Bind(bind);
  BIND(bind, SourceCard, ResultCard, TextName1, TextName2, TextDownDebrisCount, BtnCompound, TrfBtnCompoundNo,
       OnBtnCompoundClick);
}

void PopCompoundItemController::OpenView(const Item& item, Callback<> callBack, int count) {
  ShowItem(item, std::move(callBack), count);
  // Both cards start as the source item, so a result without a record keeps the source's frame.
  // ShowResult has to come afterwards or its picture would be overwritten.
  for (const Ref<ItemSmallBox>& card : {SourceCard, ResultCard}) {
    card->SetItemData(item.ID);
    card->SetCount(0);
  }
  ShowResult(item);

  int most = 0;
  pieces_ = item.NowNum;
  // The cost for equipment is the default; a consumable brings its own. An item that is neither
  // keeps a most of 0 and can't be merged.
  piecesPerCompound_ = Equipment::MixCost;
  if (const Equipment* equipment = Model().ItemData()->GetEquipment(item.ID)) most = equipment->GetMaxMixNum();
  if (const ItemConsumable* consumable = Model().ItemData()->GetConsumable(item.ID)) {
    piecesPerCompound_ = consumable->GetSelfNumCost();
    most = consumable->GetMaxMixNum();
  }
  TextName1->SetText(fmt::format("{}x{}", item.Name, piecesPerCompound_));
  Stepper->Reset({.least = most > 0, .most = most});
}

void PopCompoundItemController::ShowResult(const Item& item) {
  const bool isEquipment = item.ItemType == ItemType::Item_Equipment;
  const Item* result = isEquipment ? nullptr : Model().ItemData()->GetItem(item.UpIcon);
  if (result) {
    ResultCard->SetItemData(result->ID);
  } else {
    // Without a record there is just an icon name to go by, so the picture alone is replaced.
    ResultCard->ImageIcon->SetSprite(ResMgr::GetIcon((isEquipment ? "Icon_CharCT_" : "Icon_Item_") + item.UpIcon));
  }
  ResultCard->ImageIcon->GetNode()->SetLocalScale(isEquipment ? Vec3(0.8f, 0.8f, 1) : Vec3(1));
  // Set on each opening, which replaces the handler for the previous result. A result without a
  // record ignores the tap.
  ResultCard->BtnCard->Clicked.Set(this, [result] {
    if (result) PopItemDesController::Shared()->OpenView(result->ID);
  });
  TextName2->SetVisible(isEquipment || result);
  TextName2->SetText(result ? result->Name : CodeText("169"));
}

void PopCompoundItemController::OnCountChanged(int count) {
  // With 25 pieces at 10 each, a count of 2 leaves 5.
  TextDownDebrisCount->SetNumber(pieces_ - count * piecesPerCompound_);
  BtnCompound->SetActive(count > 0);
  TrfBtnCompoundNo->SetActive(count == 0);
}

void PopCompoundItemController::OnBtnCompoundClick() {
  Submit(item_->ItemType == ItemType::Item_Equipment ? "UpEquipment" : "UseItem");
}

}  // namespace velkars
