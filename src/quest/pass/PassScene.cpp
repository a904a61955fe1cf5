/*
 * Drives the pass scene: a mediator turns server and payment replies into panel changes, the scene
 * root switches between the main and the buy view, and a popup picks how much experience to buy. A
 * store purchase runs from the order reply through the SDK to OnPaid, which submits it, and ends
 * in SubmitShopReturn. The mask and the good remembered by the scene root link these steps.
 * Replies can arrive after the player has left, so handlers look the scene up afresh or are given
 * it.
 */
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "app/sdk/PellmarCallBackListerner.h"
#include "app/sdk/PellmarGameSdk.h"
#include "engine/scene/Theme.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/config/GameConfig.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/quest/BattlePassReward.h"
#include "model/quest/QuestReward.h"
#include "model/quest/UserBattlePassRewardProxy.h"
#include "model/shop/PayOrders.h"
#include "model/shop/Shop.h"
#include "quest/pass/Pass.h"
#include "ui/items/PopGetItemController.h"
#include "ui/items/ShopPurchase.h"
#include "ui/popup/ShopSetBirthdayPop.h"

namespace velkars {

namespace {

constexpr int kPassSceneRewardSource = 2, kItemsPerPurchase = 100;

PassSceneController* PassRoot() { return GameMediator::Shown<PassSceneController>(); }

// A payment that failed on the network, or that the store ended without a receipt, lifts the mask, as in the store.
void DropMask() {
  if (auto* root = PassRoot()) root->ShowMask(false);
}
// Initialising this constant is what registers the two hooks, once, at program start. Its value is
// not read afterwards, hence maybe_unused.
[[maybe_unused]] const bool kHooked =
    Hooks().NetworkErrorShown.Add(DropMask) && PellmarCallBackListerner::PurchaseAbandoned().Add(DropMask);

PassMainView* Main() {
  auto* root = PassRoot();
  return root ? root->MainView() : nullptr;
}

// Opens the reward popup and leaves the redraw to its callback. The afterwards function runs only
// when the main view is found at that moment, so the functions passed in may use Main() without a
// null check of their own.
void ShowThenRefresh(const std::shared_ptr<Settlement>& settlement, std::function<void()> afterwards) {
  PopGetItemController::Shared()->OpenView(settlement, {nullptr, [afterwards = std::move(afterwards)] {
                                                          TopBarManager::Instance().UpdateTopBar();
                                                          if (Main()) afterwards();
                                                        }});
}

// Quest rewards enter the model here. The pass claim and level replies go straight to
// ShowThenRefresh instead, since their commands have already called ApplySettlementOf.
void ApplyQuestReward(const Notification& note, std::function<void()> afterwards) {
  const auto& reward = note.Get<std::shared_ptr<QuestReward>>(1);
  Model().UpdateUserSettlement(*reward->settlement, kPassSceneRewardSource);
  ShowThenRefresh(reward->settlement, std::move(afterwards));
}

void GoHome() { NotificationHandler::Send("ChangeMainScene"); }

class PassSceneMed : public GameMediator {
 public:
  PassSceneMed() : GameMediator("PassSceneMed") {
    OnReply("InPassScene");
    OnReply("BattlePassBack", [this](const Notification& note) {
      // Code 101 comes before the general refusal because it also resets PassState to 0 before
      // going home; other failures only go home.
      if (note.Code() == "101") {
        return ShowMessage("", CodeText("368"), [] {
          GameDataCache::Instance().PassState = 0;
          GoHome();
        });
      }
      if (!note.Succeeded()) return ShowRefusal(note.Code(), GoHome);
      auto* root = PassRoot();
      if (!root) return;
      auto* active = PanelManager::Instance().ActivePanel.Get();
      // With the buy view on top, a fresh state is drawn in place; loading the main panel would
      // take the player out of the purchase.
      if (active && active->PanelName == PassSceneController::kBuyView) return root->BuyView()->UpdateUI();
      root->LoadPanel(PassSceneController::kMainView);
    });
    OnReply<PassSceneController>("BattlePassGetShopBack", [this](PassSceneController& root, const Notification& note) {
      // The button that asked for the shop has already hidden the main view, so a refusal has to
      // open it again or the scene would stay empty.
      if (!note.Succeeded())
        return ShowRefusal(note.Code(), [] {
          if (Main()) Main()->OpenView();
        });
      root.LoadPanel(PassSceneController::kBuyView, {note.Get<std::vector<std::shared_ptr<Shop>>>(1)});
    });
    OnReply("PelmOrderByPassCallBack", [this](const Notification& note) { OnOrder(note); });
    OnReply<PassSceneController>("PayCallBackSuccessPlByPass", &PassSceneMed::OnPaid);
    OnReplyIn<PassSceneController>("SubmitShopByPassCallBack", &PassSceneMed::SubmitShopReturn);
    OnReply("UpdateBattlePassBack", [](const Notification& note) {
      if (note.Succeeded() && Main()) Main()->Top().SetUI();
    });
    OnSuccess("PassportQuestListCallBack", [](const Notification& note) {
      if (Main()) Main()->Left().GetTaskListCallBack(note.Get<QuestStates>(1));
    });
    OnSuccess("BattlePassRewardBack", [](const Notification& note) {
      ShowThenRefresh(note.Get<std::shared_ptr<Settlement>>(1), [] { Main()->Track().UpdateSetUI(); });
    });
    // The top bar goes first: its SetUI stores the new level, and the track's rebuild reads that
    // level to decide which columns are reached.
    OnSuccess("BattlePassLevelBack", [](const Notification& note) {
      ShowThenRefresh(note.Get<std::shared_ptr<Settlement>>(1), [] {
        Main()->Top().SetUI();
        Main()->Track().UpdateSetUI();
      });
    });
    OnSuccess("BatchSubmitQuestByPassBack", [](const Notification& note) {
      ApplyQuestReward(note, [] {
        // One flag for each of the three task tabs. They are cleared before the list is requested,
        // because the list's reply redraws the red icons from this text.
        Model().UserBattlePassReward()->QuestsRedPoint = "0,0,0";
        Main()->Left().UpdateTaskList();
      });
    });
    OnReplyIn<PassSceneController>("SubmitQuestCallBack", [this](PassSceneController&, const Notification& note) {
      if (note.Succeeded()) return ApplyQuestReward(note, [] { Main()->Left().UpdateTaskList(); });
      // Code 101 gets a toast and a newly requested list instead of the refusal message.
      if (note.Code() != "101") return ShowRefusal(note.Code());
      Toast(CodeText("QuestRefresh"));
      if (Main()) Main()->Left().UpdateTaskList();
    });
  }

