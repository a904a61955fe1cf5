#include <cmath>

#include "sample/server/Module.h"

// Timed construction in the church: four slots, a start that costs oil by the eight values chosen on the map, a fixed
// time, a finish at once for one fast-build item, and the doll collected.
namespace velkars::standin {
namespace {

constexpr int kIdle = 0, kFinished = 1, kBuilding = 2;
constexpr char kFastItem[] = "IM10000";

Json& Slots(Account& account) {
  Json& slots = account["constructions"];
  if (slots.IsNull()) slots = Json::Object();
  return slots;
}

Json& Slot(Account& account, int id) {
  Json& slots = Slots(account);
  Require(slots.Has(std::to_string(id)), kUnknownId);
  return slots[std::to_string(id)];
}

Json IdleSlot(int id) {
  return Json::Object({{"constructionid", id},
                       {"expections", ""},
                       {"itemid", ""},
                       {"readybegintime", ""},
                       {"readyendtime", ""},
                       {"state", kIdle}});
}

// The client's public view of a slot: the doll it holds stays with the server.
Json Public(const Json& slot) {
  Json shown = slot;
  shown.Erase("charid");
  return shown;
}

int Cost(int total) { return static_cast<int>(std::ceil(static_cast<float>(total * 100) / 792.0f)) + 89; }

// A higher sum of the eight values makes a rarer doll likelier.
std::string Built(const std::vector<int>& values) {
  int total = 0;
  for (const int value : values) total += value;
  const float lift = static_cast<float>(total - 80) / 712.0f;
  const float roll = Dice().Value();
  const int rarity = roll < 0.04f + 0.12f * lift ? 3 : roll < 0.3f + 0.2f * lift ? 2 : 1;
  std::vector<std::string> dolls;
  for (const Json& row : Table("CharacterSet")) {
    if (row.Int("charRarity") == rarity) dolls.push_back(row.Text("charid"));
  }
  return dolls.at(static_cast<size_t>(Dice().Range(0, static_cast<int>(dolls.size()))));
}

void Begin(Json& slot, const std::vector<int>& values) {
  slot["readybegintime"] = std::to_string(Now());
  slot["readyendtime"] = std::to_string(Now() + Config().Long("constructionTime") * 1000);
  slot["state"] = kBuilding;
  slot["charid"] = Built(values);
}

// The older form of a start, which names no start time: a blueprint ("i"), which builds as the richest recipe does, or
// four amounts ("e"), each standing for both values of its point. Either is paid in gold, and the reply words the slot
// as that form reads it.
Json SiteStart(Request& request, Account& account, Json& slot) {
  const std::string blueprint = request.TextOr("i");
  std::vector<int> amounts;
  int cost = 0;
  if (!blueprint.empty()) {
    const Json& item = ItemInfo(blueprint);
    Require(item.IntOr("bluePrintType") == 1, kBadRequest);
    Require(account.ItemCount(blueprint) > 0, kNotEnough);
    amounts.assign(4, Config().Int("maxExpectionValue"));
    cost = item.Int("constructionGoldCost");
  } else {
    amounts = request.Ints("e");
    Require(amounts.size() == 4, kBadRequest);
    for (const int amount : amounts) {
      Require(amount >= Config().Int("minExpectionValue") && amount <= Config().Int("maxExpectionValue"), kBadRequest);
      cost += amount;
    }
  }
  Require(account.Amount(kGold) >= cost, kNotEnough);
  if (!blueprint.empty()) account.TakeItem(blueprint, 1);
  account.Pay(kGold, cost);
  std::vector<int> values;
  for (const int amount : amounts) values.insert(values.end(), {amount, amount});
  slot["expections"] = Join(values, ",");
  slot["itemid"] = blueprint;
  Begin(slot, values);
  const int64_t seconds = Config().Long("constructionTime");
  return Json::Object({{"userconstruction", Json::Object({{"constructionid", slot["constructionid"]},
                                                          {"state", kBuilding},
                                                          {"readyendsecond", seconds},
                                                          {"constructionsecond", seconds},
                                                          {"itemid", blueprint},
                                                          {"expectiona", amounts[0]},
                                                          {"expectionb", amounts[1]},
                                                          {"expectionc", amounts[2]},
                                                          {"expectiond", amounts[3]}})}});
}

Json ConstructionStart(Request& request) {
  Account& account = request.Player();
  Json& slot = Slot(account, request.Int("ci"));
  Require(slot.Int("state") == kIdle, kNotAllowed);
  if (!request.Has("st")) return SiteStart(request, account, slot);
  const std::vector<int> values = request.Ints("e");
  Require(values.size() == 8, kBadRequest);
  int total = 0;
  for (const int value : values) {
    Require(value >= Config().Int("minExpectionValue") && value <= Config().Int("maxExpectionValue"), kBadRequest);
    total += value;
  }
  const int cost = Cost(total);
  Require(account.Amount(kOil) >= cost, "103");
  account.Pay(kOil, cost);
  slot["expections"] = request.Text("e");
  Begin(slot, values);
  return Json::Object({{"cost", cost}, {"itemCost", ""}, {"userConstruction", Public(slot)}});
}

bool IsReady(const Json& slot) {
  return slot.Int("state") == kFinished ||
         (slot.Int("state") == kBuilding && Now() >= std::stoll(slot.Text("readyendtime")));
}

Json Fast(Request& request) {
  Account& account = request.Player();
  Json& slot = Slot(account, request.Int("ci"));
  Require(slot.Int("state") == kBuilding && !IsReady(slot), kNotAllowed);
  account.TakeItem(kFastItem, 1);
  slot["readyendtime"] = std::to_string(Now());
  slot["state"] = kFinished;
  return Json::Object({{"itemCost", std::string(kFastItem) + "_1"}, {"userConstruction", Public(slot)}});
}

Json ConstructionCollect(Request& request) {
  Account& account = request.Player();
  const int id = request.Int("ci");
  Json& slot = Slot(account, id);
  Require(IsReady(slot), kNotAllowed);
  Reward reward(account);
  reward.Doll(slot.Text("charid"));
  slot = IdleSlot(id);
  // The older form of the collect reads the doll herself, and her arms only when she is new ("" otherwise).
  const Json& gained = reward.GainedDolls()[0];
  return Json::Object({{"settlement", reward.Settlement()},
                       {"userConstruction", slot},
                       {"userchar", gained["userChar"]},
                       {"userarms", gained["userArms"]}});
}

// A veteran has one slot free, one building and one ready; the fourth opens later.
void ConstructionSeed(Account& account) {
  if (account.Is(AccountKind::Other)) return;
  for (int id = 1; id <= 3; ++id) Slots(account)[std::to_string(id)] = IdleSlot(id);
  if (!account.Is(AccountKind::Veteran)) return;
  Json& building = Slots(account)["2"];
  building["expections"] = "40,55,60,30,70,45,50,65";
  building["readybegintime"] = std::to_string(Now() - 600'000);
  building["readyendtime"] = std::to_string(Now() + 3'000'000);
  building["state"] = kBuilding;
  building["charid"] = "DOL2002";
  Json& ready = Slots(account)["3"];
  ready["expections"] = "99,99,99,99,99,99,99,99";
  ready["readybegintime"] = std::to_string(Now() - 7'200'000);
  ready["readyendtime"] = std::to_string(Now() - 3'600'000);
  ready["state"] = kBuilding;
  ready["charid"] = "DOL2008";
  // Two fast-build items, whatever other modules gave.
  const int held = account.ItemCount(kFastItem);
  if (held > 2) account.TakeItem(kFastItem, held - 2);
  if (held < 2) account.AddItem(kFastItem, 2 - held);
}

void ConstructionAddToLogin(Account& account, Json& reply) {
  Json rows = Json::Array();
  for (const auto& [id, slot] : Slots(account).Members()) rows.Append(Public(slot));
  reply["userconstruction"] = std::move(rows);
}

const Module kConstruction = ModuleBuilder("construction")
                                 .Route("VelkarsServer/actor/construction", ConstructionStart)
                                 .Route("VelkarsServer/actor/constructionFast", Fast)
                                 .Route("VelkarsServer/actor/constructionOver", ConstructionCollect)
                                 .OnSeed(ConstructionSeed)
                                 .OnLogin(ConstructionAddToLogin);

}  // namespace
}  // namespace velkars::standin
