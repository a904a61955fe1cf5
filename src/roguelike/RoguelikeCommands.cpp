// The run and its map: start, rounds, monsters, items, ranking and the end of the run, and the events and battles of
// the rooms.
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "model/battle/BattlePhaseRound.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "roguelike/RoguelikeReplies.h"

namespace velkars {
namespace roguelike {

RoguelikeDataProxy& Rogue() { return *Model().RoguelikeData(); }

// Reads the map without testing for it, so commands whose reply may lack one ask reply.Has first.
// The round end and the bridge pass RoomTypes::Update, and the others take the default.
void StoreMap(const Json& reply, RoguelikeDataProxy::RoomTypes types) {
  RoguelikeMapSimpleData data;
  data.SetData(reply["userroguelikemap"]);
  Rogue().SetRoguelikeData(data, types);
}

std::shared_ptr<RoguelikeSettlement> SettlementOf(const Json& row) {
  auto settlement = std::make_shared<RoguelikeSettlement>();
  settlement->SetBaseDataFromJson(row);
  return settlement;
}

// Hands the rows to the given proxy method, and leaves the proxy as it is when the reply lacks the
// key. The commands use this for parts that a reply may leave out, and reply[...] for those they
// count on.
void IfPresent(const Json& reply, std::string_view key, void (RoguelikeDataProxy::*apply)(const Json&)) {
  if (const Json* rows = reply.Find(key)) (Rogue().*apply)(*rows);
}

void IfPresent(const Json& reply, std::string_view key, const std::string& mapId,
               void (RoguelikeDataProxy::*apply)(const std::string&, const Json&)) {
  if (const Json* rows = reply.Find(key)) (Rogue().*apply)(mapId, *rows);
}

}  // namespace roguelike

namespace {

using namespace roguelike;
using Proxy = RoguelikeDataProxy;
using Rounds = std::vector<std::shared_ptr<BattlePhaseRound>>;

// Base of the commands below. Execute posts the notification's values, read by position, and names
// the notification for the answer; OnSuccess writes the reply into the proxies and may carry
// values for the listeners. Request() still gives the values that came in, even those that were
// not posted, which is how a map ID or a caller's flag gets from Execute to OnSuccess.
class RunCommand : public RequestCommand {
 protected:
  // Carries the settlement under the key, or nothing.
  void CarrySettlement(const Json& reply, std::string_view key) {
    if (const Json* row = reply.Find(key)) return Carry(SettlementOf(*row));
    // The empty value keeps the place, so that values carried after it hold their positions
    // whether or not there was a settlement, as in RoguelikeRoundEndCommand.
    Carry(Value());
  }
};

class RoguelikeStartCommand : public RunCommand {
  void Execute(const Notification& note) override {
    // Callers may leave out the sixth value, which then counts as 0; index 5 is read only when at
    // least six values came.
    const int mode = note.Count() >= 6 ? note.Int(5) : 0;
    Post("roguelike/roguelikeStart",
         {{"gmi", note.Text(0)},
          {"gms", note.Text(1)},
          {"gmd", note.Text(2)},
          {"gcs", note.Text(3)},
          {"gris", note.Text(4)},
          {"repi", mode}},
         "RoguelikeStartBack");
  }
  void OnSuccess(const Json& reply) override {
    const std::string& mapId = Request().Text(0);
    StoreMap(reply);
    // Rooms, teams and monsters are applied only when sent. Characters, arms and items are read
    // untested, so the start reply is expected to hold them.
    IfPresent(reply, "userroguelikerooms", &Proxy::ClearAndSetRoguelikeRoom);
    IfPresent(reply, "userroguelikesingleteams", &Proxy::ClearAndSetUserRoguelikeSingleTeam);
    IfPresent(reply, "userroguelikemonsters", &Proxy::ClearAndSetRoguelikeMonster);
    Rogue().ClearAndSetRoguelikeChar(reply["userroguelikecharlist"]);
    Rogue().ClearAndSetRoguelikeArms(reply["userroguelikearmslist"]);
    Rogue().UpdateRoguelikeItem(reply["userroguelikeitemlist"]);
    // The server takes the entry cost too; the client takes it from its own copy rather than wait for a refresh.
    if (const RoguelikeMap* map = Rogue().GetRoguelikeMap(mapId)) {
      // A map with a stamina cost of 30 adds -30. A map unknown to the proxy charges nothing,
      // neither stamina nor item.
      Model().PlayerData()->AddOil(-map->BaseStaminaCost);
      if (!map->ItemReqID.empty() && map->ItemReqNum > 0) Model().ItemData()->UseItem(map->ItemReqID, map->ItemReqNum);
    }
  }
};
REGISTER_COMMAND("RoguelikeStart", RoguelikeStartCommand);

class RoguelikeRoundEndPrepareCommand : public RunCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeRoundEndPrepare", {{"gmi", note.Text(0)}}, "RoguelikeRoundEndPrepareBack");
  }
  void OnSuccess(const Json&) override {
    // The reply's content is not used: success alone sets the state, and a map that the proxy does
    // not know is passed over.
    if (RoguelikeMap* map = Rogue().GetRoguelikeMap(Request().Text(0))) map->MapState = 3;
  }
};
REGISTER_COMMAND("RoguelikeRoundEndPrepare", RoguelikeRoundEndPrepareCommand);

