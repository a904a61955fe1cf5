/*
 * Carries a shop purchase from payment to the messages about what was gained, and works through
 * payments stored from earlier. ShowToasts applies the settlement first and then reports it, by
 * toast or through the doll reveal and GetViewBack. For stored payments, OrderOf reads the order
 * number from a reply and FinishStoredPayment strikes it off, going on to the next one or ending
 * the login recovery. The progress of that chain lives in static members of the listener, so
 * replies handled one after another share it.
 */
#include "ui/items/ShopPurchase.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/panel/UIPanel.h"
#include "app/popup/GeneralPopups.h"
#include "app/scene/SceneRoot.h"
#include "app/sdk/PellmarCallBackListerner.h"
#include "app/sdk/PellmarGameSdk.h"
#include "app/sdk/SDKMgr.h"
#include "model/GameDataCache.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/Settlement.h"
#include "model/recruit/DrawResult.h"
#include "ui/reveal/GetViewController.h"

namespace velkars::ShopPurchase {
namespace {

// Indexed like ResourceAmounts, so the order must match; indexes 5 and 6 share a text.
constexpr std::array kBoughtResourceTexts = {"149", "150", "151", "152", "153", "154", "154"};

void ToastGood(const std::string& name, int count) {
  Toast(count == 1 ? CodeText("156", name) : CodeText("155", name, count));
}

// False when the settlement holds neither a resource nor an item.
bool ToastFirstGain(const Settlement& settlement) {
  const ResourceAmounts amounts = settlement.Resources();
  for (size_t index = 0; index < amounts.size(); ++index) {
    if (amounts[index] == 0) continue;
    Toast(CodeText(kBoughtResourceTexts[index], amounts[index]));
    return true;
  }
  if (settlement.UserItems.empty()) return false;
  const ItemSimpleData& first = settlement.UserItems.front();
  if (const Item* item = Model().ItemData()->GetItem(first.ItemID)) Toast(CodeText("155", item->Name, first.AddNum));
  // True even if the item is unknown and no toast appeared: the result says what the settlement
  // holds.
  return true;
}

// The first case that fits wins: a named good, then a new doll, then the amounts in the doll's
// price.
void GetViewBack(const BuildResult& doll, const std::string& name, int count) {
  if (!name.empty()) return ToastGood(name, count);
  if (doll.IsNewDoll) {
    const Arms* arms = Model().DollData()->GetArmsData(doll.ArmsID);
    if (arms) GameManager::Instance->GeneralTipPopWin->Show(CodeText("156", arms->ArmsName), true);
    return;
  }
  ResourceAmounts price = doll.Price.value_or(ResourceAmounts{});
  // Both amounts have the same text, so they are told as one: 10 and 5 give a single toast of 15.
  // The price is a copy, and the doll keeps its own.
  price[5] += std::exchange(price[6], 0);
  for (size_t index = 0; index < price.size(); ++index) {
    if (price[index] != 0) Toast(CodeText(kBoughtResourceTexts[index], price[index]));
  }
}

}  // namespace

void PayWithMoney(const std::shared_ptr<Shop>& good) {
  if (SDKMgr::Instance->mSdkChannel == SDKChannel::None)
    return ShowMessage(CodeText("shop.noSdk.title"), CodeText("shop.noSdk"));
  SDKMgr::Instance->Bridge().CheckIsPayInfoLeft(good);
}

void Apply(Settlement& settlement) {
  Model().UpdateUserSettlement(settlement, kPurchaseSource);
  // The refresh comes after the model's update so that the bar and panel can read the new state.
  TopBarManager::Instance().UpdateTopBar();
  const auto* root = GameMediator::Shown<SceneRoot>();
  if (root && root->ActivePanel()) root->ActivePanel()->UpdatePanel();
}

void ShowToasts(Settlement& settlement, const std::string& name, int count) {
  Apply(settlement);
  // With a name given, the gains are not looked at. Without one, a resource or item ends the call
  // here, before the reveal.
  if (name.empty() && ToastFirstGain(settlement)) return;
  if (const auto& doll = settlement.BuildResult) {
    // The name and count are captured by copy, since the callback may run after this call's
    // references are gone.
    GetViewController::Shared()->Reveal(*doll, {nullptr, [=] { GetViewBack(*doll, name, count); }});
  } else if (!name.empty()) {
    ToastGood(name, count);
  }
}

bool EndLoginRecovery() {
  // Reading and clearing the flag in one step keeps a second call from sending the notification
  // again.
  if (!std::exchange(GameDataCache::Instance().isInSupplementSheet, false)) return false;
  SDKMgr::Instance->OrderNo.clear();
  NotificationHandler::Send("ChangeMainScene");
  return true;
}

bool FinishStoredPayment(const std::string& order, std::string_view refusal) {
  using Listener = PellmarCallBackListerner;
  if (!Listener::PayInfoDic.contains(order)) return false;
  Listener::PayInfoDic.erase(order);
  // An empty refusal means success, and kOrderRestored counts as delivered too.
  if (!refusal.empty() && refusal != kOrderRestored) {
    Listener::RefusedOrders.insert(order);
    Listener::KeepsRefused = true;
  }
  if (!Listener::PayInfoDic.empty()) {
    Listener::PayHisInfo();
  } else {
    // One refusal in a run is enough to skip the clearing. If the first of two orders is refused
    // and the second succeeds, KeepsRefused is still set here; it is reset for the next run.
    if (!std::exchange(Listener::KeepsRefused, false)) PellmarGameSdk::ClearPayInfo();
    EndLoginRecovery();
  }
  return true;
}

std::string OrderOf(const Notification& note) {
  // The order is at index 4 on success and at 1 otherwise. A body that is too short or has no text
  // there gives "".
  const size_t index = note.Succeeded() ? kSubmitBodyWithOrder - 1 : 1;
  return note.Count() > index && note.GetBody().at(index).FindText() ? note.Text(index) : "";
}

}  // namespace velkars::ShopPurchase
