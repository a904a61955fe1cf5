/*
 * Lets the player pick one of the run's items and use it, either directly or on a chosen doll or
 * word. The window switches between a select view and a target view; state says which is open,
 * itemid holds the item and selectedid the target. Using an item sends BossRushUseItem and changes
 * nothing here. OnUseItem then redraws the open view from the run data, so it must run after that
 * data has been updated.
 */
#include "bossrush/items/BossRushItemWindow.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/items/BossRushResourceCard.h"
#include "bossrush/widgets/BossRushCharItem.h"
#include "bossrush/words/BossRushWordCard.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(BossRushItemWindow);

namespace {

BossRushDetailRoot* ItemWindowRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

constexpr int kDollItem = 0, kAttackItem = 1, kWordItem = 2, kScoreItem = 3, kRecoveryItem = 4;

BossRushDataProxy& BossRushItemWindowRush() { return *Model().BossRushData(); }

// The flag of ItemBuff that an item of the run turns on, or -1.
int BuffOf(int item) {
  if (item == kAttackItem) return 0;
  if (item == kScoreItem) return 1;
  return -1;
}

}  // namespace

void BossRushItemWindow::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, RootCG, SelectRoot, UseRoot, ItemDetailRoot, DetailPos, ItCard, ImgItem, TxtItemName, TxtDesc,
       BtnUse, UseBG, UseBGSprites, SRCharRoot, CharContent, CharCard, WordCardContent, WordCard, WordDescRoot,
       TxtBefore, TxtAfter, BtnConfirm, OnSelectItem, OnBtnSelect, OnBtnConfirm, CloseUseView, OnBtnBack);
}

void BossRushItemWindow::LoadPanel() {
  if (auto* root = ItemWindowRoot()) root->StartBlurEffect();
  Root->SetActive(true);
  // A target chosen during an earlier visit must not be preselected in this one.
  selectedid.clear();
  OpenSelectView();
  ReportLoaded();
}

void BossRushItemWindow::OnBtnBack() { PanelManager::Instance().PanelBack(); }

void BossRushItemWindow::OpenSelectView() {
  state = kSelect;
  SelectRoot->SetActive(true);
  UseRoot->SetActive(false);
  // Both views share a single detail node, which moves between the two places in DetailPos. The
  // zero position puts it exactly on its new parent.
  ItemDetailRoot->SetParent(DetailPos.at(0));
  ItemDetailRoot->SetLocalPosition({0, 0, 0});
  FillCards();
  OnSelectItem(0);
}

void BossRushItemWindow::FillCards() {
  for (int i = 0; i < std::ssize(ItCard); ++i) ItCard[i]->SetData(i);
}

void BossRushItemWindow::OnSelectItem(int index) {
  for (int i = 0; i < std::ssize(ItCard); ++i) {
    if (ItCard[i]->SelectRoot) ItCard[i]->SelectRoot->SetActive(i == index);
    ItCard[i]->isSelect = i == index;
  }
  // SetUseButton below reads itemid, so it has to be set first.
  itemid = index;
  ImgItem->SetSprite(BossRushSprite(fmt::format("Item_{}", index)));
  TxtItemName->SetText(BossRushText(fmt::format("ItemName_{}", index)));
  TxtDesc->SetText(BossRushText(fmt::format("ItemDesc_{}", index)));
  SetUseButton();
}

void BossRushItemWindow::SetUseButton() {
  BtnUse->SetVisible(itemid != kRecoveryItem);
  BtnUse->SetInteractable(BossRushItemWindowRush().ItemNum.at(itemid) > 0);
}

void BossRushItemWindow::OnBtnSelect() {
  if (BossRushItemWindowRush().ItemNum.at(itemid) <= 0 || itemid == kRecoveryItem) return;
  if (itemid == kWordItem) return OpenTargetView(kWord);
  if (itemid == kDollItem) return OpenTargetView(kDoll);
  // Words, dolls and the recovery item have been dealt with above. That leaves items 1 and 3, for
  // which BuffOf gives 0 and 1 and not the -1 that at() would reject. A flag already on means the
  // item cannot be used a second time, and the player gets a message.
  if (BossRushItemWindowRush().ItemBuff.at(BuffOf(itemid)) >= 1)
    return Toast(BossRushText(fmt::format("ItemUseFail_{}", itemid)));
  NotificationHandler::Send("BossRushUseItem", {std::to_string(itemid), ""});
}

void BossRushItemWindow::OpenTargetView(int target) {
  state = target;
  BtnConfirm->SetInteractable(false);
  ItemDetailRoot->SetParent(DetailPos.at(1));
  ItemDetailRoot->SetLocalPosition({0, 0, 0});
  UseBG->SetSprite(UseBGSprites.at(target == kDoll ? 0 : 1));
  if (target == kDoll) {
    FillCharList();
  } else {
    FillWordList();
  }
  // Has to follow the filling of the list, which decides whether selectedid is kept or cleared.
  SetConfirm();
  WordDescRoot->SetActive(false);
  WordCardContent->SetActive(target == kWord);
  SRCharRoot->SetActive(target == kDoll);
  SelectRoot->SetActive(false);
  UseRoot->SetActive(true);
}

