// What the replies of the run's requests change on the map and its panels: the mediator hands each its reply's data.
#include "app/Game.h"
#include "model/player/Settlement.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/base/RoguelikeBaseProject.h"
#include "roguelike/battle/RoguelikeToBattle.h"
#include "roguelike/doll/RoguelikeCharacterEquip.h"
#include "roguelike/doll/RoguelikeCharacterInfo.h"
#include "roguelike/hud/RoguelikeActionSkill.h"
#include "roguelike/hud/RoguelikeChangeRound.h"
#include "roguelike/hud/RoguelikeMainUI.h"
#include "roguelike/hud/RoguelikePopWindow.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/line/RoguelikeLineSettlement.h"
#include "roguelike/line/RoguelikeOrderFactory.h"
#include "roguelike/line/RoguelikeTrainLine.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RoguelikeEnemy.h"
#include "roguelike/map/RoguelikeSceneObject.h"
#include "roguelike/map/RoguelikeSetMode.h"
#include "roguelike/room/RoguelikeEnemyPanels.h"
#include "roguelike/room/RoguelikeEventBox.h"
#include "roguelike/room/RoguelikeRoomBox.h"
#include "roguelike/settle/RoguelikeOverSettlement.h"
#include "roguelike/team/RoguelikeChoices.h"
#include "roguelike/team/RoguelikeTeamList.h"

