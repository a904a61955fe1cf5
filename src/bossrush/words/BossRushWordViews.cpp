/*
 * Shows a boss rush run's words in three places: the card bar, the window that trades an owned bad
 * word for a waiting one, and the list of good and bad words. As it wakes, each view hangs its
 * entry points on the scene root, which is how the root reaches it. Bad words come from
 * BadWordDic, which maps a word's id to its level and is read afresh at each fill. The bar keeps
 * its cards between updates and animates the differences, while both windows rebuild their
 * contents at every opening.
 */
#include "bossrush/words/BossRushWordViews.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/words/BossRushDescPop.h"
#include "bossrush/words/BossRushWordCard.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "ui/input/ButtonWithHoldEvent.h"

namespace velkars {

REGISTER_COMPONENT(BossRushWordCardBar);
REGISTER_COMPONENT(BossRushBuffListItem);
REGISTER_COMPONENT(BossRushWordReplaceWindow);
REGISTER_COMPONENT(BossRushWordWindow);

namespace {

// Null while the detail scene is not shown, so callers check the result before they use it.
BossRushDetailRoot* WordViewsRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

BossRushDataProxy& BossRushWordViewsRush() { return *Model().BossRushData(); }
// The root of the scene that a view wakes in: it wakes as the scene loads, before the scene is shown.
BossRushDetailRoot& WakingRoot(const Component& view) { return *view.GetNode()->GetInParents<BossRushDetailRoot>(); }

}  // namespace

void BossRushWordCardBar::Bind(Binder& bind) { BIND(bind, BadWordRoot, RemoveRoot, DescRoot, TxtWordDesc, BadWordObj); }

void BossRushWordCardBar::OnWake() {
  // The first fill rebuilds the bar from nothing; later ones compare, so that cards whose words
  // stay keep their nodes.
  WakingRoot(*this).FillWordBar = {this, [this](bool first) {
                                     if (first) return InitWordCard();
                                     UpdateWordCard();
                                   }};
}

// Only queues the new card in addlist. Its entry animation starts in PlayChanges, so a caller
// empties the lists before adding and calls PlayChanges afterwards.
void BossRushWordCardBar::AddCard(const std::string& id, int level) {
  auto* card = BadWordObj.Instantiate<BossRushWordCard>(BadWordRoot);
  card->GetNode()->SetLocalPosition({0, 0, 0});
  card->GetNode()->SetLocalScale(1);
  card->SetWordDataSmall(id, level);
  // The handler captures a copy of the id, because the parameter refers to a key of the run's data
  // that may be gone when the click comes.
  if (card->BtnCard) card->BtnCard->Clicked.Connect(this, [this, id] { OnBtnWordCard(id); });
  WordCardDic[id] = card;
  addlist.push_back(id);
}

void BossRushWordCardBar::InitWordCard() {
  addlist.clear();
  removelist.clear();
  lvuplist.clear();
  DescRoot->SetActive(false);
  for (auto& [id, card] : WordCardDic) {
    if (card) card->GetNode()->DestroyNow();
  }
  WordCardDic.clear();
  for (const auto& [id, level] : BossRushWordViewsRush().BadWordDic) AddCard(id, level);
  PlayChanges();
}

// Compares owned words with the cards by id. With cards A at level 1 and B at level 2, and A at 2
// and C at 1 owned, A goes to lvuplist, C to addlist and B to removelist.
void BossRushWordCardBar::UpdateWordCard() {
  DescRoot->SetActive(false);
  for (auto& [id, card] : WordCardDic) {
    if (card && card->Selected) card->SetSelect2(false);
  }
  lvuplist.clear();
  addlist.clear();
  removelist.clear();
  const CountMap& owned = BossRushWordViewsRush().BadWordDic;
  for (const auto& [id, level] : owned) {
    auto found = WordCardDic.find(id);
    // An entry whose card no longer exists counts as missing, and AddCard puts the new card in its
    // place.
    if (found == WordCardDic.end() || !found->second) {
      AddCard(id, level);
    } else if (!found->second->WordData || found->second->WordData->WordLevel != level) {
      // A fall in level plays as a rise does.
      found->second->SetWordDataSmall(id, level);
      lvuplist.push_back(id);
    }
  }
  // Ids are only collected here, since erasing from WordCardDic inside this loop would invalidate
  // its iterator.
  for (const auto& [id, card] : WordCardDic) {
    if (!owned.contains(id)) removelist.push_back(id);
  }
  PlayChanges();
}

void BossRushWordCardBar::PlayChanges() {
  for (const std::string& id : removelist) {
    auto found = WordCardDic.find(id);
    if (found == WordCardDic.end()) continue;
    // Copied before the erase, as the entry disappears and the completion callback still needs the
    // card.
    Ref<BossRushWordCard> card = found->second;
    // Dropping the entry before the fade ends means that a word gained again meanwhile gets a new
    // card, not the leaving one.
    WordCardDic.erase(found);
    if (!card) continue;
    if (card->BtnCard) card->BtnCard->SetInteractable(false);
    // Out of the bar at once, so that the others close up while it fades.
    card->GetNode()->SetParent(RemoveRoot);
    // The card is tested again on completion, because it may have been destroyed during the
    // animation.
    card->RemoveSeq().OnComplete(this, [card] {
      if (card) card->GetNode()->Destroy();
    });
  }
  for (const std::string& id : addlist) {
    if (const auto& card = WordCardDic[id]) card->InitSequence();
  }
  for (const std::string& id : lvuplist) {
    if (const auto& card = WordCardDic[id]) card->LvUpSeq();
  }
}

// Keeps at most one card selected: a click deselects all others, and a second click on the
// selected card closes the description.
void BossRushWordCardBar::OnBtnWordCard(const std::string& id) {
  for (auto& [cardId, card] : WordCardDic) {
    if (!card) continue;
    if (cardId != id) {
      card->SetSelect2(false);
    } else if (card->Selected) {
      card->SetSelect2(false);
      DescRoot->SetActive(false);
    } else {
      card->SetSelect2(true);
      if (card->WordData)
        TxtWordDesc->SetText(
            fmt::format("<color=#fce100ff>{0}</color>:{1}", card->WordData->EventName, card->WordData->Description));
      DescRoot->SetActive(true);
    }
  }
}

void BossRushBuffListItem::Bind(Binder& bind) { BIND(bind, ImgIcon, TxtDesc); }

// An id and level without a record leave the icon and text as they came from the template.
void BossRushBuffListItem::SetData(const std::string& id, int lv) {
  const BossRushEventWord* word = BossRushWordCard::FindWord(id, lv);
  if (!word) return;
  ImgIcon->SetSprite(ResMgr::GetIcon(word->Icon));
  TxtDesc->SetText(word->Description);
}

void BossRushWordReplaceWindow::Bind(Binder& bind) {
  BIND(bind, Root, ContentRoot, RootCG, CardObj, Card, BtnConfirm, BtnCancel, SRect, OnBtnCard, OnBtnConfirm,
       OnBtnCancel);
}

void BossRushWordReplaceWindow::OnWake() {
  BossRushDetailRoot& root = WakingRoot(*this);
  root.OpenReplacement = {this, &BossRushWordReplaceWindow::OpenWin};
  root.CloseReplacement = {this, &BossRushWordReplaceWindow::CloseWin};
}

void BossRushWordReplaceWindow::OpenWin(const std::string& incoming) {
  wordid = incoming;
  // Besides dropping the old choice, this lets the same id be picked again, since OnSelectCard
  // marks cards only when the id differs from selectedid.
  selectedid.clear();
  TopBarManager::Instance().HideTopBar();
  RootCG->SetAlpha(0);
  Root->SetActive(true);
  for (auto& [id, card] : carddic) {
    if (card) card->GetNode()->DestroyNow();
  }
  carddic.clear();
  for (const auto& [id, level] : BossRushWordViewsRush().BadWordDic) {
    // Words above level 1 cannot be given up, so they get no card.
    if (level != 1) continue;
    auto* card = CardObj.Instantiate<BossRushWordCard>(ContentRoot);
    card->GetNode()->SetLocalPosition({0, 0, 0});
    card->GetNode()->SetLocalScale(1);
    card->SetWordData(id, 1);
    if (card->BtnHold) {
      // A click picks the word to give up; holding the card opens its description instead.
      card->BtnHold->Clicked.Connect(this, [this, id] { OnSelectCard(id); });
      card->BtnHold->Held.Connect(this, [id] {
        if (auto* root = WordViewsRoot()) root->DescPop->OpenWin(id, 1, 1);
      });
    }
    carddic[id] = card;
  }
  Card->SetWordData(wordid, 1);
  SRect->SetVerticalPosition(1);
  BtnConfirm->SetInteractable(false);
  RootCG->SetAlpha(1);
}

void BossRushWordReplaceWindow::OnSelectCard(const std::string& id) {
  if (id != selectedid) {
    for (auto& [cardId, card] : carddic) {
      if (card) card->SetSelect(cardId == id);
    }
    selectedid = id;
  }
  BtnConfirm->SetInteractable(true);
}

void BossRushWordReplaceWindow::OnBtnCard() {
  if (auto* root = WordViewsRoot()) root->DescPop->OpenWin(wordid, 1, 1);
}

// Sends "1" with the id to give up, while cancelling sends "0" with an empty id. Neither button
// closes the window; that is left to CloseReplacement on the root.
void BossRushWordReplaceWindow::OnBtnConfirm() {
  if (selectedid.empty()) return;
  NotificationHandler::Send("BossRushReplaceBadWord", {"1", selectedid});
}

void BossRushWordReplaceWindow::OnBtnCancel() { NotificationHandler::Send("BossRushReplaceBadWord", {"0", ""}); }

void BossRushWordReplaceWindow::CloseWin() {
  Root->SetActive(false);
  TopBarManager::Instance().ShowTopBar();
}

void BossRushWordWindow::Bind(Binder& bind) {
  BIND(bind, Root, GoodWordRoot, BadWordRoot, RootCG, SR, ItemObj, CloseWin);
}

void BossRushWordWindow::OnWake() { WakingRoot(*this).OpenWords = {this, &BossRushWordWindow::OpenView}; }

void BossRushWordWindow::OpenView() {
  TopBarManager::Instance().HideTopBar();
  // From here the back key runs CloseWin, which gives the key back before its fade starts.
  key_.Take({this, &BossRushWordWindow::CloseWin});
  RootCG->SetAlpha(0);
  Root->SetActive(true);
  GoodWordRoot->DestroyChildren();
  BadWordRoot->DestroyChildren();
  SR->SetVerticalPosition(0);
  for (const std::string& id : BossRushWordViewsRush().GainWordList) {
    // GainWordList is filtered down to good words, shown at level 1. Bad words are taken from
    // BadWordDic below, because their level selects the description.
    if (!Trim(id).starts_with("P")) continue;
    ItemObj.Instantiate<BossRushBuffListItem>(GoodWordRoot)->SetData(id, 1);
  }
  for (const auto& [id, level] : BossRushWordViewsRush().BadWordDic) {
    ItemObj.Instantiate<BossRushBuffListItem>(BadWordRoot)->SetData(id, level);
  }
  Tween::Fade(RootCG, 1, 0.3f);
}

void BossRushWordWindow::CloseWin() {
  key_.GiveBack();
  // The window is switched off and the top bar returns only once the fade has ended.
  Tween::Fade(RootCG, 0, 0.3f).OnComplete(this, [this] {
    Root->SetActive(false);
    TopBarManager::Instance().ShowTopBar();
  });
}

}  // namespace velkars
