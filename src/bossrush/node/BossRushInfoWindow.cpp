/*
 * Previews one map node and sends the move to it. OpenWin keeps the node's floor and position
 * rather than a pointer, and the button handlers find the node again through nodedata(), so they
 * cope with a stage that has gone. The back key belongs to the window while it is open above the
 * act panel: it closes the level-up view first and the window after that. Every way of closing
 * goes through CloseWin, which returns the key and the top bar.
 */
#include "bossrush/node/BossRushInfoWindow.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/act/BossRushActPanel.h"
#include "bossrush/act/BossRushMapController.h"
#include "bossrush/words/BossRushDescPop.h"
#include "bossrush/words/BossRushWordCard.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(BossRushInfoWindow);

namespace {

BossRushDetailRoot* NodeInfoRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

// Words at this level or higher get no level-up view, whatever their top level is.
constexpr int kLevelUpBelow = 3;

BossRushDataProxy& BossRushInfoRush() { return *Model().BossRushData(); }

}  // namespace

void BossRushInfoWindow::Bind(Binder& bind) {
  BIND(bind, Root, BtnGO, MaskRoot, WordUpRoot, RootCG, ImgBG, ImgFloor, ImgEventBG, ImgWordIcon, ImgEnemyIcon,
       ImgEnemy, BGSprites, FloorSprites, EventRoot, TxtName, TxtDesc, TxtOrg, TxtAfter, ContentOrg, ContentAfter,
       WcPreview, WcOrg, WcAfter, OnBtnGo, OnBtnDetail, OnBtnWord, OnBtnItem, CloseLvUp, CloseWin);
}

BossRushNode* BossRushInfoWindow::nodedata() const {
  const BossRushStage* stage = BossRushInfoRush().CurrentStage.get();
  return stage ? stage->FindNode(NodeFloor, NodePos) : nullptr;
}

void BossRushInfoWindow::OpenWin(BossRushNode& node, bool available) {
  NodeFloor = node.NodeFloor;
  NodePos = node.NodePos;
  WordUpRoot->SetActive(false);
  TopBarManager::Instance().HideTopBar();
  BtnGO->SetActive(available);
  MaskRoot->SetActive(!available);
  const int kind = node.NodeType;
  // NodeType runs from 1 to 3 and the sprites for open nodes come first: type 1 uses sprite 0 when
  // available and 3 when not, type 3 uses 2 or 5.
  ImgBG->SetSprite(BGSprites.at(available ? kind - 1 : kind + 2));
  ImgFloor->SetSprite(FloorSprites.at(node.NodeFloor));
  ImgEventBG->SetSprite(
      BossRushSprite(fmt::format("NodePrev_{}_{}", BossRushInfoRush().GetCurrentThemeid(), node.NodeFloor)));
  // Shows the one section that belongs to the node's type: word at index 0, battle at 1, event at
  // 2.
  for (int k = 0; k < std::ssize(EventRoot); ++k) EventRoot[k]->SetActive(k == kind - 1);
  if (kind == 3) {
    if (const BossRushEventBase* event = Lookup(BossRushInfoRush().EventDic, node.NodeID)) {
      TxtName->SetText(event->EventName);
      TxtDesc->SetText(event->Description);
    }
  } else if (kind == 2) {
    const auto* battle = dynamic_cast<const BossRushEventBattle*>(Lookup(BossRushInfoRush().EventDic, node.NodeID));
    if (battle && !battle->EnemyList.empty()) {
      const auto icon = ResMgr::GetIcon("Icon_Emy_" + battle->EnemyList.front().SkinID());
      ImgEnemyIcon->SetSprite(icon);
      ImgEnemy->SetSprite(icon);
    }
  } else if (kind == 1) {
    WcPreview->SetWordData(node.NodeID, 1);
    if (const BossRushEventWord* word = BossRushWordCard::FindWord(node.NodeID, 1))
      ImgWordIcon->SetSprite(ResMgr::GetIcon(word->Icon));
    const int* owned = BossRushInfoRush().BadWordDic.Find(node.NodeID);
    // Hands the act panel the level of this word at the time the window opens, with 0 standing for
    // a word not yet held.
    if (auto* root = NodeInfoRoot()) root->ActPanel->cachelv = owned ? *owned : 0;
  }
  Root->SetActive(true);
  backKey_.Take({this, &BossRushInfoWindow::OnBackKey});
}

