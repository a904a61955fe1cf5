/*
 * Sends a box draw to the server, applies the reply to the model and shows what was won. The
 * command updates the box states, spends the request items and carries the settlement and the
 * newly opened boxes along. The mediator picks these up by position and opens the reward popup
 * with a callback. The settlement reaches the player's data, and the gacha panel is refreshed,
 * only when that callback runs.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/RequestCommand.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/activity/Gachabox.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/Settlement.h"
#include "recruit/boxgacha/GaChaRootPanel.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {
namespace {

using NewBoxes = std::vector<GachaboxSimpleData>;

// Body: the box id and the count of draws.
class GachaboxSubmitCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("activity/getGachaboxReward", {{"gi", note.Text(0)}, {"gn", note.Int(1)}}, "GachaboxSubmitBack");
  }
  void OnSuccess(const Json& reply) override {
    ActivityDataProxy& activities = *Model().ActivityData();
    GachaboxSimpleData drawn;
    drawn.SetData(reply["usergachabox"]);
    NewBoxes opened = GachaboxSimpleData::GetDataArrayFromJson(reply["newusergachaboxs"]);
    NewBoxes states{drawn};
    states.insert(states.end(), opened.begin(), opened.end());
    activities.SetAivityDatas(states);
    // The cost comes from the request, not the reply: ten draws from a box with ItemReqNum 3 use
    // 30 items.
    if (const Gachabox* box = activities.GetGachabox(Request().Text(0)))
      Model().ItemData()->UseItem(box->ItemReqID, Request().Int(1) * box->ItemReqNum);
    auto settlement = std::make_shared<Settlement>();
    settlement->SetData(reply["settlement"]);
    // Order matters: OnDrawn reads the settlement at position 1 and the opened boxes at position
    // 2.
    Carry(settlement);
    Carry(std::move(opened));
  }
};
REGISTER_COMMAND("GachaboxSubmit", GachaboxSubmitCommand);

GaChaRootPanel* Panel() {
  auto* root = GameMediator::Shown<GachaSceneController>();
  return root ? root->Panel() : nullptr;
}

// The box gacha's scene: its panel on arrival, and what a draw gave.
class GaChaSceneMed : public GameMediator {
 public:
  GaChaSceneMed() : GameMediator("GaChaSceneMed") {
    On("ChangeGachaScene", [](const Notification&) {});
    OnReply("InGachaScene",
            [](const Notification& note) { RootOf<GachaSceneController>(note)->LoadPanel(GaChaRootPanel::kName); });
    OnReply("GachaboxSubmitBack", OnDrawn);
  }

 private:
  static void OnDrawn(const Notification& note) {
    const std::string& code = note.Code();
    if (note.Succeeded()) {
      auto settlement = note.Get<std::shared_ptr<Settlement>>(1);
      const auto& opened = note.Get<NewBoxes>(2);
      // Only the first opened box decides; an empty list, or a first box without reward counts,
      // means nothing was unlocked.
      const bool unlocked = !opened.empty() && !opened.front().NowRewardCount.empty();
      return PopGetItemController::Shared()->OpenView(settlement, {nullptr, [settlement, unlocked] {
                                                                     Model().UpdateUserSettlement(*settlement, 10);
                                                                     // Looked up when the callback runs, since the scene
                                                                     // may have been left by then.
                                                                     if (GaChaRootPanel* panel = Panel())
                                                                       panel->ReFreshData(unlocked);
                                                                   }});
    }
    const int number = TryParseInt(code).value_or(0);
    // Code 101 maps to tarmeln_0059 and 106 to tarmeln_0064. Text that is no number parses to 0
    // and misses the range.
    if (number >= 101 && number <= 106)
      return ShowMessage(CodeText("tarmeln_0066"), CodeText(fmt::format("tarmeln_{:04}", number - 101 + 59)));
    if (code == "501") ShowMessage(CodeText("1") + code, CodeText("81"));
  }
};
REGISTER_MEDIATOR(GaChaSceneMed);

}  // namespace
}  // namespace velkars
