#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/RequestCommand.h"
#include "app/topbar/TopBarManager.h"
#include "character/stackup/StackUpScene.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

// One step of a doll's command level. The reply carries no state: the client raises the level and charges the new
// level's items and whole price from the doll's table, as the server does.
class CharcmdUpgradeCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/charUpgradeCmd", {{"c", note.Text(0)}}, "CharcmdUpgradeBack");
  }
  void OnSuccess(const Json&) override {
    Doll& doll = Model().DollData()->getDolls(Request().Text(0));
    doll.addCmdLevel();
    if (const auto* items = doll.CharCmd.GetItemReq(doll.CmdLevel)) {
      for (const auto& [itemId, count] : *items) Model().ItemData()->UseItem(itemId, count);
    }
    if (const auto* price = doll.CharCmd.GetPriceReq(doll.CmdLevel)) Model().PlayerData()->UseRes(*price);
  }
};

StackUpView* ShownView() {
  auto* root = GameMediator::Shown<StackUpSceneController>();
  return root ? root->FindPanel<StackUpView>("StackUpView") : nullptr;
}

// Opens the stack-up scene's panel for the doll it was asked for, and answers the step's reply.
class StackUpSceneMed : public GameMediator {
 public:
  StackUpSceneMed() : GameMediator("StackUpSceneMed") {
    On("ChangeStackUpScene", [](const Notification& note) { charid = note.Count() >= 1 ? note.Text(0) : ""; });
    OnReply("InStackUpScene", [](const Notification& note) {
      auto* root = RootOf<StackUpSceneController>(note);
      if (!root) return;
      if (charid.empty()) return root->LoadPanel("StackUpView", {true});
      root->LoadPanel("StackUpView", {charid});
    });
    OnReply("CharcmdUpgradeBack", [this](const Notification& note) {
      if (note.Succeeded()) {
        TopBarManager::Instance().UpdateTopBar();
        if (StackUpView* view = ShownView()) view->UpReturnCB();
        return;
      }
      ShowRefusal(note.Code(), [] {
        if (StackUpView* view = ShownView()) view->RefreshData();
      });
    });
  }

 private:
  static inline std::string charid;
};

}  // namespace

REGISTER_COMMAND("CharcmdUpgrade", CharcmdUpgradeCommand);
REGISTER_MEDIATOR(StackUpSceneMed);

}  // namespace velkars
