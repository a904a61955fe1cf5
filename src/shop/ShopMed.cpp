/*
 * Routes the store's notifications to the shown store scene and carries a purchase from order to
 * delivery. In the store, a successful "PelmOrderCallBack" leaves the good with the scene root,
 * raises the mask and starts the platform payment; the payment's callback sends "SubmitShop", and
 * "SubmitShopCallBack" hands out the settlement. What must last between these steps lives in the
 * root and the payment listener, not in the mediator. Submit and single-good replies also have a
 * path for when no store is shown.
 */
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "app/panel/UIPanel.h"
#include "app/popup/GeneralPopups.h"
#include "app/scene/SceneRoot.h"
#include "app/sdk/PellmarCallBackListerner.h"
#include "app/sdk/PellmarGameSdk.h"
#include "app/sdk/SDKMgr.h"
#include "app/sdk/SdkSupport.h"
#include "app/topbar/PopQuickPurchaseController.h"
#include "model/GameDataCache.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/Settlement.h"
#include "model/recruit/DrawResult.h"
#include "model/shop/PayOrders.h"
#include "model/shop/Shop.h"
#include "shop/ShopMainView.h"
#include "shop/ShopTopView.h"
#include "shop/StoreSceneController.h"
#include "ui/items/PopGetItemController.h"
#include "ui/items/PoplItemSourceController.h"
#include "ui/items/ShopPurchase.h"

namespace velkars {
namespace {

// Under this code the order reply carries at index 1 a text that OnPelmOrder submits at once,
// without starting a payment.
constexpr char kOrderHeld[] = "333";
constexpr char kMonthlyCapReached[] = "110";

using Listener = PellmarCallBackListerner;

// Null while no store is shown, so callers test the result and look it up afresh for each
// notification.
StoreSceneController* StoreRoot() { return GameMediator::Shown<StoreSceneController>(); }

using ShopPurchase::EndLoginRecovery;
using ShopPurchase::FinishStoredPayment;
using ShopPurchase::kOrderRestored;
using ShopPurchase::OrderOf;

class ShopMed : public GameMediator {
 public:
  ShopMed() : GameMediator("ShopMed") {
    On("ChangeStoreScene", [](const Notification& note) {
      // The aim is set before the root is looked up, so it is recorded even when no store is there
      // to show it.
      StoreSceneController::Aim(AimOf(note));
      if (auto* root = StoreRoot()) root->ShowAim();
    });
    OnSuccess<StoreSceneController>(
        "GetShopListCallBack",
        [](StoreSceneController& root, const Notification& note) {
          root.OnShopList(note.Get<ShopList>(1), note.Get<std::vector<std::shared_ptr<RandomShop>>>(2),
                          note.Get<std::vector<std::shared_ptr<RefreshShop>>>(3));
        },
        [] { NotificationHandler::Send("ChangeMainScene"); });
    OnReply("InStoreScene");
    OnReply("SubmitShopCallBack", &ShopMed::OnSubmitted);
    OnReply("PelmOrderCallBack", &ShopMed::OnPelmOrder);
    OnSuccess("GetRandomShopListCallBack", &ShopMed::OnRedrawn);
    OnSuccess("GetRefreshShopListBack", &ShopMed::OnRedrawn);
    OnReply("UpdateRedDotCallBack");
    OnReply("GetSingleShopCallBack", &ShopMed::OnSingleShop);
    OnReply<StoreSceneController>("PayCallBackSuccess", [](StoreSceneController& root, const Notification& note) {
      // The mask stays up here, unlike in OnPaid; OnSubmittedInStore then lowers it and ends the
      // purchase.
      if (const auto& good = root.PaidGood())
        NotificationHandler::Send("SubmitShop", {good, good->Index, 1, "", note.Text(0)});
    });
    OnReply<StoreSceneController>("PayCallBackSuccessPl", &ShopMed::OnPaid);
  }

 private:
  // Turns a page and an optional good into an aim. The texts "102" and "7" give the StoreType of
  // row "102", page 102 and good "7"; without the second text the good is "0". No page, or one
  // without a row, gives the default aim.
  static StoreAim AimOf(const Notification& note) {
    if (!note.Has(0)) return {};
    const std::string page = note.Text(0);
    const ShopData* row = PoplItemSourceController::TypeDic().Find(page);
    if (!row) return {};
    return {row->StoreType, ParseInt(page), note.Count() > 1 ? note.Text(1) : "0"};
  }

  void OnSingleShop(const Notification& note) {
    auto* root = StoreRoot();
    if (!root) {
      if (!note.Succeeded()) return ShowRefusal(note.Code());
      return PopQuickPurchaseController::Shared()->OpenPopBuyRes(note.Get<std::shared_ptr<Shop>>(1));
    }
    std::shared_ptr<Shop> good;
    if (note.Succeeded()) {
      good = note.Get<std::shared_ptr<Shop>>(1);
      // The good is shared, so every holder of it sees the new type.
      good->Type = StoreSceneController::kSingleGoodPage;
    }
    // On failure the view is handed a null good, and no refusal is shown from here.
    if (auto* main = root->FindMainView()) main->GetSingleShopBack(good);
  }

  void OnRedrawn(const Notification& note) {
    auto* root = StoreRoot();
    auto* main = root ? root->FindMainView() : nullptr;
    if (!main) return;
    ShopList goods = note.Get<ShopList>(1);
    SortGoods(goods);
    // Any other name is taken for the refresh reply, whose index 2 holds a different type, so a
    // third reply bound to this handler needs its own branch.
    if (note.Name() == "GetRandomShopListCallBack") {
      main->UpdateRamdomShopList(goods, note.Get<std::shared_ptr<RandomShop>>(2));
    } else {
      main->UpdateRefreshShopList(goods, note.Get<std::shared_ptr<RefreshShop>>(2));
    }
    main->UpdateTopPanel();
    main->OpenView();
  }

