#include <functional>
#include <map>
#include <string>

#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "model/player/Settlement.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/ScoutRewards.h"
#include "scout/ScoutSceneController.h"
#include "scout/map/ScoutBuildingController.h"
#include "scout/map/ScoutCameraMove.h"
#include "scout/map/ScoutMapController.h"
#include "scout/map/ScoutPlayerController.h"
#include "scout/team/ScoutTeamController.h"
#include "scout/ui/PopScoutIncrease.h"
#include "scout/ui/PopScoutSettle.h"
#include "scout/ui/ScoutPops.h"
#include "scout/ui/ScoutUIController.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {
namespace {

// The code with which the server says the scout mode cannot go on: the player is sent home.
constexpr char kUnavailable[] = "501";

void ReturnHome() {
  GameManager::Instance->EndBlurEffect();
  NotificationHandler::Send("ChangeMainScene");
}

// The error popup of a failed scout request; closing it after code "501" returns home, else runs `onClose`.
void ShowScoutError(const std::string& code, std::function<void()> onClose = nullptr) {
  ShowRequestError(code, code == kUnavailable ? std::function<void()>(ReturnHome) : std::move(onClose));
}

// The six reward tables of a successful end, from element `first` on.
ScoutRewardTables TablesOf(const Notification& note, std::size_t first) {
  ScoutRewardTables tables;
  ScoutRewardTable* order[] = {&tables.guaranteedItems, &tables.guaranteedResources,
                               &tables.successItems,    &tables.successResources,
                               &tables.boxItems,        &tables.boxResources};
  for (std::size_t table = 0; table < std::size(order); ++table) {
    if (note.Has(first + table)) *order[table] = note.Get<ScoutRewardTable>(first + table);
  }
  return tables;
}

}  // namespace

// Turns the scout requests' replies into the scout scene's changes.
class ScoutMed : public GameMediator {
 public:
  ScoutMed() : GameMediator("ScoutMed") {
    ShowErrorsWith(ShowScoutError);
    OnReply("ChangeScoutScene");
    OnReply("InScoutScene", [](const Notification& note) {
      if (PanelManager::Instance().isStackEmpty(ScoutSceneController::kScene)) {
        RootOf<ScoutSceneController>(note)->LoadPanel(ScoutSceneController::kTeamPanel);
      }
    });
    OnSuccess("ScoutCurrentInfoCallBack", [](const Notification&) {
      // Asked again at the day's turn while the team panel shows: it counts the new day's chances where it stands.
      if (auto* root = Shown<ScoutSceneController>()) {
        if (auto team = root->MadeTeam()) team->SetBtnScout();
        return;
      }
      NotificationHandler::Send("ChangeScoutScene");
    });
    OnSuccess<ScoutSceneController>("ScoutInitCallBack", [](ScoutSceneController& root, const Notification&) {
      if (auto pop = root.MadeCheckHasScout(); pop && pop->IsShowing()) pop->CloseView();
      root.ScpScoutTeamCtr()->CloseView();
      root.OpenMap();
    });
    OnSuccessHeld(
        "ScoutMoveAndMeetCallBack", [this](const Notification& note, QueueHold& hold) { OnMoveAndMeet(note, hold); },
        MapInputOn);
    OnSuccess<ScoutSceneController>("ScoutSubmitCallBack", &ScoutMed::OnSubmit, ReturnHome);
    OnSuccess<ScoutSceneController>("ScoutSwitchModeCallBack", [](ScoutSceneController& root, const Notification&) {
      root.ScpScoutMapCtr()->SetFlightMode();
      root.ScpMapUICtr()->UpdateModeShow();
    });
    OnReply("ScoutUseAircraftCallBack", &ScoutMed::OnUseAircraft);
    OnSuccessHeld(
        "ScoutUseBuildingCallBack", [this](const Notification& note, QueueHold& hold) { OnUseBuilding(note, hold); },
        MapInputOn);
    OnSuccess<ScoutSceneController>("ScoutFastIncreaseCallBack",
                                    [](ScoutSceneController& root, const Notification& note) {
                                      root.ScpPopScoutIncrease()->CloseView();
                                      Toast(CodeText("tarmeln_0140", note.Int(1)));
                                      root.ScpScoutTeamCtr()->SetBtnScout();
                                    });
    OnReply("ForceSettle", &ScoutMed::OnForceSettle);
  }

 private:
  // A run that ends away from the map has no walk or death to wait for: its settlement, counted as it came, is spent.
  static void SpendEndAway() { Model().ScoutData()->TmpSettle = nullptr; }

  static void MapInputOn() {
    auto* root = Shown<ScoutSceneController>();
    if (Ref<ScoutMapController> map = root ? root->MadeMap() : nullptr) map->Operate3DCtr->CanOperate(true);
  }

  // A move that ends the run keeps the queue until the squad has met what ends it.
  void OnMoveAndMeet(const Notification&, QueueHold& hold) {
    auto* root = Shown<ScoutSceneController>();
    if (!root) return SpendEndAway();
    ScoutMapController& map = *root->ScpScoutMapCtr();
    if (map.TmpSettle()) settling_["ScoutMoveAndMeet"] = hold.For("the squad walks to the meeting that ends the run");
    map.MapPointCtr->ResetPath();
    map.StartMove2DestinationAnim();
    map.MapPointCtr->StartPlayerMove();
  }

