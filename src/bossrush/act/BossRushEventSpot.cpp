/*
 * Draws one map node from the run's stage data and turns a tap on it into a move, a window or a
 * message. SetData picks the look by node type and by whether the node was visited, and only the
 * floor and position are kept, so later calls look the node up again. Reachability comes from
 * outside through SetAvailable, and both the zoom and the tap handling read the stored flag.
 */
#include "bossrush/act/BossRushEventSpot.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/act/BossRushActPanel.h"
#include "bossrush/act/BossRushMapController.h"
#include "bossrush/node/BossRushInfoWindow.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"

namespace velkars {

namespace {

BossRushDetailRoot* EventSpotRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

BossRushDataProxy& BossRushEventSpotRush() { return *Model().BossRushData(); }

}  // namespace

REGISTER_COMPONENT(BossRushEventSpot);

void BossRushEventSpot::Bind(Binder& bind) {
  BIND(bind, Root, BtnSpot, UIRoot, RandomRoot, HaltRoot, InfoRoot, AvailRoot, SelectRoot, PlayerRoot, ImgBase,
       ImgLeader, ImgWord, ImgType, TypeSprites, OnBtnSpot);
}

// Gives null while no stage is loaded. The stored floor and position are the key, so SetData must
// have set them first.
BossRushNode* BossRushEventSpot::NodeData() const {
  const BossRushStage* stage = BossRushEventSpotRush().CurrentStage.get();
  return stage ? stage->FindNode(NodeFloor, NodePos) : nullptr;
}

void BossRushEventSpot::SetData(BossRushNode& node) {
  NodeFloor = node.NodeFloor;
  NodePos = node.NodePos;
  ImgBase->SetSprite(
      BossRushSprite(fmt::format("Node_{}_{}", BossRushEventSpotRush().GetCurrentThemeid(), node.NodeFloor)));
  // Looks the node up through the floor and position just stored, so it has to come after those
  // assignments.
  InitNode();
  const bool visited = node.NodeState == BossRushNodeState::NODE_MOVED;
  // InitNode leaves the type icons alone for a visited node. A random event lights two icons and
  // the other types one, so without this a second icon could stay from an earlier stage.
  for (const Ref<Image>& image : ImgType) image->SetVisible(false);
  switch (node.NodeType) {
    case 1:
      return visited ? SetIconWord() : SetNodeWord();
    case 2:
      return visited ? SetIconBattle() : SetNodeBattle();
    case 3:
      return visited ? SetIconRandom() : SetNodeRandom();
    default:
      return;
  }
}

// A spot without a node is treated like a visited one and hides its UIRoot. Both cases end dimmed
// and unavailable, so the map has to mark the reachable spots again after SetData.
void BossRushEventSpot::InitNode() {
  const BossRushNode* node = NodeData();
  if (node && node->NodeState != BossRushNodeState::NODE_MOVED) {
    for (const Ref<Node>& mark : {HaltRoot, RandomRoot, SelectRoot}) mark->SetActive(false);
    for (const Ref<Image>& image : {ImgWord, ImgLeader}) image->SetVisible(false);
    for (const Ref<Image>& image : ImgType) image->SetVisible(false);
    UIRoot->SetActive(true);
  } else {
    UIRoot->SetActive(false);
  }
  SetAvailable(false);
}

// The first index goes into ImgType and the second into TypeSprites. The calls here need two
// images and four sprites, and at() throws when the lists are shorter.
void BossRushEventSpot::SetType(int image, int sprite) {
  ImgType.at(image)->SetSprite(TypeSprites.at(sprite));
  ImgType.at(image)->SetVisible(true);
}

void BossRushEventSpot::SetIconWord() { SetType(0, 0); }
void BossRushEventSpot::SetIconBattle() { SetType(0, 1); }

void BossRushEventSpot::SetIconRandom() {
  SetType(0, 2);
  SetType(1, 3);
}

void BossRushEventSpot::SetNodeWord() {
  // The picture comes from the word's level 1 entry. Without one the picture stays hidden, but the
  // type icon still shows.
  const auto* levels = BossRushEventSpotRush().WordEventDic.Find(NodeData()->NodeID);
  if (const BossRushEventWord* word = levels ? Lookup(*levels, 1) : nullptr) {
    ImgWord->SetSprite(ResMgr::GetIcon(word->Icon));
    ImgWord->SetVisible(true);
  }
  SetType(0, 0);
}

void BossRushEventSpot::SetNodeBattle() {
  // The cast gives null for an event of another kind, and then no portrait is shown. Otherwise the
  // first enemy in the list stands for the whole battle.
  const auto* battle =
      dynamic_cast<const BossRushEventBattle*>(Lookup(BossRushEventSpotRush().EventDic, NodeData()->NodeID));
  if (battle && !battle->EnemyList.empty()) {
    ImgLeader->SetSprite(ResMgr::GetIcon("Icon_Emy_" + battle->EnemyList.front().SkinID()));
    ImgLeader->SetVisible(true);
  }
  SetType(0, 1);
}

void BossRushEventSpot::SetNodeRandom() {
  RandomRoot->SetActive(true);
  SetType(0, 2);
  SetType(1, 3);
}

void BossRushEventSpot::UpdateNode() {
  const BossRushNode* node = NodeData();
  if (node && (node->NodeState == BossRushNodeState::NODE_MOVING || node->NodeState == BossRushNodeState::NODE_MOVED))
    UIRoot->SetActive(false);
}

// The flag is stored as well as shown, because ZoomOut hides the mark and needs the flag to
// restore it.
void BossRushEventSpot::SetAvailable(bool b) {
  available = b;
  AvailRoot->SetActive(b);
  ImgBase->SetColor(b ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1));
}

void BossRushEventSpot::ZoomOut(bool b) {
  BtnSpot->SetActive(!b);
  InfoRoot->SetActive(b);
  AvailRoot->SetActive(!b && available);
}

void BossRushEventSpot::SetSelect() {
  SetAvailable(true);
  SelectRoot->SetActive(true);
  UIRoot->SetActive(false);
}

void BossRushEventSpot::SetNormal() {
  SelectRoot->SetActive(false);
  UIRoot->SetActive(true);
}

void BossRushEventSpot::ShowHalt(bool shown) { HaltRoot->SetActive(shown); }

// The panel gets the node's state before any branch, so CacheState is set even when the tap leads
// nowhere. While a battle is halted, only the current spot opens the team panel.
void BossRushEventSpot::OnBtnSpot() {
  BossRushNode* node = NodeData();
  BossRushDetailRoot* root = EventSpotRoot();
  if (!node || !root) return;
  root->ActPanel->CacheState = static_cast<int>(node->NodeState);
  const BossRushDataProxy& run = BossRushEventSpotRush();
  if (root->MapController->MapState == BossRushMapController::kHalted) {
    if (NodeFloor == run.CurrentFloor && NodePos == run.CurrentPos) return root->LoadPanel("SetTeamPanel");
    return Toast(BossRushText("Act_BattleHalt"));
  }
  // A visited node is entered directly and only when reachable, with floor 1, position 2 sent as
  // "1,2". An unvisited one opens its window even out of reach, and the window is told which case
  // it is. A node in any other state ignores the tap.
  if (node->NodeState == BossRushNodeState::NODE_MOVED) {
    if (available) NotificationHandler::Send("BossRushMove", {fmt::format("{},{}", NodeFloor, NodePos)});
  } else if (node->NodeState == BossRushNodeState::NODE_NONEMOVE) {
    root->InfoWindow->OpenWin(*node, available);
  }
}

}  // namespace velkars
