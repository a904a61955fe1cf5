/*
 * Shows a quick purchase for one shop entry, or the player's token balance, and sends the choice
 * on as a notification. OpenPopBuyRes stores the entry in TempShop, works out price, reward and
 * remaining purchases for its current step, and sets the buttons. The buy and info buttons read
 * TempShop again, so they depend on that call having come first.
 */
#include "app/topbar/PopQuickPurchaseController.h"

#include "app/Currency.h"
#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "app/popup/GrowingPopup.h"
#include "app/topbar/CostRow.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/shop/Shop.h"

namespace velkars {
namespace {

struct Amount {
  Funds funds;
  int count;
};

// The step's first resource, or else its first item.
std::optional<Amount> FirstAmount(const ResourceAmounts& resources, const std::vector<CountMap>& items, size_t step) {
  // The lowest place that isn't zero wins, so a step with several resources shows just one of
  // them.
  for (int index = 0; index < std::ssize(resources); ++index) {
    if (resources[index] != 0) return Amount{Funds::OfResource(index), resources[index]};
  }
  // Fewer item entries than steps is allowed and means that the step has no item. An unknown item
  // id also gives no amount.
  if (step >= items.size() || items[step].empty()) return {};
  const auto& [id, count] = *items[step].begin();
  const Item* item = Model().ItemData()->GetItem(id);
  return item ? std::optional(Amount{Funds::OfItem(*item), count}) : std::nullopt;
}

// None when the current step has no end.
std::optional<int> PurchasesLeft(const Shop& shop) {
  if (shop.Interval.at(shop.Index)[1] == 0) return {};
  int total = 0;
  // Both ends count: {1, 3} and {4, 10} give 3 + 7 = 10 purchases, so 4 bought leave 6. A last
  // value of 0 in any interval makes the whole count endless.
  for (const auto& [first, last] : shop.Interval) {
    if (last == 0) return {};
    total += last - first + 1;
  }
  return std::max(total - shop.BuyCountNow(), 0);
}

}  // namespace

REGISTER_COMPONENT(PopQuickPurchaseController);

PopQuickPurchaseController* PopQuickPurchaseController::Shared() {
  auto* popup = GameManager::SharedPopup<PopQuickPurchaseController>("PopQuickPurchase");
  popup->GetNode()->SetAsLastSibling();
  return popup;
}

void PopQuickPurchaseController::Bind(Binder& bind) {
  BIND(bind, TrfPopBuyNormalRes, TrfPopDes, TrfPopToken, BtnBuyRes, BtnResPopToStore, BtnPopCanBuyInfo, PriceRow,
       RewardRow, TextCanBuyCount, TextContent, TextTokenFree, TextTokenMoney, TextToken);
  BIND(bind, OnBtnBuyResClick, OnBtnToStoreClick, OnBtnPopCanBuyInfoClick);
}

void PopQuickPurchaseController::OpenPopBuyRes(std::shared_ptr<Shop> shop) {
  TempShop = std::move(shop);
  const int step = TempShop->Index;
  const auto price = FirstAmount(TempShop->PriceReq.at(step), TempShop->ItemCost, step);
  // An entry without a price can't be shown, so a popup still open from an earlier entry is
  // closed.
  if (!price) return TrfPopBuyNormalRes->CloseView();

  const std::optional<int> left = PurchasesLeft(*TempShop);
  // An endless entry has no value in `left`, which never equals 0, so it can't be sold out. Sold
  // out outranks short: the buy button then stays visible but disabled, and the store button shows
  // only when the player could still buy but lacks the funds.
  const bool isSoldOut = left == 0, isShort = !isSoldOut && price->funds.held < price->count;
  ShowReward();
  PriceRow->ShowAmount(price->funds, price->count, !isShort);
  TextCanBuyCount->SetText(left ? std::to_string(*left) : "∽");
  BtnPopCanBuyInfo->SetVisible(TempShop->Interval.size() > 1 && (step != 0 || TempShop->Interval[0][1] != 0));
  BtnBuyRes->SetVisible(!isShort);
  BtnBuyRes->SetInteractable(!isSoldOut);
  BtnResPopToStore->SetVisible(isShort);
  TrfPopBuyNormalRes->Open();
}

void PopQuickPurchaseController::ShowReward() {
  // A copy, because the next lines change it and the shop's own data must stay as it is.
  ResourceAmounts resources = TempShop->PriceReward.at(TempShop->Index);
  constexpr auto kTokens = static_cast<size_t>(Currency::Token),
                 kPaidTokens = static_cast<size_t>(Currency::TokenMoney);
  // With paid tokens in the reward the combined token entry is cleared, or FirstAmount might stop
  // there and show the wrong kind.
  if (resources[kPaidTokens] != 0) resources[kTokens] = 0;
  auto reward = FirstAmount(resources, TempShop->ItemReward, TempShop->Index);
  if (!reward) return RewardRow->SetVisible(false);
  // Tokens that are given are free ones.
  if (reward->funds.icon == CurrencyCounterIcon(Currency::Token))
    reward->funds.icon = CurrencyCounterIcon(Currency::FreeToken);
  RewardRow->ShowAmount(reward->funds, reward->count);
}

void PopQuickPurchaseController::OpenPopBuyToken() {
  const PlayerDataProxy& player = *Model().PlayerData();
  TextTokenFree->SetNumber(player.Token);
  TextTokenMoney->SetNumber(player.TokenMoney);
  TextToken->SetNumber(player.TokenAll());
  TrfPopToken->Open();
}

void PopQuickPurchaseController::OnBtnBuyResClick() {
  // A press counts only while the popup takes input, so one that arrives outside that time submits
  // nothing.
  if (!TrfPopBuyNormalRes->TakesInput()) return;
  TrfPopBuyNormalRes->CloseView();
  NotificationHandler::Send("SubmitShop", {TempShop, TempShop->Index, 1, ""});
}

void PopQuickPurchaseController::OnBtnToStoreClick() {
  // The price popup and the token popup share this handler, so either one taking input is enough,
  // and both are closed.
  if (!TrfPopBuyNormalRes->TakesInput() && !TrfPopToken->TakesInput()) return;
  TrfPopBuyNormalRes->CloseView();
  TrfPopToken->CloseView();
  NotificationHandler::Send("ChangeStoreScene", {999, "0"});
}

void PopQuickPurchaseController::OnBtnPopCanBuyInfoClick() {
  TextContent->SetText(KeltoHelper::ReplaceSlash(TempShop->Content));
  TrfPopDes->Open();
}

}  // namespace velkars
