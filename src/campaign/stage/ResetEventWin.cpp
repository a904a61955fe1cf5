/*
 * Offers a reset of a stage's battle count and books its price in the local model. The two
 * subclasses word the offer for the item or for tokens, and Offer adds the resets left and decides
 * whether OK can be pressed. OK only sends "BattleReset"; the price is taken by BookCost, a
 * separate call that must run once for each reset granted.
 */
#include "campaign/stage/ResetEventWin.h"

#include "app/Game.h"
#include "campaign/CampaignLookup.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

// Prices and the reset limit all come from entry 1, so the table must be loaded before anything
// here is called.
const CampaignCombateventMainCount& Tier() { return Campaigns().CampaignCombateventMainCountDic.at(1); }
Item* CostItem() { return Model().ItemData()->GetItem(Tier().itemCostId); }
int ItemsHeld() { return CostItem() ? CostItem()->NowNum : 0; }

std::string Fraction(int first, int second, bool isShort) {
  return fmt::format("<color=#{}>{}/{}</color>", isShort ? "FF0000" : "FFFFFF", AmountText(first), AmountText(second));
}

}  // namespace

REGISTER_COMPONENT(ResetEventWinItem);
REGISTER_COMPONENT(ResetEventWinToken);

void ResetEventWin::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TxtContent, TxtContent2, BtnOK, OnBtnOK, CloseView);
}

bool ResetEventWin::CanPayWithItem() { return CostItem() && ItemsHeld() >= Tier().itemCostNum; }

void ResetEventWin::BookCost() {
  PlayerDataProxy& player = *Model().PlayerData();
  if (CanPayWithItem()) {
    CostItem()->DeleteItem(Tier().itemCostNum);
  } else {
    // Token is spent before TokenMoney. For a price of 50 with a Token of 30, Token drops to 0 and
    // TokenMoney loses 20.
    const int free = std::min(player.Token, Tier().priceCost);
    player.Token -= free;
    player.TokenMoney -= Tier().priceCost - free;
  }
  TopBarManager::Instance().UpdateTopBar();
}

void ResetEventWin::Offer(const std::string& eventId, const std::string& question, const std::string& cost,
                          bool canPay) {
  // With a maximum of 3 and 3 resets used, the text shows a red 0/3 and OK is disabled even if the
  // player can pay.
  const int left = Tier().maxResetCount - RequireStage(eventId).ResetCount;
  TxtContent->SetText(question + Fraction(left, Tier().maxResetCount, left < 1));
  TxtContent2->SetText(cost);
  BtnOK->SetInteractable(left > 0 && canPay);
  TopBarManager::Instance().HideTopBar();
  Present({this, &ResetEventWin::CloseView});
}

void ResetEventWin::CloseView() {
  // The top bar that Offer hid returns only when Dismiss answers true.
  if (Dismiss()) TopBarManager::Instance().ShowTopBar();
}

void ResetEventWin::OnBtnOK() {
  // Ignores taps while the window closes or a notification is being handled, so one offer does not
  // send two resets. The id sent is the active stage's, which must be the stage passed to Offer.
  if (!IsClosing() && NotificationHandler::IsIdle())
    NotificationHandler::Send("BattleReset", {ActiveStage().ActiveEventID});
}

void ResetEventWinItem::OpenView(const std::string& eventId) {
  // Passes true for canPay, since EventInfoPanel opens this window only after CanPayWithItem.
  Offer(eventId, CodeText("K025"), CodeText("K026") + Fraction(Tier().itemCostNum, ItemsHeld(), false), true);
}

void ResetEventWinToken::OpenView(const std::string& eventId) {
  const int price = Tier().priceCost, tokens = Model().PlayerData()->TokenAll();
  Offer(eventId, CodeText("K023"), CodeText("K024") + Fraction(price, tokens, tokens < price), tokens >= price);
}

}  // namespace velkars
