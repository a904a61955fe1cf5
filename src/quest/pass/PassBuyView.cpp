/*
 * Shows the two paid tiers of the pass with their prices and rewards, and starts the purchase of
 * the one tapped. OpenView sorts the goods into a fixed order, keeps them in TempShopList, prices
 * them through PriceOf and rebuilds the reward cards. The buy buttons pick from that same list by
 * the owned tier, and Buy works out the price again before it sends an order. The entry movie
 * started by OpenView sets showFirst, on which OnFrame waits to start the looping movie.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/sdk/PellmarCallBackListerner.h"
#include "app/sdk/SDKMgr.h"
#include "engine/media/MovieView.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/quest/BattlePassReward.h"
#include "model/quest/UserBattlePassRewardProxy.h"
#include "model/shop/Shop.h"
#include "quest/pass/Pass.h"
#include "ui/items/ItemBox.h"
#include "ui/items/ShopPurchase.h"
#include "ui/popup/ShopSetBirthdayPop.h"

namespace velkars {

namespace {

// Positions in TempShopList once OpenView has sorted it by ID, so the goods' IDs must rise in this
// order.
enum Entry { kHigh, kLow, kUpgrade };
constexpr Currency kPassBuySlots[] = {Currency::Oil,       Currency::Iron,  Currency::Diamond,   Currency::IntenCoin,
                                      Currency::BuildCoin, Currency::Token, Currency::TokenMoney};
// Stands in for the amount held when a price is in money, which the player's holdings do not
// cover.
constexpr int kUnlimited = 99999;

UserBattlePassRewardProxy& Pass() { return *Model().UserBattlePassReward(); }
PassSceneController* PassBuyRoot() { return GameMediator::Shown<PassSceneController>(); }

}  // namespace

REGISTER_COMPONENT(PassBuyView);

void PassBuyView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, TrfLowGroup, TrfLowUpGroup, TrfHightGroup, TrfBuyedLow, TrfBuyedHight, ImagePriceLowIcon);
  BIND(bind, ImagePriceHightIcon, BtnBuyLow, BtnBuyHight, TextPriceLow, TextPriceHight, TextPriceTotalHight);
  BIND(bind, PassRewardItem, OnBtnBuyLowClick, OnBtnBuyHightClick, MyPlayer, MyPlayerLoop);
}

void PassBuyView::Init() {}

// Looks for a price in the order resource, money, item, and takes the first found. An empty
// optional means an item that cannot be looked up; a good without a price gives a Price with
// amount 0 and no icon, which callers treat as valid.
std::optional<PassBuyView::Price> PassBuyView::PriceOf(const Shop& good) {
  const auto held = Model().PlayerData()->PriceHoldings();
  if (!good.PriceReq.empty()) {
    const auto& first = good.PriceReq.front();
    for (size_t slot = 0; slot < first.size(); ++slot) {
      // The first non-zero slot is the whole price: {0, 0, 300, ...} gives 300 of slot 2 with the
      // icon Icon_Res_3, as icon names count from 1. Slot 6 has a name of its own.
      if (first[slot] == 0) continue;
      return Price{first[slot], ResMgr::GetIcon(slot == 6 ? "Icon_Res_6_7" : fmt::format("Icon_Res_{}", slot + 1)),
                   held[slot]};
    }
  }
  if (!good.MoneyReq.empty() && good.MoneyReq.front() != 0)
    return Price{static_cast<int>(good.MoneyReq.front()), ResMgr::GetIcon("Icon_Res_0"), kUnlimited, true};
  // Whatever the number of steps, the first step's item cost is the price.
  if (!good.ItemCost.empty() && !good.ItemCost.front().empty()) {
    const auto& [itemId, count] = *good.ItemCost.front().begin();
    const Item* item = Model().ItemData()->GetItem(itemId);
    if (!item) return std::nullopt;
    return Price{count, ResMgr::GetIcon("Icon_Item_" + item->Icon), Model().ItemData()->Count(itemId)};
  }
  return Price{};
}

void PassBuyView::AddCard(const Ref<Node>& row, size_t slot, int amount, bool owned) {
  Node* card = PassRewardItem.Instantiate(row);
  auto* box = card->FindDeep("ItemSmallBox")->Require<ItemSmallBox>();
  // Slot 5 goes through SetTokenFree, so its entry in kPassBuySlots is not used here.
  slot == 5 ? box->SetTokenFree(amount) : box->SetCurrency(kPassBuySlots[slot], amount);
  box->DescribeOnTap();
  card->FindDeep("TrfGeted")->SetActive(owned);
}

void PassBuyView::AddItemCard(const Ref<Node>& row, const std::string& itemId, int count, bool owned) {
  // Tested before the card is created, so an unknown item leaves no empty card in the row.
  if (!Model().ItemData()->GetItem(itemId)) return;
  Node* card = PassRewardItem.Instantiate(row);
  auto* box = card->FindDeep("ItemSmallBox")->Require<ItemSmallBox>();
  box->SetItemData(itemId);
  box->SetCount(count);
  box->DescribeOnTap();
  card->FindDeep("TrfGeted")->SetActive(owned);
}

// A price that cannot be shown stops the purchase; the player is told and goes back to the track.
void PassBuyView::FailToOpen() {
  // The opening is reported as loaded on failure too, before the message appears.
  ReportLoaded();
  ShowRequestError("81", [] { PanelManager::Instance().PanelBack(); });
}

// The list is taken by value because UpdateUI passes TempShopList itself: sorting and moving work
// on a copy, not on the member being replaced.
void PassBuyView::OpenView(std::vector<std::shared_ptr<Shop>> goods) {
  // IDs are compared as numbers; as text, "10" would come before "9".
  std::ranges::stable_sort(goods, {}, [](const auto& good) { return ParseInt(good->ID); });
  TempShopList = std::move(goods);
  showFirst = false;
  // The entry movie plays once for each visit; a refresh leaves the running movies alone.
  if (MyPlayer->Status() == MovieStatus::Stopped) {
    ResMgr::GetCriBinder("pass", {this, [this](ArchiveBinder* binder) {
                                    if (!binder) return;
                                    showFirst = true;
                                    MyPlayer->SetVisible(true);
                                    MyPlayer->SetFile(*binder, fmt::format("Unlock_Enter{}.usm", Pass().PassId));
                                    MyPlayer->Start();
                                  }});
  }
  // Cards are added on each opening, so the old ones go first, and before the early returns, so
  // that a failed opening shows none of them.
  for (const auto& row : {TrfLowGroup, TrfLowUpGroup, TrfHightGroup}) row->DestroyChildren();
  SetVisible(true);
  // The three entries are read by index below and in the button handlers.
  if (TempShopList.size() < 3) return FailToOpen();
  // The owned tier: 0 for none, 1 for the low one, 2 for the high one. At 1 the low tier is marked
  // as bought and the high button stays, now selling the upgrade.
  const int owned = Pass().ShopFlag;
  TrfBuyedLow->SetActive(owned >= 1);
  TrfBuyedHight->SetActive(owned >= 2);
  BtnBuyLow->SetVisible(owned == 0);
  BtnBuyHight->SetVisible(owned <= 1);
  IsUseMoney = false;
  TextPriceTotalHight->SetVisible(false);
  if (owned != 2) {
    const auto low = PriceOf(*TempShopList[kLow]), high = PriceOf(*TempShopList[kHigh]),
               upgrade = PriceOf(*TempShopList[kUpgrade]);
    // One good without a usable price stops the whole view, even if its price would not be shown.
    if (!low || !high || !upgrade) return FailToOpen();
    CurrCount = low->held;
    IsUseMoney = low->isMoney;
    if (low->icon) ImagePriceLowIcon->SetSprite(low->icon);
    // An owner of the low tier sees and pays the upgrade's price; the full price of the high tier
    // is shown as a separate text.
    const Price& shown = owned == 1 ? *upgrade : *high;
    if (shown.icon) ImagePriceHightIcon->SetSprite(shown.icon);
    TextPriceLow->SetNumber(low->amount);
    TextPriceHight->SetNumber(shown.amount);
    if (owned == 1) {
      TextPriceTotalHight->SetText(CodeText("pass.fullPrice", AmountText(high->amount)));
      TextPriceTotalHight->SetVisible(true);
    }
  }
  const MainActivity* season = PassSeason();
  const PassSceneController* root = PassBuyRoot();
  // Without the scene the list is empty, and the level rows get no cards.
  const std::vector<int> levels = root ? root->LevelArray : std::vector<int>();
  const auto table = PassLevels();
  for (auto position = levels.rbegin(); position != levels.rend() && season; ++position) {
    // Levels count from 1, so an entry of 10 reads table[9]. Entries outside the running season's
    // table are skipped.
    if (*position < 1 || *position > std::ssize(table)) continue;
    const BattlePassReward& level = *table[*position - 1];
    // One index runs over both reward lists, so SpecialPriceReward must be at least as long as
    // HightPriceReward.
    for (size_t slot = 0; slot < level.HightPriceReward.size(); ++slot) {
      if (level.HightPriceReward[slot] != 0) {
        AddCard(TrfLowGroup, slot, level.HightPriceReward[slot], owned >= 1);
        // The middle row gets the low tier's rewards as well as the special ones, each marked by
        // the tier that grants it: at tier 1 the first are marked as owned and the special ones
        // are not.
        AddCard(TrfLowUpGroup, slot, level.HightPriceReward[slot], owned >= 1);
      }
      if (level.SpecialPriceReward[slot] != 0) AddCard(TrfLowUpGroup, slot, level.SpecialPriceReward[slot], owned >= 2);
    }
    for (const auto& [itemId, count] : level.HightItemReward) {
      AddItemCard(TrfLowGroup, itemId, count, owned >= 1);
      AddItemCard(TrfLowUpGroup, itemId, count, owned >= 1);
    }
    for (const auto& [itemId, count] : level.SpecialItemReward) AddItemCard(TrfLowUpGroup, itemId, count, owned >= 2);
  }
  const Shop& high = *TempShopList[kHigh];
  if (!high.PriceReward.empty()) {
    for (size_t slot = 0; slot < high.PriceReward.front().size(); ++slot) {
      if (high.PriceReward.front()[slot] != 0) AddCard(TrfHightGroup, slot, high.PriceReward.front()[slot], owned == 2);
    }
  }
  if (!high.ItemReward.empty()) {
    for (const auto& [itemId, count] : high.ItemReward.front()) {
      // The pass item is part of the good but gets no card among the rewards.
      if (itemId != Pass().PassItemId) AddItemCard(TrfHightGroup, itemId, count, owned == 2);
    }
  }
  ReportLoaded();
}

void PassBuyView::OnBtnBuyLowClick() { Buy(TempShopList.at(kLow)); }

// Chooses by the same rule as the price shown in OpenView, so the good ordered is the one whose
// price is on the button.
void PassBuyView::OnBtnBuyHightClick() { Buy(TempShopList.at(Pass().ShopFlag == 1 ? kUpgrade : kHigh)); }

void PassBuyView::Buy(const std::shared_ptr<Shop>& good) {
  // Priced afresh, so the check uses what the player holds now and not the amounts read when the
  // view opened.
  const auto price = PriceOf(*good);
  if (!price) return;
  // The price as held, not its shown text, which carries separators.
  if ((price->isMoney ? kUnlimited : price->held) < price->amount) return Toast(CodeText("415"));
  if (price->isMoney) {
    // A payment in money needs a birthday on record; without one the tap opens that popup and
    // ends, and the player has to tap again to buy.
    if (PellmarCallBackListerner::IsBirthdaySet == 0) {
      if (auto* root = PassBuyRoot()) root->BirthdayPop()->OpenView();
      return;
    }
    // The pass is paid for only through the maker's channel; the cloud service refuses in its own words, and other
    // packages tell the player so.
    const SDKChannel channel = SDKMgr::Instance->mSdkChannel;
    if (channel == SDKChannel::Pellmar || channel == SDKChannel::DorvdorvCloud) return ShopPurchase::PayWithMoney(good);
    return ShowMessage(CodeText("shop.noSdk.title"), CodeText("shop.noSdk"));
  }
  // Resource and item prices are paid by this request, for one unit of the good.
  NotificationHandler::Send("SubmitShopByPass", {good, good->Index, 1});
}

void PassBuyView::OnFrame() {
  if (!showFirst || MyPlayer->Status() != MovieStatus::PlayEnd) return;
  // Cleared before the request, so that later frames do not start the loop again.
  showFirst = false;
  ResMgr::GetCriBinder("pass", {this, [this](ArchiveBinder* binder) {
                                  if (!binder) return;
                                  MyPlayerLoop->SetVisible(true);
                                  MyPlayerLoop->SetFile(*binder, fmt::format("Unlock_Loop{}.usm", Pass().PassId));
                                  MyPlayerLoop->Start();
                                }});
}

// Only sends the request; the view itself is redrawn through UpdateUI.
void PassBuyView::UpdateUIMsg() { NotificationHandler::Send("BattlePass"); }

void PassBuyView::OnPanelClose() {
  SetVisible(false);
  isClosing = false;
}

}  // namespace velkars
