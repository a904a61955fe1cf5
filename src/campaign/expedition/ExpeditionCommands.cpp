/*
 * Starts, hastens and ends expeditions on the server, and writes the replies into the model. A
 * command posts in Execute and reads the same arguments again through Request() in OnSuccess, so
 * their order in the notification matters at both ends. A start adds the expedition, marks the
 * spot as gathering and the doll as away. An end stores the settlement, and then either keeps the
 * expedition going or brings it home.
 */
#include "app/GameManager.h"
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "campaign/CampaignLookup.h"
#include "model/campaign/ExpeditionDataProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/Settlement.h"

namespace velkars {
namespace {

template <class Row>
Row Read(const Json& json) {
  Row row;
  row.SetData(json);
  return row;
}

// Resets the expedition in place, so a card that holds a pointer to it goes on showing it. An
// event without an expedition is passed over; this never adds one.
void Rebase(const std::string& eventId, const Json& json) {
  if (const auto expedition = Model().ExpeditionData()->GetExpeditionByEventID(eventId)) {
    expedition->ReSetExpedition(Read<ExpeditionSimpleData>(json));
  }
}

class ExpeditionCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // Argument 0 is the event and argument 1 the doll, as ToExpeditionPanel sends them.
    Post("campaign/expedition", {{"ci", note.Text(1)}, {"e", note.Text(0)}}, "ExpeditionCallBack");
  }
  void OnSuccess(const Json& reply) override {
    Model().ExpeditionData()->AddExpedition(Read<ExpeditionSimpleData>(reply["userexpedition"]));
    CampaignResEvent& spot = RequireResourceSpot(Request().Text(0));
    spot.State = CampaignEvent::kGathering;
    spot.Charid = Request().Text(1);
    // The away state takes the doll out of the picker, which lists idle dolls alone.
    if (Doll* doll = Model().DollData()->GetDollData(spot.Charid)) doll->State = ExpeditionDataProxy::kDollAway;
  }
};
REGISTER_COMMAND("Expedition", ExpeditionCommand);

class ExpeditionFastCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("campaign/expeditionFast", {{"e", note.Text()}}, "ExpeditionFastCallBack");
  }
  void OnSuccess(const Json& reply) override {
    Rebase(Request().Text(), reply["userexpedition"]);
    const std::string itemId = GameInit::FastExpeditionItemId;
    // The item is taken off after the server has agreed, and not at all if the local count is
    // already 0.
    if (Model().ItemData()->Count(itemId) > 0) Model().ItemData()->UseItem(itemId, 1);
  }
};
REGISTER_COMMAND("ExpeditionFast", ExpeditionFastCommand);

class ExpeditionOverCommand : public RequestCommand {
  // The recall button sends true, a click on the map spot false.
  bool IsCancel() const { return Request().Bool(1); }

  void Execute(const Notification& note) override {
    Post(IsCancel() ? "campaign/expeditioncancel" : "campaign/expeditionover", {{"e", note.Text(0)}},
         "ExpeditionOverCallBack");
  }
  void OnSuccess(const Json& reply) override {
    const std::string eventId = Request().Text(0);
    const auto settlement = std::make_shared<Settlement>(Read<Settlement>(reply["settlement"]));
    ActiveStage().TempSettlement = settlement;
    ActiveStage().ActiveEventID = eventId;
    RequireResourceSpot(eventId).SetData(Read<CampaignEventSimpleData>(reply["usercampaignevent"]));
    // A userexpedition in the reply means that gathering goes on, so the entry stays and takes the
    // new data. Without one the expedition has ended.
    if (const Json* goesOn = reply.Find("userexpedition")) {
      Rebase(eventId, *goesOn);
    } else {
      Model().ExpeditionData()->BringHome(eventId);
      if (!IsCancel()) ReplyAs("ExpeditionOverCancelCallBack");
    }
    Carry(settlement);
    Carry(IsCancel());
  }
};
REGISTER_COMMAND("ExpeditionOver", ExpeditionOverCommand);

}  // namespace
}  // namespace velkars
