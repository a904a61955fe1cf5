/*
 * Makes, places and connects the panels over the map of a run. An accessor hands its slot to
 * Cached, which returns the live panel or has MakePanel instantiate one under the right parent and
 * at the right depth. Replies about teams are routed by TeamChangeMode to the panel that asked,
 * and the m_ slots are tested directly there so that a reply does not create a panel. The main
 * view and the pause menu pass the back key between them through SetMainScene and ShowBackMenu.
 * CurMiniMode records which box is minimised while the small HUD stands in for the full one.
 */
#include "roguelike/hud/RoguelikeUIControl.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/base/RoguelikeBaseProject.h"
#include "roguelike/battle/RoguelikeSettlement.h"
#include "roguelike/battle/RoguelikeToBattle.h"
#include "roguelike/doll/RoguelikeCharacterInfo.h"
#include "roguelike/hud/RoguelikeActionSkill.h"
#include "roguelike/hud/RoguelikeBuildSet.h"
#include "roguelike/hud/RoguelikeChangeRound.h"
#include "roguelike/hud/RoguelikeMainUI.h"
#include "roguelike/hud/RoguelikeMenu.h"
#include "roguelike/hud/RoguelikeMini.h"
#include "roguelike/hud/RoguelikePopWindow.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/line/RoguelikeLineSettlement.h"
#include "roguelike/line/RoguelikeOrderFactory.h"
#include "roguelike/line/RoguelikeTrainLine.h"
#include "roguelike/map/RoguelikeSetMode.h"
#include "roguelike/room/RoguelikeEnemyPanels.h"
#include "roguelike/room/RoguelikeEventBox.h"
#include "roguelike/room/RoguelikeItemPanels.h"
#include "roguelike/room/RoguelikeRoomBox.h"
#include "roguelike/settle/RoguelikeOverSettlement.h"
#include "roguelike/team/RoguelikeCharView.h"
#include "roguelike/team/RoguelikeChoices.h"
#include "roguelike/team/RoguelikeGarrison.h"
#include "roguelike/team/RoguelikeTeamInfo.h"
#include "roguelike/team/RoguelikeTeamList.h"

