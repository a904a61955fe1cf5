#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/topbar/TopBarManager.h"
#include "battle/hud/BattleTitle.h"
#include "model/battle/BattlePhaseRound.h"
#include "model/battle/BattleSystemProxy.h"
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
#include "roguelike/lobby/RoguelikeRank.h"
#include "roguelike/lobby/RoguelikeSelectMap.h"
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

namespace velkars {
namespace {

using Rounds = std::vector<std::shared_ptr<BattlePhaseRound>>;

// Turns the replies of the run's requests into changes of the map and the run's panels. Every reply is dropped while
// another scene is current; a refused one shows the error popup, whose closing leaves for home.
class RoguelikeMed : public GameMediator {
 public:
  static constexpr char NAME[] = "RoguelikeMed";

  RoguelikeMed() : GameMediator(NAME) {
    OnReply("InRoguelikeScene", [this](const Notification& note) {
      if (!note.Has(0)) return TopBarManager::Instance().RetrunHome();
      RoguelikeSceneController = RootOf<velkars::RoguelikeSceneController>(note);
    });
    Reply("RoguelikeStartBack", [](RogueMapControl& map, const Notification&) { map.LoadingOver(true); });
    // A ranking that has just come is shown as it came, without asking again: origin 0 is the lobby's, 1 the panel's.
    Reply("RoguelikeRankBack", [this](RogueMapControl&, const Notification& note) {
      if (note.Int(2) == 1) {
        if (RoguelikeRank* panel = RoguelikeSceneController->MadeRankView()) panel->UpRankData(true, true);
        return;
      }
      if (RoguelikeSelectMap* lobby = RoguelikeSceneController->MadeSelectMap()) lobby->RankArrived();
    });
    Reply("RoguelikeTriggerEventBack", [](RogueMapControl& map, const Notification& note) {
      RogueMapRoom* room = map.GetRoomData(note.Int(1));
      if (!room) return map.RoomOpened();
      room->ShowChangeCube(Callback<>(&map, &RogueMapControl::RoomOpened));
    });
    Reply("RoguelikeTriggerEventChoiceBack", [](RogueMapControl& map, const Notification& note) {
      map.UpdateMapData(true, false);
      map.UpdateDoll();
      map.MyUI->UpdateUI(false);
      const auto* settlement = note.Find<std::shared_ptr<RoguelikeSettlement>>(1);
      if (!settlement) return Log::Debug("事件确认缺少 RoguelikeSettlement");
      map.MyUI->MyEventBox()->SelectEventCB(*settlement);
    });
    Reply("RoguelikeGetJobRewardBack", [](RogueMapControl& map, const Notification&) {
      map.UpdateMapData(true, false);
      map.UpdateDoll();
      map.MyUI->MySelectJob()->CloseView();
      if (!map.CheckSelectChar()) map.CheckCreateEnemy();
    });
    Reply("RoguelikeChooseRoleBack", [](RogueMapControl& map, const Notification&) {
      map.UpdateMapData(true, false);
      map.UpdateDoll();
      map.MyUI->MySelectChar()->CloseView();
      map.CheckCreateEnemy();
    });
    Reply("RoguelikeChangeArmsSkinBack", [](RogueMapControl& map, const Notification&) {
      map.UpdateDoll();
      map.MyUI->UpdateCharStatus();
      map.MyUI->MySelectSkin()->CloseView();
      map.MyUI->MyCharacterInfo()->UpdateCharShowRes();
    });
    for (const char* name : {"RoguelikeBattleStartCommonBack", "RoguelikeBattleStartMonsterBack"}) {
      Reply(name, [](RogueMapControl& map, const Notification& note) {
        EnterBattle(note);
        map.MyUI->MyToBattle()->CloseForBattle();
      });
    }
    Reply("RoguelikeMonsterGenerateBack", [](RogueMapControl& map, const Notification&) {
      map.UpdateEnemy(false);
      map.ShowCreateEnemy();
    });
    Reply("RoguelikeRoundEndPrepareBack", [](RogueMapControl& map, const Notification&) { OnRoundEndPrepare(map); });
    Reply("RoguelikeMonsterMoveNoBattleBack", [](RogueMapControl& map, const Notification& note) {
      map.MyUI->UpdateUI(false);
      map.UpdateDoll();
      map.UpdateEnemy(false);
      map.UpdateMapData(true, false);
      const auto* loot = note.Find<std::shared_ptr<RoguelikeSettlement>>(1);
      if (!loot || !*loot) return map.CheckEnemyRun();
      map.MyUI->MyEnemyGet()->OpenView({map.MyUI.Get(), &RoguelikeUIControl::SetMainScene},
                                       {&map, &RogueMapControl::CheckEnemyRun}, *loot);
    });
    Reply("RoguelikeRoundEndBack", [](RogueMapControl& map, const Notification& note) { OnRoundEnd(map, note); });
    Reply("RoguelikeCollectTrainLineBack", [](RogueMapControl& map, const Notification& note) {
      map.UpdateMapData(true, false);
      map.MyUI->UpdateUI(false);
      map.EventMask->SetActive(false);
      const auto* settlement = note.Find<std::shared_ptr<RoguelikeSettlement>>(1);
      const auto* lines = note.Find<std::vector<std::shared_ptr<UserRoguelikeTrainLine>>>(2);
      if (settlement && *settlement && lines && !lines->empty()) {
        map.MyUI->MyLineSettlement()->OpenView(*settlement, *lines);
      } else {
        map.MyUI->MainUI->MyLineInfo->UpdataLineStatus();
      }
    });
    Reply("RoguelikeSubmitBack", [](RogueMapControl& map, const Notification& note) {
      using Settlements = std::vector<std::shared_ptr<Settlement>>;
      map.MyUI->MyOverSettlement()->OpenView({map.MyUI.Get(), &RoguelikeUIControl::SetMainScene},
                                             note.Get<Settlements>(1), *note.Get<std::shared_ptr<RoguelikeScore>>(2),
                                             note.Bool(3));
    });
    Reply("RoguelikeUseBombBack", [](RogueMapControl& map, const Notification& note) {
      map.EventMask->SetActive(true);
      map.MyUI->MySetMode()->CloseView(true, true);
      const auto* loot = note.Find<std::shared_ptr<RoguelikeSettlement>>(1);
      Model().RoguelikeData()->BattleBombGet = loot ? *loot : nullptr;
    });
    Reply("RoguelikeUseBridgeBack", [](RogueMapControl& map, const Notification&) {
      map.UpdateMapData(false, true);
      map.MyUI->MySetMode()->CloseView(true, false);
    });
    Reply("SaveRTeamBack", [](RogueMapControl& map, const Notification&) {
      map.MyUI->TeamSaved();
      map.DrawMap(true);
    });
    Reply("RoguelikeTeamGarrisonBack", [](RogueMapControl& map, const Notification&) {
      map.DrawMap(true);
      map.UpdateEnemy(true);
      map.MySceneObject->UpdateStatus();
      map.MyUI->TeamGarrisoned();
    });
    for (const char* name : {"RoguelikeArmsRSupplyBack", "RoguelikeTeamRSupplyBack"}) {
      Reply(name, [](RogueMapControl& map, const Notification&) {
        map.UpdateDoll();
        map.MyUI->TeamSupplied();
      });
    }
    Reply("RoguelikeGetTrainUnitBack", [](RogueMapControl& map, const Notification&) {
      map.MyUI->MyTopBar()->UpdateUI(false);
      map.MyUI->MyTrainShop()->CloseView();
    });
    // A cancel leaves the factory open for a new order; an order closes it.
    Reply("RoguelikeCreateOrderBack", [](RogueMapControl& map, const Notification&) {
      map.MyUI->UpdateUI(false);
      Roguelike_OrderFactory& factory = *map.MyUI->MyOrderFactory();
      if (Model().RoguelikeData()->UserRoguelikeOrder.ArmsInfoDic.empty()) {
        factory.ClearOrder();
      } else {
        factory.CloseView();
      }
    });
    // A doll's reply rebuilds her view before the detail reads it.
    Reply("RoguelikeCharLevelUpBack", [](RogueMapControl& map, const Notification&) {
      Roguelike_CharacterInfo& detail = *map.MyUI->MyCharacterInfo();
      map.UpdateDoll(detail.CurCharID());
      detail.UpdateCharInfo(1);
      map.MyUI->UpdateCharStatus();
      detail.ShowLevelUp();
      detail.UpdateCharShowRes();
      map.MyUI->MyTopBar()->UpdateUI(false);
    });
    Reply("RoguelikeCharCmdUpBack", [](RogueMapControl& map, const Notification&) {
      Roguelike_CharacterInfo& detail = *map.MyUI->MyCharacterInfo();
      map.UpdateDoll(detail.CurCharID());
      detail.UpdateCharInfo(2);
      map.MyUI->UpdateCharStatus();
      detail.MyUpStack->CloseView();
      detail.ShowStackUp();
      map.MyUI->MyTopBar()->UpdateUI(false);
    });
    Reply("RoguelikeChangeArmsBack", [](RogueMapControl& map, const Notification&) {
      Roguelike_CharacterInfo& detail = *map.MyUI->MyCharacterInfo();
      map.UpdateDoll(detail.CurCharID());
      detail.UpdateCharShowRes();
      detail.UpdateCharInfo(0);
      map.MyUI->UpdateCharStatus();
    });
    Reply("RoguelikeChangeArmsJobBack", [](RogueMapControl& map, const Notification&) {
      Roguelike_CharacterInfo& detail = *map.MyUI->MyCharacterInfo();
      map.UpdateDoll(detail.CurCharID());
      detail.UpdateCharInfo(0);
      map.MyUI->UpdateCharStatus();
      detail.MyEquipList->MySelectEquip->CloseView();
    });
    Reply("RoguelikeCharEquipmentBack", [](RogueMapControl& map, const Notification&) {
      Roguelike_CharacterInfo& detail = *map.MyUI->MyCharacterInfo();
      map.UpdateDoll();
      detail.UpdateCharInfo(0);
      map.MyUI->UpdateCharStatus();
      detail.MyEquipList->MySelectEquip->UpdateEquipmentList();
      detail.MyEquipList->MySelectEquip->CloseView();
    });
    // The room box follows its room's railway, also while it is hidden.
    for (const char* name : {"RoguelikeGetRailwayBack", "RoguelikeRemoveRailwayBack"}) {
      Reply(name, [](RogueMapControl& map, const Notification&) {
        map.UpdateMapData(true, false);
        map.MyUI->UpdateUI(false);
        // Teams that stood on a removed railway were called back.
        map.MyUI->UpdateCharStatus();
        map.MyUI->MyRoomBox()->SetPanelStatus();
      });
    }
    Reply("RoguelikeGetBuildingBack", [](RogueMapControl& map, const Notification&) {
      map.UpdateMapData(true, false);
      map.MyUI->UpdateUI(false);
      map.MySceneObject->UpdateStatus();
    });
    // The line views follow the lines; then the editor or the detail that sent it closes.
    Reply("RoguelikeCreateTrainLineBack", [](RogueMapControl& map, const Notification&) {
      map.UpdateMapData(true, false);
      map.MyUI->UpdateUI(false);
      Roguelike_SetTrainLine& panel = *map.MyUI->MySetTrainLine();
      panel.MyTrainList->UpdataLineStatus();
      panel.MyTrainEditor->ClosePanel();
    });
    Reply("RoguelikeStopTrainLineBack", [](RogueMapControl& map, const Notification&) {
      map.UpdateMapData(true, false);
      map.MyUI->UpdateUI(false);
      Roguelike_SetTrainLine& panel = *map.MyUI->MySetTrainLine();
      panel.MyTrainList->UpdataLineStatus();
      panel.MyTrainInfo->CloseInfo();
    });
    Reply("RoguelikeBaseProjectUpBack", [](RogueMapControl& map, const Notification& note) {
      map.UpdateMapData(true, false);
      if (RogueMapRoom* base = map.GetRoomData(map.m_StartIndex)) base->UpdateBaseBuild();
      map.MyUI->UpdateUI(false);
      if (map.MyUI->BaseProjectMode == 1) {
        map.MyUI->MyActionSkill()->ShowBuyEffect(note.Get<std::shared_ptr<RoguelikeSettlement>>(1));
        map.UpdateDoll();
        map.MyUI->UpdateCharStatus();
      }
      if (map.MyUI->BaseProjectMode == 0) {
        Roguelike_BaseProject* tree = map.MyUI->MyBaseProject();
        tree->UpdatePanel();
        tree->SelectProject(nullptr);
      }
      map.CheckBGM();
    });
  }

