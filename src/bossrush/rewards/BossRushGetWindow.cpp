/*
 * Shows what was just gained and hands control back to the act panel once the player accepts it.
 * One window explains a word or the result of a random event, the other lists a battle's score and
 * items; both read their figures from the boss rush proxy when they open. Opening hides the top
 * bar and the get button brings it back, so CloseWin by itself leaves the bar hidden. Taps on a
 * word or an item go to the description pop-up of the detail root and do nothing while that root
 * is not shown.
 */
#include "bossrush/rewards/BossRushGetWindow.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/act/BossRushActPanel.h"
#include "bossrush/words/BossRushDescPop.h"
#include "bossrush/words/BossRushWordCard.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(BossRushGetWindow);
REGISTER_COMPONENT(BossRushBattleGetWindow);

namespace {

BossRushDetailRoot* GetWindowRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

constexpr int kShownItems = 5;

BossRushDataProxy& BossRushGetWindowRush() { return *Model().BossRushData(); }

}  // namespace

void BossRushGetWindow::Bind(Binder& bind) {
  BIND(bind, Root, ItemRoot, RootCG, WordCard, ImgItem, TxtItem, TxtDesc, OnBtnGet, OnBtnWord, OnBtnItem);
}

void BossRushGetWindow::OpenWin(int type, const BossRushNode& node) {
  ItemRoot->SetActive(false);
  TopBarManager::Instance().HideTopBar();
  const BossRushDataProxy& run = BossRushGetWindowRush();
  if (type == 1) {
    const auto* trigger = run.RandomEventTrigger.contains({node.NodeFloor, node.NodePos})
                              ? &run.RandomEventTrigger.at({node.NodeFloor, node.NodePos})
                              : nullptr;
    // A missing entry, or one of three characters or fewer, counts as no word.
    const bool gotWord = trigger && trigger->size() > 3;
    WordCard->SetVisible(gotWord);
    if (gotWord) {
      wordid = *trigger;
      WordCard->SetWordData(wordid, 1);
    }
    bool gotItem = false;
    // Only the first item gained is shown: with ItemAdd {0, 2, 1, 0, 0} the loop stops at 1, and
    // itemid becomes 1 for OnBtnItem.
    for (int i = 0; i < kShownItems && !gotItem; ++i) {
      if (run.ItemAdd[i] <= 0) continue;
      ItemRoot->SetActive(true);
      ImgItem->SetSprite(BossRushSprite(fmt::format("Item_{}", i)));
      TxtItem->SetText(BossRushText(fmt::format("ItemName_{}", i)));
      itemid = i;
      gotItem = true;
    }
    // The two flags pick the text: a word without an item reads RandomResult_1_0.
    TxtDesc->SetText(BossRushText(fmt::format("RandomResult_{}_{}", int(gotWord), int(gotItem))));
  } else {
    WordCard->SetVisible(true);
    const int* owned = run.BadWordDic.Find(node.NodeID);
    const int level = owned ? *owned : 1;
    const BossRushEventWord* word = BossRushWordCard::FindWord(node.NodeID, level);
    WordCard->SetWordData(node.NodeID, 1);
    if (word) {
      wordid = word->EventId;
      const BossRushDetailRoot* root = GetWindowRoot();
      // cachelv serves as the level held before this gain: 0 reads as a new word, the top level
      // gets a text of its own, and any other level names the word before and after. Without a
      // root it counts as 0.
      const int cachelv = root ? root->ActPanel->cachelv : 0;
      const int* top = run.WordLevelMax.Find(node.NodeID);
      if (cachelv == 0) {
        TxtDesc->SetText(FormatText(BossRushText("Act_ResourceGet_0"), word->EventName, word->Description));
      } else if (top && cachelv == *top) {
        TxtDesc->SetText(FormatText(BossRushText("Act_ResourceGet_2"), word->EventName));
      } else {
        const BossRushEventWord* before = BossRushWordCard::FindWord(node.NodeID, cachelv);
        TxtDesc->SetText(FormatText(BossRushText("Act_ResourceGet_1"), before ? before->EventName : "", word->EventName,
                                    word->Description));
      }
    }
  }
  Root->SetActive(true);
}

void BossRushGetWindow::OnBtnGet() {
  CloseWin();
  TopBarManager::Instance().ShowTopBar();
  if (auto* root = GetWindowRoot()) root->ActPanel->OnGetEnd();
}

void BossRushGetWindow::OnBtnWord() {
  if (auto* root = GetWindowRoot()) root->DescPop->OpenWin(wordid, 1, 1);
}
void BossRushGetWindow::OnBtnItem() {
  if (auto* root = GetWindowRoot()) root->DescPop->OpenWin(std::to_string(itemid), 2, 0);
}
void BossRushGetWindow::CloseWin() { Root->SetActive(false); }

void BossRushBattleGetWindow::Bind(Binder& bind) {
  BIND(bind, Root, ItemRoot, RootCG, ItemObj, TxtDesc, OnBtnGet, OnBtnItem);
}

std::string BossRushBattleGetWindow::RewardList() {
  std::vector<std::string> parts;
  const auto& won = BossRushGetWindowRush().ItemReward;
  for (int i = 0; i < kShownItems; ++i) {
    // Counts {2, 0, 1, 0, 0} list items 0 and 2; nothing won gives an empty string.
    if (won[i] > 0) parts.push_back(fmt::format("{}×{}", BossRushText(fmt::format("ItemName_{}", i)), won[i]));
  }
  return Join(parts, ",");
}

void BossRushBattleGetWindow::OpenWin() {
  TopBarManager::Instance().HideTopBar();
  // Icons and names depend only on the slot's index, so the first opening sets them and later ones
  // just switch slots on or off.
  if (!std::exchange(isInit, true)) {
    for (int i = 0; i < kShownItems && i < std::ssize(ItemObj); ++i) {
      ItemObj[i]->Require("Image/ImgItem")->Require<Image>()->SetSprite(BossRushSprite(fmt::format("Item_{}", i)));
      ItemObj[i]->Require("TxtBG/Text")->Require<Text>()->SetText(BossRushText(fmt::format("ItemName_{}", i)));
    }
  }
  for (int i = 0; i < kShownItems && i < std::ssize(ItemObj); ++i)
    ItemObj[i]->SetActive(BossRushGetWindowRush().ItemReward[i] > 0);
  TxtDesc->SetText(FormatText(BossRushText("Act_BattleGet"), BossRushGetWindowRush().BattleScore, RewardList()));
  Root->SetActive(true);
}

void BossRushBattleGetWindow::OnBtnGet() {
  // The act panel is told before this window closes, the reverse of the order in
  // BossRushGetWindow::OnBtnGet.
  if (auto* root = GetWindowRoot()) root->ActPanel->OnBattleGetEnd();
  CloseWin();
  TopBarManager::Instance().ShowTopBar();
}

void BossRushBattleGetWindow::OnBtnItem(int index) {
  if (auto* root = GetWindowRoot()) root->DescPop->OpenWin(std::to_string(index), 2, 0);
}

void BossRushBattleGetWindow::CloseWin() { Root->SetActive(false); }

}  // namespace velkars
