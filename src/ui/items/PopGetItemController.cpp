/*
 * Shows what a settlement gave the player, as rows that come in one after another. OpenView first
 * tells of dolls this client does not know, then may reveal one doll, and then ShowItem rebuilds
 * the list and starts the routine that brings the rows in. Finish ends that routine, whether it
 * ran through or was skipped, and a moment later allows closing. The settlement is held in
 * settlement_, because these steps wait on one another and read it again.
 */
#include "ui/items/PopGetItemController.h"

#include "app/Game.h"
#include "model/GameDataCache.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/Settlement.h"
#include "ui/items/ItemBox.h"
#include "ui/items/ItemGet.h"
#include "ui/items/PopItemDesController.h"
#include "ui/reveal/GetViewController.h"

namespace velkars {

namespace {

constexpr int kTopRarity = 3;

// Returns copies, the list first and the single result last, so pointers into the settlement can't
// be taken from here.
std::vector<BuildResult> DollsOf(const Settlement& settlement) {
  std::vector<BuildResult> dolls = settlement.BuildResults;
  if (settlement.BuildResult) dolls.push_back(*settlement.BuildResult);
  return dolls;
}

// With what duplicates were exchanged for.
ResourceAmounts AmountsOf(const Settlement& settlement) {
  ResourceAmounts amounts = settlement.Resources();
  for (const BuildResult& doll : DollsOf(settlement)) {
    // A new doll was not exchanged, so her price is not counted as received.
    if (!doll.IsNewDoll && doll.Price) std::ranges::transform(amounts, *doll.Price, amounts.begin(), std::plus());
  }
  return amounts;
}

// A doll that this client does not know is never revealed: the player is told of her instead.
const BuildResult* DollToReveal(const Settlement& settlement) {
  // The single result takes precedence over the list. From a list just the first doll is
  // considered, and none while MopResult is set.
  const bool usesList = !settlement.BuildResult;
  if (usesList && (settlement.BuildResults.empty() || GameDataCache::Instance().MopResult)) return nullptr;
  const BuildResult& first = usesList ? settlement.BuildResults.front() : *settlement.BuildResult;
  if (!BuildResultEx::IsKnown(first)) return nullptr;
  // A doll is worth revealing when she is new or of the top rarity. The pointer leads into the
  // settlement, which must outlive its use.
  return first.IsNewDoll || Model().DollData()->getDolls(first.DollID).BaseRare == kTopRarity ? &first : nullptr;
}

// A doll that this client does not know is shown only by what she was exchanged for.
bool GivesARow(const BuildResult& doll) {
  return BuildResultEx::IsKnown(doll) || (!doll.IsNewDoll && !doll.itemid.empty());
}

std::vector<std::string> UnknownDollsOf(const Settlement& settlement) {
  std::vector<std::string> unknown;
  for (const BuildResult& doll : DollsOf(settlement)) {
    if (!BuildResultEx::IsKnown(doll)) unknown.push_back(doll.DollID);
  }
  return unknown;
}

int RarityOf(const ItemSimpleData& data) {
  const Item* item = Model().ItemData()->GetItem(data.ItemID);
  // An unknown item, or a Rare that is not a number, counts as 0.
  return item ? TryParseInt(item->Rare).value_or(0) : 0;
}

}  // namespace

REGISTER_COMPONENT(PopGetItemController);

PopGetItemController* PopGetItemController::Shared() {
  return GameManager::SharedPopup<PopGetItemController>("PopGetItem");
}

void PopGetItemController::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, scrollRect, TrfFx, TrfRoot, RectGroup, ImageTip, ImageTip2, ItemGetTemp, BtnClose, BtnNext, CloseView,
       OnBtnNextClick, OnBodyTap);
}

