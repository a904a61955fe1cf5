// The run's teams and dolls, and the base: research, buildings, railway, train lines, train units and the order.
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "roguelike/RoguelikeReplies.h"

namespace velkars {
namespace {

using namespace roguelike;
using Proxy = RoguelikeDataProxy;

// Like the other commands here, it posts the note's arguments under the server's short keys, and
// the last argument of Post names the notification that RoguelikeMed answers. OnSuccess runs
// before that notification goes out, so the map finds the records already changed. This one takes
// the whole team record from the note and sends its id and its team data; what is stored
// afterwards is the row of the reply, not the record that was sent.
class SaveRTeamCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    const auto& team = note.Get<std::shared_ptr<UserRoguelikeSingleTeam>>(0);
    Post("roguelike/updateteam", {{"ti", team->Teamid}, {"td", team->GetTeamData()}}, "SaveRTeamBack");
  }
  void OnSuccess(const Json& reply) override {
    Rogue().UpdateUserRoguelikeSingleTeam(reply["userroguelikesingleteam"]);
  }
};
REGISTER_COMMAND("SaveRTeam", SaveRTeamCommand);

// Supplies one doll, so the reply's arms row is a single record. This and the team's supply both
// end in the map's OnTeamSupplied.
class ArmsRSupplyCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/updateArmsSupply", {{"gmi", note.Text(0)}, {"rci", note.Text(1)}}, "RoguelikeArmsRSupplyBack");
  }
  void OnSuccess(const Json& reply) override { Rogue().UpdateSingleRoguelikeArms(reply["userroguelikearms"]); }
};
REGISTER_COMMAND("RoguelikeArmsRSupply", ArmsRSupplyCommand);

// The same key as one doll's supply, here an array.
class TeamRSupplyCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/updateTeamSupply", {{"gmi", note.Text(0)}, {"ti", note.Int(1)}}, "RoguelikeTeamRSupplyBack");
  }
  void OnSuccess(const Json& reply) override { Rogue().UpdateRoguelikeArms(reply["userroguelikearms"]); }
};
REGISTER_COMMAND("RoguelikeTeamRSupply", TeamRSupplyCommand);

class RoguelikeTeamGarrisonCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeTeamGarrison", {{"gmi", note.Text(0)}, {"rtri", note.Text(1)}},
         "RoguelikeTeamGarrisonBack");
  }
  // A reply without the teams' table leaves the team records as they were.
  void OnSuccess(const Json& reply) override {
    IfPresent(reply, "userroguelikesingleteams", &Proxy::UpdateRoguelikeSingleTeam);
  }
};
REGISTER_COMMAND("RoguelikeTeamGarrison", RoguelikeTeamGarrisonCommand);

class RoguelikeChangeArmsCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeChangeArms", {{"gmi", note.Text(0)}, {"rci", note.Text(1)}, {"rai", note.Text(2)}},
         "RoguelikeChangeArmsBack");
  }
  // The reply is not read: the new weapon's id is taken from the request, whose arguments keep the
  // note's order. A doll that is not in the table is passed over.
  void OnSuccess(const Json&) override {
    if (UserRoguelikeChar* doll = Lookup(Rogue().UserRoguelikeCharDic, Request().Text(1)))
      doll->Armsid = Request().Text(2);
  }
};
REGISTER_COMMAND("RoguelikeChangeArms", RoguelikeChangeArmsCommand);

class RoguelikeChangeArmsJobCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeChangeArmsJob",
         {{"gmi", note.Text(0)}, {"rci", note.Text(1)}, {"rai", note.Text(2)}, {"rji", note.Int(3)}},
         "RoguelikeChangeArmsJobBack");
  }
  // The record is found by the weapon's id, the third argument, and not by the doll's. The job was
  // sent as a number, so it is read back with Int from the same place.
  void OnSuccess(const Json&) override {
    if (UserRoguelikeArms* arms = Lookup(Rogue().UserRoguelikeArmsDic, Request().Text(2)))
      arms->Jobid = Request().Int(3);
  }
};
REGISTER_COMMAND("RoguelikeChangeArmsJob", RoguelikeChangeArmsJobCommand);

class RoguelikeChangeArmsSkinCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // No doll is named here, so the weapon's id stands at 1, where the two requests above have the
    // doll's.
    Post("roguelike/roguelikeChangeArmsSkin", {{"gmi", note.Text(0)}, {"rai", note.Text(1)}, {"rii", note.Text(2)}},
         "RoguelikeChangeArmsSkinBack");
  }
  void OnSuccess(const Json& reply) override { Rogue().UpdateSingleRoguelikeArms(reply["userroguelikearms"]); }
};
REGISTER_COMMAND("RoguelikeChangeArmsSkin", RoguelikeChangeArmsSkinCommand);

// Takes one cost row of the doll's from the map's run resources, as the server did. A row that is missing takes
// nothing, as does a row left empty in the data: the server's answer already holds the raised doll.
void PayRow(const std::string& mapId, const std::string& charId, bool command, int row) {
  // Both records are needed: the doll's base data gives the price, and the map holds the resources
  // that it is taken from.
  const RoguelikeCharBaseData* base = Lookup(Rogue().RoguelikeCharBaseDataDic, charId);
  RoguelikeMap* map = Rogue().GetRoguelikeMap(mapId);
  if (!base || !map) return;
  // The two tables are viewed as spans so that the one range check below serves both.
  const auto& rows = command ? std::span<const std::vector<int>>(base->CmdBaseResourceCost)
                             : std::span<const std::vector<int>>(base->LevelBaseResourceCost);
  // A doll past its last priced step gives a row beyond the table, which must not be indexed.
  if (row < 0 || row >= static_cast<int>(rows.size()) || rows[row].empty()) return;
  map->ReduceBaseResource(rows[row]);
}

class RoguelikeCharLevelUpCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeCharLevelUp", {{"gmi", note.Text(0)}, {"rci", note.Text(1)}}, "RoguelikeCharLevelUpBack");
  }
  void OnSuccess(const Json& reply) override {
    const std::string& charId = Request().Text(1);
    // Paying has to come before the new record is stored, because the row follows from the level
    // that the doll had. A doll at level 3 pays row 2; read after the update, its level would be 4
    // and row 3 would be charged instead.
    if (const UserRoguelikeChar* doll = Lookup(Rogue().UserRoguelikeCharDic, charId)) {
      PayRow(Request().Text(0), charId, false, doll->Level - 1);
    }
    // A success is counted on to bring the doll's row. The three tables after it are optional, and
    // the records they would change stay as they are when they are missing.
    Rogue().UpdateSingleRoguelikeChar(reply["userroguelikechar"]);
    IfPresent(reply, "userroguelikearms", &Proxy::UpdateSingleRoguelikeArms);
    IfPresent(reply, "userroguelikeitem", &Proxy::UpdateSingleRoguelikeItem);
    IfPresent(reply, "userroguelikeorder", &Proxy::ClearAndSetRoguelikeOrder);
  }
};
REGISTER_COMMAND("RoguelikeCharLevelUp", RoguelikeCharLevelUpCommand);

class RoguelikeCharCmdUpCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeCharCmdUp", {{"gmi", note.Text(0)}, {"rci", note.Text(1)}}, "RoguelikeCharCmdUpBack");
  }
  // Nothing is read from the reply, so both the payment and the raise are worked out here.
  void OnSuccess(const Json&) override {
    const std::string& charId = Request().Text(1);
    if (UserRoguelikeChar* doll = Lookup(Rogue().UserRoguelikeCharDic, charId)) {
      // The command level indexes the table directly, without the doll level's minus one: at
      // CmdLevel 0 row 0 is paid. It is raised afterwards, since raising it first would charge the
      // next row.
      PayRow(Request().Text(0), charId, true, doll->CmdLevel);
      doll->AddCmdLevel();
    }
  }
};
REGISTER_COMMAND("RoguelikeCharCmdUp", RoguelikeCharCmdUpCommand);

class RoguelikeCharEquipmentCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeCharEquipment",
         {{"gmi", note.Text(0)},
          {"rci", note.Text(1)},
          {"rcsi", note.Int(2)},
          {"rei", note.Text(3)},
          {"rsci", note.Text(4)},
          {"rscsi", note.Int(5)}},
         "RoguelikeCharEquipmentBack");
  }
  // Dolls and items come back as tables and not as single rows. Both are read without IfPresent,
  // so a success has to carry them.
  void OnSuccess(const Json& reply) override {
    Rogue().UpdateRoguelikeChar(reply["userroguelikecharlist"]);
    Rogue().UpdateRoguelikeItem(reply["userroguelikeitemset"]);
  }
};
REGISTER_COMMAND("RoguelikeCharEquipment", RoguelikeCharEquipmentCommand);

// The base.

class RoguelikeBaseProjectUpCommand : public RequestCommand {
  // Sent from two places in the research tree, the info panel of a project and the dialog of a
  // department. Both give the map's id and then the project's.
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeBaseProjectUp", {{"gmi", note.Text(0)}, {"rbpi", note.Text(1)}},
         "RoguelikeBaseProjectUpBack");
  }
  void OnSuccess(const Json& reply) override {
    // Whether a project is unlocked is asked of the map record, so storing that record is what
    // makes the research count.
    StoreMap(reply);
    IfPresent(reply, "userroguelikearmsset", &Proxy::UpdateRoguelikeArms);
    // Rooms are kept by map, hence the map's id from the request.
    IfPresent(reply, "userroguelikerooms", Request().Text(0), &Proxy::UpdateRoguelikeRoom);
    IfPresent(reply, "userroguelikeitems", &Proxy::UpdateRoguelikeItem);
    IfPresent(reply, "userroguelikeorder", &Proxy::ClearAndSetRoguelikeOrder);
    // RoguelikeMed takes the settlement with Get at place 1, behind the reply's code, so it has to
    // be carried on every success and as the shared pointer that Get names.
    Carry(SettlementOf(reply["roguelikesettlement"]));
  }
};
REGISTER_COMMAND("RoguelikeBaseProjectUp", RoguelikeBaseProjectUpCommand);

// Builds in one room: the room is sent as a number, and the reply brings back that single room
// with the map.
class RoguelikeGetBuildingCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeGetBuilding", {{"gmi", note.Text(0)}, {"gri", note.Int(1)}, {"bi", note.Text(2)}},
         "RoguelikeGetBuildingBack");
  }
  void OnSuccess(const Json& reply) override {
    StoreMap(reply);
    Rogue().UpdateSingleRoguelikeRoom(Request().Text(0), reply["userroguelikeroom"]);
  }
};
REGISTER_COMMAND("RoguelikeGetBuilding", RoguelikeGetBuildingCommand);

// Laying track changes one room, so its row is required. Removing track, below, answers with a
// table of rooms and possibly teams, both optional. The two replies end in the map's
// OnRailwayChanged.
class RoguelikeGetRailwayCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeGetRailway", {{"gmi", note.Text(0)}, {"gri", note.Int(1)}}, "RoguelikeGetRailwayBack");
  }
  void OnSuccess(const Json& reply) override {
    StoreMap(reply);
    Rogue().UpdateSingleRoguelikeRoom(Request().Text(0), reply["userroguelikeroom"]);
  }
};
REGISTER_COMMAND("RoguelikeGetRailway", RoguelikeGetRailwayCommand);

class RoguelikeRemoveRailwayCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeRemoveRailway", {{"gmi", note.Text(0)}, {"gris", note.Text(1)}},
         "RoguelikeRemoveRailwayBack");
  }
  void OnSuccess(const Json& reply) override {
    StoreMap(reply);
    IfPresent(reply, "userroguelikerooms", Request().Text(0), &Proxy::UpdateRoguelikeRoom);
    IfPresent(reply, "userroguelikesingleteams", &Proxy::UpdateRoguelikeSingleTeam);
  }
};
REGISTER_COMMAND("RoguelikeRemoveRailway", RoguelikeRemoveRailwayCommand);

class RoguelikeCreateTrainLineCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeCreateTrainLine",
         {{"gmi", note.Text(0)},
          {"rtli", note.Int(1)},
          {"rtlc", note.Int(2)},
          {"gris", note.Text(3)},
          {"rtuis", note.Text(4)}},
         "RoguelikeCreateTrainLineBack");
  }
  // No map record is stored from this reply. Rooms and items are taken when they are there, while
  // the line itself is required.
  void OnSuccess(const Json& reply) override {
    IfPresent(reply, "userroguelikerooms", Request().Text(0), &Proxy::UpdateRoguelikeRoom);
    IfPresent(reply, "userroguelikeitemlist", &Proxy::UpdateRoguelikeItem);
    Rogue().UpdateSingleRoguelikeTrainLine(reply["userrogueliketrainline"]);
  }
};
REGISTER_COMMAND("RoguelikeCreateTrainLine", RoguelikeCreateTrainLineCommand);

class RoguelikeStopTrainLineCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeStopTrainLine", {{"gmi", note.Text(0)}, {"rtli", note.Int(1)}},
         "RoguelikeStopTrainLineBack");
  }
  // The line's row is required, the table of rooms is not.
  void OnSuccess(const Json& reply) override {
    Rogue().UpdateSingleRoguelikeTrainLine(reply["userrogueliketrainline"]);
    IfPresent(reply, "userroguelikerooms", Request().Text(0), &Proxy::UpdateRoguelikeRoom);
  }
};
REGISTER_COMMAND("RoguelikeStopTrainLine", RoguelikeStopTrainLineCommand);

class RoguelikeCollectTrainLineCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeCollectTrainLine", {{"gmi", note.Text(0)}, {"rtlia", note.Text(1)}},
         "RoguelikeCollectTrainLineBack");
  }
  // Parts of this reply may be missing, yet the notification has to keep its shape: the settlement
  // at place 1 and the lines at 2, which is where RoguelikeMed looks for them. So both places are
  // filled on every path.
  void OnSuccess(const Json& reply) override {
    if (reply.Has("userroguelikemap")) StoreMap(reply);
    std::vector<std::shared_ptr<UserRoguelikeTrainLine>> lines;
    // The update hands back line records, and these are what the map is given instead of the raw
    // rows.
    if (const Json* rows = reply.Find("userrogueliketrainlinelist")) lines = Rogue().UpdateRoguelikeTrainLine(*rows);
    // Stays empty when there is no settlement. If it were left out altogether, the lines would
    // slide from place 2 to place 1.
    Value settlement;
    if (const Json* row = reply.Find("roguelikesettlement")) settlement = SettlementOf(*row);
    IfPresent(reply, "userroguelikerooms", Request().Text(0), &Proxy::UpdateRoguelikeRoom);
    Carry(std::move(settlement));
    // Tests the reply and not the vector: a list that is there but empty is carried as an empty
    // list, a missing one as an empty value, so the two can be told apart.
    if (reply.Has("userrogueliketrainlinelist")) return Carry(std::move(lines));
    Carry(Value());
  }
};
REGISTER_COMMAND("RoguelikeCollectTrainLine", RoguelikeCollectTrainLineCommand);

class RoguelikeGetTrainUnitCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeGetTrainUnit", {{"gmi", note.Text(0)}, {"rtui", note.Text(1)}},
         "RoguelikeGetTrainUnitBack");
  }
  void OnSuccess(const Json& reply) override {
    StoreMap(reply);
    // The items are required here, unlike in the reply to a new train line.
    Rogue().UpdateRoguelikeItem(reply["userroguelikeitemlist"]);
  }
};
REGISTER_COMMAND("RoguelikeGetTrainUnit", RoguelikeGetTrainUnitCommand);

class RoguelikeCreateOrderCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeCreateOrder", {{"gmi", note.Text(0)}, {"rais", note.Text(1)}}, "RoguelikeCreateOrderBack");
  }
  void OnSuccess(const Json& reply) override {
    StoreMap(reply);
    // The order is set without a check because creating one is what was asked for. The replies to
    // a doll's level-up and to research touch it only when they bring one.
    Rogue().ClearAndSetRoguelikeOrder(reply["userroguelikeorder"]);
  }
};
REGISTER_COMMAND("RoguelikeCreateOrder", RoguelikeCreateOrderCommand);

}  // namespace
}  // namespace velkars
