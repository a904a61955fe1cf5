/*
 * Lets the player pick good words from those offered and sends the picked ids on. OpenWindow
 * rebuilds the cards and descriptions from the offered list, and each tap flips a card and
 * recounts, which alone decides whether the confirm button works. Opening hides the top bar, takes
 * the back key and starts the blur; CloseWindow undoes these, so the two must stay paired.
 */
#include "bossrush/words/BossRushBuffSelectWindow.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/words/BossRushWordCard.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"

namespace velkars {

namespace {

BossRushDetailRoot* BuffSelectRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

}  // namespace

REGISTER_COMPONENT(BossRushWordDescCard);
REGISTER_COMPONENT(BossRushBuffSelectWindow);

void BossRushWordDescCard::Bind(Binder& bind) { BIND(bind, Root, BG, ImgIcon, TxtDesc); }

// An unknown word or level leaves the icon and text as they were.
void BossRushWordDescCard::SetData(const std::string& id, int lv) {
  const BossRushEventWord* word = BossRushWordCard::FindWord(id, lv);
  if (!word) return;
  ImgIcon->SetSprite(ResMgr::GetIcon(word->Icon + "_S"));
  TxtDesc->SetText(word->Description);
}

void BossRushBuffSelectWindow::Bind(Binder& bind) {
  BIND(bind, Root, WordDescContent, RootCG, WordCardSlots, WordCardObj, WordDescObj, TxtWordCount, TxtBtnConfirm,
       TxtBtnWordCount, BtnConfirm, OnBtnConfirm, CloseWindow);
}

void BossRushBuffSelectWindow::OpenWindow() {
  RootCG->SetAlpha(0);
  // CloseWindow switches this off, so a reopened window would ignore taps without it.
  RootCG->interactable = true;
  TopBarManager::Instance().HideTopBar();
  count = 0;
  // Both lists restart with their nodes, so that the same index again means a card and its own
  // description.
  wordcardlist.clear();
  worddesclist.clear();
  for (const Ref<Node>& slot : WordCardSlots) slot->DestroyChildren();
  WordDescContent->DestroyChildren();
  const std::vector<std::string>& offered = Model().BossRushData()->GainWordList;
  // The shortest of the three bounds wins: four offered words and six slots make four cards.
  for (int index = 0; index < kOffered && index < std::ssize(offered) && index < std::ssize(WordCardSlots); ++index) {
    const std::string& id = offered[index];
    auto* card = WordCardObj.Instantiate(WordCardSlots[index].Get())->Require<BossRushWordCard>();
    card->SetWordData(id, 1);
    card->BtnCard->Clicked.Connect(this, [this, card] {
      // The flip must come before the recount, which reads the card's Selected.
      card->OnSelect();
      UpdateCount();
    });
    wordcardlist.emplace_back(card);
    auto* desc = WordDescObj.Instantiate(WordDescContent.Get())->Require<BossRushWordDescCard>();
    desc->SetData(id, 1);
    worddesclist.emplace_back(desc);
  }
  UpdateCount();
  Root->SetActive(true);
  key_.Take({this, &BossRushBuffSelectWindow::CloseWindow});
  if (auto* root = BuffSelectRoot()) root->StartBlurEffect();
  Tween::Fade(RootCG, 1, 0.3f);
}

// Counts afresh from the cards on each call, so the total can't drift from what is selected.
void BossRushBuffSelectWindow::UpdateCount() {
  count = 0;
  for (size_t i = 0; i < wordcardlist.size(); ++i) {
    const bool selected = wordcardlist[i]->Selected;
    count += selected;
    if (i < worddesclist.size()) worddesclist[i]->BG->SetActive(selected);
  }
  const std::string shown = fmt::format("{}/{}", count, kChosen);
  TxtWordCount->SetText(shown);
  TxtBtnWordCount->SetText(shown);
  // The dark caption and count are the button's own; on the grey face they grey with it.
  BtnConfirm->GreyWithLook(*TxtBtnConfirm);
  BtnConfirm->GreyWithLook(*TxtBtnWordCount);
  // Only the exact number enables the button: "2/3" and "4/3" both leave it off.
  BtnConfirm->SetInteractable(count == kChosen);
}

// Counts again from the cards that have word data; if one of three selected cards has none, two
// ids remain and nothing is sent.
void BossRushBuffSelectWindow::OnBtnConfirm() {
  std::vector<std::string> chosen;
  for (const Ref<BossRushWordCard>& card : wordcardlist) {
    if (card->Selected && card->WordData) chosen.push_back(card->WordData->EventId);
  }
  if (std::ssize(chosen) != kChosen) return;
  NotificationHandler::Send("ChooseGoodWord", {chosen});
}

void BossRushBuffSelectWindow::CloseWindow() {
  key_.GiveBack();
  // The words are chosen: a second tap on the fading button would choose them again, which the server refuses.
  RootCG->interactable = false;
  // The root stays active until the 0.3 second fade ends, as hiding it earlier would cut the fade
  // short; the blur and the top bar follow at that point.
  Tween::Fade(RootCG, 0, 0.3f).OnComplete(this, [this] {
    Root->SetActive(false);
    if (auto* root = BuffSelectRoot()) root->EndBlurEffect();
    TopBarManager::Instance().ShowTopBar();
  });
}

}  // namespace velkars
