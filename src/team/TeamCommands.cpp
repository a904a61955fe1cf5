/*
 * Turns the team notifications into posts to the server and writes the successful replies into the
 * model, from which the views redraw. Execute builds the post and names the reply's notification,
 * which the mediators listen for. When a reply is stored under something that was sent, such as a
 * team's number or a stage, OnSuccess reads it back from the request.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "model/battle/TeamDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

void TakeDolls(const Json& rows) { Model().DollData()->UpdateUnLockDolls(DollSimpleData::NewDataArrayFromJson(rows)); }

void TakeArms(const Json& row) { Model().DollData()->TakeArmsRecord(row); }

void TakeEveryArms(const Json& rows) {
  for (const Json& row : rows) TakeArms(row);
}

class SaveTeamCommand : public RequestCommand {
  // Reads the team back from the request, so that success stores the team that was sent, even if
  // the player has moved on to another one meanwhile.
  const Team& Sent() const { return *Request().Get<std::shared_ptr<Team>>(); }

  void Execute(const Notification&) override {
    Post("actor/updateteam", {{"ti", Sent().TeamID}, {"td", Sent().GetTeamDataStr()}}, "SaveTeamCallBack");
  }
  void OnSuccess(const Json& reply) override {
    StageTeamData& teams = Model().TeamData()->GetStageTeamData();
    // Keeps a single default team. The earlier one is cleared before the new data is stored;
    // afterwards, GetDefaultTeam could find the new team and the flag would be taken from it.
    if (Team* earlier = teams.GetDefaultTeam(); earlier && Sent().Default == 1) earlier->Default = 0;
    teams.GetTeamById(Sent().TeamID).SetTeamData(Sent().GetTeamDataStr(), "");
    TakeDolls(reply["userchars"]);
  }
};

class SaveTeamNameCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // Body: the team's number, then its new name.
    Post("actor/updateteamname", {{"ti", note.Text(0)}, {"tn", note.Text(1)}}, "SaveTeamNameCallBack");
  }
};

class GetTeamsCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("actor/getteams", {}, "GetTeamsBack"); }
  void OnSuccess(const Json& reply) override {
    Model().TeamData()->SetTeamData(reply.Text("teamdata"), reply.Text("teamname"));
  }
};

class ArmsSupplyCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/updateArmsSupply", {{"c", note.Text()}}, "ArmsSupplyCallBack");
  }
  // A single record comes back here, while the reply to a team supply holds a list of them.
  void OnSuccess(const Json& reply) override { TakeArms(reply["userarms"]); }
};

// Body: the team's number and, for an agent team, its stage.
class TeamSupplyCommand : public RequestCommand {
  static constexpr char kPath[] = "actor/updateTeamSupply", kReply[] = "TeamSupplyCallBack";

  // The editor sends only the number, so a body of {3} posts ti=3 and no stage.
  void Execute(const Notification& note) override {
    if (note.Count() == 2) return Post(kPath, {{"ti", note.Text(0)}, {"e", note.Text(1)}}, kReply);
    Post(kPath, {{"ti", note.Text(0)}}, kReply);
  }
  void OnSuccess(const Json& reply) override { TakeEveryArms(reply["userarms"]); }
};

class UpdateAgentTeamCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("battle/updateAgentTeam", {{"e", note.Text()}}, "UpdateAgentTeamBack");
  }
  void OnSuccess(const Json& reply) override {
    // The team is filed under the stage that was asked for, which is the key the scene looks for
    // when it picks its first panel.
    Model().CampaignData()->SetEventBattleTeam(reply["userAgentTeam"], Request().Text());
    Carry(reply);
  }
};

// Inherits OnSuccess, so a fetched agent team is stored in the same way as an updated one.
class GetAgentTeamCommand : public UpdateAgentTeamCommand {
  void Execute(const Notification& note) override {
    Post("battle/getAgentTeam", {{"e", note.Text()}}, "GetAgentTeamBack");
  }
  // The stage has none. The empty entry keeps the scene from asking again.
  void OnFailure(const std::string& code, const Json&) override {
    // Other failures store nothing, so the stage stays unknown and the scene asks again the next
    // time it is opened for it.
    if (code == "101") Model().CampaignData()->SetEventBattleTeam(Request().Text());
  }
};

class SwitchAgentTeamCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("battle/switchAgentTeam", {{"e", note.Text()}}, "SwitchAgentTeamBack");
  }
  void OnSuccess(const Json& reply) override {
    // Either part may be absent from the reply; the dolls or arms already held are then left as
    // they are.
    if (const Json* dolls = reply.Find("userchar")) TakeDolls(*dolls);
    if (const Json* arms = reply.Find("userarms")) TakeEveryArms(*arms);
    Carry(reply);
  }
};

class QuickSwitchTeamCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("classSuit/quickSwitch", {{"eid", note.Text()}}, "QuickSwitchTeamBack");
  }
  void OnSuccess(const Json& reply) override {
    // The parts lie one level down, under "data", and each is stored only if it was sent. The
    // mediator starts the battle on this command's reply, so resources, items and arms all have to
    // be taken over here.
    const Json& data = reply["data"];
    if (const Json* resources = data.Find("userResources")) Model().PlayerData()->SetPlayerDataByJson(*resources);
    if (const Json* items = data.Find("userItemSet")) {
      Model().ItemData()->UpdateItemsData(ItemSimpleData::GetDataArrayFromJson(*items));
    }
    if (const Json* arms = data.Find("userArmsList")) TakeEveryArms(*arms);
  }
};

}  // namespace

// These names must match the strings given to NotificationHandler::Send. The compiler does not
// check them, so a rename here has to be made at the senders as well.
REGISTER_COMMAND("SaveTeam", SaveTeamCommand);
REGISTER_COMMAND("SaveTeamName", SaveTeamNameCommand);
REGISTER_COMMAND("GetTeams", GetTeamsCommand);
REGISTER_COMMAND("ArmsSupply", ArmsSupplyCommand);
REGISTER_COMMAND("TeamSupply", TeamSupplyCommand);
REGISTER_COMMAND("GetAgentTeam", GetAgentTeamCommand);
REGISTER_COMMAND("UpdateAgentTeam", UpdateAgentTeamCommand);
REGISTER_COMMAND("SwitchAgentTeam", SwitchAgentTeamCommand);
REGISTER_COMMAND("QuickSwitchTeam", QuickSwitchTeamCommand);

}  // namespace velkars