 private:
  using Success = std::function<void(RogueMapControl&, const Notification&)>;

  // The steps that every reply takes; a success reaches the handler only while the scene and its map are there.
  void Reply(std::string_view name, Success success) {
    OnReply(name, [this, success = std::move(success), name = std::string(name)](const Notification& note) {
      if (OrvSceneManager::NowScene() != velkars::RoguelikeSceneController::kScene) return;
      if (note.Code() == "298" && name == "RoguelikeBaseProjectUpBack") {
        const std::string text = ResMgr::GetCodeTxt("provak_RLM_91", "研究条件不足。");
        if (!RoguelikeSceneController || !RoguelikeSceneController->MapScript) return Toast(text);
        return RoguelikeSceneController->MapScript->MyUI->MyTip()->SetTip(text);
      }
      if (!note.Succeeded()) return ShowError(note.Code());
      if (!RoguelikeSceneController || !RoguelikeSceneController->MapScript || !success) return;
      success(*RoguelikeSceneController->MapScript, note);
    });
  }

  // What the map and its records hold may be changes that the server never took: the next visit loads the run again.
  void ShowError(const std::string& code) {
    Model().RoguelikeData()->IsDataLoad = false;
    ShowRequestError(code, [this] {
      if (RoguelikeSceneController && RoguelikeSceneController->MapScript) {
        RoguelikeSceneController->MapScript->EventMask->SetActive(false);
      }
      TopBarManager::Instance().RetrunHome();
    });
  }

