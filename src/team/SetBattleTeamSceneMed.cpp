/*
 * Turns the replies that concern the team set-up into changes on whichever panel is open. The
 * reply handlers look up their view when the reply comes and leave it alone when it is not shown,
 * so a late reply does not reach a closed view. Two replies lead onward: a successful battle start
 * stores the battle's phases and asks for the battle scene, while a story settlement shows its
 * rewards one after another and then ends the story stage.
 */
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

// Works through the list one pop-up at a time: it takes off the first settlement and gives the
// shortened list to the pop-up's callback, which calls this again. Two settlements make three
// calls, and the third finds the list empty and ends the stage.
void ShowGetItem(Settlements list) {
  static const std::map<std::string, std::string> kToasts = {{"2", "tarmeln_0050"},
                                                             {"3", "tarmeln_0051"},
                                                             {"4", "tarmeln_0052"},
                                                             {"5", "tarmeln_0053"},
                                                             {"6", "tarmeln_0054"}};
  if (list.empty()) return EndStoryStage();
  // The pointer is copied, since the erase below would leave a reference to the first element
  // dangling.
  const auto settlement = list.front();
  list.erase(list.begin());
  Model().UpdateUserSettlement(*settlement, kStorySource);
  // Codes outside the table get no toast; the check also keeps at() from throwing for them.
  if (kToasts.contains(settlement->Code)) Toast(CodeText(kToasts.at(settlement->Code)));
  PopGetItemController::Shared()->OpenView(settlement, {nullptr, [list] { ShowGetItem(list); }});
}

// Answers the replies of the team set-up, and opens the battle scene when a battle has started.
class SetBattleTeamSceneMed : public GameMediator {
 public:
  SetBattleTeamSceneMed() : GameMediator("SetBattleTeamScene") {
    OnReply("InSetBattleScene");
    // A single value sets the mode, "2" for a mop-up. Any other number of values puts it back to
    // "1", so the mode of an earlier visit does not linger.
    On("ChangeSetBattleScene",
       [](const Notification& note) { TeamScene::GoToState = note.Count() == 1 ? note.Text() : "1"; });
    OnSuccessIn<TeamScene>("StartCampaignMopupBack", [](TeamScene&, const Notification&) { StepBack(); }, StepBack);
    OnReply("SaveTeamCallBack", OnTeamSaved);
    // The character scene sends the same requests and shows nothing of their replies; other scenes answer their own.
    for (const char* name : {"ArmsSupplyCallBack", "TeamSupplyCallBack"}) {
      OnReplyWhile(name, [] { return OrvSceneManager::NowScene() == "CharacterScene"; });
      OnReplyWhile(name, [] { return OrvSceneManager::NowScene() == kScene; }, OnSupplied);
    }
    // 101 and 102 say why the team cannot go out; on 104 the stages' counts are fetched again.
    OnSuccess("BattleCallBack", OnBattleStarted,
              {{"101", ShowTeamRefused},
               {"102", ShowTeamRefused},
               {"104", [](const Notification&) { NotificationHandler::Send("GetCampaignEventCounts"); }}});
    OnReply<TeamScene>("GetAgentTeamBack",
                       [](TeamScene& root, const Notification&) { root.LoadPanel("SetTeamToBattleView"); });
    OnSuccess("SwitchAgentTeamBack", [](const Notification&) { ShowAgentTeam(); });
    OnSuccess(
        "PlotSettlementCallBack", [](const Notification& note) { ShowGetItem(note.Get<Settlements>(1)); },
        EndStoryStage);
    OnSuccess("QuickSwitchTeamBack", OnSuitsSwitched, ShowAgentTeam);
  }

 private:
  // The views show the stored team again, which undoes an edit that was refused.
  static void OnTeamSaved(const Notification&) {
    if (auto* view = TeamScene::Shown<SelectCharView>()) view->ShowTeam();
    if (auto* view = TeamScene::Shown<SetTeamInfoView>()) view->OpenView();
  }

  static void OnSupplied(const Notification& note) {
    // One handler serves both replies and tells them apart by name. The editor needs the
    // difference because it reports a shortage only after supplying a whole team.
    const bool isWholeTeam = note.Name() == "TeamSupplyCallBack";
    if (auto* view = TeamScene::Shown<SetTeamInfoView>()) view->OnSupplied(isWholeTeam);
    if (auto* view = TeamScene::Shown<SetTeamToBattleView>()) isWholeTeam ? view->OnTeamSupply() : view->OnArmsSupply();
  }

  static void OnSuitsSwitched(const Notification&) {
    // QuickSwitchTeamCommand may have stored new player resources, so the top bar is redrawn
    // before the battle starts.
    GameManager::Instance->TopBar->UpdateData();
    ShowAgentTeam();
    StartBattle(kAgentTeam);
  }

  static void OnBattleStarted(const Notification& note) {
    GameDataCache::Instance().isRTB = true;
    // Stored before the scene change is sent, so that the phases are in place when the battle
    // scene comes up.
    Model().BattleSystem()->BattlePhasesList = note.Get<BattleRounds>(1);
    NotificationHandler::Send("ChangeBattleScene");
  }

  static void ShowTeamRefused(const Notification& note) {
    // Only "101" and "102" are routed here, so any code other than "101" is "102".
    ShowMessage(CodeText("98"), CodeText(note.Code() == "101" ? "99" : "100"));
  }
};

}  // namespace

REGISTER_MEDIATOR(SetBattleTeamSceneMed);

}  // namespace velkars
