#include "app/Game.h"
#include "app/GameMediator.h"
#include "model/player/Settlement.h"
#include "scout/ScoutSceneController.h"
#include "scout/map/ScoutMapController.h"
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