  // The monsters' phase opens with its banner when one of them can still act; otherwise the round ends at once.
  static void OnRoundEndPrepare(RogueMapControl& map) {
    RoguelikeUIControl& ui = *map.MyUI;
    ui.MainUI->UpdateUI();
    bool anyCanAct = false;
    if (map.RogueEnemyDic) {
      for (const auto& [id, view] : *map.RogueEnemyDic) anyCanAct = anyCanAct || (view && view->CheckRunOver());
    }
    if (!anyCanAct) return map.CheckEnemyRun();
    ui.MainUI->ChangeSceneMode(false, true);
    ui.MyChangeRound->ShowRound(false, 0, {&map, &RogueMapControl::CheckEnemyRun});
  }

  // The player's banner opens the new round; then the bridges that lapsed and the stock that the factory added are
  // told, the buildings of rooms cut off from the base are taken, and the lines deliver once the tips have played.
  static void OnRoundEnd(RogueMapControl& map, const Notification& note) {
    map.UpdateEnemy(false);
    RogueMapControl::ShowPPT = false;  // One first-visit help page a round at most.
    RoguelikeUIControl& ui = *map.MyUI;
    ui.UpdateCharStatus();
    ui.MainUI->ChangeSceneMode(true, true);
    std::vector<std::string> tips;
    if (note.Bool(4)) tips.push_back(ResMgr::GetCodeTxt("provak_RLM_90", "搭设的临时桥梁已失效。"));
    if (map.RemoveBuild(SplitInts(note.Text(3)))) map.UpdateMapData(true, true);
    const std::vector<std::string> stock = SplitList(note.Text(2));
    for (size_t i = 0; i + 1 < stock.size(); i += 2) {
      const RoguelikeArmsBaseData* arms = Lookup(Model().RoguelikeData()->RoguelikeArmsBaseDataDic, stock[i]);
      tips.push_back(FormatText(
          ResMgr::GetCodeTxt("provak_RLM_59", "<color=#FFC000>{0}</color>库存提升<color=#FFC000>{1}</color>个。"),
          arms ? arms->ArmsName : stock[i], stock[i + 1]));
    }
    ui.MyChangeRound->ShowRound(true, 0, {&map, [&map, tips = std::move(tips)] {
                                            RoguelikeUIControl& ui = *map.MyUI;
                                            for (const std::string& tip : tips) ui.MyTip()->SetTip(tip);
                                            ui.UpdateUI(false);
                                            map.TrainLineRoundCheck(tips.empty() ? 0 : ui.MyTip()->OverTime());
                                          }});
  }

  static void EnterBattle(const Notification& note) {
    BattleTitle::AutoModeState = Prefs::GetInt("isBattleAutoMode", 1);
    Model().BattleSystem()->BattlePhasesList = note.Get<Rounds>(1);
    NotificationHandler::Send("ChangeBattleScene");
    GameManager::Instance->EndBlurEffect();
  }

  Ref<velkars::RoguelikeSceneController> RoguelikeSceneController;
};
REGISTER_MEDIATOR(RoguelikeMed);

}  // namespace
}  // namespace velkars