 private:
  // Starts the payment for an accepted order. If the scene has gone, the mask and the remembered
  // good are skipped but the store is still called with the order's ids.
  void OnOrder(const Notification& note) {
    auto* root = PassRoot();
    if (note.Succeeded()) {
      const auto& order = note.Get<std::shared_ptr<PelmOrder>>(1);
      // While the payment runs the back key may only ask to leave the game, as in the store.
      if (root) {
        // OnPaid reads this good back through PaidGood and submits nothing without it.
        root->PayForGood(note.Get<std::shared_ptr<Shop>>(2));
        root->ShowMask(true);
      }
      PellmarCallBackListerner::BeginPurchase();
      return PellmarGameSdk::PurchaseItem(order->productid, order->orderid);
    }
    // Code 333 bypasses the store: the purchase is submitted at once with no good, the two ones
    // and the text that came with the reply.
    if (note.Code() == "333") {
      if (root) root->ShowMask(true);
      PellmarCallBackListerner::BeginPurchase();
      return NotificationHandler::Send("SubmitShopByPass", {nullptr, 1, 1, note.Text(1)});
    }
    if (note.Code() == "110") return ShowMessage(CodeText("1") + note.Code(), CodeText("shop.monthlyCap"));
    ShowRefusal(note.Code());
  }

  // Builds the submission as the good, its index, a count of 1, and then the texts of the payment
  // note in their given order.
  static void OnPaid(PassSceneController& root, const Notification& note) {
    const std::shared_ptr<Shop> good = root.PaidGood();
    if (!good) return;
    root.ShowMask(false);
    Body body{good, good->Index, 1};
    for (size_t index = 0; index < note.Count(); ++index) body.Append(note.Text(index));
    NotificationHandler::Send("SubmitShopByPass", std::move(body));
  }

