/*
 * Shows the confirmation for spending one restore item and keeps its confirm button in step with
 * the stock and the day's count. OpenView fills the pop-up through SetData before it presents
 * anything, and confirming only sends a notification, so the spending itself happens in whatever
 * receives it.
 */
#include "scout/ui/PopScoutIncrease.h"

#include "app/Game.h"
#include "model/items/ItemsDataProxy.h"
#include "model/scout/ScoutDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(PopScoutIncrease);

void PopScoutIncrease::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, ImgItem, TxtDec, TxtItemNum, TxtTipInfo, BtnCancel, BtnConfirm, OnBtnCancelClick, OnBtnConfirmClick);
}

void PopScoutIncrease::Init() { HideNow(); }

void PopScoutIncrease::OpenView() {
  // Filling comes before the top bar is hidden, so an unknown item leaves the screen as it was.
  if (!SetData()) return;
  TopBarManager::Instance().HideTopBar();
  Present({this, &PopScoutIncrease::CloseView});
}

bool PopScoutIncrease::SetData() {
  const ScoutDataProxy& scout = *Model().ScoutData();
  const int left = scout.NumberOfUsed;
  const int most = scout.SpyConfig ? scout.SpyConfig->ItemDailyMaxConsumeCount : 0;
  const std::string itemId = scout.SpyConfig ? scout.SpyConfig->ItemIDForIncreaseChance : "";
  const Item* item = Model().ItemData()->GetItem(itemId);
  if (!item) {
    Log::Debug("未能获取{}道具信息", itemId);
    return false;
  }
  ImgItem->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
  TxtDec->SetText(CodeText("tarmeln_0138", item->Name));
  TxtTipInfo->SetText(CodeText("tarmeln_0139", left, most));
  const int held = item->NowNum;
  // Holding 3 shows "3 → 2"; holding none shows "0 → 0" rather than a negative count.
  TxtItemNum->SetText(fmt::format("{} → {}", held, held > 0 ? held - 1 : 0));
  BtnConfirm->SetInteractable(left >= 1 && held >= 1);
  return true;
}

void PopScoutIncrease::CloseView() {
  if (!Dismiss()) return;
  TopBarManager::Instance().UpdateTopBar();
  TopBarManager::Instance().ShowTopBar();
}

void PopScoutIncrease::OnBtnConfirmClick() { NotificationHandler::Send("ScoutFastIncrease"); }

}  // namespace velkars
