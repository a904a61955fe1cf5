#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "base/workshop/WorkshopViews.h"
#include "model/player/Settlement.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {
namespace {

std::vector<int> SlotsOf(const Notification& note) { return note.Get<std::vector<int>>(1); }

void OnError(const std::string& code) {
  ShowMessage(WorkshopText("ErrorTitle"), FormatText(WorkshopText("ErrorCode"), code));
}

// Turns the workshop's replies into refreshed cards and windows.
class WorkshopSceneMed : public GameMediator {
 public:
  WorkshopSceneMed() : GameMediator("WorkshopSceneMed") {
    // The workshop's refusals show their code in its own message.
    ShowErrorsWith([](const std::string& code, const std::function<void()>&) { OnError(code); });
    OnReply("InWorkshopScene", [](const Notification& note) { RootOf<WorkshopSceneRoot>(note)->Open(); });
    // Whatever the code, the panel is ready for input once it shows what the proxy holds.
    OnReply<WorkshopSceneRoot>("WorkshopInfoBack", [](WorkshopSceneRoot& root, const Notification&) {
      WorkshopMainPanel& main = *root.MainPanel();
      main.UpdateWorkCard();
      main.UpdateLevelInfo();
      main.ReportLoaded();
    });
    OnSuccess<WorkshopSceneRoot>("WorkshopDispatchBack", [](WorkshopSceneRoot& root, const Notification& note) {
      root.DispatchWindow->CloseWin();
      root.MainPanel()->UpdateWorkCard(SlotsOf(note));
    });
    OnSuccess<WorkshopSceneRoot>("WorkshopGetBack", [](WorkshopSceneRoot& root, const Notification& note) {
      PopGetItemController::Shared()->OpenView(note.Get<std::shared_ptr<Settlement>>(2));
      root.MainPanel()->UpdateWorkCard(SlotsOf(note));
    });
    OnSuccess<WorkshopSceneRoot>("WorkshopUpgradeBack", [](WorkshopSceneRoot& root, const Notification& note) {
      root.MainPanel()->UpdateWorkCard(SlotsOf(note));
      root.MainPanel()->UpdateLevelInfo();
    });
    for (const char* name : {"WorkshopRefreshBack", "WorkshopStopBack"}) {
      OnSuccess<WorkshopSceneRoot>(name, [](WorkshopSceneRoot& root, const Notification& note) {
        root.MainPanel()->UpdateWorkCard(SlotsOf(note));
      });
    }
  }
};
REGISTER_MEDIATOR(WorkshopSceneMed);

// The free refreshes come back with the new day: a workshop left open asks for them, or it would offer a paid one.
const bool kWorkshopDayHooked = Hooks().DayTurned.Add([] {
  if (GameMediator::Shown<WorkshopSceneRoot>()) NotificationHandler::Send("WorkshopInfo");
});

}  // namespace
}  // namespace velkars