class RoguelikeMonsterGenerateCommand : public RunCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeMonsterGenerate", {{"gmi", note.Text(0)}, {"gris", note.Text(1)}, {"mgs", note.Text(2)}},
         "RoguelikeMonsterGenerateBack");
  }
  void OnSuccess(const Json& reply) override {
    StoreMap(reply);
    IfPresent(reply, "userroguelikemonsters", &Proxy::UpdateRoguelikeMonster);
  }
};
REGISTER_COMMAND("RoguelikeMonsterGenerate", RoguelikeMonsterGenerateCommand);

class RoguelikeMonsterMoveNoBattleCommand : public RunCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeMonsterMoveNoBattle",
         {{"gmi", note.Text(0)},
          {"gri", note.Int(1)},
          {"mi", note.Text(2)},
          {"i", note.Int(3)},
          {"ap", note.Int(4)},
          {"gris", note.Text(5)},
          {"grss", note.Text(6)},
          {"dv", note.Text(7)},
          {"ti", note.Int(8)}},
         "RoguelikeMonsterMoveNoBattleBack");
  }
  void OnSuccess(const Json& reply) override {
    const std::string& mapId = Request().Text(0);
    // A move may leave the map, teams and rooms out of its reply, and each is then left as it was.
    // The moved monster is read untested.
    if (reply.Has("userroguelikemap")) StoreMap(reply);
    IfPresent(reply, "userroguelikesingleteams", &Proxy::UpdateRoguelikeSingleTeam);
    IfPresent(reply, "userroguelikerooms", mapId, &Proxy::UpdateRoguelikeRoom);
    CarrySettlement(reply, "roguelikesettlement");
    Rogue().UpdateSingleRoguelikeMonster(reply["userroguelikemonster"]);
  }
};
REGISTER_COMMAND("RoguelikeMonsterMoveNoBattle", RoguelikeMonsterMoveNoBattleCommand);

class RoguelikeRoundEndCommand : public RunCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeRoundEnd", {{"gmi", note.Text(0)}, {"gria", note.Text(1)}}, "RoguelikeRoundEndBack");
  }
  void OnSuccess(const Json& reply) override {
    const std::string& mapId = Request().Text(0);
    StoreMap(reply, Proxy::RoomTypes::Update);
    IfPresent(reply, "userroguelikearmsset", &Proxy::UpdateRoguelikeArms);
    IfPresent(reply, "userroguelikeorder", &Proxy::ClearAndSetRoguelikeOrder);
    IfPresent(reply, "userroguelikerooms", mapId, &Proxy::UpdateRoguelikeRoom);
    IfPresent(reply, "userroguelikesingleteams", &Proxy::UpdateRoguelikeSingleTeam);
    IfPresent(reply, "userroguelikeitemlist", &Proxy::UpdateRoguelikeItem);
    IfPresent(reply, "userroguelikemonsterlist", &Proxy::UpdateRoguelikeMonster);
    CarrySettlement(reply, "roguelikesettlement");
    // A missing stock text becomes an empty string and not an empty value, so a listener can read
    // it as text either way.
    const Json* stock = reply.Find("armsstockaddinfo");
    Carry(stock ? stock->Text() : std::string());
    // The listener gets four values in order: settlement or empty value, stock text, the text
    // posted as gria, and a flag that was not sent to the server and only passes through.
    Carry(Request().Text(1));
    Carry(Request().Bool(2));
  }
};
REGISTER_COMMAND("RoguelikeRoundEnd", RoguelikeRoundEndCommand);

