/*
 * Runs the pop-ups around a draw: the cost confirmation, the novice pool's choice, several
 * explanations and the door prompt. Each pop-up fills its widgets and then calls Present with the
 * method that cancels or closes it. Confirming sends a notification and moves the shown church
 * scene on, so those handlers first ask PopsChurch for it. The explanatory pop-ups hide the top
 * bar on opening and give Dismiss a callback that shows it again.
 */
#include "recruit/draw/ChurchPops.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/sdk/SDKMgr.h"
#include "recruit/church/ChurchSceneController.h"
#include "recruit/church/RecruitRecords.h"
#include "recruit/draw/DrawTenSettlement.h"
#include "recruit/draw/TransitionAnim.h"
#include "ui/reveal/GetViewController.h"

namespace velkars {

namespace {

constexpr char kShortColour[] = "<color=#FF0000FF>{}</color>";

bool IsChannel(SDKChannel channel) { return SDKMgr::Instance->mSdkChannel == channel; }
// Gives null when the church is not shown, so callers check the result before using it.
ChurchSceneController* PopsChurch() { return GameMediator::Shown<ChurchSceneController>(); }

void HideShareOnDorvdorv() {
  // On other channels this leaves the share button as it is.
  if (IsChannel(SDKChannel::Dorvdorv)) GetViewController::Shared()->DisableBtnShare2Twitter();
}

// On the maker's channel the finished draw can be shared again once a pop-up is gone.
void OfferShareAgain() {
  ChurchSceneController* church = PopsChurch();
  if (church && IsChannel(SDKChannel::Pellmar) && church->ScpDrawPanelCtr()->DrawComplete)
    GetViewController::Shared()->EnableBtnShare2Twitter(true);
}

void GoToStore() {
  TopBarManager::Instance().HideTopBar();
  NotificationHandler::Send("ChangeStoreScene", {999, "0"});
}

}  // namespace

REGISTER_COMPONENT(PopDrawView);
REGISTER_COMPONENT(PopPreConfirm);
REGISTER_COMPONENT(PopTipInfoPanel);
REGISTER_COMPONENT(PopResetCostPanel);
REGISTER_COMPONENT(PopSelectPickDec);
REGISTER_COMPONENT(PopTutoDrawDec);
REGISTER_COMPONENT(CircleCircleController);

// The draw confirmation.

void PopDrawView::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, BtnConfirm, Btn2Store, BtnCancel, BtnBack, TxtHold, TxtRemain, TxtInfo, TxtTip, TxtCostTip, ImgResIcon,
       OnBtnConfirmClick, OnBtn2StoreClick, OnBtnCancelClick, OnBtnBackClick);
}

void PopDrawView::OpenView(const std::shared_ptr<CharPool>& pool, const DrawResCost& cost, bool fromSettle, int count) {
  // These three values are kept for the button handlers, which run after this call has returned.
  charPoolData = pool;
  isFromSettle = fromSettle;
  drawCount = count;
  Fill(cost);
  HideShareOnDorvdorv();
  Present({this, &PopDrawView::OnBtnCancelClick});
}

void PopDrawView::Fill(const DrawResCost& cost) {
  // The same pop-up can be filled again, so the last outcome is cleared first. whichCost stays at
  // -1 unless a payment is chosen below.
  whichCost = -1;
  BtnCancel->SetVisible(true);
  BtnBack->SetVisible(false);
  TxtTip->SetVisible(false);
  TxtCostTip->SetVisible(false);
  ImgResIcon->SetSprite(cost.ResIcon);
  TxtInfo->SetText(KeltoHelper::ReplaceSlash(CodeText("tarmeln_0055", cost.ResName, cost.ResCost, cost.DrawCount)));
  // Types "1_0" and "1_1" are paid with an item and "0_1" with a currency. Any other type gets
  // only its icon and text, and whichCost stays at -1.
  const bool isItem = cost.ResType == "1_0" || cost.ResType == "1_1";
  if (!isItem && cost.ResType != "0_1") return;
  // A free-type cost may draw on both balances, other currency costs only on Res_6. With 100 in
  // Res_5 and 250 in Res_6, a free-type cost of 300 sees 350 held and 50 remaining.
  const int held = isItem        ? cost.ItemHoldNum
                   : cost.IsFree ? cost.Res_5HoldNum() + cost.Res_6HoldNum()
                                 : cost.Res_6HoldNum();
  const int remain = held - cost.ResCost;
  TxtHold->SetNumber(held);
  // Type "1_1" is let through even when the remainder is negative.
  if (remain >= 0 || cost.ResType == "1_1") {
    whichCost = isItem ? 0 : 1;
    TxtRemain->SetNumber(remain);
    BtnConfirm->SetVisible(true);
    Btn2Store->SetVisible(false);
    // The part that Res_5 cannot cover is announced: a cost of 300 against 100 held there shows
    // 200. At zero or below the tip stays hidden.
    const int freeShort = cost.ResCost - cost.Res_5HoldNum();
    TxtCostTip->SetVisible(cost.ResType == "0_1" && cost.IsFree && freeShort > 0);
    if (TxtCostTip->IsVisible()) TxtCostTip->SetText(CodeText("tarmeln_0095", freeShort));
    return;
  }
  TxtRemain->SetText(fmt::format(fmt::runtime(kShortColour), AmountText(remain)));
  BtnConfirm->SetVisible(false);
  TxtTip->SetVisible(true);
  TxtTip->SetText(CodeText("tarmeln_0056", cost.ResName));
  // Crystals can be bought; an item can only be given up on.
  Btn2Store->SetVisible(!isItem);
  BtnCancel->SetVisible(!isItem);
  BtnBack->SetVisible(isItem);
}