  void OnPelmOrder(const Notification& note) {
    auto* root = StoreRoot();
    if (note.Succeeded()) {
      const auto& order = note.Get<std::shared_ptr<PelmOrder>>(1);
      const auto& good = note.Get<std::shared_ptr<Shop>>(2);
      if (root) {
        // OnPaid takes the good from the root, so it has to be stored before the payment starts.
        root->PayForGood(good);
        root->RememberPurchase(*good);
        root->SetMaskShown(true);
      }
      Listener::BeginPurchase();
      return PellmarGameSdk::PurchaseItem(order->productid, order->orderid);
    }
    if (note.Code() == kOrderHeld) {
      if (root) root->SetMaskShown(true);
      Listener::BeginPurchase();
      return NotificationHandler::Send("SubmitShop", {nullptr, 1, 1, "", note.Text(1)});
    }
    if (note.Code() == kMonthlyCapReached) return ShowMessage(CodeText("1") + note.Code(), CodeText("shop.monthlyCap"));
    ShowRefusal(note.Code());
  }

  static void OnPaid(StoreSceneController& root, const Notification& note) {
    const std::shared_ptr<Shop> good = root.PaidGood();
    if (!good) return;
    root.SetMaskShown(false);
    Listener::EndPurchase();
    Body body{good, good->Index, 1, ""};
    // The payment's texts follow the four fixed values: three texts land at 4 to 6 in a body of
    // seven.
    for (size_t index = 0; index < note.Count(); ++index) body.Append(note.Text(index));
    NotificationHandler::Send("SubmitShop", std::move(body));
  }

  static void OnSubmitted(const Notification& note) {
    if (auto* root = StoreRoot()) return OnSubmittedInStore(*root, note);
    OnSubmittedElsewhere(note);
  }

  static void OnSubmittedInStore(StoreSceneController& root, const Notification& note) {
    // OnPaid may already have lowered the mask and ended the purchase; the test keeps that from
    // being done twice.
    if (root.IsMaskShown()) {
      Listener::EndPurchase();
      root.SetMaskShown(false);
    }
    const std::string order = OrderOf(note);
    if (!note.Succeeded()) {
      // True means the failure is dealt with: no message follows and the remembered purchase is
      // kept.
      if (FinishStoredPayment(order, note.Code())) return;
      const bool isRestored = note.Code() == kOrderRestored;
      ShowMessage(isRestored ? CodeText("1") + note.Code() : CodeText("109"),
                  isRestored ? CodeText("shop.orderRestored") : CodeText("1") + note.Code(),
                  [] { NotificationHandler::Send("GetShopList"); });
      // Runs at once, while the list is asked for from the message's callback.
      return root.ForgetPurchase();
    }
    const auto& settlement = note.Get<std::shared_ptr<Settlement>>(3);
    // A stored payment's settlement goes straight into the model, without toasts or a new list.
    if (Listener::PayInfoDic.contains(order)) {
      Model().UpdateUserSettlement(*settlement, ShopPurchase::kPurchaseSource);
      FinishStoredPayment(order);
      return root.Touch();
    }
    // Strips a backslash followed by the letter n, not a real line break: "Gift\nBox" spelled that
    // way becomes "GiftBox".
    const std::string name = Replace(note.Text(1), "\\n", "");
    if (!order.empty()) {
      ShopPurchase::ShowToasts(*settlement, name, note.Int(2));
      // Pay info is kept when this submit closed a login recovery.
      if (!EndLoginRecovery()) PellmarGameSdk::ClearPayInfo();
    } else if (auto* main = root.FindMainView()) {
      main->OnPurchaseItemReturn(settlement, name, note.Int(2));
    } else {
      ShopPurchase::ShowToasts(*settlement, name, note.Int(2));
    }
    NotificationHandler::Send("GetShopList");
    root.Touch();
  }

  static void OnSubmittedElsewhere(const Notification& note) {
    const std::string order = OrderOf(note);
    const bool isStored = Listener::PayInfoDic.contains(order);
    if (!note.Succeeded()) {
      if (isStored) return static_cast<void>(FinishStoredPayment(order, note.Code()));
      // A failure that ends a login recovery stays silent.
      if (!EndLoginRecovery()) ShowMessage(CodeText("109"), CodeText("1") + note.Code());
      return;
    }
    const auto& settlement = note.Get<std::shared_ptr<Settlement>>(3);
    if (isStored) {
      PopGetItemController::Shared()->OpenView(settlement);
      ShopPurchase::Apply(*settlement);
      return static_cast<void>(FinishStoredPayment(order));
    }
    ShopPurchase::ShowToasts(*settlement, Replace(note.Text(1), "\\n", ""), note.Int(2));
    // The order is tested first, so a submit without one leaves a login recovery running.
    if (!order.empty() && !EndLoginRecovery()) PellmarGameSdk::ClearPayInfo();
  }
};

}  // namespace

REGISTER_MEDIATOR(ShopMed);

// Counts of the day and the week start afresh at 05:00: a store left open asks for its goods again, or it would still
// say that a good or a redraw is used up.
const bool kShopDayHooked = Hooks().DayTurned.Add([] {
  if (StoreRoot()) NotificationHandler::Send("GetShopList");
});

}  // namespace velkars