class RoguelikeUseBombCommand : public RunCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeUseBomb", {{"gmi", note.Text(0)}, {"gria", note.Text(1)}, {"rii", note.Text(2)}},
         "RoguelikeUseBombBack");
  }
  void OnSuccess(const Json& reply) override {
    if (reply.Has("userroguelikemap")) StoreMap(reply);
    std::shared_ptr<RoguelikeSettlement> sum;
    if (const Json* list = reply.Find("roguelikesettlementlist")) {
      for (const Json& row : list->Items()) {
        // The first loot is taken as it stands; each further one is added to it.
        const auto loot = SettlementOf(row);
        // Three rows a, b and c give a, then a + b, then a + b + c, with a new object each time,
        // so the sum is not built inside a row's own settlement.
        sum = std::make_shared<RoguelikeSettlement>(sum ? *sum + *loot : *loot);
      }
    }
    Rogue().UpdateRoguelikeMonster(reply["userroguelikemonsterlist"]);
    Rogue().UpdateRoguelikeItem(reply["userroguelikeitemlist"]);
    // Null means that the list was missing or had no rows. An empty value is carried then, as
    // CarrySettlement does, and not a null pointer.
    if (sum) return Carry(sum);
    Carry(Value());
  }
};
REGISTER_COMMAND("RoguelikeUseBomb", RoguelikeUseBombCommand);

class RoguelikeUseBridgeCommand : public RunCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeUseBridge", {{"gmi", note.Text(0)}, {"gria", note.Text(1)}, {"rii", note.Text(2)}},
         "RoguelikeUseBridgeBack");
  }
  void OnSuccess(const Json& reply) override {
    StoreMap(reply, Proxy::RoomTypes::Update);
    Rogue().UpdateRoguelikeItem(reply["userroguelikeitemlist"]);
  }
};
REGISTER_COMMAND("RoguelikeUseBridge", RoguelikeUseBridgeCommand);

class RoguelikeRankCommand : public RunCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeRank", {{"gmi", note.Text(0)}, {"repi", note.Int(1)}, {"rrt", note.Int(2)}},
         "RoguelikeRankBack");
  }
  void OnSuccess(const Json& reply) override {
    auto page = std::make_shared<UserRankAll>();
    if (const Json* own = reply.Find("cacherank")) page->userRank.emplace().SetUserDataFromJson(*own);
    const Json& list = reply["cacheranklist"];
    for (const Json& row : list["orderList"].Items()) page->userRankList.emplace_back().SetUserDataFromJson(row);
    // The time comes as text, and stoll throws when it does not begin with a number. The page goes
    // into the dictionary only after this line, so a half-read page is not kept there.
    page->milliseconds = std::stoll(list.Text("milliseconds"));
    // Map ID m1 with repi 2 is kept under m1_2, so the pages of one map for different repi values
    // stand side by side. The listener gets the same shared page.
    Rogue().UserRankAllDic.Set(fmt::format("{}_{}", Request().Text(0), Request().Int(1)), page);
    Carry(page);
    Carry(Request().Int(3));
  }
};
REGISTER_COMMAND("RoguelikeRank", RoguelikeRankCommand);

class RoguelikeSubmitCommand : public RunCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeSubmit", {{"gmi", note.Text(0)}}, "RoguelikeSubmitBack");
  }
  void OnSuccess(const Json& reply) override {
    std::vector<std::shared_ptr<Settlement>> settlements;
    for (const Json& row : reply["settlement"].Items()) settlements.push_back(Model().ApplySettlementOf(row, 9));
    StoreMap(reply);
    auto score = std::make_shared<RoguelikeScore>();
    score->SetData(reply["roguelikemapscoredata"]);
    // The run's data is reset after the map is stored. Settlements and score are held in locals by
    // now, so they can still be carried after the reset.
    Rogue().ResetAllUserData();
    Carry(std::move(settlements));
    Carry(score);
    Carry(Request().Bool(1));
  }
};
REGISTER_COMMAND("RoguelikeSubmit", RoguelikeSubmitCommand);