void PopDrawView::OnBtnConfirmClick() {
  ChurchSceneController* shown = PopsChurch();
  // Without a church nothing is sent and the pop-up stays open.
  if (!shown) return;
  TopBarManager::Instance().HideTopBar();
  ChurchSceneController& church = *shown;
  // The pool is stored on the scene because PopPreConfirm later submits church.CurCharpool, not a
  // pool of its own.
  church.CurCharpool = charPoolData;
  // The novice pool only asks for a preview here. Its draw is submitted from
  // PopPreConfirm::OnAccept, once the player takes the result.
  if (charPoolData->ID == CharPool::kNovicePoolId) {
    church.IsNovice = true;
    NotificationHandler::Send("PreviewSubmitCharPool", {PoolRef(charPoolData)});
  } else {
    church.IsNovice = false;
    // Only pool type 1 passes on the draw count and the payment in whichCost; for other types the
    // pool alone is sent.
    if (charPoolData->PoolType == 1) {
      NotificationHandler::Send("CharPoolStart", {PoolRef(charPoolData), drawCount, whichCost});
    } else {
      NotificationHandler::Send("CharPoolSubmit", {PoolRef(charPoolData)});
    }
    // A redraw resets the settlement that is already on screen, while a first draw pauses the
    // background music instead.
    if (isFromSettle) {
      church.ScpDrawSettlementCtr()->PrepareRedraw();
    } else {
      AudioManager::CurBGM_Pause("106_Gacha_B");
    }
  }
  Close();
}

void PopDrawView::OnBtn2StoreClick() {
  GoToStore();
  Close();
}

void PopDrawView::OnBtnCancelClick() {
  // Giving up a draw that was asked for from the settlement raises CurDrawCount by one.
  // OnBtnBackClick does the same, so the two must be changed together.
  if (ChurchSceneController* church = PopsChurch(); church && isFromSettle) ++church->ScpDrawPanelCtr()->CurDrawCount;
  Close();
  OfferShareAgain();
}

void PopDrawView::OnBtnBackClick() {
  if (ChurchSceneController* church = PopsChurch(); church && isFromSettle) ++church->ScpDrawPanelCtr()->CurDrawCount;
  Close();
}

void PopDrawView::Close() { Dismiss(); }

// The novice pool's choice.

void PopPreConfirm::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, BtnConfirm, BtnCancel, TxtDec, ClosePop);
}

void PopPreConfirm::OpenPop(bool reDraw) {
  isReDraw = reDraw;
  // One button serves both questions, so its handler is chosen again at each opening.
  BtnConfirm->Clicked.Set(this, reDraw ? &PopPreConfirm::OnReDraw : &PopPreConfirm::OnAccept);
  TxtDec->SetText(KeltoHelper::ReplaceSlash(CodeText(reDraw ? "tarmeln_0076" : "tarmeln_0048")));
  HideShareOnDorvdorv();
  Present({this, &PopPreConfirm::ClosePop});
}

void PopPreConfirm::OnAccept() {
  ChurchSceneController* church = PopsChurch();
  if (!church) return;
  NotificationHandler::Send("CharPoolSubmit", {PoolRef(church->CurCharpool)});
  ClosePop();
  // The flag tells the settlement whether another preview follows: false after accepting, true
  // after OnReDraw.
  church->ScpDrawSettlementCtr()->CloseAfterNovice(false);
}

void PopPreConfirm::OnReDraw() {
  ChurchSceneController* church = PopsChurch();
  if (!church) return;
  NotificationHandler::Send("PreviewSubmitCharPool", {PoolRef(church->CurCharpool)});
  ClosePop();
  church->ScpDrawSettlementCtr()->CloseAfterNovice(true);
}