namespace velkars {

// Without a room there is nothing to animate, so RoomOpened runs directly and the flow does not
// stall; otherwise ShowChangeCube gets it as its callback.
void RogueMapControl::OnEventTriggered(int roomIndex) {
  Ref<RogueMapRoom> room = GetRoomData(roomIndex);
  if (!room) return RoomOpened();
  room->ShowChangeCube(Callback<>(this, &RogueMapControl::RoomOpened));
}

// The outer pointer is null when the reply brought no settlement. Map, dolls and panels are
// refreshed before that test, so they follow the reply in either case.
void RogueMapControl::OnEventChosen(const std::shared_ptr<RoguelikeSettlement>* settlement) {
  UpdateMapData(true, false);
  UpdateDoll();
  MyUI->UpdateUI(false);
  if (!settlement) return Log::Debug("事件确认缺少 RoguelikeSettlement");
  MyUI->MyEventBox()->SelectEventCB(*settlement);
}

void RogueMapControl::OnJobRewarded() {
  UpdateMapData(true, false);
  UpdateDoll();
  MyUI->MySelectJob()->CloseView();
  // When CheckSelectChar answers true, the monsters are not created here; OnRoleChosen makes that
  // call after the doll is picked.
  if (!CheckSelectChar()) CheckCreateEnemy();
}

void RogueMapControl::OnRoleChosen() {
  UpdateMapData(true, false);
  UpdateDoll();
  MyUI->MySelectChar()->CloseView();
  CheckCreateEnemy();
}

void RogueMapControl::OnSkinChanged() {
  Roguelike_CharacterInfo& detail = *MyUI->MyCharacterInfo();
  // Only the doll on the detail panel is rebuilt, and before the panel and the status views are
  // refreshed.
  UpdateDoll(detail.CurCharID());
  detail.UpdateCharShowRes();
  MyUI->UpdateCharStatus();
  MyUI->MySelectSkin()->CloseView();
}

void RogueMapControl::OnBattleEntered() { MyUI->MyToBattle()->CloseForBattle(); }

void RogueMapControl::OnMonstersGenerated() {
  // ShowCreateEnemy walks RogueEnemyDic, so new monsters need their views first. Passing false
  // leaves the known ones where they stand.
  UpdateEnemy(false);
  ShowCreateEnemy();
}

// The monsters' phase opens with its banner when one of them can still act; otherwise the round ends at once.
void RogueMapControl::OnRoundEndPrepared() {
  RoguelikeUIControl& ui = *MyUI;
  ui.MainUI->UpdateUI();
  bool anyCanAct = false;
  if (RogueEnemyDic) {
    // The null test matters because monsters that were dead from the start keep an empty entry.
    for (const auto& [id, view] : *RogueEnemyDic) anyCanAct = anyCanAct || (view && view->CheckRunOver());
  }
  // CheckEnemyRun will find nobody to move and go on to RoundOver, which skips the banner.
  if (!anyCanAct) return CheckEnemyRun();
  ui.MainUI->ChangeSceneMode(false, true);
  // The first monster moves only when the banner calls back.
  ui.MyChangeRound->ShowRound(false, 0, {this, &RogueMapControl::CheckEnemyRun});
}

void RogueMapControl::OnMonstersMoved(const std::shared_ptr<RoguelikeSettlement>* loot) {
  MyUI->MyTopBar()->UpdateUI(false);
  // The team list reads the dolls, so it follows them.
  UpdateDoll();
  UpdateEnemy(false);
  MyUI->MainUI->TeamList->UpdateTeamInfo(false);
  UpdateMapData(true, false);
  // A missing field and an empty settlement both mean no loot, and the next monster moves at once.
  // With loot, CheckEnemyRun is handed to the panel instead, so the phase waits for the player.
  if (!loot || !*loot) return CheckEnemyRun();
  MyUI->MyEnemyGet()->OpenView({MyUI.Get(), &RoguelikeUIControl::SetMainScene}, {this, &RogueMapControl::CheckEnemyRun},
                               *loot);
}

// The player's banner opens the new round; then the bridges that lapsed and the stock that the factory added are
// told, the buildings of rooms cut off from the base are taken, and the lines deliver once the tips have played.
void RogueMapControl::OnRoundEnded(const RoundEnd& end) {
  UpdateDoll();  // The round's supply has changed the arms.
  UpdateEnemy(false);
  RoguelikeUIControl& ui = *MyUI;
  ui.MainUI->TeamList->UpdateTeamInfo(false);
  ShowPPT = false;  // One first-visit help page a round at most.
  ui.MainUI->ChangeSceneMode(true, true);
  // The reply's data is copied into the callback, because the banner can outlast the reference
  // this method was given.
  const auto roundBegun = [this, end] {
    RoguelikeUIControl& ui = *MyUI;
    bool told = false;
    const auto tell = [&ui, &told](const std::string& tip) {
      ui.MyTip()->SetTip(tip);
      told = true;
    };
    if (end.bridgesLapsed) tell(ResMgr::GetCodeTxt("provak_RLM_90", "搭设的临时桥梁已失效。"));
    // The map is redrawn only when RemoveBuild reports a change, and before the panels are
    // refreshed.
    if (RemoveBuild(end.cutOffRooms)) UpdateMapData(true, true);
    ui.UpdateUI(false);
    const auto& arms = Model().RoguelikeData()->RoguelikeArmsBaseDataDic;
    // The stock is a flat list of id and amount in turn: {"12", "3", "15", "1"} makes two tips.
    // Testing i + 1 leaves out an unpaired last entry and also holds for an empty list, where
    // size() - 1 would wrap round.
    for (size_t i = 0; i + 1 < end.stock.size(); i += 2) {
      const RoguelikeArmsBaseData* record = Lookup(arms, end.stock[i]);
      tell(FormatText(
          ResMgr::GetCodeTxt("provak_RLM_59", "<color=#FFC000>{0}</color>库存提升<color=#FFC000>{1}</color>个。"),
          record ? record->ArmsName : end.stock[i], end.stock[i + 1]));
    }
    // The lines wait for the tips' time only if a tip was set in this callback; otherwise the
    // delay is 0.
    TrainLineRoundCheck(told ? ui.MyTip()->OverTime() : 0);
  };
  ui.MyChangeRound->ShowRound(true, 0, {this, roundBegun});
}

// Both pointers may be null. The settlement opens only with a settlement and at least one line; in
// the other cases the line panel just refreshes its statuses. The input mask is lifted either way,
// before a panel opens.
void RogueMapControl::OnLinesCollected(const std::shared_ptr<RoguelikeSettlement>* settlement,
                                       const std::vector<std::shared_ptr<UserRoguelikeTrainLine>>* lines) {
  UpdateMapData(true, false);
  MyUI->UpdateUI(false);
  EventMask->SetActive(false);
  if (settlement && *settlement && lines && !lines->empty()) {
    MyUI->MyLineSettlement()->OpenView(*settlement, *lines);
  } else {
    MyUI->MainUI->MyLineInfo->UpdataLineStatus();
  }
}

void RogueMapControl::OnRunSubmitted(const std::vector<std::shared_ptr<Settlement>>& settlements,
                                     const RoguelikeScore& score, bool isWonder) {
  MyUI->MyOverSettlement()->OpenView({MyUI.Get(), &RoguelikeUIControl::SetMainScene}, settlements, score, isWonder);
}

void RogueMapControl::OnBombUsed() {
  // Input is masked before the mode closes, and unlike OnBridgeUsed this reply does not redraw the
  // map itself.
  EventMask->SetActive(true);
  MyUI->MySetMode()->CloseView(true, true);
}

void RogueMapControl::OnBridgeUsed() {
  UpdateMapData(false, true);
  MyUI->MySetMode()->CloseView(true, false);
}

void RogueMapControl::OnTeamSaved() {
  MyUI->TeamSaved();
  DrawMap(true);
}

void RogueMapControl::OnTeamGarrisoned() {
  DrawMap(true);
  // Passing true also puts the monsters already known back in place, which the other replies here
  // do not ask for.
  UpdateEnemy(true);
  MySceneObject->UpdateStatus();
  MyUI->TeamGarrisoned();
}

void RogueMapControl::OnTeamSupplied() {
  // The dolls are refreshed before the panels are told, so these find the new supply.
  UpdateDoll();
  MyUI->TeamSupplied();
}

void RogueMapControl::OnTrainUnitBought() {
  MyUI->MyTopBar()->UpdateUI(false);
  MyUI->MyTrainShop()->CloseView();
}

// A cancel leaves the factory open for a new order; an order closes it.
void RogueMapControl::OnOrderCreated() {
  MyUI->UpdateUI(false);
  Roguelike_OrderFactory& factory = *MyUI->MyOrderFactory();
  // Cancel and order share this reply, so the stored order tells them apart: no arms in it means
  // that it was cancelled.
  if (Model().RoguelikeData()->UserRoguelikeOrder.ArmsInfoDic.empty()) {
    factory.ClearOrder();
  } else {
    factory.CloseView();
  }
}

// A doll's reply rebuilds her view before the detail reads it.
void RogueMapControl::OnDollLevelledUp() {
  Roguelike_CharacterInfo& detail = *MyUI->MyCharacterInfo();
  UpdateDoll(detail.CurCharID());
  detail.UpdateCharInfo(1);
  MyUI->UpdateCharStatus();
  detail.ShowLevelUp();
  detail.UpdateCharShowRes();
  MyUI->MyTopBar()->UpdateUI(false);
}

void RogueMapControl::OnDollCommandUp() {
  Roguelike_CharacterInfo& detail = *MyUI->MyCharacterInfo();
  UpdateDoll(detail.CurCharID());
  detail.UpdateCharInfo(2);
  MyUI->UpdateCharStatus();
  // The upgrade panel closes before the effect is shown on the detail behind it.
  detail.MyUpStack->CloseView();
  detail.ShowStackUp();
  MyUI->MyTopBar()->UpdateUI(false);
}

// The doll on the detail panel is rebuilt first, then the detail and the team's status views read
// her.
void RogueMapControl::OnArmsChanged() {
  Roguelike_CharacterInfo& detail = *MyUI->MyCharacterInfo();
  UpdateDoll(detail.CurCharID());
  detail.UpdateCharShowRes();
  detail.UpdateCharInfo(0);
  MyUI->UpdateCharStatus();
}

void RogueMapControl::OnArmsJobChanged() {
  Roguelike_CharacterInfo& detail = *MyUI->MyCharacterInfo();
  UpdateDoll(detail.CurCharID());
  detail.UpdateCharInfo(0);
  MyUI->UpdateCharStatus();
  detail.MyEquipList->MySelectEquip->CloseView();
}

void RogueMapControl::OnEquipmentChanged() {
  Roguelike_CharacterInfo& detail = *MyUI->MyCharacterInfo();
  // No id is passed, unlike in the other replies of the detail panel, so the refresh is not tied
  // to the doll shown there.
  UpdateDoll();
  detail.UpdateCharInfo(0);
  MyUI->UpdateCharStatus();
  detail.MyEquipList->MySelectEquip->UpdateEquipmentList();
  detail.MyEquipList->MySelectEquip->CloseView();
}

// The room box follows its room's railway, also while it is hidden.
void RogueMapControl::OnRailwayChanged() {
  UpdateMapData(true, false);
  MyUI->UpdateUI(false);
  // Teams that stood on a removed railway were called back.
  MyUI->UpdateCharStatus();
  MyUI->MyRoomBox()->SetPanelStatus();
}

void RogueMapControl::OnBuildingBuilt() {
  UpdateMapData(true, false);
  MyUI->UpdateUI(false);
  // The scene object does not follow from the map update, so it is refreshed on its own.
  MySceneObject->UpdateStatus();
}

// The line views follow the lines; then the editor or the detail that sent it closes.
void RogueMapControl::OnLineCreated() {
  UpdateMapData(true, false);
  MyUI->UpdateUI(false);
  Roguelike_SetTrainLine& panel = *MyUI->MySetTrainLine();
  panel.MyTrainList->UpdataLineStatus();
  panel.MyTrainEditor->ClosePanel();
}

void RogueMapControl::OnLineStopped() {
  UpdateMapData(true, false);
  MyUI->UpdateUI(false);
  Roguelike_SetTrainLine& panel = *MyUI->MySetTrainLine();
  panel.MyTrainList->UpdataLineStatus();
  panel.MyTrainInfo->CloseInfo();
}

// The map data comes first, as the base room and the panels are refreshed from it. BaseProjectMode
// then picks the panel: 1 plays the purchase on the skill panel and refreshes the dolls, 0 updates
// the project tree. Any other mode gets the common refresh alone.
void RogueMapControl::OnProjectUp(const std::shared_ptr<RoguelikeSettlement>& bought) {
  UpdateMapData(true, false);
  if (Ref<RogueMapRoom> base = GetRoomData(m_StartIndex)) base->UpdateBaseBuild();
  MyUI->UpdateUI(false);
  if (MyUI->BaseProjectMode == 1) {
    MyUI->MyActionSkill()->ShowBuyEffect(bought);
    UpdateDoll();
    MyUI->UpdateCharStatus();
  }
  if (MyUI->BaseProjectMode == 0) {
    Ref<Roguelike_BaseProject> tree = MyUI->MyBaseProject();
    tree->UpdatePanel();
    // The null selection clears the project that was picked before the purchase.
    tree->SelectProject(nullptr);
  }
  CheckBGM();
}

// A refusal changes neither map nor panels; the player only gets the tip.
void RogueMapControl::OnProjectRefused(const std::string& tip) { MyUI->MyTip()->SetTip(tip); }

}  // namespace velkars
