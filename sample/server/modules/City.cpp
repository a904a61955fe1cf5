/*
 * Runs the player's city. Each building has a record in the account, keyed by its type, with its
 * level, its last harvest and the start of any work on it; the BuildSet rows give the rates, caps,
 * price and time of each level. StartWork pays and empties the store, and EndWork or EndWorkAtOnce
 * raises the level through Complete. Harvest turns elapsed time into goods, both for a collection
 * and for a start of work. Craft stands apart: it trades items and resources for a product, gated
 * by the level of building type 7.
 */
#include <algorithm>

#include "sample/server/Module.h"
#include "sample/server/modules/Progress.h"

namespace velkars::standin {
namespace {

constexpr int kTownHall = 1, kBlackMarket = 7;
// The stage that must be cleared before any work on building type 7 can start.
constexpr char kMarketStage[] = "EVE0102110";
constexpr int kMostCrafts = 999;

const Json* FindLevel(int type, int level) {
  for (const Json& row : Table("BuildSet")) {
    if (row.Int("buildType") == type && row.Int("buildLevel") == level) return &row;
  }
  return nullptr;
}

// Makes the record on first use, at level 0, so even a look at a prerequisite leaves one behind. A
// type with no level 0 row is refused before anything is stored.
Json& Building(Account& account, int type) {
  Require(FindLevel(type, 0), kUnknownId);
  Json& building = account["buildings"][std::to_string(type)];
  if (building.IsNull())
    building = Json::Object({{"buildType", type}, {"buildLevel", 0}, {"lastTimeT", 0}, {"upgradeTimeT", 0}});
  return building;
}

// Refuses a building at its top level, which has no further row.
const Json& NextLevel(const Json& building) {
  const Json* row = FindLevel(building.Int("buildType"), building.Int("buildLevel") + 1);
  Require(row);
  return *row;
}

// upgradeTimeT is the moment the work began, not when it ends; 0 means no work.
bool IsUnderWork(const Json& building) { return building.Long("upgradeTimeT") != 0; }

struct Output {
  Price resources{};
  ItemCounts items;
};

// Empties the building's store.
Output Harvest(Json& building) {
  const Json& row = *FindLevel(building.Int("buildType"), building.Int("buildLevel"));
  const int64_t seconds = (Now() - building.Long("lastTimeT")) / 1000;
  const auto accrued = [&](std::string_view intervalKey, int amount, int cap) {
    const int interval = row.Int(intervalKey);
    // Only whole intervals count: 150 seconds at an interval of 60 and an amount of 10 give 2 * 10
    // = 20, or the cap if that is lower. An interval of 0 produces nothing. The product is clamped
    // in 64 bits because a lastTimeT of 0 makes the elapsed time huge.
    return interval ? static_cast<int>(std::clamp<int64_t>(seconds / interval * amount, 0, cap)) : 0;
  };
  Output output;
  const Price rates = ParsePrice(row.Text("produceResource")), caps = ParsePrice(row.Text("cumulativeCeilingRP"));
  for (int slot = 0; slot < kResourceCount; ++slot)
    output.resources[slot] = accrued("timeIntevalRP", rates[slot], caps[slot]);
  for (const auto& [id, amount] : ParseItems(row.Text("produceItem"))) {
    const int cap = ParseItems(row.Text("cumulativeCeilingIP")).at(0).second;
    // Items held back by StartWork come on top of the cap.
    output.items.emplace_back(id, accrued("timeIntevalIP", amount, cap) + building.IntOr("keptItems"));
  }
  building.Erase("keptItems");
  // Counting restarts here, so the unfinished part of an interval is dropped.
  building["lastTimeT"] = Now();
  return output;
}

Json StartWork(Request& request) {
  Account& account = request.Player();
  const int type = request.Int("but");
  Json& building = Building(account, type);
  const Json& next = NextLevel(building);
  Require(!IsUnderWork(building) && account.Level() >= next.Int("playLevel"));
  Require(type != kBlackMarket || IsCleared(account, kMarketStage));
  for (const auto& [other, level] : ParseItems(next.Text("buildTypeAndLevel")))
    Require(Building(account, std::stoi(other)).Int("buildLevel") >= level);

  Price price = ParsePrice(next.Text("consumResourceToLevel"));
  const ItemCounts items = ParseItems(next.Text("consumItemToLevel"));
  // The full price is paid before the store is emptied, so what lies in the store cannot help to
  // pay for the work.
  account.Pay(price);
  account.TakeItems(items);

  // A bill can only take: harvested resources are set off against it, and items wait for the next collection.
  const Output stored = Harvest(building);
  account.Earn(stored.resources);
  // Only the bill in the reply is netted: a price of 500 with 200 in store shows as 300.
  for (int slot = 0; slot < kResourceCount; ++slot) price[slot] -= stored.resources[slot];
  if (!stored.items.empty()) building["keptItems"] = stored.items.front().second;
  building["upgradeTimeT"] = Now();
  return Json::Object({{"userBuild", building}, {"settlement", Reward(account).Bill(price, items).Settlement()}});
}

Json& Complete(Json& building) {
  Require(IsUnderWork(building));
  Increase(building, "buildLevel");
  building["upgradeTimeT"] = 0;
  building["lastTimeT"] = Now();
  return building;
}

Json EndWork(Request& request) {
  Json& building = Building(request.Player(), request.Int("but"));
  // The table gives minutes, the clock milliseconds. With no work running the sum starts from 0
  // and passes, and Complete then refuses.
  Require(Now() >= building.Long("upgradeTimeT") + NextLevel(building).Long("consumTimeToLevel") * 60'000);
  return Json::Object({{"userBuild", Complete(building)}});
}

Json EndWorkAtOnce(Request& request) {
  Account& account = request.Player();
  Json& building = Building(account, request.Int("but"));
  // Read before Complete raises the level, after which NextLevel would give the following row. The
  // price is the same however little time is left.
  const Price price = PriceOf(kToken, NextLevel(building).Int("instantilyTolevel"));
  account.Pay(price);
  return Json::Object({{"userBuild", Complete(building)}, {"settlement", Reward(account).Bill(price).Settlement()}});
}

Json CityCollect(Request& request) {
  Account& account = request.Player();
  Json& building = Building(account, request.Int("but"));
  Require(building.Int("buildLevel") > 0 && !IsUnderWork(building));
  const Output output = Harvest(building);
  return Json::Object({{"userBuild", building},
                       {"settlement", Reward(account).Resources(output.resources).Items(output.items).Settlement()}});
}

Json Craft(Request& request) {
  Account& account = request.Player();
  const Json& recipe = Row("ItemCraftSet", "craftid", request.Text("ci"));
  const int times = request.Count("n", kMostCrafts);
  const std::string& stage = recipe.Text("campaignEventReq");
  Require(Building(account, kBlackMarket).Int("buildLevel") >= recipe.Int("buildReq"));
  Require(stage.empty() || IsCleared(account, stage));
  account.TakeItems(ParseItems(recipe.Text("itemReqStr")), times);
  // The paid-token slot of a recipe takes either kind: paid tokens first, free ones for the rest.
  Price price = ParsePrice(recipe.Text("resourceReqStr"));
  for (int& each : price) each *= times;
  // With a price of 30 paid tokens and 20 held, 20 are paid and the other 10 move to the free
  // kind.
  const int paid = std::min(price[kTokenMoney], std::max(account.Amount(kTokenMoney), 0));
  price[kToken] += price[kTokenMoney] - paid;
  price[kTokenMoney] = paid;
  account.Pay(price);
  account.AddItem(recipe.Text("itemid"), recipe.Int("itemRewardNum") * times);
  return Json::Object();
}

void CitySeed(Account& account) {
  if (!account.Is(AccountKind::Veteran)) return;
  for (const auto& [type, level] : {std::pair{kTownHall, 5}, {2, 3}, {9, 2}, {12, 1}, {kBlackMarket, 2}}) {
    Json& building = Building(account, type);
    building["buildLevel"] = level;
    building["lastTimeT"] = Now() - 3 * kHourMs;
  }
}

void AddLevels(Account& account, Json& snapshot) {
  Json& levels = snapshot["buildings"] = Json::Object();
  for (const auto& [type, building] : account["buildings"].Members()) {
    // Level 0 records, which Building makes on a mere lookup, are left out.
    if (building.Int("buildLevel") > 0) levels[type] = building.Int("buildLevel");
  }
}

const Module kCity =
    ModuleBuilder("city")
        .Route("VelkarsServer/build/upgradeBuild", StartWork)
        .Route("VelkarsServer/build/upgradeEndBuild", EndWork)
        .Route("VelkarsServer/build/instantlyBuild", EndWorkAtOnce)
        .Route("VelkarsServer/build/chargeBuild", CityCollect)
        .Route("VelkarsServer/build/itemCraftExchange", Craft)
        .OnSeed(CitySeed)
        .OnLogin([](Account& account, Json& reply) { reply["userbuildInfo"] = Rows(account["buildings"]); })
        .OnSnapshot(AddLevels);

}  // namespace
}  // namespace velkars::standin
