#include "app/GameManager.h"
#include "app/GameMediator.h"
#include "app/NotificationHandler.h"
#include "app/Shortcuts.h"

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

// Turns the scout requests' replies into the way into the scout scene.
class ScoutMed : public GameMediator {
 public:
  ScoutMed() : GameMediator("ScoutMed") {
    OnReply("ChangeScoutScene");
    OnReply("ScoutCurrentInfoCallBack", [](const Notification& note) {
      if (!note.Succeeded()) return ShowScoutError(note.Code());
      NotificationHandler::Send("ChangeScoutScene");
    });
  }
};
REGISTER_MEDIATOR(ScoutMed);

}  // namespace velkars