void PopPreConfirm::ClosePop() {
  // When Dismiss returns false, the share button is left alone.
  if (!Dismiss()) return;
  if (IsChannel(SDKChannel::Pellmar)) GetViewController::Shared()->EnableBtnShare2Twitter(true);
}

// The fading pop-ups.

void PopTipInfoPanel::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TxtInfo, TxtTip, BtnConfirm, BtnCancel, ClosePop);
}

void PopTipInfoPanel::OpenPop(const std::string& info, const std::string& tip, Callback<> confirm) {
  TopBarManager::Instance().HideTopBar();
  TxtInfo->SetText(info);
  TxtTip->SetText(tip);
  TxtTip->SetVisible(!tip.empty());
  // The pop-up is reused, so the old action is cleared first; otherwise an earlier confirm would
  // run along with the new one. Confirming does not close the pop-up here, so the passed action
  // has to call ClosePop.
  BtnConfirm->Clicked.Clear();
  BtnConfirm->Clicked.Connect(std::move(confirm));
  Present({this, &PopTipInfoPanel::ClosePop});
}

void PopTipInfoPanel::ClosePop() {
  // The top bar is shown from the callback rather than straight after the call, which leaves its
  // timing to Dismiss.
  Dismiss([] { TopBarManager::Instance().ShowTopBar(); });
}

void PopResetCostPanel::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TxtInfo, TxtTip, TxtHold, TxtRemain, ImgResIcon, BtnConfirm, Btn2Store, BtnCancel, ClosePop);
}

void PopResetCostPanel::OpenPop(const std::string& info, const std::string& tip, const std::string& icon, int held,
                                int remain, Callback<> confirm) {
  TopBarManager::Instance().HideTopBar();
  TxtInfo->SetText(info);
  TxtTip->SetText(tip);
  TxtHold->SetNumber(held);
  // The caller works out the remainder. With 3 held and a cost of 5 it passes -2, which is shown
  // in red and swaps the confirm button for the store button.
  TxtRemain->SetText(remain < 0 ? fmt::format(fmt::runtime(kShortColour), AmountText(remain)) : AmountText(remain));
  ImgResIcon->SetSprite(ResMgr::GetIcon(icon));
  Btn2Store->SetVisible(remain < 0);
  BtnConfirm->SetVisible(remain >= 0);
  BtnConfirm->Clicked.Clear();
  BtnConfirm->Clicked.Connect(std::move(confirm));
  Btn2Store->Clicked.Set(this, [this] {
    GoToStore();
    ClosePop();
  });
  Present({this, &PopResetCostPanel::ClosePop});
}

void PopResetCostPanel::ClosePop() {
  Dismiss([] { TopBarManager::Instance().ShowTopBar(); });
}

void PopSelectPickDec::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, ImgDec, ClosePop);
}

void PopSelectPickDec::OpenPop() {
  TopBarManager::Instance().HideTopBar();
  ImgDec->SetSprite(ResMgr::GetIconOther("DrawPanel_PickUp_Dec", "game_icon_drawpanel"));
  // The native size comes from the sprite, so this has to follow SetSprite.
  ImgDec->SetNativeSize();
  Present({this, &PopSelectPickDec::ClosePop});
}

void PopSelectPickDec::ClosePop() {
  Dismiss([] { TopBarManager::Instance().ShowTopBar(); });
}

void PopTutoDrawDec::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, ClosePop);
}

void PopTutoDrawDec::OpenPop() {
  TopBarManager::Instance().HideTopBar();
  Present({this, &PopTutoDrawDec::ClosePop});
}

void PopTutoDrawDec::ClosePop() {
  Dismiss([] { TopBarManager::Instance().ShowTopBar(); });
}

// The door prompt.

void CircleCircleController::Bind(Binder& bind) { BIND(bind, BtnNext, OnBtnNextClick); }

void CircleCircleController::Show() { SetVisible(true); }

void CircleCircleController::Hide() { SetVisible(false); }

void CircleCircleController::OnBtnNextClick() {
  // The prompt goes away even when there is no transition to continue.
  Hide();
  ChurchSceneController* church = PopsChurch();
  // The transition is checked before its controller is fetched for the camera.
  if (!church || !church->HasTransition()) return;
  CameraAnimController& camera = church->ScpTransitionAnim3DCtr()->Camera();
  // The camera's animation takes this flag as the player's permission to go on.
  camera.IsContinue = true;
  camera.HideArrow();
}

}  // namespace velkars
