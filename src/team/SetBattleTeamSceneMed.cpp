#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/topbar/TopBarController.h"
#include "model/GameDataCache.h"
#include "model/battle/BattlePhaseRound.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/player/Settlement.h"
#include "team/SetTeamSceneController.h"
#include "team/edit/SetTeamInfoView.h"
#include "team/slots/SelectCharView.h"
#include "team/sortie/SetTeamToBattleView.h"
#include "ui/items/PopGetItemController.h"
#include "ui/team/ActiveStage.h"

namespace velkars {

namespace {

using TeamScene = SetTeamSceneController;
using Settlements = std::vector<std::shared_ptr<Settlement>>;

constexpr char kScene[] = "SetTeamScene";
constexpr int kStorySource = 6;

void StepBack() { PanelManager::Instance().PanelBack(); }

void ShowAgentTeam() {
  if (auto* view = TeamScene::Shown<SetTeamToBattleView>()) view->SetDefault(true);
}

void ShowGetItem(Settlements list) {
  static const std::map<std::string, std::string> kToasts = {{"2", "tarmeln_0050"},
                                                             {"3", "tarmeln_0051"},
                                                             {"4", "tarmeln_0052"},
                                                             {"5", "tarmeln_0053"},
                                                             {"6", "tarmeln_0054"}};
  if (list.empty()) return EndStoryStage();
  const auto settlement = list.front();
  list.erase(list.begin());
  Model().UpdateUserSettlement(*settlement, kStorySource);
  if (kToasts.contains(settlement->Code)) Toast(CodeText(kToasts.at(settlement->Code)));
  PopGetItemController::Shared()->OpenView(settlement, [list] { ShowGetItem(list); });
}

// Answers the replies of the team set-up, and opens the battle scene when a battle has started.
class SetBattleTeamSceneMed : public GameMediator {
 public:
  SetBattleTeamSceneMed() : GameMediator("SetBattleTeamScene") {
    OnReply("InSetBattleScene");
    On("ChangeSetBattleScene",
       [](const Notification& note) { TeamScene::GoToState = note.Count() == 1 ? note.Text() : "1"; });
    On("StartCampaignMopupBack", OnMopupStarted);
    OnReply("SaveTeamCallBack", OnTeamSaved);
    On("ArmsSupplyCallBack", OnSupplied);
    On("TeamSupplyCallBack", OnSupplied);
    OnReply("BattleCallBack", OnBattleStarted);
    OnReply("GetAgentTeamBack", [](const Notification&) {
      if (auto* root = OrvSceneManager::CurrentRoot<TeamScene>()) root->LoadPanel("SetTeamToBattleView");
    });
    OnSuccess("SwitchAgentTeamBack", [](const Notification&) { ShowAgentTeam(); });
    OnSuccess(
        "PlotSettlementCallBack", [](const Notification& note) { ShowGetItem(note.Get<Settlements>(1)); },
        EndStoryStage);
    OnSuccess("QuickSwitchTeamBack", OnSuitsSwitched, ShowAgentTeam);
  }

 private:
  // Other scenes send the same requests and answer them by themselves.
  static bool ReleaseIn(std::string_view scene, const Notification& note) {
    if (OrvSceneManager::NowScene() != scene) return false;
    NotificationHandler::RecievedNotification(note.Name());
    return true;
  }

  static void OnMopupStarted(const Notification& note) {
    if (ReleaseIn(kScene, note)) note.Succeeded() ? StepBack() : ShowRequestError(note.Code(), StepBack);
  }

  // The views show the stored team again, which undoes an edit that was refused.
  static void OnTeamSaved(const Notification&) {
    if (auto* view = TeamScene::Shown<SelectCharView>()) view->ShowTeam();
    if (auto* view = TeamScene::Shown<SetTeamInfoView>()) view->OpenView();
  }

  static void OnSupplied(const Notification& note) {
    if (ReleaseIn("CharacterScene", note) || !ReleaseIn(kScene, note)) return;
    const bool isWholeTeam = note.Name() == "TeamSupplyCallBack";
    if (auto* view = TeamScene::Shown<SetTeamInfoView>()) view->OnSupplied(isWholeTeam);
    if (auto* view = TeamScene::Shown<SetTeamToBattleView>()) isWholeTeam ? view->OnTeamSupply() : view->OnArmsSupply();
  }

  static void OnSuitsSwitched(const Notification&) {
    GameManager::Instance->TopBar->UpdateData();
    ShowAgentTeam();
    StartBattle(kAgentTeam);
  }

  static void OnBattleStarted(const Notification& note) {
    if (note.Succeeded()) {
      GameDataCache::Instance().isRTB = true;
      Model().BattleSystem()->BattlePhasesList = note.Get<BattleRounds>(1);
      NotificationHandler::Send("ChangeBattleScene");
    } else if (note.Code() == "101" || note.Code() == "102") {
      ShowMessage(CodeText("98"), CodeText(note.Code() == "101" ? "99" : "100"));
    } else if (note.Code() == "104") {
      NotificationHandler::Send("GetCampaignEventCounts");
    } else {
      ShowRequestError(note.Code());
    }
  }
};

}  // namespace

REGISTER_MEDIATOR(SetBattleTeamSceneMed);

}  // namespace velkars