  static void SubmitShopReturn(PassSceneController& root, const Notification& note) {
    if (root.IsMaskShown()) {
      PellmarCallBackListerner::EndPurchase();
      root.ShowMask(false);
    }
    // Whatever the outcome, the buy view reads the pass again: the store's list belongs to the store.
    const auto refresh = [] {
      if (auto* shown = PassRoot()) shown->BuyView()->UpdateUIMsg();
    };
    const std::string order = ShopPurchase::OrderOf(note);
    // Tested before FinishStoredPayment runs, because both outcomes below depend on whether the
    // order was among the stored ones at this point.
    const bool isStored = PellmarCallBackListerner::PayInfoDic.contains(order);
    if (note.Succeeded()) {
      const auto& settlement = note.Get<std::shared_ptr<Settlement>>(3);
      // Credited ahead of the early return below, so a recovered payment that opens no popup still
      // reaches the player's holdings.
      Model().UpdateUserSettlement(*settlement, ShopPurchase::kPurchaseSource);
      // A payment recovered from an earlier run: the next one is submitted, and the last shows what was bought.
      if (isStored) {
        ShopPurchase::FinishStoredPayment(order);
        if (!PellmarCallBackListerner::PayInfoDic.empty()) return;
      } else {
        PellmarGameSdk::ClearPayInfo();
      }
      return PopGetItemController::Shared()->OpenView(settlement, {nullptr, refresh});
    }
    // A refused stored payment is passed on with its code, and this method shows no message for
    // it. The cast drops the result so that a void method can return the call.
    if (isStored) return static_cast<void>(ShopPurchase::FinishStoredPayment(order, note.Code()));
    if (note.Code() == ShopPurchase::kOrderRestored)
      return ShowMessage(CodeText("1") + note.Code(), CodeText("shop.orderRestored"), refresh);
    ShowMessage(CodeText("109"), CodeText("1") + note.Code(), refresh);
  }
};
REGISTER_MEDIATOR(PassSceneMed);

}  // namespace

REGISTER_COMPONENT(PassSceneController);
REGISTER_COMPONENT(PassHelpPop);
REGISTER_COMPONENT(PassLevelUpPop);

void PassSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, TrfPopCanvasRoot, TrfMaskRoot, BtnHelp);
}

void PassSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  // Only an empty panel stack gets the set-up and the state request that follow.
  if (!PanelManager::Instance().isStackEmpty(SceneName)) return;
  MainView()->Init();
  BtnHelp->Clicked.Set(this, [this] { HelpPop()->OpenView(); });
  // Hidden until the main view's opening animation has finished, which shows it again.
  ShowHelpButton(false);
  // The reply to this request, not this method, loads the main panel.
  NotificationHandler::Send("BattlePass");
}

// The buy view is opened with goods when values are given and merely redrawn when they are not. A
// first value of another type counts as an empty list of goods.
void PassSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == kMainView) MainView()->OpenView();
  if (name == kBuyView && !values.empty()) {
    const auto* goods = values.at(0).Find<std::vector<std::shared_ptr<Shop>>>();
    BuyView()->OpenView(goods ? *goods : std::vector<std::shared_ptr<Shop>>{});
  } else if (name == kBuyView) {
    BuyView()->UpdateUI();
  }
}

// The season's movies are bound for this scene alone.
void PassSceneController::OnExitScene() { ResMgr::UnbindCpk("pass"); }

void PassSceneController::ShowMask(bool shown) { TrfMaskRoot->SetActive(shown); }

bool PassSceneController::IsMaskShown() const { return TrfMaskRoot->IsActive(); }

ShopSetBirthdayPop* PassSceneController::BirthdayPop() {
  return birthdayPop_.Under(TrfPopCanvasRoot, [](ShopSetBirthdayPop& made) { made.Init(); });
}

void PassSceneController::ShowHelpButton(bool shown) { BtnHelp->SetVisible(shown); }

PassHelpPop* PassSceneController::HelpPop() { return helpPop_.Under(TrfPopCanvasRoot); }

PassLevelUpPop* PassSceneController::LevelUpPop() { return levelUpPop_.Under(TrfPopCanvasRoot); }

void PassHelpPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, RectRoot, CloseView);
}

// Both pass popups grow out of nothing rather than fading in.
void PassHelpPop::OpenView() {
  // Shrunk before Present, so the popup is not seen at full size before the tween starts.
  RectRoot->SetLocalScale({0, 0, 1});
  Present({this, &PassHelpPop::CloseView});
  Tween::Scale(RectRoot, 1, 0.3f);
}

void PassHelpPop::CloseView() { Dismiss(); }

void PassLevelUpPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, RectRoot, TextTopValue, TextBuyCount, TextLv, TextExp, TextPrice, ExpSlider, ImagePriceIcon, BtnBuy);
  BIND(bind, BtnMin, BtnSub, BtnAdd, BtnMax, OnBtnCancelClick, OnBtnBuyClick, OnBtnAddClick, OnBtnSubClick, Change);
}

