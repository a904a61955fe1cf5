/*
 * Runs two popups of the suit view: one picks how many of a suit to forge, the other confirms the
 * fee for taking off or swapping a worn suit. SetData fills a popup with the suit and its costs
 * and OpenPop shows it, so SetData has to come first for the window to match the chosen suit. The
 * amounts on screen are previews counted from the stock held when SetData ran. Confirming closes
 * the popup and sends a notification; no stock is changed here.
 */
#include "character/suits/CharacterSuitPops.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "character/CharacterSceneController.h"
#include "character/info/CharacterInfoView.h"
#include "character/suits/CharacterSuitPanels.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"
#include "model/doll/Arms.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

namespace {

constexpr float kRestScale = 0.85f;
constexpr char kFeeResource[] = "baseStamina";

// Null unless the character scene is shown, has the info view, and that view is in its suit mode,
// so callers must check the result.
CharacterSuitLeftCtrl* SuitPanel() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  auto* view = root ? root->FindPanel<CharacterInfoView>("CharacterInfoView") : nullptr;
  return view ? ShownSuitPanel(*view) : nullptr;
}

// Fades in over 0.3 s while its frame grows from the rest scale to 1.
void Grow(Component& pop, std::string_view id) {
  // Completing an old tween may leave the frame at its end scale, so the rest scale is set after
  // this call, not before. The growth is inserted at 0.1 s and lasts 0.3 s, ending 0.4 s in.
  KeltoHelper::CompleteAndKillTweenById(id);
  Node* frame = pop.GetNode()->Require("RtfRoot");
  frame->SetLocalScale(kRestScale);
  Tween::Sequence(&pop).Id(std::string(id)).Insert(0.1f, Tween::Scale(frame, 1, 0.3f).Unscaled());
}

}  // namespace

REGISTER_COMPONENT(CharacterSuitDevelopPop);
REGISTER_COMPONENT(CharacterSuitUninstallPop);

std::string CostArrowText(int64_t before, int64_t after) {
  // An amount of exactly 0 left is still payable and keeps the normal colour; the test is for
  // below 0.
  return fmt::format("<color=#{}>{}→{}</color>", after < 0 ? "FD1A1AFF" : "FFC000FF", AmountText(before),
                     AmountText(after));
}

// The forge pop.

void CharacterSuitDevelopPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  // Init connects neither BtnAdd nor BtnMinus; their handlers are bound by name here instead.
  BIND(bind, BtnClose, BtnDevelop, BtnAdd, BtnMinus, BtnMax, BtnMin, ImgIcon, ImgItemCostIcon, ImgResCostIcon,
       TxtNowNum, TxtName, TxtDec, TxtItemCost, TxtResCost, TxtDevNum, OnBtnAddClick, OnBtnSubClick, ClosePop);
}

void CharacterSuitDevelopPop::Init() {
  // exchange returns the old flag, so a second call leaves at once. Connecting the buttons again
  // could run a handler twice for one click.
  if (std::exchange(ready_, true)) return;
  GetNode()->Require("RtfRoot")->SetLocalScale(kRestScale);
  BtnClose->Clicked.Connect(this, &CharacterSuitDevelopPop::ClosePop);
  BtnDevelop->Clicked.Connect(this, &CharacterSuitDevelopPop::OnBtnDevelopClick);
  BtnMax->Clicked.Connect(this, &CharacterSuitDevelopPop::OnBtnMaxClick);
  BtnMin->Clicked.Connect(this, &CharacterSuitDevelopPop::OnBtnMinClick);
}

void CharacterSuitDevelopPop::SetData(ItemSuitCard& card) {
  SuitCard = &card;
  suit = card.suitData;
  if (!suit) return;
  ImgIcon->SetSprite(ResMgr::GetIcon("Icon_ItemSuitMax_" + suit->Icon));
  TxtNowNum->SetText(CodeText("tarmeln_0110", suit->NowNum));
  TxtName->SetText(suit->Name);
  TxtDec->SetText(suit->Dec);
  const SuitForgeLimits limits = ForgeLimitsOf(*suit);
  if (const Item* item = limits.itemId.empty() ? nullptr : Model().ItemData()->GetItem(limits.itemId)) {
    ImgItemCostIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
  }
  // The stocks are copied and not read again until the next SetData. With 10 items held at 3 each
  // and 500 of the resource at 200 each, the limits are 3 and 2, and Limit() gives 2.
  itemNowNum = limits.itemHeld;
  itemCostNum = limits.itemCost;
  if (!limits.resourceIcon.empty()) {
    ImgResCostIcon->SetSprite(ResMgr::GetIcon("Icon_Res_" + limits.resourceIcon));
  }
  resNowNum = limits.resourceHeld;
  resCostNum = limits.resourceCost;
  itemDevMaxNum = limits.ItemLimit();
  resDevMaxNum = limits.ResourceLimit();
  // The count starts at 1 even when the stocks pay for none; RefreshShow then disables the count
  // and forge buttons and shows what one suit would cost.
  devNum = 1;
  RefreshShow();
}

