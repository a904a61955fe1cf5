/*
 * Lets the player pick one doll for a box and sends the request to use it. Both popups fill their
 * row through OpenFor; a clicked card finds its popup, whose SetChar marks the card and calls that
 * popup's SetDownInfo, and ShowDetails then enables the use button. CloseView destroys the cards
 * and clears the pick, so anything a request takes from the pick must be read before that call.
 */
#include "inventory/KsBoxPopups.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "engine/ui/Ui.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/RankTree.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/items/ItemKinds.h"
#include "resources/BundleInfo.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {

bool IsOwned(const std::string& dollId) {
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  return doll && doll->IsOwned();
}

const Arms* BaseArms(const Doll& doll) { return Model().DollData()->GetArmsData(doll.BaseArmsID); }

// False for arms without rank data, as any_of finds nothing in an empty range.
bool HasIncompleteRank(const std::string& armsId) {
  return std::ranges::any_of(GetArmsRankTreeData(armsId),
                             [](const RankTree& rank) { return rank.State != RankTreeState::Complete; });
}

// The two nodes of ranks 10 and 11 must all be at their top before the level-100 box is offered.
bool KeyNodesAtTop(const std::string& armsId) {
  const UpGradeDataProxy::Nodes* nodes = Model().UpgradeData()->GetArmsUpGradeDic(armsId);
  if (!nodes) return false;
  for (const auto& [id, node] : *nodes) {
    // Nodes at other points are passed over and do not hold the box back.
    if (node.Point != "10-1" && node.Point != "10-2" && node.Point != "11-1" && node.Point != "11-2") continue;
    if (node.Lv < 0 || !node.IsLvMax()) return false;
  }
  return true;
}

}  // namespace

REGISTER_COMPONENT(KsCharDropDetailCard);
REGISTER_COMPONENT(KsBoxCharItem);
REGISTER_COMPONENT(KsPopUseBoxCtrl);
REGISTER_COMPONENT(KsPopUseQuickLvBoxCtrl);

void KsBoxCharItem::Bind(Binder& bind) { BIND(bind, TrfSelected, TrfHasDoll, mItemSmallBox); }

void KsBoxCharItem::SetUI(const std::string& charId, bool marksOwned) {
  dollId = charId;
  mItemSmallBox->SetDoll(charId);
  mItemSmallBox->SetCount(0);
  // The owned mark appears only where the caller asks for it; the level box lists owned dolls
  // alone and passes false.
  TrfHasDoll->SetActive(marksOwned && IsOwned(charId));
  SetSelected(false);
  mItemSmallBox->BtnCard->Clicked.Set(this, &KsBoxCharItem::OnBtnCharClick);
}

void KsBoxCharItem::SetSelected(bool selected) { TrfSelected->SetActive(selected); }

void KsBoxCharItem::OnBtnCharClick() {
  // Looked up through the parents, so the same card works in either popup.
  if (auto* popup = GetNode()->GetInParents<KsDollPickPopup>()) popup->SetChar(*this);
}

void KsDollPickPopup::Bind(Binder& bind) {
  GrowingPopup::Bind(bind);
  BIND(bind, TrfSelectedDollTip, TrfItemRoot, TrfDollInfo, BtnUse, KsCharDropDetailCard, TextDes, TextName,
       KsBoxCharItem);
  // A template may lack this node, which is why OpenFor tests it before use.
  BIND_OPTIONAL(bind, TrfEmpty);
}

void KsDollPickPopup::OpenFor(const ItemConsumable& box, std::vector<std::string> dolls, Callback<> action,
                              bool marksOwned) {
  CallBack = std::move(action);
  // Only the address is kept, and it is read again when the box is used, so the box must outlive
  // the open popup.
  ic = &box;
  TrfSelectedDollTip->SetActive(true);
  TrfDollInfo->SetActive(false);
  if (TrfEmpty) TrfEmpty->SetActive(dolls.empty());
  for (const std::string& dollId : dolls) {
    // Inside this class KsBoxCharItem names the template card bound as a member, so the type has
    // to be written with its namespace. The clones are added to ItemList, which only CloseView
    // empties.
    auto* card = KsBoxCharItem->GetNode()->Clone(TrfItemRoot)->Require<velkars::KsBoxCharItem>();
    card->SetUI(dollId, marksOwned);
    card->SetVisible(true);
    ItemList.emplace_back(card);
  }
  BtnUse->SetInteractable(false);
  Open();
}

void KsDollPickPopup::SetChar(velkars::KsBoxCharItem& card) {
  // The old card is unmarked first, so that clicking the picked card again leaves it marked.
  if (currKsBoxCharItem) currKsBoxCharItem->SetSelected(false);
  currKsBoxCharItem = &card;
  card.SetSelected(true);
  SetDownInfo(card.dollId);
}

void KsDollPickPopup::ShowDetails(const std::string& charId) {
  KsCharDropDetailCard->SetData(charId);
  BtnUse->SetInteractable(true);
  TrfSelectedDollTip->SetActive(false);
  TrfDollInfo->SetActive(true);
}

void KsDollPickPopup::CloseView() {
  for (const Ref<velkars::KsBoxCharItem>& card : ItemList) {
    if (card) card->DestroyNode();
  }
  ItemList.clear();
  currKsBoxCharItem = nullptr;
  // The callback is moved out before it runs, so it runs once even if it leads back into
  // CloseView.
  if (auto action = std::exchange(CallBack, {})) action();
  Dismiss();
}