void BossRushInfoWindow::OnBackKey() {
  if (!WordUpRoot->IsActive()) return CloseWin();
  CloseLvUp();
  // Closing the level-up view leaves the window open, so the key is taken again for the next press
  // to close the window itself.
  backKey_.Take({this, &BossRushInfoWindow::OnBackKey});
}

// Another panel loaded over the act panel needs the back key for itself, so it is given up without
// closing the window and taken again when the act panel returns. A hidden window leaves the key
// alone.
void BossRushInfoWindow::OnPanelLoaded(const std::string& panel) {
  if (!Root->IsActive()) return;
  if (panel != "ActPanel") return backKey_.GiveBack();
  backKey_.Take({this, &BossRushInfoWindow::OnBackKey});
}

void BossRushInfoWindow::OnBtnGo() {
  // The stage can have changed since the window opened; with no node left to move to, it just
  // closes.
  const BossRushNode* node = nodedata();
  if (!node) return CloseWin();
  if (auto* root = NodeInfoRoot()) root->MapController->ShowNodeMask(true);
  // The target travels as "floor,position", so floor 2 and position 1 are sent as "2,1".
  NotificationHandler::Send("BossRushMove", {fmt::format("{},{}", node->NodeFloor, node->NodePos)});
  CloseWin();
}

void BossRushInfoWindow::OnBtnDetail(int i) {
  BossRushDetailRoot* root = NodeInfoRoot();
  // Only section 2, the battle one, has details to open, and the enemy list is read from the
  // current stage, which must exist.
  if (i != 2 || !BossRushInfoRush().CurrentStage || !root) return;
  root->LoadPanel("EnemyPanel", {BossRushInfoRush().CurrentStage->GetNodeEnemy(NodeFloor, NodePos)});
}

// A word held below its top level (and below 3) shows what it rises to; any other opens its description.
void BossRushInfoWindow::OnBtnWord() {
  const BossRushNode* node = nodedata();
  if (!node) return;
  const std::string& id = node->NodeID;
  const int* owned = BossRushInfoRush().BadWordDic.Find(id);
  const int* top = BossRushInfoRush().WordLevelMax.Find(id);
  // A word held at level 1 with top level 3 shows the step from 1 to 2. One held at 2 with top
  // level 2, or at 3 with a higher top level, goes to the description instead, as does a word not
  // held.
  if (owned && top && *owned < kLevelUpBelow && *owned < *top) {
    const BossRushEventWord* now = BossRushWordCard::FindWord(id, *owned);
    const BossRushEventWord* after = BossRushWordCard::FindWord(id, *owned + 1);
    // Both levels must have data, or the comparison would have an empty side; otherwise control
    // falls through to the description.
    if (now && after) {
      WcOrg->SetWordDataNoName(id, *owned);
      WcOrg->SetLv(now->WordLevel);
      WcAfter->SetWordDataNoName(id, *owned + 1);
      WcAfter->SetLv(after->WordLevel);
      TxtOrg->SetText(now->EventName);
      TxtAfter->SetText(after->EventName);
      ContentOrg->SetText(now->Description);
      ContentAfter->SetText(after->Description);
      WordUpRoot->SetActive(true);
      return;
    }
  }
  if (auto* root = NodeInfoRoot()) root->DescPop->OpenWin(id, 1, 1);
}

void BossRushInfoWindow::OnBtnItem() {
  if (auto* root = NodeInfoRoot()) root->DescPop->OpenWin("1", 2, 0);
}
void BossRushInfoWindow::CloseLvUp() { WordUpRoot->SetActive(false); }

void BossRushInfoWindow::CloseWin() {
  backKey_.GiveBack();
  Root->SetActive(false);
  TopBarManager::Instance().ShowTopBar();
}

}  // namespace velkars