void CharacterSuitDevelopPop::RefreshShow() {
  // A suit with TypeMark 2 is forged one at a time: its count buttons are disabled, while
  // BtnDevelop still follows payable.
  const bool exclusive = suit && suit->TypeMark == 2;
  // With stocks that no longer pay for one suit, nothing can be counted or sent.
  const bool payable = Limit() >= 1;
  bool add = true, minus = true, max = true, min = true;
  if (exclusive || !payable) {
    add = minus = max = min = false;
  } else if (devNum == 1) {
    minus = min = false;
  } else if (devNum == Limit()) {
    add = max = false;
  }
  BtnAdd->SetInteractable(add);
  BtnMinus->SetInteractable(minus);
  BtnMax->SetInteractable(max);
  BtnMin->SetInteractable(min);
  BtnDevelop->SetInteractable(payable);
  // With 10 held at 3 each and devNum 2, 4 remain. A stock too small for the count gives a
  // negative remainder, which CostArrowText marks in red.
  itemRemainNum = itemNowNum - itemCostNum * devNum;
  resRemainNum = resNowNum - resCostNum * devNum;
  TxtItemCost->SetText(CostArrowText(itemNowNum, itemRemainNum));
  TxtResCost->SetText(CostArrowText(resNowNum, resRemainNum));
  TxtDevNum->SetText(std::to_string(devNum));
}

void CharacterSuitDevelopPop::OnBtnAddClick() {
  // Repeats the limits RefreshShow puts on the button, so devNum cannot pass Limit() even if the
  // handler is called some other way.
  if (!suit || suit->TypeMark == 2 || devNum >= Limit()) return;
  ++devNum;
  RefreshShow();
}

void CharacterSuitDevelopPop::OnBtnSubClick() {
  if (devNum <= 1) return;
  --devNum;
  RefreshShow();
}

void CharacterSuitDevelopPop::OnBtnMaxClick() {
  // Without this test a limit of 0 would set devNum to 0, below its least value of 1.
  if (Limit() < 1) return;
  devNum = Limit();
  RefreshShow();
}

void CharacterSuitDevelopPop::OnBtnMinClick() {
  devNum = 1;
  RefreshShow();
}

void CharacterSuitDevelopPop::OnBtnDevelopClick() {
  if (!suit || Limit() < 1) return;
  ClosePop();
  // The panel gets the suit before the request goes out, so ForgeItemSuit is already set when a
  // reply arrives.
  if (CharacterSuitLeftCtrl* panel = SuitPanel()) panel->ForgeItemSuit = suit;
  NotificationHandler::Send("ClassSuitForge", {suit->ID, devNum});
}

void CharacterSuitDevelopPop::ShowDevResuilt() {
  // Reads the suit and count of the last order. SetData puts devNum back to 1, so this has to run
  // before the popup is filled again.
  if (suit) Toast(CodeText("tarmeln_0111", suit->Name, devNum));
}

void CharacterSuitDevelopPop::OpenPop() {
  Present({this, &CharacterSuitDevelopPop::ClosePop});
  Grow(*this, "Tween_CharacterSuitDevelopPop");
}

void CharacterSuitDevelopPop::ClosePop() {
  // The scale reset is left to Dismiss as a callback. Grow sets the same scale itself, so opening
  // does not depend on it having run.
  Dismiss(Owned([this] { GetNode()->Require("RtfRoot")->SetLocalScale(kRestScale); }));
}

// The fee pop.

void CharacterSuitUninstallPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, BtnConfirm, BtnConfirm_Inactive, BtnCancel, TxtDec, TxtCost, ImgIcon, ClosePop);
}

void CharacterSuitUninstallPop::Init() {
  if (std::exchange(ready_, true)) return;
  GetNode()->Require("RtfRoot")->SetLocalScale(kRestScale);
  BtnCancel->Clicked.Connect(this, &CharacterSuitUninstallPop::ClosePop);
  BtnConfirm->Clicked.Connect(this, &CharacterSuitUninstallPop::OnBtnConfirmClick);
}

// For a take-off, suit is the worn one; for a swap it is the new one, and the worn one is looked
// up through arms.ClassSuit. Both arguments are kept as pointers and must live until the popup is
// confirmed or filled again.
void CharacterSuitUninstallPop::SetData(bool uninstall, const Arms& arms, const ItemSuit& suit) {
  isUninstall = uninstall;
  armsData = &arms;
  suitData = &suit;
  costNum = BaseDataLibrary::Instance().GameConfig->ClassSuitConsume;
  int held = -1;
  if (const std::string icon = KeltoHelper::GetResIndex(kFeeResource, held); !icon.empty())
    ImgIcon->SetSprite(ResMgr::GetIcon("Icon_Res_" + icon));
  if (isUninstall) {
    TxtDec->SetText(CodeText("tarmeln_0114", costNum, suit.Name));
  } else {
    const ItemSuit* worn = Model().ItemData()->GetItemSuit(arms.ClassSuit);
    TxtDec->SetText(CodeText("tarmeln_0115", suit.Name, worn ? worn->Name : std::string(), costNum));
  }
  // With 30 held and a fee of 50, after is -20 and the inactive button shows. With 50 held it is 0
  // and the fee can be paid. The two buttons are never both visible.
  const int64_t after = int64_t{held} - costNum;
  TxtCost->SetText(CostArrowText(held, after));
  BtnConfirm->SetVisible(after >= 0);
  BtnConfirm_Inactive->SetVisible(after < 0);
}

void CharacterSuitUninstallPop::OnBtnConfirmClick() {
  if (!armsData || !suitData) return;
  ClosePop();
  // "undo" takes suitData off, "do" puts it on in place of the worn suit.
  NotificationHandler::Send("ClassSuitEquip",
                            {armsData->ArmsID, std::string(isUninstall ? "undo" : "do"), suitData->ID});
}

void CharacterSuitUninstallPop::OpenPop() {
  Present({this, &CharacterSuitUninstallPop::ClosePop});
  Grow(*this, "Tween_CharacterSuitUninstallPop");
}

void CharacterSuitUninstallPop::ClosePop() {
  Dismiss(Owned([this] { GetNode()->Require("RtfRoot")->SetLocalScale(kRestScale); }));
}

}  // namespace velkars
