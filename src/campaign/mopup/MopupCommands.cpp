/*
 * Starts and ends mop-ups on the server and writes each outcome into the shared models. Execute
 * posts the request, and OnSuccess applies the reply to the oil, the mop-up rows and the main
 * event counts. Nothing is changed locally before the reply, so a request that does not succeed
 * has no oil to give back here.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "model/battle/Team.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"

namespace velkars {
namespace {

// Both replies bring the overall row and the mop-up's own row, so both commands store them in the
// same way.
void StoreMopups(const Json& reply) {
  Model().CampaignData()->SetCampaignMopupAllData(reply["usercampaignmopupall"]);
  Model().CampaignData()->SetCampaignMopupData(reply["usercampaignmopup"]);
}

class StartCampaignMopupCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("campaign/mopupStart",
         {{"td", note.Get<std::shared_ptr<Team>>(0)->GetTeamDataStr()}, {"e", note.Text(1)}, {"mc", note.Int(2)}},
         "StartCampaignMopupBack");
  }

  void OnSuccess(const Json& reply) override {
    // The reply names the cost, and it is taken off as a negative addition: a supplycost of 30
    // calls AddOil(-30).
    Model().PlayerData()->AddOil(-reply.Int("supplycost"));
    StoreMopups(reply);
    // Without a filled field the counts keep their values.
    if (const Json* rows = reply.FindFilled("usercampaignmaineventcount")) {
      Model().CampaignData()->UpdateCampaignCombatMaineventCountsDataFromUserJson(*rows);
    }
    Model().DollData()->UpdateUnLockDolls(DollSimpleData::NewDataArrayFromJson(reply["userchars"]));
  }
};
REGISTER_COMMAND("StartCampaignMopup", StartCampaignMopupCommand);

// Collects or recalls. The settlement is only passed on.
class SubmitCampaignMopupCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("campaign/mopupSubmit", {{"e", note.Text()}}, "SubmitCampaignMopupBack");
  }

  void OnSuccess(const Json& reply) override {
    Model().PlayerData()->AddOil(reply.Int("supplycostreturn"));
    StoreMopups(reply);
    if (const Json* row = reply.FindFilled("usercampaignmaineventcount")) {
      // The submit reply goes to the updater for a single row, while the start reply uses the one
      // for several.
      Model().CampaignData()->UpdateCampaignCombatMaineventCountDataFromUserJson(*row);
    }
    const auto settlement = std::make_shared<Settlement>();
    settlement->SetData(reply["settlement"]);
    Carry(reply.Int("nowcount"));
    Carry(settlement);
  }
};
REGISTER_COMMAND("SubmitCampaignMopup", SubmitCampaignMopupCommand);

}  // namespace
}  // namespace velkars