  static void OnSubmit(ScoutSceneController& root, const Notification& note) {
    const int operation = note.Int(1);
    const int extra = note.Int(2);
    if (operation == 0) {
      // A success can answer either give-up: the pop-ups that asked go, so that none shows through its settlement.
      if (const Ref<PopCheckHasScout> pop = root.MadeCheckHasScout(); pop && pop->IsShowing()) pop->CloseView();
      root.ScpSecConfirm()->CloseView();
      root.ScpPopScoutOption()->CloseView();
      return root.ScpPopScoutSettle()->OpenView(0, extra, TablesOf(note, 3));
    }
    auto settlement = note.Get<std::shared_ptr<Settlement>>(3);
    if (root.UseCommonSettle) {
      root.ScpPopCheckHasScout()->CloseView();
      PopGetItemController::Shared()->OpenView(std::move(settlement),
                                               {nullptr, [] { TopBarManager::Instance().ShowTopBar(); }});
      return;
    }
    root.ScpSecConfirm()->CloseView();
    root.ScpPopScoutOption()->CloseView();
    root.ScpPopScoutSettle()->OpenView(operation, extra, std::move(settlement));
  }

  // A refusal is shown whatever is shown; the map's buttons that wait on it are met only on the scene.
  void OnUseAircraft(const Notification& note) {
    if (!note.Succeeded()) {
      return ShowRefusal(note.Code(), [] {
        if (auto* root = Shown<ScoutSceneController>()) root->ScpMapUICtr()->OnAircraftRefused();
      });
    }
    auto* root = Shown<ScoutSceneController>();
    if (!root) return;
    ScoutUIController& hud = *root->ScpMapUICtr();
    // The command lets through only the three aircraft.
    const std::string id = note.Text(1);
    if (id == "ac1") {
      hud.UseAircraft1Return();
    } else if (id == "ac2") {
      hud.UseAircraft2Return();
    } else {
      hud.UseAircraft3Return();
    }
    hud.SetTopBar();
    root->ScpScoutMapCtr()->BuildingCtr->ChangBuildState2Know();
  }

  // A use that kills the squad keeps the queue until its settlement.
  void OnUseBuilding(const Notification& note, QueueHold& hold) {
    auto* root = Shown<ScoutSceneController>();
    if (!root) return SpendEndAway();
    ScoutMapController& map = *root->ScpScoutMapCtr();
    if (map.TmpSettle()) {
      settling_["ScoutUseBuilding"] = hold.For("the squad dies in the building");
      map.Operate3DCtr->CanOperate(false);
      return map.BuildingCtr->ForceSettleAnim();
    }
    if (const auto& run = Model().ScoutData()->SpyMap) map.PlayerCtr->CurOil = run->Oil;
    map.BuildingCtr->ChangBuildState2Used(note.Text(1));
    ScoutUIController& hud = *root->ScpMapUICtr();
    hud.SetTopBar();
    hud.SetTeamData();
    hud.SetKnapsack();
  }

  // The run's end is the model's whatever is shown: its pending settlement is spent and the queue that waited for it
  // let go. Only the settlement's popup waits for the scene.
  void OnForceSettle(const Notification& note) {
    const std::string origin = note.Has(1) ? note.Text(1) : "";
    auto* root = Shown<ScoutSceneController>();
    if (!note.Succeeded()) {
      ShowRefusal(note.Code(), ReturnHome);
    } else if (note.Count() > 3) {
      if (root) root->ScpPopScoutSettle()->OpenView(0, note.Int(2), TablesOf(note, 3));
    } else {
      if (root) root->ScpPopScoutSettle()->OpenView(1, 0, note.Get<std::shared_ptr<Settlement>>(2));
      Model().ScoutData()->TmpSettle = nullptr;
    }
    // The settlement ends the walk, or the death, that held the queue. A use that ends the run at once is answered
    // under this name, which is not its request's, so it is released as that request's reply.
    if (auto held = settling_.extract(origin)) return held.mapped()();
    if (origin == "ScoutUseBuilding") NotificationHandler::RecievedNotification("ScoutUseBuildingCallBack");
  }

  // The releases of the replies held until a settlement, by the request that it comes from.
  std::map<std::string, std::function<void()>> settling_;
};
REGISTER_MEDIATOR(ScoutMed);

// The day's chances come back at 05:00: a team panel left open asks for them, or it would refuse a run for want of one.
const bool kScoutDayHooked = Hooks().DayTurned.Add([] {
  auto* root = GameMediator::Shown<ScoutSceneController>();
  // Only a panel that is there to show them: on the map, none is made for the day's turn.
  if (Ref<ScoutTeamController> team = root ? root->MadeTeam() : nullptr; team && team->IsVisible())
    NotificationHandler::Send("ScoutCurrentInfo");
});

}  // namespace velkars
