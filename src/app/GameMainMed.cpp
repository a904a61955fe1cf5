/*
 * Routes failure notifications to NotificationHandler, except a forced logout, which it carries
 * out itself. That path informs the player and doll models, then shows a toast if someone was
 * logged in, and ends with the scene manager's OnLogOut.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

// Hands the request layer's failures to the queue's dialogs.
class GameMainMed : public GameMediator {
 public:
  GameMainMed() : GameMediator("GameMainMed") {
    On("AntoLogout", &GameMainMed::OnAutoLogout);
    On("ServerError", [](const Notification&) { NotificationHandler::Instance->OnServerError(); });
    OnReply("UpdatePlayerDataCallBack");
    On("NetWorkError", [](const Notification& note) {
      // The sender may leave out the text; "K006" then stands in for it.
      NotificationHandler::Instance->OnNetError(note.Has(0) ? note.Text(0) : "K006");
    });
    On("MAINTAIN", [](const Notification& note) { NotificationHandler::Instance->OnMaintaince(note.Text(1)); });
    On("InHandleRepeat", [](const Notification&) { NotificationHandler::Instance->OnInHandleRepeat(); });
  }

 private:
  void OnAutoLogout(const Notification& note) {
    // Start-up has no session to lose and no login view to return to.
    if (OrvSceneManager::NowScene() == "PreLoading") return NotificationHandler::Instance->OnServerError();
    Model().PlayerData()->OnLogout();
    Model().DollData()->OnLogout();
    // Decided before OnLogOut runs, while IsLoggedin still speaks of the session that is ending. A
    // text sent along, such as "7", is added after a space.
    if (OrvSceneManager::Instance->IsLoggedin) Toast(CodeText("K013") + (note.Has(0) ? " " + note.Text() : ""));
    OrvSceneManager::Instance->OnLogOut(true);
  }
};

}  // namespace

REGISTER_MEDIATOR(GameMainMed);

}  // namespace velkars
