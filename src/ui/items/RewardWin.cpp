#include "ui/items/RewardWin.h"

#include "app/Game.h"
#include "app/sdk/SDKMgr.h"
#include "model/doll/Arms.h"
#include "model/player/Settlement.h"
#include "model/recruit/DrawResult.h"
#include "ui/items/ItemBox.h"
#include "ui/items/ItemGet.h"

namespace velkars {

namespace {

constexpr int kExpeditionSource = 7;

}  // namespace

REGISTER_COMPONENT(RewardWin);

RewardWin* RewardWin::Shared() { return GameManager::SharedPopup<RewardWin>("RewardWin"); }

void RewardWin::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Content, SlotObj, OnBtn);
}

void RewardWin::OpenView(std::shared_ptr<Settlement> settlement) {
  settlement_ = std::move(settlement);
  Present({this, &RewardWin::OnBtn});
  Content->DestroyChildren();
  if (const auto& doll = settlement_->BuildResult) ShowDoll(doll->DollID);
  // An entry may also name a doll.
  for (const ItemSimpleData& item : settlement_->UserItems) {
    item.ItemID.find("DOL") != std::string::npos ? ShowDoll(item.ItemID) : GenerateSlot().SetData(item);
  }
  const ResourceAmounts amounts = settlement_->Resources();
  for (size_t index = 0; index <= static_cast<size_t>(Currency::Token); ++index) {
    if (amounts[index] <= 0) continue;
    ItemGet& slot = GenerateSlot();
    slot.Box->SetCurrency(static_cast<Currency>(index), amounts[index]);
    slot.SetName(CurrencyName(static_cast<Currency>(index)));
  }
}

void RewardWin::ShowDoll(const std::string& dollId) {
  ItemGet& slot = GenerateSlot();
  slot.Box->SetDoll(dollId);
  slot.Box->SetCount(0);
  slot.SetName(BuildResultEx(BuildResult{.DollID = dollId}).ArmsData->ArmsName);
}

ItemGet& RewardWin::GenerateSlot() {
  ItemGet* slot = Clone(SlotObj.Get(), Content);
  slot->PadsLongName = false;
  slot->SetVisible(true);
  slot->ShowFx();
  return *slot;
}

void RewardWin::OnBtn() {
  CloseView();
  if (SDKMgr::Instance->mSdkChannel == SDKChannel::Pellmar)
    Model().UpdateUserSettlement(*settlement_, kExpeditionSource);
}

}  // namespace velkars
