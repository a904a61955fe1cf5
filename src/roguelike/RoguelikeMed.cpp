#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/topbar/TopBarManager.h"
#include "battle/hud/BattleTitle.h"
#include "model/battle/BattlePhaseRound.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/player/Settlement.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "model/roguelike/UserRoguelikeTrainLine.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/lobby/RoguelikeRank.h"
#include "roguelike/lobby/RoguelikeSelectMap.h"
#include "roguelike/map/RogueMapControl.h"

namespace velkars {
namespace {

using Rounds = std::vector<std::shared_ptr<BattlePhaseRound>>;
using Root = RoguelikeSceneController;
using RunMap = RogueMapControl;
using Loot = std::shared_ptr<RoguelikeSettlement>;

// Turns the replies of the run's requests into calls on the map, which lays out itself and the run's panels. Every
// reply is dropped while another scene is current; a refused one shows the error popup, whose closing leaves for home.
class RoguelikeMed : public GameMediator {
 public:
  static constexpr char NAME[] = "RoguelikeMed";

  RoguelikeMed() : GameMediator(NAME) {
    // What the map and its records hold may be changes that the server never took: the next visit loads the run
    // again.
    ShowErrorsWith([](const std::string& code, const std::function<void()>&) {
      Model().RoguelikeData()->IsDataLoad = false;
      ShowRequestError(code, [] {
        if (Ref<RunMap> map = MapShown()) map->EventMask->SetActive(false);
        TopBarManager::Instance().RetrunHome();
      });
    });
    OnReply("InRoguelikeScene", [](const Notification& note) {
      if (!note.Has(0)) return TopBarManager::Instance().RetrunHome();
      RootOf<Root>(note);
    });
    // A purchase made from the lobby changes the stock that its entry costs are shown against. The shop answers the
    // reply and frees the queue; here it is only watched.
    On("SubmitShopCallBack", [](const Notification&) {
      const Root* root = Shown<Root>();
      Ref<RoguelikeSelectMap> lobby = root ? root->MadeSelectMap() : nullptr;
      if (lobby && lobby->LevelInfoController) lobby->LevelInfoController->ShowInfo();
    });
    ToMap("RoguelikeStartBack", [](RunMap& map, const Notification&) { map.LoadingOver(true); });
    // A ranking that has just come is shown as it came, without asking again: origin 0 is the lobby's, 1 the panel's;
    // any other asked for neither.
    OnSuccess<Root>("RoguelikeRankBack", [](Root& root, const Notification& note) {
      if (!root.MapScript) return;
      if (note.Int(2) == 1) {
        if (auto panel = root.MadeRankView()) panel->UpRankData(true, true);
        return;
      }
      if (note.Int(2) != 0) return;
      if (auto lobby = root.MadeSelectMap()) lobby->RankArrived();
    });
    ToMap("RoguelikeTriggerEventBack",
          [](RunMap& map, const Notification& note) { map.OnEventTriggered(note.Int(1)); });
    ToMap("RoguelikeTriggerEventChoiceBack", [](RunMap& map, const Notification& note) {
      // A choice's reply is its code and its settlement, nothing more.
      map.OnEventChosen(note.Count() == 2 ? note.Find<Loot>(1) : nullptr);
    });
    ToMap("RoguelikeGetJobRewardBack", [](RunMap& map, const Notification&) { map.OnJobRewarded(); });
    ToMap("RoguelikeChooseRoleBack", [](RunMap& map, const Notification&) { map.OnRoleChosen(); });
    ToMap("RoguelikeChangeArmsSkinBack", [](RunMap& map, const Notification&) { map.OnSkinChanged(); });
    for (const char* name : {"RoguelikeBattleStartCommonBack", "RoguelikeBattleStartMonsterBack"}) {
      ToMap(name, [](RunMap& map, const Notification& note) {
        EnterBattle(note);
        map.OnBattleEntered();
      });
    }
    ToMap("RoguelikeMonsterGenerateBack", [](RunMap& map, const Notification&) { map.OnMonstersGenerated(); });
    ToMap("RoguelikeRoundEndPrepareBack", [](RunMap& map, const Notification&) { map.OnRoundEndPrepared(); });
    ToMap("RoguelikeMonsterMoveNoBattleBack",
          [](RunMap& map, const Notification& note) { map.OnMonstersMoved(note.Find<Loot>(1)); });
    ToMap("RoguelikeRoundEndBack", [](RunMap& map, const Notification& note) {
      map.OnRoundEnded({note.Bool(4), SplitInts(note.Text(3)), SplitList(note.Text(2))});
    });
    ToMap("RoguelikeCollectTrainLineBack", [](RunMap& map, const Notification& note) {
      map.OnLinesCollected(note.Find<Loot>(1), note.Find<std::vector<std::shared_ptr<UserRoguelikeTrainLine>>>(2));
    });
    ToMap("RoguelikeSubmitBack", [](RunMap& map, const Notification& note) {
      map.OnRunSubmitted(note.Get<std::vector<std::shared_ptr<Settlement>>>(1),
                         *note.Get<std::shared_ptr<RoguelikeScore>>(2), note.Bool(3));
    });
    ToMap("RoguelikeUseBombBack", [](RunMap& map, const Notification& note) {
      map.OnBombUsed();
      const Loot* loot = note.Find<Loot>(1);
      Model().RoguelikeData()->BattleBombGet = loot ? *loot : nullptr;
    });
    ToMap("RoguelikeUseBridgeBack", [](RunMap& map, const Notification&) { map.OnBridgeUsed(); });
    ToMap("SaveRTeamBack", [](RunMap& map, const Notification&) { map.OnTeamSaved(); });
    ToMap("RoguelikeTeamGarrisonBack", [](RunMap& map, const Notification&) { map.OnTeamGarrisoned(); });
    for (const char* name : {"RoguelikeArmsRSupplyBack", "RoguelikeTeamRSupplyBack"}) {
      ToMap(name, [](RunMap& map, const Notification&) { map.OnTeamSupplied(); });
    }
    ToMap("RoguelikeGetTrainUnitBack", [](RunMap& map, const Notification&) { map.OnTrainUnitBought(); });
    ToMap("RoguelikeCreateOrderBack", [](RunMap& map, const Notification&) { map.OnOrderCreated(); });
    ToMap("RoguelikeCharLevelUpBack", [](RunMap& map, const Notification&) { map.OnDollLevelledUp(); });
    ToMap("RoguelikeCharCmdUpBack", [](RunMap& map, const Notification&) { map.OnDollCommandUp(); });
    ToMap("RoguelikeChangeArmsBack", [](RunMap& map, const Notification&) { map.OnArmsChanged(); });
    ToMap("RoguelikeChangeArmsJobBack", [](RunMap& map, const Notification&) { map.OnArmsJobChanged(); });
    ToMap("RoguelikeCharEquipmentBack", [](RunMap& map, const Notification&) { map.OnEquipmentChanged(); });
    for (const char* name : {"RoguelikeGetRailwayBack", "RoguelikeRemoveRailwayBack"}) {
      ToMap(name, [](RunMap& map, const Notification&) { map.OnRailwayChanged(); });
    }
    ToMap("RoguelikeGetBuildingBack", [](RunMap& map, const Notification&) { map.OnBuildingBuilt(); });
    ToMap("RoguelikeCreateTrainLineBack", [](RunMap& map, const Notification&) { map.OnLineCreated(); });
    ToMap("RoguelikeStopTrainLineBack", [](RunMap& map, const Notification&) { map.OnLineStopped(); });
    // Code "298": the research's conditions are not met, which is a tip and not an error.
    OnReply<Root>("RoguelikeBaseProjectUpBack", [this](Root& root, const Notification& note) {
      if (note.Code() == "298") {
        const std::string text = ResMgr::GetCodeTxt("provak_RLM_91", "研究条件不足。");
        return root.MapScript ? root.MapScript->OnProjectRefused(text) : Toast(text);
      }
      if (!note.Succeeded()) return ShowRefusal(note.Code());
      if (root.MapScript) root.MapScript->OnProjectUp(note.Get<Loot>(1));
    });
  }

 private:
  static Ref<RunMap> MapShown() {
    Root* root = Shown<Root>();
    return root ? root->MapScript : nullptr;
  }

  // A success reaches the map only while the scene and its map are there.
  void ToMap(std::string_view name, std::function<void(RunMap&, const Notification&)> answer) {
    OnSuccess<Root>(name, [answer = std::move(answer)](Root& root, const Notification& note) {
      if (root.MapScript) answer(*root.MapScript, note);
    });
  }

  static void EnterBattle(const Notification& note) {
    BattleTitle::AutoModeState = Prefs::GetInt("isBattleAutoMode", 1);
    Model().BattleSystem()->BattlePhasesList = note.Get<Rounds>(1);
    NotificationHandler::Send("ChangeBattleScene");
    GameManager::Instance->EndBlurEffect();
  }
};
REGISTER_MEDIATOR(RoguelikeMed);

}  // namespace
}  // namespace velkars
