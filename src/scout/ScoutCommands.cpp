/*
 * Sends the scout requests and turns their replies into model changes. Each command's Execute
 * posts a request, with any fields taken by position from the notification's body; OnSuccess then
 * writes the reply into the scout, player and item data and carries on what the scene needs.
 * ScoutMed reads those carried values by position, so the order of the Carry calls is a contract
 * with it. Rewards and settlements are counted when the reply is read, not when a popup shows
 * them.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/ScoutRewards.h"

namespace velkars {
namespace {

constexpr int kScoutSettlement = 15;

ScoutDataProxy& Scout() { return *Model().ScoutData(); }

// Anything but text goes as empty.
std::string TextAt(const Notification& note, std::size_t index) {
  // A missing element and one that is not text both give "", so a field is posted even when the
  // sender left it out.
  if (index >= note.Count()) return "";
  const std::string* text = note.GetBody().at(index).FindText();
  return text ? *text : "";
}

void ReadBaseData(const Json& reply) {
  if (const Json* base = reply.Find("userSpyBaseData")) {
    // A new object replaces the old one only once it is filled. Without the key in the reply, the
    // data held so far stays.
    auto data = std::make_shared<SpyBaseData>();
    data->SetData(*base);
    Scout().SpyBaseData = std::move(data);
  }
}

void ReadRun(const Json& reply) {
  if (const Json* run = reply.Find("userSpyMap")) {
    auto data = std::make_shared<SpyMap>();
    data->SetData(*run);
    Scout().SpyMap = std::move(data);
  }
}

// Applied at once; also kept as the run's pending end when `pending`.
std::shared_ptr<Settlement> ApplySettlement(const Json& reply, bool pending) {
  // The result is never null: without a "settlement" in the reply it is an empty one, and the
  // player's data is left alone.
  auto settlement = std::make_shared<Settlement>();
  const Json* found = reply.Find("settlement");
  if (found) {
    settlement->SetData(*found);
    Model().UpdateUserSettlement(*settlement, kScoutSettlement);
  }
  // A pending reply without a settlement clears the slot, so an earlier end cannot be taken for
  // this move's. ScoutMed tests this slot to tell whether the run has ended.
  if (pending) Scout().TmpSettle = found ? settlement : nullptr;
  return settlement;
}

class ScoutCommand : public RequestCommand {
 protected:
  void CarryRewards(const Json& reply) {
    ScoutRewardTables tables = ApplyScoutRewards(reply);
    // ScoutMed's TablesOf reads the six tables back in this same order. Empty ones are carried
    // too, so that the later ones keep their positions.
    for (ScoutRewardTable* table : {&tables.guaranteedItems, &tables.guaranteedResources, &tables.successItems,
                                    &tables.successResources, &tables.boxItems, &tables.boxResources}) {
      Carry(std::move(*table));
    }
  }
};

class ScoutCurrentInfoCommand : public ScoutCommand {
  void Execute(const Notification&) override { Post("spy/info", {}, "ScoutCurrentInfoCallBack"); }
  void OnSuccess(const Json& reply) override {
    ReadBaseData(reply);
    const Json* spyId = reply.Find("spyId");
    // No "spyId" in the reply empties the held id instead of keeping the last one.
    Scout().SpyId = spyId ? spyId->Text() : "";
    Scout().Extra = reply.IntOr("extra", -1);
    Scout().NumberOfUsed = reply.IntOr("numberOfUsed", 0);
    // The mark is only raised here; a reply with 0 or without the field does not lower it.
    if (reply.IntOr("forcedSubmitMark", 0) == 1) Scout().ForceSubmitMark = 1;
  }
};
REGISTER_COMMAND("ScoutCurrentInfo", ScoutCurrentInfoCommand);

class ScoutInitCommand : public ScoutCommand {
  void Execute(const Notification& note) override {
    Post("spy/init", {{"si", TextAt(note, 0)}, {"td", TextAt(note, 1)}, {"e", TextAt(note, 2)}}, "ScoutInitCallBack");
  }
  void OnSuccess(const Json& reply) override {
    ReadBaseData(reply);
    ReadRun(reply);
    // ReadRun has just stored the map under the same key, so the pointer is set whenever this test
    // passes.
    if (reply.Has("userSpyMap")) Scout().SpyId = Scout().SpyMap->SpyId;
    // The reply gives the new total of oil, not a difference, hence a set and not an add.
    if (const Json* resources = reply.Find("ur")) Model().PlayerData()->SetOil(resources->Int("baseStamina"));
  }
};
REGISTER_COMMAND("ScoutInit", ScoutInitCommand);

class ScoutMoveAndMeetCommand : public ScoutCommand {
  void Execute(const Notification& note) override {
    Post("spy/moveAndMeet",
         {{"mp", TextAt(note, 0)}, {"ms", TextAt(note, 1)}, {"msi", TextAt(note, 2)}, {"fi", TextAt(note, 3)}},
         "ScoutMoveAndMeetCallBack");
  }
  void OnSuccess(const Json& reply) override {
    ReadRun(reply);
    // The settlement is counted now but also kept in `TmpSettle`, because the squad still has to
    // walk to the meeting that ends the run.
    ApplySettlement(reply, true);
  }
  void OnFailure(const std::string& code, const Json&) override {
    // This one code gets a log line that sets the position held here beside the path that was
    // sent.
    if (code != "A010034") return;
    const auto& run = Scout().SpyMap;
    Log::Debug("路径校验失败：当前位置 {}，路径 {}", run ? run->PlayerPosition : "", TextAt(Request(), 0));
  }
};
REGISTER_COMMAND("ScoutMoveAndMeet", ScoutMoveAndMeetCommand);

class ScoutSwitchModeCommand : public ScoutCommand {
  void Execute(const Notification&) override { Post("spy/switchMode", {}, "ScoutSwitchModeCallBack"); }
  void OnSuccess(const Json& reply) override {
    // The mode belongs to the run, so without a run held there is nowhere to write it.
    if (const Json* mode = reply.Find("mode"); mode && Scout().SpyMap) Scout().SpyMap->Mode = mode->Int();
  }
};
REGISTER_COMMAND("ScoutSwitchMode", ScoutSwitchModeCommand);

class ScoutUseAircraftCommand : public ScoutCommand {
  void Execute(const Notification& note) override {
    Post("spy/useScoutAircraft",
         {{"ai", TextAt(note, 0)},
          {"msi", TextAt(note, 1)},
          {"fi", TextAt(note, 2)},
          {"c", TextAt(note, 3)},
          {"sc", TextAt(note, 4)},
          {"bv", TextAt(note, 5)}},
         "ScoutUseAircraftCallBack");
  }
  // A flight that the map cannot play would leave it locked for good, so such a reply fails as a broken one, unread.
  void OnSuccess(const Json& reply) override {
    const Json* id = reply.Find("aircraftId");
    const std::string aircraft = id ? id->Text() : std::string();
    if (aircraft.empty()) Fail("后端返回侦察机id为空，数据异常，需要查验");
    // ScoutMed takes any id other than "ac1" and "ac2" for the third aircraft, so a new id has to
    // be added both here and there.
    if (aircraft != "ac1" && aircraft != "ac2" && aircraft != "ac3") Fail("侦察机id不在配置中，异常，请检查");
    ReadRun(reply);
    Carry(aircraft);
  }
};
REGISTER_COMMAND("ScoutUseAircraft", ScoutUseAircraftCommand);

class ScoutSubmitCommand : public ScoutCommand {
  void Execute(const Notification& note) override {
    Post("spy/submitSpy", {{"o", TextAt(note, 0)}}, "ScoutSubmitCallBack");
  }
  void OnSuccess(const Json& reply) override {
    ReadBaseData(reply);
    const int operation = reply.IntOr("operation", -1);
    // Not pending: the settlement travels with the answer, and `TmpSettle` keeps what it had.
    std::shared_ptr<Settlement> settlement = ApplySettlement(reply, false);
    const int extra = reply.IntOr("extra", -1);
    Carry(operation);
    Carry(extra);
    // Operation 0 is a success and carries six tables from element 3 on. Any other value,
    // including the -1 of a missing field, carries the settlement as element 3.
    if (operation != 0) return Carry(std::move(settlement));
    CarryRewards(reply);
  }
};
REGISTER_COMMAND("ScoutSubmit", ScoutSubmitCommand);

class ScoutUseBuildingCommand : public ScoutCommand {
  void Execute(const Notification& note) override {
    Post("spy/buildUsed", {{"bs", TextAt(note, 0)}, {"msi", TextAt(note, 1)}}, "ScoutUseBuildingCallBack");
  }
  void OnSuccess(const Json& reply) override {
    ReadRun(reply);
    ApplySettlement(reply, true);
    const int extra = reply.IntOr("extra", -1);
    // With -1 the run goes on or the squad has died, and the building named in the request is
    // carried so that ScoutMed can mark it used.
    if (extra == -1) return Carry(TextAt(Request(), 0));
    // The run ends here, in success.
    ReplyAs("ForceSettle");
    // The request's name tells ScoutMed which waiting reply to release. With the extra and six
    // tables after it the answer has more than three elements, which is how OnForceSettle knows a
    // success from a death.
    Carry("ScoutUseBuilding");
    Carry(extra);
    CarryRewards(reply);
  }
};
REGISTER_COMMAND("ScoutUseBuilding", ScoutUseBuildingCommand);

class ScoutFastIncreaseCommand : public ScoutCommand {
  void Execute(const Notification&) override { Post("spy/restore", {}, "ScoutFastIncreaseCallBack"); }
  void OnSuccess(const Json& reply) override {
    if (const Json* chance = reply.Find("chance"); chance && Scout().SpyBaseData)
      Scout().SpyBaseData->Chance = chance->Int();
    // ScoutMed shows this number in its toast, so it is carried even when it is 0.
    Carry(reply.IntOr("addChance", 0));
    if (const Json* used = reply.Find("numberOfUsed")) Scout().NumberOfUsed = used->Int();
    if (const Json* item = reply.Find("userItem"))
      Model().ItemData()->AddItem(item->Text("itemid"), item->Int("addnumber"));
  }
};
REGISTER_COMMAND("ScoutFastIncrease", ScoutFastIncreaseCommand);

}  // namespace

ScoutRewardTable ReadScoutList(const std::string& list) {
  ScoutRewardTable entries;
  // Nothing is merged or refused: "a:2,b,a:x" gives (a, 2), (b, 0), (a, 0).
  for (const std::string& entry : Split(list, ',')) {
    if (entry.empty()) continue;
    const std::size_t colon = entry.find(':');
    const int count = colon == entry.npos ? 0 : TryParseInt(std::string_view(entry).substr(colon + 1)).value_or(0);
    entries.emplace_back(entry.substr(0, colon), count);
  }
  return entries;
}

void ApplyScoutRewardList(const std::string& list, ScoutRewardTable& items, ScoutRewardTable& resources) {
  if (list.empty()) return;
  // The whole list is read and summed before anything is added, so a broken entry throws while the
  // player's data is still untouched.
  ScoutRewardTable summed;
  for (const std::string& entry : Split(list, ',')) {
    const std::size_t colon = entry.find(':');
    const auto count = colon == entry.npos ? std::nullopt : TryParseInt(std::string_view(entry).substr(colon + 1));
    if (!count) Fail("The reward \"{}\" has no count", entry);
    const std::string id = entry.substr(0, colon);
    // A linear search over a vector keeps the order of first appearance: "gold:5,x:1,gold:2"
    // becomes gold 7, then x 1.
    const auto held = std::ranges::find(summed, id, &ScoutRewardTable::value_type::first);
    if (held != summed.end()) {
      held->second += *count;
    } else {
      summed.emplace_back(id, *count);
    }
  }
  ItemsDataProxy& store = *Model().ItemData();
  PlayerDataProxy& player = *Model().PlayerData();
  for (const auto& [id, count] : summed) {
    // The item table is asked first, so an id it knows never reaches the resource names below.
    if (store.GetItem(id)) {
      store.AddItem(id, count);
      items.emplace_back(id, count);
      continue;
    }
    if (id == "baseStamina") player.AddOil(count);
    if (id == "highStamina") player.AddIron(count);
    if (id == "gold") player.AddDiamond(count);
    if (id == "intenCoin") player.AddInten(count);
    if (id == "bulidCoin") player.AddBulidCoin(count);
    if (id == "token") player.AddToken(count);
    if (id == "tokenmoney") player.AddTokenMoney(count);
    // An id that matches none of the names above is listed too, without changing a balance.
    resources.emplace_back(id, count);
  }
}

ScoutRewardTables ApplyScoutRewards(const Json& reply) {
  ScoutRewardTables tables;
  // A key that the reply lacks leaves its two tables empty.
  const auto apply = [&](std::string_view key, ScoutRewardTable& items, ScoutRewardTable& resources) {
    if (const Json* list = reply.Find(key)) ApplyScoutRewardList(list->Text(), items, resources);
  };
  apply("grewards", tables.guaranteedItems, tables.guaranteedResources);
  apply("srewards", tables.successItems, tables.successResources);
  apply("brewards", tables.boxItems, tables.boxResources);
  return tables;
}

}  // namespace velkars
