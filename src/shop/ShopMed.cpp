#include "account/sdk/PellmarCallBackListerner.h"
#include "account/sdk/PellmarGameSdk.h"
#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/scene/SceneRoot.h"
#include "app/sdk/SDKMgr.h"
#include "model/GameDataCache.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/Settlement.h"
#include "model/recruit/DrawResult.h"
#include "model/shop/Shop.h"
#include "ui/items/PopGetItemController.h"
#include "ui/items/PopQuickPurchaseController.h"
#include "ui/panel/UIPanel.h"
#include "ui/popup/GeneralPopups.h"
#include "ui/reveal/GetViewController.h"

namespace velkars {
namespace {

constexpr int kPurchaseSource = 1;
constexpr std::array kBoughtResourceTexts = {"149", "150", "151", "152", "153", "154", "154"};

void ToastGood(const std::string& name, int count) {
  Toast(count == 1 ? CodeText("156", name) : CodeText("155", name, AmountText(count)));
}

// False when the settlement holds neither a resource nor an item.
bool ToastFirstGain(const Settlement& settlement) {
  const ResourceAmounts amounts = settlement.Resources();
  for (size_t index = 0; index < amounts.size(); ++index) {
    if (amounts[index] == 0) continue;
    Toast(CodeText(kBoughtResourceTexts[index], AmountText(amounts[index])));
    return true;
  }
  if (settlement.UserItems.empty()) return false;
  const ItemSimpleData& first = settlement.UserItems.front();
  if (const Item* item = Model().ItemData()->GetItem(first.ItemID))
    Toast(CodeText("155", item->Name, AmountText(first.AddNum)));
  return true;
}

void GetViewBack(const BuildResult& doll, const std::string& name, int count) {
  if (!name.empty()) return ToastGood(name, count);
  if (doll.IsNewDoll) {
    const Arms* arms = Model().DollData()->GetArmsData(doll.ArmsID);
    if (arms) GameManager::Instance->GeneralTipPopWin->Show(CodeText("156", arms->ArmsName), true);
    return;
  }
  ResourceAmounts price = doll.Price.value_or(ResourceAmounts{});
  price[5] += std::exchange(price[6], 0);
  for (size_t index = 0; index < price.size(); ++index) {
    if (price[index] != 0) Toast(CodeText(kBoughtResourceTexts[index], price[index]));
  }
}

void Apply(Settlement& settlement) {
  Model().UpdateUserSettlement(settlement, kPurchaseSource);
  TopBarManager::Instance().UpdateTopBar();
  const auto* root = OrvSceneManager::CurrentRoot<SceneRoot>();
  if (root && root->ActivePanel()) root->ActivePanel()->UpdatePanel();
}

void OnQuickPurchaseItemReturn(Settlement& settlement, const std::string& name, int count) {
  Apply(settlement);
  if (name.empty() && ToastFirstGain(settlement)) return;
  if (const auto& doll = settlement.BuildResult) {
    GetViewController::Shared()->OpenView(BuildResultEx(*doll), [=] { GetViewBack(*doll, name, count); });
  } else if (!name.empty()) {
    ToastGood(name, count);
  }
}

// Goes on to the home scene if the login was waiting for unfinished purchases; false if it was not.
bool EndLoginRecovery() {
  if (!std::exchange(GameDataCache::Instance().isInSupplementSheet, false)) return false;
  SDKMgr::Instance->OrderNo.clear();
  NotificationHandler::Send("ChangeMainScene");
  return true;
}

void FinishStoredPayment(const std::string& order) {
  PellmarCallBackListerner::PayInfoDic.erase(order);
  if (!PellmarCallBackListerner::PayInfoDic.empty()) return PellmarCallBackListerner::PayHisInfo();
  PellmarGameSdk::ClearPayInfo();
  EndLoginRecovery();
}

// Answers the purchases that are made outside the store, and those that a login finds unfinished.
class ShopMed : public GameMediator {
 public:
  ShopMed() : GameMediator("ShopMed") {
    OnReply("SubmitShopCallBack", &ShopMed::OnSubmitted);
    OnReply("UpdateRedDotCallBack");
    OnSuccess("GetSingleShopCallBack", [](const Notification& note) {
      PopQuickPurchaseController::Shared()->OpenPopBuyRes(note.Get<std::shared_ptr<Shop>>(1));
    });
  }

 private:
  void OnSubmitted(const Notification& note) {
    const size_t orderIndex = note.Succeeded() ? 4 : 1;
    const std::string order = note.Has(orderIndex) ? note.Text(orderIndex) : "";
    const bool isStored = !order.empty() && PellmarCallBackListerner::PayInfoDic.contains(order);
    if (!note.Succeeded()) {
      if (isStored) return FinishStoredPayment(order);
      if (!EndLoginRecovery()) ShowMessage(CodeText("109"), CodeText("1") + note.Code());
      return;
    }

    const auto& settlement = note.Get<std::shared_ptr<Settlement>>(3);
    if (isStored) {
      PopGetItemController::Shared()->OpenView(settlement);
      Apply(*settlement);
      return FinishStoredPayment(order);
    }
    OnQuickPurchaseItemReturn(*settlement, Replace(note.Text(1), "\\n", ""), note.Int(2));
    if (!order.empty() && !EndLoginRecovery()) PellmarGameSdk::ClearPayInfo();
  }
};

}  // namespace

REGISTER_MEDIATOR(ShopMed);

}  // namespace velkars