void KsPopUseBoxCtrl::Bind(Binder& bind) {
  KsDollPickPopup::Bind(bind);
  BIND(bind, TrfHasDoll, OnBtnUseClick);
}

void KsPopUseBoxCtrl::OpenView(const ItemConsumable& box, Callback<> action) {
  TrfHasDoll->SetActive(false);
  OpenFor(box, box.CharList, std::move(action), true);
}

void KsPopUseBoxCtrl::SetDownInfo(const std::string& charId) {
  const Doll* doll = Model().DollData()->GetDollData(charId);
  const Arms* arms = doll ? BaseArms(*doll) : nullptr;
  // A missing doll or arms gives empty text, so the details of the card picked before do not
  // linger.
  TextDes->SetText(doll ? KeltoHelper::ReplaceSlash(KeltoHelper::ReplaceSpace(doll->CharDec)) : "");
  TextName->SetText(arms ? arms->ArmsName : "");
  TrfHasDoll->SetActive(IsOwned(charId));
  ShowDetails(charId);
}

void KsPopUseBoxCtrl::OnBtnUseClick() {
  if (!currKsBoxCharItem || !TakesInput()) return;
  // Sent before closing, because CloseView clears the pick that supplies the doll's ID.
  NotificationHandler::Send("UseItem", {ic->ID, 1, currKsBoxCharItem->dollId});
  CloseView();
}

void KsPopUseQuickLvBoxCtrl::Bind(Binder& bind) {
  KsDollPickPopup::Bind(bind);
  BIND(bind, TxtLocked, OnBtnUseClick);
}

const CampaignEvent* KsPopUseQuickLvBoxCtrl::LockingStage() {
  const CampaignEvent* stage = Model().CampaignData()->GetEvent(kUnlockStage);
  // A stage that the model does not know counts as not locking, just like a cleared one.
  return stage && stage->State != CampaignEvent::kCleared ? stage : nullptr;
}

int KsPopUseQuickLvBoxCtrl::TargetLevel(int requirement) {
  return requirement == 30 || requirement == 100 ? requirement : 80;
}

bool KsPopUseQuickLvBoxCtrl::IsCandidate(const ItemConsumable& box, const std::string& dollId) {
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  if (!doll || !doll->IsOwned()) return false;
  // A requirement of 30 looks only at the base arms' ranks. One of 100 needs the base arms' key
  // nodes at their top and an unfinished rank in any of the doll's arms. Other values, such as 50,
  // are treated as 80 and need CmdLevel at most 1 and a command value other than 0.
  switch (TargetLevel(box.PlayerLvReq)) {
    case 100:
      return KeyNodesAtTop(doll->BaseArmsID) && std::ranges::any_of(doll->ArmsIdList, HasIncompleteRank);
    case 30:
      return HasIncompleteRank(doll->BaseArmsID);
    default:
      return doll->CmdLevel <= 1 && doll->CharCmd.GetCmdValue(1) != 0;
  }
}

void KsPopUseQuickLvBoxCtrl::OpenView(const ItemConsumable& box, Callback<> action) {
  std::vector<std::string> candidates;
  for (const std::string& dollId : box.CharList) {
    if (IsCandidate(box, dollId)) candidates.push_back(dollId);
  }
  // Said before a doll is picked, so that the player does not learn it only from the use button.
  const CampaignEvent* stage = LockingStage();
  TxtLocked->GetNode()->SetActive(stage != nullptr);
  if (stage) TxtLocked->SetText(CodeText("196", stage->EventName));
  OpenFor(box, std::move(candidates), std::move(action), false);
}

void KsPopUseQuickLvBoxCtrl::SetDownInfo(const std::string& charId) {
  const Doll* doll = Model().DollData()->GetDollData(charId);
  const Arms* arms = doll ? BaseArms(*doll) : nullptr;
  TextName->SetText(arms ? arms->ArmsName : "");
  TextDes->SetText(ic->Dec);
  ShowDetails(charId);
}

void KsPopUseQuickLvBoxCtrl::OnBtnUseClick() {
  if (!currKsBoxCharItem || !TakesInput()) return;
  // Opening only displays the lock, so it is tested again here. The toast returns before
  // CloseView, and the popup stays open with its pick.
  if (const CampaignEvent* stage = LockingStage()) return Toast(CodeText("196", stage->EventName));
  const Doll* doll = Model().DollData()->GetDollData(currKsBoxCharItem->dollId);
  if (!doll) return;
  // Built while the pick still exists; the confirmation below keeps a copy of it, as it may be
  // answered after this method has returned.
  const Body request{ic->ID, doll->CharID};
  const int target = TargetLevel(ic->PlayerLvReq);
  // Neither text is in the built-in table; a downloaded one may word them.
  const std::string tip = target == 80
                              ? CodeTextOr("KsQuickTip2", "角色等级大于等于提升目标,将仅提升角色的意识扩张等级")
                              : CodeTextOr("KsQuickTip1", "角色等级大于等于提升目标,将仅提升角色的改造等级");
  // Closed first, so that the confirmation's back key is not taken away by this popup's closing.
  CloseView();
  // With a target of 80, a doll at level 79 is sent at once, while one at 80 or above has to be
  // confirmed first.
  if (doll->Lv < target) return NotificationHandler::Send("UseQuickItem", request);
  ShowConfirm(CodeText("K007"), tip, [request] { NotificationHandler::Send("UseQuickItem", request); });
}

}  // namespace velkars