// Events and battles of a room.

class RoguelikeTriggerEventCommand : public RunCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeTriggerEvent", {{"gmi", note.Text(0)}, {"gri", note.Int(1)}, {"gris", note.Text(2)}},
         "RoguelikeTriggerEventBack");
  }
  void OnSuccess(const Json& reply) override {
    StoreMap(reply);
    Rogue().UpdateRoguelikeRoom(Request().Text(0), reply["userroguelikerooms"]);
    IfPresent(reply, "userroguelikemonsterlist", &Proxy::UpdateRoguelikeMonster);
    // Carried on success and on failure alike, so the listener finds the room as first value in
    // both cases.
    Carry(Request().Int(1));
  }
  // The map needs to know which room failed to open.
  void OnFailure(const std::string&, const Json&) override { Carry(Request().Int(1)); }
};
REGISTER_COMMAND("RoguelikeTriggerEvent", RoguelikeTriggerEventCommand);

class RoguelikeTriggerEventChoiceCommand : public RunCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeTriggerEventChoice",
         {{"gmi", note.Text(0)}, {"gri", note.Int(1)}, {"ei", note.Text(2)}, {"ci", note.Text(3)}},
         "RoguelikeTriggerEventChoiceBack");
  }
  void OnSuccess(const Json& reply) override {
    const std::string& mapId = Request().Text(0);
    StoreMap(reply);
    Rogue().UpdateSingleRoguelikeRoom(mapId, reply["userroguelikeroom"]);
    IfPresent(reply, "userroguelikeitemlist", &Proxy::UpdateRoguelikeItem);
    IfPresent(reply, "userroguelikemonsterlist", &Proxy::UpdateRoguelikeMonster);
    IfPresent(reply, "userroguelikechars", &Proxy::UpdateRoguelikeChar);
    IfPresent(reply, "userroguelikearmss", &Proxy::UpdateRoguelikeArms);
    // The settlement is read untested, so the listener gets an object here and not an empty value.
    Carry(SettlementOf(reply["roguelikesettlement"]));
  }
};
REGISTER_COMMAND("RoguelikeTriggerEventChoice", RoguelikeTriggerEventChoiceCommand);

class RoguelikeGetJobRewardCommand : public RunCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeGetJobReward", {{"gmi", note.Text(0)}, {"gri", note.Int(1)}, {"gcs", note.Text(2)}},
         "RoguelikeGetJobRewardBack");
  }
  void OnSuccess(const Json& reply) override {
    StoreMap(reply);
    // Characters and the room are both read untested; nothing is carried, so the outcome shows
    // only in the proxy.
    Rogue().UpdateRoguelikeChar(reply["userroguelikecharset"]);
    Rogue().UpdateSingleRoguelikeRoom(Request().Text(0), reply["userroguelikeroom"]);
  }
};
REGISTER_COMMAND("RoguelikeGetJobReward", RoguelikeGetJobRewardCommand);

class RoguelikeChooseRole : public RunCommand {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeChooseRole", {{"gmi", note.Text(0)}, {"rras", note.Text(1)}}, "RoguelikeChooseRoleBack");
  }
  void OnSuccess(const Json& reply) override {
    StoreMap(reply);
    Rogue().UpdateRoguelikeArms(reply["userroguelikearmss"]);
    Rogue().UpdateRoguelikeChar(reply["userroguelikechars"]);
  }
};
REGISTER_COMMAND("RoguelikeChooseRole", RoguelikeChooseRole);

// A battle start leaves the battle proxy ready; its log begins with the start reply once the map has handed over.
class RoguelikeBattleStart : public RunCommand {
 protected:
  // The characters are updated only after InitBattleData has filled the proxy. The reply is kept
  // as text for updateData, because the log is not to be filled before the listeners have run. The
  // rounds are returned for OnSuccess to carry.
  Rounds InitBattle(const Json& reply) {
    BattleSystemProxy& battle = *Model().BattleSystem();
    battle.InitBattleData(reply["battledata"], BattleSystemProxy::BattleMode::Roguelike);
    battle.UpdateBattleCharData();
    startReply_ = reply.Dump();
    return BattlePhaseRound::NewRoundFromJson(reply["battledata"]["battleDataRounds"]);
  }

