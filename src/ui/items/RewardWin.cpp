/*
 * Lists a settlement's dolls, items and currencies in one window, a slot for each. OpenView first
 * sorts out the dolls this client does not know, then decides whether anything is left to list.
 * The slots come in a fixed order: the drawn doll, the items, then the positive amounts. The
 * settlement is kept in settlement_ because OnBtn may still need it after the window closes.
 */
#include "ui/items/RewardWin.h"

#include <ranges>

#include "app/Game.h"
#include "app/sdk/SDKMgr.h"
#include "model/doll/Arms.h"
#include "model/player/Settlement.h"
#include "model/recruit/DrawResult.h"
#include "ui/items/ItemBox.h"
#include "ui/items/ItemGet.h"
#include "ui/reveal/GetViewController.h"

namespace velkars {

namespace {

constexpr int kExpeditionSource = 7;

bool IsDollEntry(const ItemSimpleData& item) { return item.ItemID.find("DOL") != std::string::npos; }
bool IsKnownDoll(const std::string& dollId) { return BuildResultEx::IsKnown(BuildResult{.DollID = dollId}); }

// The dolls that the settlement names and this client does not know, which the list leaves out.
std::vector<std::string> UnknownDollsIn(const Settlement& settlement) {
  // Duplicates stay in, since OpenView subtracts the size of this list from its count of entries.
  std::vector<std::string> dolls;
  if (settlement.BuildResult) dolls.push_back(settlement.BuildResult->DollID);
  for (const ItemSimpleData& item : settlement.UserItems) {
    if (IsDollEntry(item)) dolls.push_back(item.ItemID);
  }
  std::erase_if(dolls, IsKnownDoll);
  return dolls;
}

}  // namespace

REGISTER_COMPONENT(RewardWin);

RewardWin* RewardWin::Shared() { return GameManager::SharedPopup<RewardWin>("RewardWin"); }

void RewardWin::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Content, SlotObj, OnBtn);
}

void RewardWin::OpenView(std::shared_ptr<Settlement> settlement) {
  const std::vector<std::string> unknown = UnknownDollsIn(*settlement);
  const ResourceAmounts amounts = settlement->Resources();
  // Takes the amounts from index 0 up to and including Token; those after it are neither counted
  // nor listed.
  const auto paid = std::views::take(amounts, static_cast<size_t>(Currency::Token) + 1);
  // Three items, one of them an unknown doll, and two positive amounts make 3 + 0 - 1 + 2 = 4. The
  // unsigned subtraction cannot wrap, because an unknown doll is always one of the entries counted
  // before it.
  const size_t listed = settlement->UserItems.size() + (settlement->BuildResult ? 1 : 0) - unknown.size() +
                        std::ranges::count_if(paid, [](int amount) { return amount > 0; });
  // A list that would hold nothing but the dolls left out is not shown: the player is only told of them.
  if (listed == 0 && !unknown.empty()) return TellUnknownDolls(unknown);
  // The parameter is null after this move, so everything below reads settlement_.
  settlement_ = std::move(settlement);
  Present({this, &RewardWin::OnBtn});
  Content->DestroyChildren();
  const auto showDoll = [this](const std::string& dollId) {
    if (IsKnownDoll(dollId)) ShowDoll(dollId);
  };
  if (const auto& doll = settlement_->BuildResult) showDoll(doll->DollID);
  // An entry may also name a doll.
  for (const ItemSimpleData& item : settlement_->UserItems) {
    IsDollEntry(item) ? showDoll(item.ItemID) : GenerateSlot().SetData(item);
  }
  for (size_t index = 0; index < paid.size(); ++index) {
    if (amounts[index] <= 0) continue;
    ItemGet& slot = GenerateSlot();
    slot.Box->SetCurrency(static_cast<Currency>(index), amounts[index]);
    slot.SetName(CurrencyName(static_cast<Currency>(index)));
  }
  if (!unknown.empty()) TellUnknownDolls(unknown);
}

// Call it only for a doll that IsKnownDoll accepts, as ArmsData is dereferenced without a check.
void RewardWin::ShowDoll(const std::string& dollId) {
  ItemGet& slot = GenerateSlot();
  slot.Box->SetDoll(dollId);
  slot.Box->SetCount(0);
  slot.SetName(BuildResultEx(BuildResult{.DollID = dollId}).ArmsData->ArmsName);
}

// The clone belongs to Content, and the reference holds only until OpenView next destroys
// Content's children.
ItemGet& RewardWin::GenerateSlot() {
  ItemGet* slot = Clone(SlotObj.Get(), Content);
  slot->PadsLongName = false;
  slot->SetVisible(true);
  slot->ShowFx();
  return *slot;
}

void RewardWin::OnBtn() {
  CloseView();
  // On other channels closing the window leaves the model as it is.
  if (SDKMgr::Instance->mSdkChannel == SDKChannel::Pellmar)
    Model().UpdateUserSettlement(*settlement_, kExpeditionSource);
}

}  // namespace velkars
