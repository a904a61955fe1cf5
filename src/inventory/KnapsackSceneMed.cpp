/*
 * Turns replies about inventory items into popups, toasts and refreshes of the item list. The
 * constructor ties each reply to its handler, which as a rule shows the gains on success and a
 * refusal otherwise. Handlers reach the list through Root(), looked up at the moment of use, so a
 * reply that comes in after the scene is gone refreshes nothing.
 */
#include "inventory/KnapsackSceneMed.h"

#include "app/Game.h"
#include "inventory/KnapsackSceneController.h"
#include "inventory/KnapsackViewController.h"
#include "inventory/KsSellPopups.h"
#include "inventory/PopCompoundItemOtherCtrl.h"
#include "model/player/Settlement.h"
#include "model/shop/Shop.h"
#include "ui/items/PopGetItemController.h"
#include "ui/items/PoplItemSourceController.h"

namespace velkars {
namespace {

constexpr int kPurchaseSource = 1;

// Null while the inventory scene is not shown, so callers test the result before using it.
KnapsackSceneController* Root() { return GameMediator::Shown<KnapsackSceneController>(); }

// Successes pass false and keep the player's place in the list; refusals that refresh pass true
// and start again at the top.
void RefreshList(bool toTop) {
  if (KnapsackSceneController* root = Root()) root->View()->UpdateItemList(toTop);
}

// The refresh is handed to the popup instead of being run here, so the list behind it is redrawn
// only when the popup calls back.
void ShowGains(std::shared_ptr<Settlement> settlement) {
  PopGetItemController::Shared()->OpenView(std::move(settlement), {nullptr, [] { RefreshList(false); }});
}

}  // namespace

REGISTER_MEDIATOR(KnapsackSceneMed);

// The sale reply is paired with a test that Root() exists, and its handler then takes the scene by
// reference without testing again.
KnapsackSceneMed::KnapsackSceneMed() : GameMediator("KnapsackSceneMed") {
  OnReply("InKnapsackScene");
  OnReply("UseItemCallBack", &KnapsackSceneMed::OnUsed);
  OnReply("UseQuickItemCallBack", &KnapsackSceneMed::OnQuickLevelled);
  OnReply("UpEquipmentCallBack", &KnapsackSceneMed::OnComposed);
  OnReplyIn<KnapsackSceneController>("LockItemCallBack",
                                     [this](KnapsackSceneController&, const Notification& note) { OnLocked(note); });
  // A sale of the recycling scene is that scene's to show.
  OnReplyHeld(
      "SellitemCallBack", [] { return Root() != nullptr; },
      [this](const Notification& note, QueueHold& hold) { OnSold(*Root(), note, hold); });
  OnReply("UpEquipmentBatchCallBack", &KnapsackSceneMed::OnBatchComposed);
  OnReply("GetSingleShopByKnCallBack", &KnapsackSceneMed::OnExchangeOffered);
  OnSuccess("SubmitShopByKnCallBack", &KnapsackSceneMed::OnExchanged);
  OnReply("SellSuititemCallBack", &KnapsackSceneMed::OnSuitDismantled);
}

void KnapsackSceneMed::OnUsed(const Notification& note) {
  if (note.Count() == 0) return;
  // Updated ahead of the branches because the success branch returns at once.
  TopBarManager::Instance().UpdateTopBar();
  if (note.Succeeded()) return ShowGains(note.Get<std::shared_ptr<Settlement>>(1));
  ShowRefusal(note.Code(), [] { RefreshList(true); });
}

void KnapsackSceneMed::OnQuickLevelled(const Notification& note) {
  if (note.Count() == 0) return;
  if (note.Succeeded()) {
    Toast(CodeTextOr("KsQuickFinish", "強化完了"));
    RefreshList(false);
  } else {
    ShowRefusal(note.Code(), [] { RefreshList(true); });
  }
  TopBarManager::Instance().UpdateTopBar();
}

void KnapsackSceneMed::OnComposed(const Notification& note) {
  if (note.Count() == 0) return;
  if (note.Succeeded()) return ShowGains(note.Get<std::shared_ptr<Settlement>>(1));
  // Code 101 shows text 77 and code 102 shows text 78, both together with text 76; other codes go
  // to the general refusal. Success has returned by now, so the refresh below follows failures
  // only.
  if (note.Code() == "101" || note.Code() == "102") {
    ShowMessage(CodeText("76"), CodeText(note.Code() == "101" ? "77" : "78"));
  } else {
    ShowRefusal(note.Code());
  }
  RefreshList(true);
}

void KnapsackSceneMed::OnBatchComposed(const Notification& note) {
  if (note.Succeeded()) return ShowGains(note.Get<std::shared_ptr<Settlement>>(1));
  // A refusal here leaves the list untouched, unlike that of a single composition.
  ShowRefusal(note.Code());
}

// The inventory's cards show no locks, but a lock changes what of an item may be spent. The recycling scene answers for
// its own locks.
void KnapsackSceneMed::OnLocked(const Notification& note) {
  if (note.Count() == 0) return;
  if (!note.Succeeded()) return ShowRefusal(note.Code());
  RefreshList(false);
}

void KnapsackSceneMed::OnSold(KnapsackSceneController& root, const Notification& note, QueueHold& hold) {
  if (note.Count() == 0) return;
  // A refusal leaves before the hold is taken, so nothing has to release the queue.
  if (!note.Succeeded()) return ShowRefusal(note.Code());
  // The queue stays held until the popup's chips have flown.
  std::function<void()> release = hold.For("the chips fly to their counter");
  // FindPopup does not create the popup, so a null or closed one means that the sale was not made
  // from it, and the automatic sale's popup is closed instead. Whichever popup closes receives the
  // release.
  KsSellItemPopCtrl* pieces = root.FindPopup<KsSellItemPopCtrl>();
  if (pieces && pieces->IsOpen()) return pieces->CloseViewTween(std::move(release));
  root.Popup<KsAutoSellCtrl>()->CloseViewTween(std::move(release));
}

void KnapsackSceneMed::OnSuitDismantled(const Notification& note) {
  if (note.Count() == 0) return;
  if (note.Succeeded()) {
    ShowGains(note.Get<std::shared_ptr<Settlement>>(1));
  } else {
    ShowRefusal(note.Code(), [] { RefreshList(true); });
  }
  TopBarManager::Instance().UpdateTopBar();
  // The popup closes after a refusal as well as after a success.
  if (KnapsackSceneController* root = Root()) root->Popup<KsSellSuitItemPopCtrl>()->CloseViewTween();
}

void KnapsackSceneMed::OnExchangeOffered(const Notification& note) {
  if (note.Succeeded()) {
    KnapsackSceneController* root = Root();
    // Find gives a pointer to the stored Item*, so both the entry and the pointer inside it are
    // tested. The material is argument 2 here, behind the shop, but argument 1 in a failed reply.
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
  // Applied to the model before the popup opens, so that the refresh the popup triggers reads the
  // new amounts.
  Model().UpdateUserSettlement(*settlement, kPurchaseSource);
  ShowGains(settlement);
}

}  // namespace velkars