 private:
  void updateData(const std::string& code, const Json& reply) override {
    // The base call comes first: it leads to OnSuccess, where InitBattle fills startReply_.
    // Clearing the log afterwards also drops whatever was written to it during the call.
    RequestCommand::updateData(code, reply);
    if (code != "1") return;
    BattleSystemProxy& battle = *Model().BattleSystem();
    battle.m_logs.clear();
    battle.m_logs.push_back(std::move(startReply_));
  }

  std::string startReply_;
};

class RoguelikeBattleStartCommonCommand : public RoguelikeBattleStart {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeBattleStartCommon",
         {{"gmi", note.Text(0)},
          {"gri", note.Int(1)},
          {"ei", note.Text(2)},
          {"ci", note.Text(3)},
          {"bei", note.Text(4)},
          {"ti", note.Int(5)}},
         "RoguelikeBattleStartCommonBack");
  }
  void OnSuccess(const Json& reply) override {
    // The rounds are carried first and the room second; the monster battle keeps the same order,
    // so a listener can treat both alike.
    Carry(InitBattle(reply));
    Carry(Request().Int(1));
  }
};
REGISTER_COMMAND("RoguelikeBattleStartCommon", RoguelikeBattleStartCommonCommand);

class RoguelikeBattleStartMonsterCommand : public RoguelikeBattleStart {
  void Execute(const Notification& note) override {
    Post("roguelike/roguelikeBattleStartMonster",
         {{"gmi", note.Text(0)},
          {"gri", note.Int(1)},
          {"mi", note.Text(2)},
          {"i", note.Int(3)},
          {"ap", note.Int(4)},
          {"ti", note.Int(5)},
          {"gris", note.Text(6)},
          {"grss", note.Text(7)},
          {"dv", note.Text(8)}},
         "RoguelikeBattleStartMonsterBack");
  }
  void OnSuccess(const Json& reply) override {
    // The proxy takes in the monster, teams, rooms and map before the battle is set up, so
    // listeners find both in step.
    Rogue().UpdateSingleRoguelikeMonster(reply["userroguelikemonster"]);
    IfPresent(reply, "userroguelikesingleteams", &Proxy::UpdateRoguelikeSingleTeam);
    IfPresent(reply, "userroguelikerooms", Request().Text(0), &Proxy::UpdateRoguelikeRoom);
    StoreMap(reply);
    Carry(InitBattle(reply));
    Carry(Request().Int(1));
  }
};
REGISTER_COMMAND("RoguelikeBattleStartMonster", RoguelikeBattleStartMonsterCommand);

class RoguelikeBattleSubmitCommand : public RunCommand {
  void Execute(const Notification&) override {
    // No values are posted, not even the map ID. The first value of the request is used only in
    // OnSuccess, to apply the room to its map.
    Post("roguelike/roguelikeBattleSubmit", {}, "RoguelikeBattleSubmitBack");
  }
  void OnSuccess(const Json& reply) override {
    const std::string& mapId = Request().Text(0);
    // Only the arms and the first settlement are read untested; the other run data is applied when
    // sent, since a battle need not change all of it.
    IfPresent(reply, "userroguelikeitemlist", &Proxy::UpdateRoguelikeItem);
    IfPresent(reply, "userroguelikemonster", &Proxy::UpdateSingleRoguelikeMonster);
    IfPresent(reply, "userroguelikemonsterlist", &Proxy::UpdateRoguelikeMonster);
    if (reply.Has("userroguelikemap")) StoreMap(reply);
    IfPresent(reply, "userroguelikesingleteam", &Proxy::UpdateSingleRoguelikeSingleTeam);
    IfPresent(reply, "userroguelikechars", &Proxy::UpdateRoguelikeChar);
    Rogue().UpdateRoguelikeArms(reply["userroguelikearmss"]);
    IfPresent(reply, "userroguelikeroom", mapId, &Proxy::UpdateSingleRoguelikeRoom);
    Carry(SettlementOf(reply["roguelikesettlement"]));
    // The battle's own settlement is carried before this one, and an empty value stands in when no
    // such row came, so the listener gets two values in either case.
    CarrySettlement(reply, "roguelikesettlementmonsterdead");
  }
};
REGISTER_COMMAND("RoguelikeBattleSubmit", RoguelikeBattleSubmitCommand);

}  // namespace
}  // namespace velkars
