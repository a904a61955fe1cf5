/*
 * Shows a trade of one material for another item and buys the matching shop good as often as the
 * player chooses. OpenView reads the cost and reward of the good's current step, the stepper
 * limits the count to what the material covers, and OnCountChanged keeps the remainder and the
 * button in line with it.
 */
#include "inventory/PopCompoundItemOtherCtrl.h"

#include "app/Game.h"
#include "model/items/ItemsDataProxy.h"
#include "model/shop/Shop.h"
#include "ui/controls/CountStepper.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

REGISTER_COMPONENT(PopCompoundItemOtherCtrl);

void PopCompoundItemOtherCtrl::Bind(Binder& bind) {
  ItemCountPopup::Bind(bind);
  BIND(bind, SourceCard, ResultCard, TextName1, TextName2, TextDownDebrisCount, BtnCompound, TrfBtnCompoundNo,
       OnBtnCompoundClick);
}

void PopCompoundItemOtherCtrl::OpenView(const Item& material, std::shared_ptr<Shop> good) {
  TempShop = std::move(good);
  const size_t step = static_cast<size_t>(TempShop->Index);
  // A good without an item cost or an item reward has nothing to compound.
  if (step >= TempShop->ItemCost.size() || step >= TempShop->ItemReward.size()) return;
  const CountMap& cost = TempShop->ItemCost[step];
  const CountMap& reward = TempShop->ItemReward[step];
  // Just the first entry of the cost counts. An empty cost gives 0, which the division below has
  // to avoid.
  useCount = cost.empty() ? 0 : cost.begin()->second;

  SourceCard->SetItemData(&material);
  SourceCard->SetCount(0);
  const Item* made = reward.empty() ? nullptr : Model().ItemData()->GetItem(reward.begin()->first);
  ResultCard->SetVisible(made);
  TextName2->SetText(made ? made->Name : "");
  if (made) {
    ResultCard->SetItemData(made);
    ResultCard->SetCount(reward.begin()->second);
    ResultCard->BtnCard->Clicked.Set(this, [made] { PopItemDesController::Shared()->OpenView(*made); });
  }
  dbTotleCount = material.NowNum;
  // With 17 held and a cost of 5, at most 3 can be made, and OnCountChanged then shows 17 - 3 * 5
  // = 2 left.
  mixcost = useCount == 0 ? 0 : material.NowNum / useCount;
  TextName1->SetText(fmt::format("{}x{}", material.Name, useCount));
  ShowItem(material, {}, material.NowNum);
  // The lower bound is 1 if at least one can be made. Otherwise the range is 0 to 0 and
  // OnCountChanged shows the inactive button.
  Stepper->Reset({.least = mixcost > 0, .most = mixcost});
}

void PopCompoundItemOtherCtrl::OnCountChanged(int count) {
  TextDownDebrisCount->SetNumber(dbTotleCount - count * useCount);
  BtnCompound->SetActive(count > 0);
  TrfBtnCompoundNo->SetActive(count == 0);
}

void PopCompoundItemOtherCtrl::OnBtnCompoundClick() {
  const int count = Stepper->Count();
  if (count > 0) NotificationHandler::Send("SubmitShopByKn", {TempShop, TempShop->Index, count});
  CloseView();
}

}  // namespace velkars
