#include "app/Game.h"
#include "app/GameMediator.h"
#include "base/workshop/WorkshopViews.h"
#include "model/player/Settlement.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {
namespace {

std::vector<int> SlotsOf(const Notification& note) { return note.Get<std::vector<int>>(1); }

WorkshopMainPanel& Main() { return *WorkshopSceneRoot::Instance->MainPanel(); }

void OnError(const std::string& code) {
  ShowMessage(WorkshopText("ErrorTitle"), FormatText(WorkshopText("ErrorCode"), code));
}

// Turns the workshop's replies into refreshed cards and windows.
class WorkshopSceneMed : public GameMediator {
 public:
  WorkshopSceneMed() : GameMediator("WorkshopSceneMed") {
    OnReply("InWorkshopScene", [](const Notification& note) {
      WorkshopSceneRoot* root = RootOf<WorkshopSceneRoot>(note);
      root->SortWindow->Init();
      root->DispatchWindow->Init();
      root->LoadPanel(WorkshopMainPanel::kName);
    });
    // Whatever the code, the panel is ready for input once it shows what the proxy holds.
    OnReply("WorkshopInfoBack", [](const Notification&) {
      if (!WorkshopSceneRoot::Instance) return;
      Main().UpdateWorkCard();
      Main().UpdateLevelInfo();
      Main().ReportLoaded();
    });
    Refreshing("WorkshopDispatchBack", [](const Notification& note) {
      WorkshopSceneRoot::Instance->DispatchWindow->CloseWin();
      Main().UpdateWorkCard(SlotsOf(note));
    });
    Refreshing("WorkshopGetBack", [](const Notification& note) {
      PopGetItemController::Shared()->OpenView(note.Get<std::shared_ptr<Settlement>>(2));
      Main().UpdateWorkCard(SlotsOf(note));
    });
    Refreshing("WorkshopRefreshBack", [](const Notification& note) { Main().UpdateWorkCard(SlotsOf(note)); });
    Refreshing("WorkshopUpgradeBack", [](const Notification& note) {
      Main().UpdateWorkCard(SlotsOf(note));
      Main().UpdateLevelInfo();
    });
    Refreshing("WorkshopStopBack", [](const Notification& note) { Main().UpdateWorkCard(SlotsOf(note)); });
  }

 private:
  void Refreshing(std::string_view name, Handler handler) {
    OnReply(name, [handler](const Notification& note) {
      TopBarManager::Instance().UpdateTopBar();
      if (!note.Succeeded()) return OnError(note.Code());
      if (WorkshopSceneRoot::Instance) handler(note);
    });
  }
};
REGISTER_MEDIATOR(WorkshopSceneMed);

}  // namespace
}  // namespace velkars