namespace velkars {

REGISTER_COMPONENT(RoguelikeUIControl);

using Layer = RoguelikeUIControl::Layer;

// The panels, in the order of their table: cached slot, template, layer, place among the siblings.
Ref<Roguelike_MainUI_Mini> RoguelikeUIControl::MyMini() {
  // Index 0 beside the HUD puts it under the HUD, which ChangeMiniMode hides while this one shows.
  return Cached(m_Roguelike_MainUI_Mini, "Roguelike_MiniMode", Layer::BesideHud, kFirst);
}
Ref<Roguelike_TopBar> RoguelikeUIControl::MyTopBar() {
  // Placed from the end so that the bar covers the panels put first on the same layer and its back
  // button stays within reach.
  return Cached(m_Roguelike_TopBar, "Roguelike_TopUI", Layer::BlurUp, kSecondFromLast);
}
Ref<Roguelike_TeamInfo> RoguelikeUIControl::TeamInfo() {
  return Cached(m_Roguelike_TeamInfo, "Roguelike_TeamInfo", Layer::BlurUp, kFirst);
}
Ref<Roguelike_Menu> RoguelikeUIControl::MyMenu() {
  return Cached(m_Roguelike_Menu, "Roguelike_Menu", Layer::BlurUp, kFirst);
}
Ref<Roguelike_CharView> RoguelikeUIControl::MyCharView() {
  return Cached(m_Roguelike_CharView, "Roguelike_CharView", Layer::BlurUp, kFirst);
}

Ref<Roguelike_CharacterInfo> RoguelikeUIControl::MyCharacterInfo() {
  // A panel above the HUD has to share the HUD's parent, since its place is worked out from the
  // HUD's sibling index; that is why kAboveHud goes with BesideHud here.
  return Cached(m_Roguelike_CharacterInfo, "Roguelike_CharacterInfo", Layer::BesideHud, kAboveHud);
}

Ref<Roguelike_EventBox> RoguelikeUIControl::MyEventBox() {
  return Cached(m_Roguelike_EventBox, "Roguelike_Event", Layer::BlurUp, kFirst);
}

Ref<Roguelike_Settlement> RoguelikeUIControl::MySettlement() {
  return Cached(m_Roguelike_Settlement, "Roguelike_Settlement", Layer::BlurUp, kFirst);
}

Ref<Roguelike_SettlementBattle> RoguelikeUIControl::MySettlementBattle() {
  return Cached(m_Roguelike_SettlementBattle, "Roguelike_Settlement_Battle", Layer::BlurUp, kFirst);
}

Ref<Roguelike_SelectJob> RoguelikeUIControl::MySelectJob() {
  return Cached(m_Roguelike_SelectJob, "Roguelike_SelectJob", Layer::BlurUp, kFirst);
}

Ref<Roguelike_SelectChar> RoguelikeUIControl::MySelectChar() {
  return Cached(m_Roguelike_SelectChar, "Roguelike_SelectChar", Layer::BlurUp, kFirst);
}

Ref<Roguelike_ToBattle> RoguelikeUIControl::MyToBattle() {
  return Cached(m_Roguelike_ToBattle, "Roguelike_ToBattle", Layer::BlurUp, kFirst);
}

Ref<Roguelike_SelectGuard> RoguelikeUIControl::MySelectGuard() {
  return Cached(m_Roguelike_SelectGuard, "Roguelike_SelectGuard", Layer::BesideHud, kAboveHud);
}

Ref<Roguelike_RoomBox> RoguelikeUIControl::MyRoomBox() {
  return Cached(m_Roguelike_RoomBox, "Roguelike_RoomBox", Layer::BlurUp, kFirst);
}

Ref<Roguelike_BuildSet> RoguelikeUIControl::MyBuildSet() {
  return Cached(m_Roguelike_BuildSet, "Roguelike_BuildSet", Layer::BlurUp, kFirst);
}
Ref<Roguelike_SetTrainLine> RoguelikeUIControl::MySetTrainLine() {
  return Cached(m_Roguelike_SetTrainLine, "Roguelike_SetTrainLine", Layer::BesideHud, kAboveHud);
}
Ref<Roguelike_TrainShop> RoguelikeUIControl::MyTrainShop() {
  return Cached(m_Roguelike_TrainShop, "Roguelike_TrainShop", Layer::BlurUp, kFirst);
}
Ref<Roguelike_LineSettlement> RoguelikeUIControl::MyLineSettlement() {
  return Cached(m_Roguelike_LineSettlement, "Roguelike_LineSettlement", Layer::BlurUp, kSecondFromLast);
}
Ref<Roguelike_Tip> RoguelikeUIControl::MyTip() {
  // One place lower than the top bar asks for, though MakePanel still lifts it over the panels put
  // first.
  return Cached(m_Roguelike_Tip, "Roguelike_Tip", Layer::BlurUp, kThirdFromLast);
}

Ref<Roguelike_EnemyGet> RoguelikeUIControl::MyEnemyGet() {
  return Cached(m_Roguelike_EnemyGet, "Roguelike_EnemyGet", Layer::BlurUp, kLast);
}

Ref<Roguelike_SelectSkin> RoguelikeUIControl::MySelectSkin() {
  return Cached(m_Roguelike_SelectSkin, "Roguelike_SelectSkin", Layer::BlurUp, kFirst);
}

Ref<Roguelike_OrderFactory> RoguelikeUIControl::MyOrderFactory() {
  return Cached(m_Roguelike_OrderFactory, "Roguelike_OrderFactory", Layer::BlurUp, kFirst);
}

Ref<Roguelike_BaseProject> RoguelikeUIControl::MyBaseProject() {
  return Cached(m_Roguelike_BaseProject, "Roguelike_BaseProject", Layer::BlurUp, kFirst);
}
Ref<Roguelike_ActionSkill> RoguelikeUIControl::MyActionSkill() {
  return Cached(m_Roguelike_ActionSkill, "Roguelike_ActionSkill", Layer::BlurUp, kFirst);
}

Ref<Roguelike_GetBox> RoguelikeUIControl::MyGetBox() {
  return Cached(m_Roguelike_GetBox, "Roguelike_GetBox", Layer::BlurUp, kFirst);
}
Ref<Roguelike_OverSettlement> RoguelikeUIControl::MyOverSettlement() {
  return Cached(m_Roguelike_OverSettlement, "Roguelike_OverSettlement", Layer::BlurUp, kFirst);
}

Ref<Roguelike_ItemBox> RoguelikeUIControl::MyItemBox() {
  return Cached(m_Roguelike_ItemBox, "Roguelike_ItemBox", Layer::BlurUp, kFirst);
}
Ref<Roguelike_PopWindow> RoguelikeUIControl::MyPopWindow() {
  return Cached(m_Roguelike_PopWindow, "Roguelike_PopWindow", Layer::Pop, kSecondFromLast);
}

Ref<Roguelike_PopItem> RoguelikeUIControl::MyPopItem() {
  // Skips the sibling step and so stays where instantiation left it on the pop-up layer.
  return Cached(m_Roguelike_PopItem, "Roguelike_PopItem", Layer::Pop, kAsMade);
}
Ref<Roguelike_SetMode> RoguelikeUIControl::MySetMode() {
  return Cached(m_Roguelike_SetMode, "Roguelike_SetMode", Layer::BesideHud, kFirst);
}

float RoguelikeUIControl::IndentationFor(float width, float height) {
  // The height is tested first, so a screen of height 0 gives 0 without a division. 1920 by 1080
  // is about 1.78 and gives 0; 2400 by 1080 is about 2.22 and gives 50.
  return height > 0 && width / height > 1.9f ? 50.0f : 0.0f;
}

void RoguelikeUIControl::Bind(Binder& bind) { BIND(bind, MainUI, MyChangeRound); }

// Builds a panel for Cached, which then looks up the component on the returned node and runs its
// Init if it has one. The steps go from parent to scale, position and sibling index, as the index
// has a meaning only under the final parent.
Node* RoguelikeUIControl::MakePanel(std::string_view name, Layer layer, int place) {
  const RoguelikeSceneController* root = GameMediator::Shown<RoguelikeSceneController>();
  // The map opened without its scene keeps every panel beside the HUD.
  Node* parent = MainUI->GetNode()->Parent();
  if (root && layer == Layer::BlurUp) parent = root->RectBlurUpCanvas.Get();
  if (root && layer == Layer::Pop) parent = root->RectPopCanvas.Get();
  Node* node = Instantiate(fmt::format("Prefabs/RoguelikeScene/{}", name), parent);
  node->SetLocalScale(1);
  // The tip stands a little left of the middle; the loot notice keeps the place its template gives it.
  if (name == "Roguelike_Tip") {
    node->SetAnchoredPosition(Vec2(-26.3f, 0));
  } else if (name != "Roguelike_EnemyGet") {
    node->SetLocalPosition(Vec3(0));
  }
  // Counted after the instantiation, so the new node is included and count - 1 is the last index.
  const int count = parent->ChildCount();
  // Tested before the plain index, because kAboveHud and kAsMade are marker values of 1000 and
  // 1001 that must not reach SetSiblingIndex as they are.
  if (place == kAboveHud) {
    node->SetSiblingIndex(MainUI->GetNode()->SiblingIndex() + 1);
  } else if (place < 0) {
    // Counted from the end, yet over every panel put first: those made before it would otherwise cover a tip or a
    // bar that a layer of few children puts under them.
    const auto under = std::ranges::count_if(placedFirst_, [parent](const Ref<Node>& panel) {
      // The list can still hold panels that are gone or dying and also holds those of other
      // layers; none of these may raise the new panel.
      return panel && panel->Parent() == parent && !panel->IsDestroyPending();
    });
    // With six children and place -2 the index is 4. With three children, two of them put first,
    // place -3 alone would give 0, but the count of 2 wins and the panel lands on top.
    node->SetSiblingIndex(std::max(static_cast<int>(under), count + place));
  } else if (place != kAsMade) {
    node->SetSiblingIndex(place);
    // Index 0 pushes the earlier panels up, so of two panels put first the newer one lies
    // underneath.
    if (place == kFirst) placedFirst_.emplace_back(node);
  }
  return node;
}

// The inset must be set before UpdateUI, whose first use of MyTopBar creates the bar and runs an
// Init that reads it. UpdateUI(true) then stores the run's amounts as the starting point for later
// changes, and SetMainScene gives the bar its first mode.
void RoguelikeUIControl::Init() {
  SceneIndentation = IndentationFor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  MainUI->Init();
  MyChangeRound->Init();
  UpdateUI(true);
  SetMainScene();
  TeamChangeMode = 0;
}

void RoguelikeUIControl::UpdateUI(bool Init) {
  MainUI->UpdateUI();
  MyTopBar()->UpdateUI(Init);
}

void RoguelikeUIControl::SetMainScene() {
  // The bar's button and the back key get the same action, so both ways back open the menu. The
  // key is taken again on each call, since ShowBackMenu gives it up.
  MyTopBar()->SetTopBar(RogueLikeTopBar::Main, {this, &RoguelikeUIControl::ShowBackMenu});
  key_.Take({this, &RoguelikeUIControl::ShowBackMenu});
}

void RoguelikeUIControl::ShowUI() {
  MainUI->ShowUI(0.5f);
  MyTopBar()->ShowUI(0.5f);
  // Coming back to the full view forgets a minimised box without calling its MiniClose.
  CurMiniMode = 0;
}

// Neither panel is made for it.
void RoguelikeUIControl::UpdateCharStatus() {
  MainUI->UpdateCharStatus();
  if (m_Roguelike_TeamInfo) m_Roguelike_TeamInfo->UpdateTeamChar();
  if (m_Roguelike_CharView) m_Roguelike_CharView->UpdateCardStatus();
}

// The HUD's list is refreshed whatever the origin; after it at most one panel follows, the one
// TeamChangeMode names, and only if it has been made.
void RoguelikeUIControl::TeamSaved() {
  MainUI->TeamList->UpdateTeamInfo(false);
  if (TeamChangeMode == 0 && m_Roguelike_CharView) m_Roguelike_CharView->TeamSaved();
  if (TeamChangeMode == 1 && m_Roguelike_TeamInfo) m_Roguelike_TeamInfo->UpdateTeamChar();
  if (TeamChangeMode == 2 && m_Roguelike_ToBattle) m_Roguelike_ToBattle->UpdateTeamChar();
}

// With TeamChangeMode 0 neither panel plays anything and the HUD's list alone is refreshed.
void RoguelikeUIControl::TeamSupplied() {
  if (TeamChangeMode == 1 && m_Roguelike_TeamInfo) m_Roguelike_TeamInfo->PlaySupplied();
  if (TeamChangeMode == 2 && m_Roguelike_ToBattle) m_Roguelike_ToBattle->PlaySupplied();
  MainUI->TeamList->UpdateTeamInfo(false);
}

void RoguelikeUIControl::TeamGarrisoned() {
  MainUI->TeamList->UpdateTeamInfo(false);
  if (m_Roguelike_RoomBox) m_Roguelike_RoomBox->UpdateTeamGuard();
}

void RoguelikeUIControl::ShowBackMenu() {
  // The hold on the back key ends before the menu opens, so the key no longer leads here while the
  // menu is up. The menu's callback, SetMainScene, takes it back.
  key_.GiveBack();
  MyMenu()->OpenView({this, &RoguelikeUIControl::SetMainScene});
}

void RoguelikeUIControl::SceneClose() {
  key_.GiveBack();
  // Clearing the slot along with the node makes a later accessor call build a fresh panel.
  const auto drop = [](auto& slot) {
    if (slot) slot->GetNode()->Destroy();
    slot = nullptr;
  };
  drop(m_Roguelike_TopBar);
  drop(m_Roguelike_MainUI_Mini);
  drop(m_Roguelike_OrderFactory);
  drop(m_Roguelike_GetBox);
}

// Swaps the full HUD for the small one and notes which box it stands for. MyMini makes the small
// HUD on first use; its node is activated before its content is shown, as CloseOverChange may have
// left it inactive.
void RoguelikeUIControl::ChangeMiniMode(bool isEvent) {
  CurMiniMode = isEvent ? 1 : 2;
  MainUI->GetNode()->SetActive(false);
  Ref<Roguelike_MainUI_Mini> mini = MyMini();
  mini->GetNode()->SetActive(true);
  if (isEvent) {
    mini->ShowMiniEvent();
  } else {
    mini->ShowMiniBattle();
  }
}

// The boxes themselves come back: the defender choice's MiniClose joins here with its panel.
void RoguelikeUIControl::CloseMiniMode() {
  // CurMiniMode picks the box to restore and is cleared last. The HUD is not touched here;
  // CloseOverChange switches that back.
  if (CurMiniMode == 2) MySelectGuard()->MiniClose();
  if (CurMiniMode == 1) MyEventBox()->MiniClose();
  CurMiniMode = 0;
}

void RoguelikeUIControl::CloseOverChange() {
  MainUI->GetNode()->SetActive(true);
  // Reads the slot instead of MyMini, so closing does not create a small HUD just to hide it.
  if (m_Roguelike_MainUI_Mini) m_Roguelike_MainUI_Mini->GetNode()->SetActive(false);
}

}  // namespace velkars