// Takes the price, the holdings, the experience and the purchase limit once, at opening.
// SetNumShow works from these copies, so a change in the player's holdings shows only after the
// popup is opened again.
void PassLevelUpPop::OpenView() {
  const auto& config = *BaseDataLibrary::Instance().GameConfig;
  price = config.BattlePassItemPrice[5];
  const auto levels = PassLevels();
  resIndex = 0;
  if (!levels.empty()) {
    const auto& cost = levels.front()->ConsumResourceTolevel;
    // The first non-zero slot of the first level's cost names the currency to pay with: {0, 0, 0,
    // 0, 0, 10, 0} gives 5. An all-zero cost falls back to slot 0.
    const auto found = std::ranges::find_if(cost, [](int amount) { return amount != 0; });
    resIndex = found == cost.end() ? 0 : static_cast<int>(found - cost.begin());
  }
  hasRes = Model().PlayerData()->PriceHoldings()[resIndex];
  // Slots 0 to 4 map to icons 1 to 5 and higher slots share icon 6, so slot 2 shows Icon_Res_3.
  ImagePriceIcon->SetSprite(ResMgr::GetIcon(fmt::format("Icon_Res_{}", resIndex <= 4 ? resIndex + 1 : 6)));
  nowcast = 0;
  itemNum = levels.empty() ? 0 : Model().ItemData()->Count(levels.front()->ExpItemId);
  // The most steps that still fit under the cap. With a cap of 1000 and 250 already bought, room
  // is 750 and mixcost 7; the last 50 cannot be bought. Less than 100 left, or a passed cap, gives
  // 0.
  const int room = config.PassPayItemNumMax - Model().UserBattlePassReward()->CurrBuyTopValue;
  mixcost = room >= kItemsPerPurchase ? room / kItemsPerPurchase : 0;
  SetNumShow();
  RectRoot->SetLocalScale({0, 0, 1});
  Present({this, &PassLevelUpPop::OnBtnCancelClick});
  Tween::Scale(RectRoot, 1, 0.1f);
}

// Previews the purchase: the level, the experience bar and the cap are drawn as if the chosen
// items were already owned, while the model stays untouched.
void PassLevelUpPop::SetNumShow() {
  const auto& config = *BaseDataLibrary::Instance().GameConfig;
  const int bought = nowcast * kItemsPerPurchase;
  TextBuyCount->SetNumber(bought);
  TextTopValue->SetText(
      CodeText("PassTopValue2", Model().UserBattlePassReward()->CurrBuyTopValue + bought, config.PassPayItemNumMax));
  const PassProgress progress = PassProgress::Of(itemNum + bought, PassLevels());
  TextLv->SetNumber(progress.level);
  TextExp->SetText(fmt::format("{}/{}", progress.into, progress.span));
  ExpSlider->SetFillAmount(progress.Fill());
  // The steppers look spent at their bound: up at the most that can be bought, down at none.
  BtnAdd->SetInteractable(nowcast != mixcost);
  BtnMax->SetInteractable(nowcast != mixcost);
  BtnSub->SetInteractable(nowcast != 0);
  BtnMin->SetInteractable(nowcast != 0);
  // Holding 500 at a price of 60, three steps cost 180 and leave 320. A negative rest turns the
  // text to the bad colour and also disables the buy button.
  const int cost = nowcast * price, rest = hasRes - cost;
  BtnBuy->SetInteractable(nowcast != 0 && mixcost != 0 && hasRes >= cost);
  TextPrice->SetText(AmountText(hasRes) + "→" + AmountText(rest));
  TextPrice->SetColor(Theme::GetColor(rest < 0 ? "bad" : "accent"));
}

// +1 and −1, or the most and none (±1000).
void PassLevelUpPop::Change(int count) {
  if (mixcost == 0) return;
  // Keeps nowcast between 0 and mixcost: at 7 of 7, another +1 stays at 7. The ±1000 values act as
  // jumps to either end, so an ordinary step must stay below that size.
  nowcast = count >= 1000 ? mixcost : count <= -1000 ? 0 : std::clamp(nowcast + count, 0, mixcost);
  SetNumShow();
}

void PassLevelUpPop::OnBtnBuyClick() {
  if (mixcost == 0) return;
  // The amount goes out in items, not steps, and is worked out before the popup closes.
  const int amount = nowcast * kItemsPerPurchase;
  OnBtnCancelClick();
  NotificationHandler::Send("BattlePassLevel", {std::to_string(amount)});
}

void PassLevelUpPop::OnBtnCancelClick() { Dismiss(); }

}  // namespace velkars
