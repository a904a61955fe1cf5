/*
 * Shows what unlocking a remodel costs and sends the raise of its node once the player agrees.
 * OpenPopRemodel fills the text and cost cards and decides whether confirming is possible.
 * OnBtnConfirmClick marks the request as a remodel in CharacterSceneState before sending
 * UpGradeUp, and every path through it ends in ClosePopRemodel.
 */
#include "character/ranks/PopUnlockRemodel.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "character/CharacterSceneController.h"
#include "character/CharacterSceneMed.h"
#include "character/ranks/UpgradePanel.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGrade.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

namespace {

constexpr char kUnlockRemodelPath[] = "CharacterRemodelPanel/PopUnlockRemodel";

}  // namespace

REGISTER_COMPONENT(PopUnlockRemodel);

PopUnlockRemodel* PopUnlockRemodel::Of(CharacterSceneController& root) {
  return root.PopupAt<PopUnlockRemodel>("PopUnlockRemodel", kUnlockRemodelPath);
}

void PopUnlockRemodel::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TxtContent, BtnCancel, BtnConfirm, TrfRoot, TrfCostCard_GoldRoot, TrfCostCard_ItemRoot, pathCost_GoldCard,
       pathCost_ItemCard, ClosePopRemodel);
}

void PopUnlockRemodel::OpenPopRemodel(const UpgradeDataEx& data, const std::string& charid, int index) {
  TmpUpData.emplace(data);
  charId_ = charid;
  // A negative index means a reopening, which keeps the index of the earlier pop.
  if (index >= 0) index_ = index;
  BtnCancel->Clicked.Set(this, &PopUnlockRemodel::ClosePopRemodel);
  BtnConfirm->Clicked.Set(this, &PopUnlockRemodel::OnBtnConfirmClick);
  if (const Arms* variant = data.ArmsData) {
    if (variant->ArmsName.empty()) Log::Debug("{0}的ArmsName字段配置为空", variant->ArmsID);
    if (!variant->ArmsName.empty())
      TxtContent->SetText(CodeText("tarmeln_0090", KeltoHelper::ReplaceSpace(variant->ArmsName)));
  }
  DestroyNodesNow(listCostCard);
  const UpGrade& node = *data.UpData;
  // A node below level 0 takes its cost from the locked requirement, any other from its current
  // level. A null result adds no cost card.
  const UpgradeLvUpReq* need =
      node.Lv < 0 ? (node.LvUpReq.empty() ? nullptr : &node.GetLockedPreLvUpReq()) : node.GetLvUpReq();
  if (need && need->GoldCost != 0) {
    auto* card = Instantiate(pathCost_GoldCard, TrfCostCard_GoldRoot.Get())->Require<Upgrade_CostCard>();
    card->SetGoldData(need->GoldCost);
    listCostCard.emplace_back(card);
  }
  // Stops at the shorter of the two lists, so an id without a number adds no card.
  for (size_t i = 0; need && i < need->ReqItemID.size() && i < need->ReqItemNum.size(); ++i) {
    auto* card = Instantiate(pathCost_ItemCard, TrfCostCard_ItemRoot.Get())->Require<Upgrade_CostCard>();
    card->SetItemData(Model().ItemData()->GetItem(need->ReqItemID[i]), need->ReqItemNum[i], "PopUnlockRemodel");
    listCostCard.emplace_back(card);
  }
  // With no cost cards this is true, which leaves the doll's level as the only condition.
  const bool costsOk = std::ranges::all_of(listCostCard, [](const auto& card) { return card->IsEnough; });
  // Level 3 reads entry 2. Level 0 or a level out of range reads entry 0, and a missing entry
  // requires level 0.
  const size_t at = node.Lv >= 1 && node.Lv <= node.MaxLv ? static_cast<size_t>(node.Lv - 1) : 0;
  const int required = at < node.CharLvReq.size() ? node.CharLvReq[at] : 0;
  const Doll* doll = Model().DollData()->GetDollData(charid);
  BtnConfirm->SetInteractable(costsOk && doll && doll->Lv >= required);
  // A pop that is already open has its contents replaced without playing the opening again.
  if (IsOpen()) return;
  TrfRoot->SetLocalScale({0, 0, 1});
  Present({this, &PopUnlockRemodel::ClosePopRemodel});
  Tween::Scale(TrfRoot, 1.f, 0.2f);
}

void PopUnlockRemodel::ClosePopRemodel() {
  if (!IsOpen() || IsClosing()) return;
  Tween::Scale(TrfRoot, 0.f, 0.3f);
  Dismiss();
}

void PopUnlockRemodel::OnBtnConfirmClick() {
  CharacterSceneState::CharId = charId_;
  const UpgradeDataEx& data = *TmpUpData;
  if (data.UpData->UnLockArmsID.empty() || data.UpData->UnLockArmsID == "NONE") {
    Log::Debug("改型天赋{0}的待解锁armsid未配置", data.UpData->ID);
    return ClosePopRemodel();
  }
  const Doll* doll = Model().DollData()->GetDollData(charId_);
  if (doll) {
    // Set before sending, since UpgradeMed reads this flag to pass the reply to the remodel panel
    // instead of the upgrade panel.
    CharacterSceneState::IsRemodelCardUnLock = true;
    CharacterSceneState::RemodelCardUnLockIndex = index_;
    NotificationHandler::Send("UpGradeUp", {data.UpData->ID, doll->BaseArmsID});
  }
  ClosePopRemodel();
}

}  // namespace velkars