void PopGetItemController::OpenView(std::shared_ptr<Settlement> settlement, Callback<> onClose, bool byBattle) {
  // Read before the settlement is moved away below. A null settlement has no unknown dolls and
  // ends in the branch for nothing to show.
  const std::vector<std::string> unknown = settlement ? UnknownDollsOf(*settlement) : std::vector<std::string>();
  if (!settlement || (std::ranges::none_of(DollsOf(*settlement), GivesARow) && settlement->UserItems.empty() &&
                      AmountsOf(*settlement) == ResourceAmounts{})) {
    if (unknown.empty()) {
      // With nothing to show the window does not open, but the caller still gets its close action,
      // since it may be waiting for it.
      if (onClose) onClose();
      return;
    }
    return TellUnknownDolls(unknown, [onClose = std::move(onClose)] {
      if (onClose) onClose();
    });
  }
  settlement_ = std::move(settlement);
  CallBack = std::move(onClose);
  byBattle_ = byBattle;
  if (unknown.empty()) return RevealThenShow();
  TellUnknownDolls(unknown, Owned([this] { RevealThenShow(); }));
}

void PopGetItemController::RevealThenShow() {
  const BuildResult* doll = DollToReveal(*settlement_);
  if (!doll) return ShowItem();
  GetViewController::Shared()->Reveal(*doll, {this, &PopGetItemController::ShowItem});
}

void PopGetItemController::CloseView() {
  // Emptied before it is called, so the action may open this window again with a new one.
  const Callback<> onClose = std::exchange(CallBack, nullptr);
  HideNow();
  if (onClose) onClose();
}

void PopGetItemController::InitTwitter() {
  // Stops the routine before its rows are destroyed, as it walks through ItemGetList.
  appearance_.Stop();
  // Ends the earlier tweens as well, so a pending one from Finish can't show BtnClose over the new
  // rows.
  Tween::KillAll(this);
  for (const Ref<ItemGet>& row : std::exchange(ItemGetList, {})) row->GetNode()->DestroyNow();
  TrfRoot->SetLocalScale(Vec3(1, 0, 1));
  ImageTip->SetAlpha(0);
  ImageTip2->SetAlpha(0);
  BtnClose->SetVisible(false);
  BtnNext->SetVisible(false);
  TrfFx->SetActive(false);
}

void PopGetItemController::ShowItem() {
  // The window is shared, so the rows and buttons of the last opening go before new rows are
  // added.
  InitTwitter();
  Present({this, &PopGetItemController::CloseView});
  AddDollRows();
  AddItemRows();
  AddCurrencyRows();
  scrollRect->ScrollToStart();
  Tween::Sequence(this).Append(Tween::ScaleY(TrfRoot, 1, 0.3f)).Append(Tween::Fade(ImageTip, 1, 0.2f));
  appearance_ = StartRoutine(BringRowsIn());
}

// The reference is to the row itself, not to its place in the list, so it stays good as more rows
// are added.
ItemGet& PopGetItemController::AddRow() {
  ItemGet* row = ItemGetList.emplace_back(Clone(ItemGetTemp.Get(), RectGroup)).Get();
  row->SetVisible(true);
  return *row;
}

void PopGetItemController::AddDollRows() {
  const std::vector<BuildResult> dolls = DollsOf(*settlement_);
  for (const BuildResult& doll : dolls) {
    if (!doll.IsNewDoll || !BuildResultEx::IsKnown(doll)) continue;
    ItemGet& row = AddRow();
    const std::string name = row.Box->SetDoll(doll.DollID);
    const Arms* arms = Model().DollData()->GetArmsData(doll.ArmsID);
    // The name of the doll's own ArmsID is preferred; the one from SetDoll stands in when there is
    // no such record.
    row.SetName(arms ? arms->ArmsName : name);
    row.Box->SetCount(0);
    // This row bypasses SetData, which would have set up the tap, so it brings its own.
    row.Box->BtnCard->Clicked.Set(this, [this, id = doll.DollID] {
      byBattle_ ? PopItemDesController::Shared()->OpenCharDrop(id) : PopItemDesController::Shared()->OpenChar(id);
    });
  }
  // The exchanged duplicates: the single result before the list.
  std::vector<BuildResult> duplicates = settlement_->BuildResults;
  if (settlement_->BuildResult) duplicates.insert(duplicates.begin(), *settlement_->BuildResult);
  for (const BuildResult& doll : duplicates) {
    // Dolls exchanged for no item get no row here; what was paid for them is counted in the
    // currency rows.
    if (doll.IsNewDoll || doll.itemid.empty()) continue;
    // What an unknown doll was exchanged for is still shown, without her.
    const std::string dollId = BuildResultEx::IsKnown(doll) ? doll.DollID : "";
    // An empty LastItemID makes the row show the item from the start, with nothing to turn over.
    AddRow().SetData({.ItemID = doll.itemid, .AddNum = doll.itemNum, .LastItemID = dollId});
  }
}