void BossRushItemWindow::SetConfirm() { BtnConfirm->SetInteractable(!selectedid.empty()); }

Ref<ScrollView> BossRushItemWindow::CharScroll() const { return SRCharRoot->Get<ScrollView>(); }

void BossRushItemWindow::FillCharList() {
  for (auto& [id, item] : CharDic) {
    if (item) item->GetNode()->DestroyNow();
  }
  CharDic.clear();
  for (const Doll* doll : Model().DollData()->GetUnLockDollList()) {
    // Dolls with a BossRushNum below 1 are not offered as targets.
    if (doll->BossRushNum < 1) continue;
    auto* item = CharCard.Instantiate<BossRushCharItem>(CharContent);
    item->GetNode()->SetLocalScale(1);
    item->GetNode()->SetLocalPosition({0, 0, 0});
    item->SetDoll(doll->CharID);
    if (auto* button = item->BtnCard->Get<Button>())
      button->Clicked.Connect(this, [this, id = doll->CharID] { OnSelectChar(id); });
    CharDic[doll->CharID] = item;
  }
  // A doll chosen before stays selected if it is still listed, so several items can be used on it
  // in a row. Otherwise the choice is dropped and SetConfirm turns the button off.
  if (CharDic.contains(selectedid)) {
    OnSelectChar(selectedid);
  } else {
    selectedid.clear();
  }
  if (Ref<ScrollView> scroll = CharScroll()) scroll->SetHorizontalPosition(1);
}

void BossRushItemWindow::OnSelectChar(const std::string& id) {
  for (auto& [dollId, item] : CharDic) {
    if (item) item->SelectRoot->SetActive(dollId == id);
  }
  selectedid = id;
  BtnConfirm->SetInteractable(true);
}

void BossRushItemWindow::FillWordList() {
  for (auto& [id, card] : WordDic) {
    if (card) card->GetNode()->DestroyNow();
  }
  WordDic.clear();
  // Unlike the doll list, this one never keeps a choice: after each use the player has to pick a
  // word again.
  selectedid.clear();
  WordDescRoot->SetActive(false);
  for (const auto& [id, level] : BossRushItemWindowRush().BadWordDic) {
    auto* card = WordCard.Instantiate<BossRushWordCard>(WordCardContent);
    card->GetNode()->SetLocalScale(1);
    card->GetNode()->SetLocalPosition({0, 0, 0});
    card->SetWordData(id, level);
    if (card->BtnCard) card->BtnCard->Clicked.Connect(this, [this, id] { OnSelectWord(id); });
    WordDic[id] = card;
  }
}

void BossRushItemWindow::OnSelectWord(const std::string& id) {
  for (auto& [wordId, card] : WordDic) {
    if (card) card->SetSelect(wordId == id);
  }
  selectedid = id;
  WordDescRoot->SetActive(true);
  const int* owned = BossRushItemWindowRush().BadWordDic.Find(id);
  // A word that is no longer in the run's list is described as level 1.
  const int level = owned ? *owned : 1;
  if (const BossRushEventWord* now = BossRushWordCard::FindWord(id, level))
    TxtBefore->SetText(fmt::format("{}:{}", now->EventName, now->Description));
  // Shows what the word turns into one level down: at level 3 the text for level 2 appears. At
  // level 1 there is nothing lower, so dashes are shown.
  const BossRushEventWord* lower = level > 1 ? BossRushWordCard::FindWord(id, level - 1) : nullptr;
  TxtAfter->SetText(lower ? fmt::format("<color=#ffa800>{0}</color>:{1}", lower->EventName, lower->Description)
                          : "----");
  BtnConfirm->SetInteractable(true);
}

void BossRushItemWindow::OnBtnConfirm() {
  // The amount is tested again because the confirm button depends on the target alone. After the
  // last item is used on a doll, the doll stays selected and the button stays on.
  if (selectedid.empty() || BossRushItemWindowRush().ItemNum.at(itemid) <= 0) return;
  NotificationHandler::Send("BossRushUseItem", {std::to_string(itemid), selectedid});
}

// Does not go through OpenSelectView, which would jump back to item 0; the item in use stays
// selected. Its count may have changed in the target view, so the cards and the use button are
// refreshed before they are shown.
void BossRushItemWindow::CloseUseView() {
  state = kSelect;
  UseRoot->SetActive(false);
  ItemDetailRoot->SetParent(DetailPos.at(0));
  ItemDetailRoot->SetLocalPosition({0, 0, 0});
  FillCards();
  SetUseButton();
  SelectRoot->SetActive(true);
}

// Refreshes the view that state names. In a target view the list is refilled before SetConfirm, as
// in OpenTargetView.
void BossRushItemWindow::OnUseItem() {
  if (state == kWord) {
    FillWordList();
    SetConfirm();
  } else if (state == kDoll) {
    FillCharList();
    SetConfirm();
  } else {
    FillCards();
    SetUseButton();
  }
  Toast(BossRushText(fmt::format("ItemUse_{}", itemid)));
}

void BossRushItemWindow::OnPanelClose() {
  UIPanel::OnPanelClose();
  if (auto* root = ItemWindowRoot()) root->EndBlurEffect();
  Root->SetActive(false);
  isClosing = false;
}

}  // namespace velkars
