#include "inventory/KnapsackSceneMed.h"

#include "app/Game.h"
#include "inventory/KnapsackSceneController.h"
#include "inventory/KnapsackViewController.h"
#include "inventory/KsSellPopups.h"
#include "inventory/PopCompoundItemOtherCtrl.h"
#include "model/player/Settlement.h"
#include "model/shop/Shop.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopGetItemController.h"
#include "ui/items/PoplItemSourceController.h"

namespace velkars {
namespace {

constexpr char kScene[] = "KnapsackScene";
constexpr int kPurchaseSource = 1;

bool InScene() { return OrvSceneManager::NowScene() == kScene; }

KnapsackSceneController* Root() { return InScene() ? KnapsackSceneController::Instance.Get() : nullptr; }

void RefreshList(bool toTop) {
  if (KnapsackSceneController* root = Root()) root->View()->UpdateItemList(toTop);
}

void ShowGains(std::shared_ptr<Settlement> settlement) {
  PopGetItemController::Shared()->OpenView(std::move(settlement), {nullptr, [] { RefreshList(false); }});
}

void ShowError(const Notification& note, bool refreshAfter) {
  ShowRequestError(note.Code(), refreshAfter ? std::function<void()>([] { RefreshList(true); }) : nullptr);
}

}  // namespace

REGISTER_MEDIATOR(KnapsackSceneMed);

KnapsackSceneMed::KnapsackSceneMed() : GameMediator("KnapsackSceneMed") {
  OnReply("InKnapsackScene");
  OnReply("UseItemCallBack", &KnapsackSceneMed::OnUsed);
  OnReply("UseQuickItemCallBack", &KnapsackSceneMed::OnQuickLevelled);
  OnReply("UpEquipmentCallBack", &KnapsackSceneMed::OnComposed);
  OnReplyIn<KnapsackSceneController>("LockItemCallBack",
                                     [this](KnapsackSceneController&, const Notification& note) { OnLocked(note); });
  On("SellitemCallBack", &KnapsackSceneMed::OnSold);
  OnReply("UpEquipmentBatchCallBack", &KnapsackSceneMed::OnBatchComposed);
  OnReply("GetSingleShopByKnCallBack", &KnapsackSceneMed::OnExchangeOffered);
  OnSuccess("SubmitShopByKnCallBack", &KnapsackSceneMed::OnExchanged);
  OnReply("SellSuititemCallBack", &KnapsackSceneMed::OnSuitDismantled);
  OnReply("KnapsackSceneLockItem", &KnapsackSceneMed::OnLockAsked);
}

void KnapsackSceneMed::OnUsed(const Notification& note) {
  if (note.Count() == 0) return;
  TopBarManager::Instance().UpdateTopBar();
  if (note.Succeeded()) return ShowGains(note.Get<std::shared_ptr<Settlement>>(1));
  ShowError(note, true);
}

void KnapsackSceneMed::OnQuickLevelled(const Notification& note) {
  if (note.Count() == 0) return;
  if (note.Succeeded()) {
    Toast(CodeTextOr("KsQuickFinish", "強化完了"));
    RefreshList(false);
  } else {
    ShowError(note, true);
  }
  TopBarManager::Instance().UpdateTopBar();
}

void KnapsackSceneMed::OnComposed(const Notification& note) {
  if (note.Count() == 0) return;
  if (note.Succeeded()) return ShowGains(note.Get<std::shared_ptr<Settlement>>(1));
  if (note.Code() == "101" || note.Code() == "102") {
    ShowMessage(CodeText("76"), CodeText(note.Code() == "101" ? "77" : "78"));
  } else {
    ShowRequestError(note.Code());
  }
  RefreshList(true);
}

void KnapsackSceneMed::OnBatchComposed(const Notification& note) {
  if (note.Succeeded()) return ShowGains(note.Get<std::shared_ptr<Settlement>>(1));
  ShowRequestError(note.Code());
}

// The recycling scene answers for its own locks.
void KnapsackSceneMed::OnLocked(const Notification& note) {
  if (note.Count() == 0) return;
  if (!note.Succeeded()) return ShowRefusal(note.Code());
  if (!CurrItemSimpleBox) return ShowMessage(CodeText("74"), CodeText("75"));
  if (CurrTempItem) CurrTempItem->isLock = !CurrTempItem->isLock;
}

// A sale of the recycling scene is that scene's to show.
void KnapsackSceneMed::OnSold(const Notification& note) {
  KnapsackSceneController* root = Root();
  if (!root) return;
  if (note.Count() == 0 || !note.Succeeded()) {
    NotificationHandler::RecievedNotification(note.Name());
    if (note.Count() != 0) ShowRequestError(note.Code());
    return;
  }
  // The popup releases the queue when its chips have flown.
  KsSellItemPopCtrl* pieces = root->FindPopup<KsSellItemPopCtrl>();
  if (pieces && pieces->IsOpen()) return pieces->CloseViewTween();
  root->Popup<KsAutoSellCtrl>()->CloseViewTween();
}

void KnapsackSceneMed::OnSuitDismantled(const Notification& note) {
  if (note.Count() == 0) return;
  if (note.Succeeded()) {
    ShowGains(note.Get<std::shared_ptr<Settlement>>(1));
  } else {
    ShowError(note, true);
  }
  TopBarManager::Instance().UpdateTopBar();
  if (KnapsackSceneController* root = Root()) root->Popup<KsSellSuitItemPopCtrl>()->CloseViewTween();
}

void KnapsackSceneMed::OnExchangeOffered(const Notification& note) {
  if (note.Succeeded()) {
    KnapsackSceneController* root = Root();
    Item* const* material = note.Find<Item*>(2);
    if (root && material && *material)
      root->Popup<PopCompoundItemOtherCtrl>()->OpenView(**material, note.Get<std::shared_ptr<Shop>>(1));
    return;
  }
  Log::Info("the exchange good was not found: {}", note.Code());
  if (Item* const* material = note.Find<Item*>(1); material && *material)
    PoplItemSourceController::Shared()->OpenView(**material);
}

void KnapsackSceneMed::OnExchanged(const Notification& note) {
  const auto& settlement = note.Get<std::shared_ptr<Settlement>>(3);
  Model().UpdateUserSettlement(*settlement, kPurchaseSource);
  ShowGains(settlement);
}

void KnapsackSceneMed::OnLockAsked(const Notification& note) {
  ItemSimpleBox* const* card = note.Find<ItemSimpleBox*>(0);
  TempItem* const* entry = note.Find<TempItem*>(1);
  CurrItemSimpleBox = card ? *card : nullptr;
  CurrTempItem = entry ? *entry : nullptr;
  NotificationHandler::Send("LockItem", {note.Text(2), note.Int(3)});
}

}  // namespace velkars