void PopGetItemController::AddItemRows() {
  std::vector<ItemSimpleData> items = settlement_->UserItems;
  std::erase_if(items, [](const ItemSimpleData& item) { return item.AddNum < 1; });
  // Highest rarity first: 2, 5, 3 becomes 5, 3, 2. A stable sort keeps the settlement's order
  // among equals.
  std::ranges::stable_sort(items, std::greater(), RarityOf);
  for (const ItemSimpleData& item : items) AddRow().SetData(item);
}

void PopGetItemController::AddCurrencyRows() {
  using enum Currency;
  const ResourceAmounts amounts = AmountsOf(*settlement_);
  // The order here is the order on screen, not that of the enum.
  for (const Currency currency : {Token, TokenMoney, BuildCoin, Oil, IntenCoin, Iron, Diamond}) {
    const int amount = amounts.at(static_cast<size_t>(currency));
    if (amount == 0) continue;
    ItemGet& row = AddRow();
    row.Box->SetCurrency(currency, amount);
    row.Box->BtnCard->Clicked.Set(
        this, [currency] { PopItemDesController::Shared()->OpenCurrency(std::min(currency, Token)); });
    // Both kinds of token go by the tokens' name; the icon tells them apart.
    row.SetName(CurrencyName(std::min(currency, Token)));
  }
}

Routine PopGetItemController::BringRowsIn() {
  TrfFx->SetActive(true);
  co_await Seconds(0.5f);
  BtnNext->SetVisible(true);
  for (size_t index = 0; index < ItemGetList.size(); ++index) {
    ItemGetList[index]->ShowFx();
    scrollRect->ScrollIntoView(*ItemGetList[index]->GetNode());
    // Ten rows take 0.5 and then 10 times 0.1 seconds, so Finish comes after about 1.5 seconds
    // unless the player skips.
    co_await Seconds(0.1f);
  }
  Finish();
}

void PopGetItemController::OnBtnNextClick() {
  // Without this the routine would go on and call Finish a second time.
  appearance_.Stop();
  // Rows that have already come in ignore this, so just the remaining ones start.
  for (const Ref<ItemGet>& row : ItemGetList) row->ShowFx();
  if (!ItemGetList.empty()) scrollRect->ScrollIntoView(*ItemGetList.back()->GetNode());
  Finish();
}

void PopGetItemController::OnBodyTap() {
  // BtnClose and BtnNext also mark the stage. Before the first row, and between Finish and the
  // return of BtnClose, neither is visible and a tap does nothing.
  if (BtnClose->IsActiveAndEnabled()) return CloseView();
  if (BtnNext->IsActiveAndEnabled()) OnBtnNextClick();
}

void PopGetItemController::Finish() {
  BtnNext->SetVisible(false);
  // Exchanged dolls turn over now, when every row has been started; the other rows ignore the
  // call.
  for (const Ref<ItemGet>& row : ItemGetList) row->ShowLastItem();
  // The pause keeps a double tap from skipping and closing at once.
  Tween::Sequence(this).Append(Tween::Fade(ImageTip2, 1, 0.2f)).AppendCallback(this, [this] {
    BtnClose->SetVisible(true);
  });
}

}  // namespace velkars
