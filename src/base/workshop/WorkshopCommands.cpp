/*
 * Sends the workshop's requests to the server and writes the replies into the shared data proxy.
 * In each command Execute turns the notification's arguments into a Post, and OnSuccess updates
 * the model. The info request replaces the whole list of works, while the others merge the slots
 * named in the reply and carry their numbers on, so that just those cards need redrawing.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "model/base/WorkshopDataProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/DollSimpleData.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/Settlement.h"

namespace velkars {
namespace {

constexpr int kFromWorkshop = 18;

WorkshopDataProxy& Studio() { return *Model().WorkshopData(); }

// Updates the named slots in place and answers their numbers in reply order; no slot is ever removed here.
std::vector<int> MergeWorkList(const Json& rows) {
  // A slot is updated in place, so a reply naming a work that the tables lack is refused before any slot changes.
  for (const Json& row : rows.Items()) {
    if (!Lookup(Studio().WorkDic, row.Text("workId"))) Fail("the reply names the unknown work {}", row.Text("workId"));
  }
  std::vector<int> slots;
  for (const Json& row : rows.Items()) {
    const int slot = row.Int("num");
    // The work cards hold this same object. Putting a new one in its place would leave them
    // reading the old work.
    if (auto* known = Studio().CurrentWorkInfo.Find(slot)) {
      (*known)->SetDataFromJson(row);
    } else {
      auto work = std::make_shared<UserWorkInfo>();
      work->SetDataFromJson(row);
      Studio().CurrentWorkInfo.Set(slot, work);
    }
    // A reply with slots 3 and 1 answers {3, 1}.
    slots.push_back(slot);
  }
  return slots;
}

// Applies each row to the doll object the model already holds, so other holders of that doll see
// the change.
void UpdateDolls(const Json& rows) {
  for (const Json& row : rows.Items()) {
    Doll& doll = Model().DollData()->getDolls(row.Text("charid"));
    DollSimpleData data;
    data.SetData(row);
    doll.SetDollData(data);
  }
}

class GetWorkshopInfoCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("studio/studioMessage", {}, "WorkshopInfoBack"); }
  void OnSuccess(const Json& reply) override {
    Studio().TotalWorkCount = reply.Int("workNum");
    Studio().FreeRefreshNum = reply.Int("refreshNum");
    Studio().CurrentWorkshopLevel = reply.Int("level");
    if (const Json* rows = reply.Find("workList")) {
      Studio().InitCurrentWorkInfoFromJson(*rows);
    } else {
      // This reply states the full list, so a missing workList means no works, not an unchanged
      // list.
      Studio().CurrentWorkInfo = {};
    }
  }
};
REGISTER_COMMAND("WorkshopInfo", GetWorkshopInfoCommand);

class UpgradeWorkshopLevelCommand : public RequestCommand {
  // The argument is the level to reach, not the present one: at level 3 the upgrade window sends
  // 4.
  void Execute(const Notification& note) override {
    Post("studio/upgradeStudioLevel", {{"l", note.Int()}}, "WorkshopUpgradeBack");
  }
  void OnSuccess(const Json& reply) override {
    Studio().CurrentWorkshopLevel = reply.Int("level");
    Carry(MergeWorkList(reply["workList"]));
    Model().ApplySettlementOf(reply["settlement"], kFromWorkshop);
  }
};
REGISTER_COMMAND("WorkshopUpgrade", UpgradeWorkshopLevelCommand);

class WorkshopDispatchCommand : public RequestCommand {
  // Argument 0 is the slot and argument 1 the doll ids in group order, sent as one string: a and b
  // become "a,b".
  void Execute(const Notification& note) override {
    Post("studio/dispatchStudioWork", {{"n", note.Int(0)}, {"cis", Join(note.Get<std::vector<std::string>>(1), ",")}},
         "WorkshopDispatchBack");
  }
  void OnSuccess(const Json& reply) override {
    Carry(MergeWorkList(reply["workList"]));
    UpdateDolls(reply["charList"]);
  }
};
REGISTER_COMMAND("WorkshopDispatch", WorkshopDispatchCommand);

class WorkshopRefreshCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("studio/refreshStudioWork", {{"n", note.Int()}}, "WorkshopRefreshBack");
  }
  // Serves both the free and the paid refresh. The settlement and the free count are optional;
  // without refreshNum the old count stands.
  void OnSuccess(const Json& reply) override {
    Carry(MergeWorkList(reply["workList"]));
    if (const Json* json = reply.Find("settlement")) Model().ApplySettlementOf(*json, kFromWorkshop);
    if (reply.Has("refreshNum")) Studio().FreeRefreshNum = reply.Int("refreshNum");
  }
};
REGISTER_COMMAND("WorkshopRefresh", WorkshopRefreshCommand);

class WorkshopGetCommand : public RequestCommand {
  // The argument is a slot, or the 999 that the main panel's button for all rewards sends.
  void Execute(const Notification& note) override {
    Post("studio/studioWorkReward", {{"n", note.Int()}}, "WorkshopGetBack");
  }
  // Carries two values, the changed slots first and the settlement's result second; whoever reads
  // them depends on that order.
  void OnSuccess(const Json& reply) override {
    Carry(MergeWorkList(reply["workList"]));
    UpdateDolls(reply["charList"]);
    Studio().TotalWorkCount = reply.Int("workNum");
    Carry(Model().ApplySettlementOf(reply["settlement"], kFromWorkshop));
  }
};
REGISTER_COMMAND("WorkshopGet", WorkshopGetCommand);

class WorkshopStopCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("studio/stopStudioWork", {{"n", note.Int()}}, "WorkshopStopBack");
  }
  // Reads no settlement: stopping a work changes slots and dolls but brings no reward here.
  void OnSuccess(const Json& reply) override {
    Carry(MergeWorkList(reply["workList"]));
    UpdateDolls(reply["charList"]);
  }
};
REGISTER_COMMAND("WorkshopStop", WorkshopStopCommand);

}  // namespace
}  // namespace velkars
