#include "app/Game.h"
#include "app/GameMediator.h"
#include "battle/hud/BattleTitle.h"
#include "model/battle/BattlePhaseRound.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/map/RogueMapControl.h"
#include "ui/topbar/TopBarManager.h"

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
    Reply("RoguelikeRankBack", nullptr);
    Reply("RoguelikeTriggerEventBack",
          [](RogueMapControl& map, const Notification&) { map.UpdateMapData(true, false); });
    Reply("RoguelikeTriggerEventChoiceBack", [](RogueMapControl& map, const Notification& note) {
      map.UpdateMapData(true, false);
      if (note.Count() != 2) Log::Debug("事件确认缺少 RoguelikeSettlement");
    });
    for (const char* name :
         {"RoguelikeGetJobRewardBack", "RoguelikeChooseRoleBack", "RoguelikeMonsterMoveNoBattleBack",
          "RoguelikeCollectTrainLineBack", "RoguelikeGetBuildingBack", "RoguelikeGetRailwayBack",
          "RoguelikeRemoveRailwayBack", "RoguelikeCreateTrainLineBack", "RoguelikeStopTrainLineBack"}) {
      Reply(name, [](RogueMapControl& map, const Notification&) { map.UpdateMapData(true, false); });
    }
    for (const char* name : {"RoguelikeBattleStartCommonBack", "RoguelikeBattleStartMonsterBack"}) {
      Reply(name, [](RogueMapControl&, const Notification& note) { EnterBattle(note); });
    }
    Reply("RoguelikeRoundEndBack", [](RogueMapControl& map, const Notification& note) {
      if (!note.Text(3).empty()) map.UpdateMapData(true, true);
    });
    Reply("RoguelikeUseBridgeBack", [](RogueMapControl& map, const Notification&) { map.UpdateMapData(true, true); });
    Reply("RoguelikeUseBombBack", [](RogueMapControl&, const Notification& note) {
      const auto* loot = note.Find<std::shared_ptr<RoguelikeSettlement>>(1);
      Model().RoguelikeData()->BattleBombGet = loot ? *loot : nullptr;
    });
    for (const char* name :
         {"SaveRTeamBack", "RoguelikeArmsRSupplyBack", "RoguelikeTeamRSupplyBack", "RoguelikeTeamGarrisonBack",
          "RoguelikeMonsterGenerateBack", "RoguelikeRoundEndPrepareBack", "RoguelikeSubmitBack",
          "RoguelikeGetTrainUnitBack", "RoguelikeChangeArmsSkinBack", "RoguelikeCharLevelUpBack",
          "RoguelikeCharCmdUpBack", "RoguelikeChangeArmsBack", "RoguelikeChangeArmsJobBack",
          "RoguelikeCharEquipmentBack", "RoguelikeCreateOrderBack"}) {
      Reply(name, [](RogueMapControl& map, const Notification&) { map.DrawMap(true); });
    }
    Reply("RoguelikeBaseProjectUpBack", [](RogueMapControl& map, const Notification&) {
      map.UpdateMapData(true, false);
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
        return Toast(CodeText("provak_RLM_91"));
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
