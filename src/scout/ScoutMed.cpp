#include "app/Game.h"
#include "app/GameMediator.h"
#include "model/player/Settlement.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/ScoutSceneController.h"
#include "scout/map/ScoutBuildingController.h"
#include "scout/map/ScoutCameraMove.h"
#include "scout/map/ScoutMapController.h"
#include "scout/map/ScoutPlayerController.h"
#include "scout/team/ScoutTeamController.h"
#include "scout/ui/PopScoutIncrease.h"
#include "scout/ui/ScoutPops.h"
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

// Closing the error of a refused move or use gives the map its touches back.
std::function<void()> MapInputOn(ScoutMapController* map) {
  return [map = Ref<ScoutMapController>(map)] {
    if (map) map->Operate3DCtr->CanOperate(true);
  };
}

}  // namespace

// Turns the scout requests' replies into the scout scene's changes.
class ScoutMed : public GameMediator {
 public:
  ScoutMed() : GameMediator("ScoutMed") {
    OnReply("ChangeScoutScene");
    OnReply("InScoutScene", [this](const Notification& note) {
      root_ = RootOf<ScoutSceneController>(note);
      if (PanelManager::Instance().isStackEmpty(ScoutSceneController::kScene)) {
        root_->LoadPanel(ScoutSceneController::kTeamPanel);
      }
    });
    OnReply("ScoutCurrentInfoCallBack", [](const Notification& note) {
      if (!note.Succeeded()) return ShowScoutError(note.Code());
      NotificationHandler::Send("ChangeScoutScene");
    });
    OnReply("ScoutInitCallBack", [this](const Notification& note) {
      if (!note.Succeeded()) return ShowScoutError(note.Code());
      if (PopCheckHasScout* pop = root_->MadeCheckHasScout(); pop && pop->IsShowing()) pop->CloseView();
      root_->ScpScoutTeamCtr()->CloseView();
      root_->ScpScoutMapCtr()->OpenView();
    });
    OnReply("ScoutMoveAndMeetCallBack", [this](const Notification& note) {
      ScoutMapController* map = root_->ScpScoutMapCtr();
      if (!note.Succeeded()) return ShowScoutError(note.Code(), MapInputOn(map));
      map->MapPointCtr->ResetPath();
      map->StartMove2DestinationAnim();
      map->MapPointCtr->StartPlayerMove();
    });
    OnReply("ScoutUseBuildingCallBack", [this](const Notification& note) {
      ScoutMapController* map = root_->ScpScoutMapCtr();
      if (!note.Succeeded()) return ShowScoutError(note.Code(), MapInputOn(map));
      if (map->TmpSettle()) {
        map->Operate3DCtr->CanOperate(false);
        return map->BuildingCtr->ForceSettleAnim();
      }
      const auto& run = Model().ScoutData()->SpyMap;
      map->PlayerCtr->CurOil = run ? run->Oil : 0;
      map->BuildingCtr->ChangBuildState2Used(note.Text(1));
      map->Hud().SetTopBar();
      map->Hud().SetTeamData();
      map->Hud().SetKnapsack();
    });
    OnReply("ScoutSubmitCallBack", [this](const Notification& note) {
      if (!note.Succeeded()) return ShowScoutError(note.Code(), ReturnHome);
      if (note.Int(1) != 0 && root_->UseCommonSettle) {
        root_->ScpPopCheckHasScout()->CloseView();
        PopGetItemController::Shared()->OpenView(note.Get<std::shared_ptr<Settlement>>(3),
                                                 {nullptr, [] { TopBarManager::Instance().ShowTopBar(); }});
      }
    });
    OnReply("ScoutFastIncreaseCallBack", [this](const Notification& note) {
      if (!note.Succeeded()) return ShowScoutError(note.Code());
      root_->ScpPopScoutIncrease()->CloseView();
      Toast(CodeText("tarmeln_0140", note.Int(1)));
      root_->ScpScoutTeamCtr()->SetBtnScout();
    });
  }

 private:
  Ref<ScoutSceneController> root_;
};
REGISTER_MEDIATOR(ScoutMed);

}  // namespace velkars
