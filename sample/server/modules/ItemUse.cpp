/*
 * Turns items into something else: rewards, doll levels, experience, higher equipment or gold. The
 * handlers share a pattern: look the item up and check its kind, take it and its price from the
 * account, then grant the result, mostly gathered in a Reward whose settlement goes into the
 * reply. Locked items stay in the item count, so the routes that must spare them go through
 * Unlocked.
 */
#include "sample/server/Module.h"
#include "sample/server/modules/Upgrades.h"

// Using, feeding, composing, selling and locking items.
namespace velkars::standin {
namespace {

constexpr int kChoiceBox = 4, kLevelBox = 6, kExpansionTarget = 80, kPiecesPerCompose = 3, kTopRarity = 5;
constexpr int kBigSuccessEvery = 5;
constexpr char kTooFewPieces[] = "101", kNoHigherForm[] = "102";

// Refuses an item that belongs to another table array, so a route cannot be used with an item
// whose fields it does not expect.
const Json& ItemOfKind(std::string_view id, std::string_view array) {
  const Json& item = ItemInfo(id);
  Require(item.Text("array") == array);
  return item;
}

// The lock is a count beside the held amount, not a separate stack: 5 held with 2 locked leaves 3.
int Unlocked(Account& account, std::string_view id) { return account.ItemCount(id) - account["lockedItems"].IntOr(id); }

// Checks against the unlocked part, since the full count would let locked items be spent.
void Spend(Account& account, std::string_view id, int count) {
  Require(count <= Unlocked(account, id), kNotEnough);
  account.TakeItem(id, count);
}

// Reads ids and counts as parallel lists. The test for empty lists must come first, because the
// minimum of an empty range is undefined. An id given twice stays two entries, spent one after the
// other.
ItemCounts ChosenItems(const Request& request) {
  const std::vector<std::string> ids = request.List("i");
  const std::vector<int> counts = request.Ints("n");
  Require(!ids.empty() && ids.size() == counts.size() && std::ranges::min(counts) > 0, kBadRequest);
  ItemCounts items;
  for (size_t index = 0; index < ids.size(); ++index) items.emplace_back(ids[index], counts[index]);
  return items;
}

// The price item pays for as many uses as it can, and tokens for the rest.
Json PayForUses(Account& account, const Json& item, int uses) {
  Json reply = Json::Object({{"consumItem", ""}, {"consumToken", ""}});
  const Price price = ParsePrice(item.Text("priceReqStr"));
  if (const ItemCounts keys = ParseItems(item.Text("itemReqStr")); !keys.empty()) {
    const auto& [id, each] = keys.front();
    // With 7 keys held, 2 needed per use and 5 uses, the keys pay for 3 and tokens for the other
    // 2. Without a token price the item must cover all 5, so 10 are taken.
    const int byItem = price == Price{} ? uses : std::min(uses, account.ItemCount(id) / each);
    account.TakeItem(id, each * byItem);
    reply["consumItem"] = fmt::format("{},{}", id, each * byItem);
    uses -= byItem;
  }
  if (price != Price{}) {
    account.Pay(price, uses);
    // Reports what the uses left over cost, which is "0,0" when the item covered them all.
    reply["consumToken"] = fmt::format("{},{}", price[kToken] * uses, price[kTokenMoney] * uses);
  }
  return reply;
}

// Takes the item's own cost list, then keys or tokens, and grants the box's contents once per use.
Json Use(Request& request) {
  Account& account = request.Player();
  const Json& item = ItemOfKind(request.Text("i"), "itemconsumables");
  const Json& box = Row("ItemBoxSet", "itemid", request.Text("i"));
  const int uses = request.Count("n", 99999);
  account.TakeItems(ParseItems(item.Text("itemcostlist")), uses);
  Json reply = PayForUses(account, item, uses);

  std::string doll = box.Text("charid");
  // A choice box gives the doll named in the request, which must be on the item's list. Other
  // boxes give the doll of their row, if it names one.
  if (item.Int("itemType") == kChoiceBox) {
    doll = request.Text("c");
    Require(std::ranges::count(SplitList(RemoveChars(item.Text("dollList"), "[]")), doll) > 0);
  }
  Reward reward(account);
  reward.Resources(ParsePrice(box.Text("priceRewardStr")), uses).Items(ParseItems(box.Text("itemReward")), uses);
  // Granted one at a time, as the call takes no count.
  for (int use = 0; use < uses && !doll.empty(); ++use) reward.Doll(doll);
  reply["settlement"] = reward.Settlement();
  return reply;
}

// A box lifts the doll to its target level; one at or above it gains only the remodel, or for the level-80 box one
// step of consciousness expansion.
Json UseLevelBox(Request& request) {
  Account& account = request.Player();
  const Json& box = ItemOfKind(request.Text("i"), "itemconsumables");
  const std::string& dollId = request.Text("c");
  Require(box.Int("itemType") == kLevelBox);
  Require(std::ranges::count(SplitList(RemoveChars(box.Text("dollList"), "[]")), dollId) > 0);
  Json& doll = account.Doll(dollId);
  Spend(account, request.Text("i"), 1);
  const int requirement = box.Int("playerLevelReq");
  // Requirements 30 and 100 are their own targets, and any other value means level 80 with the
  // expansion step.
  const bool expands = requirement != 30 && requirement != 100;
  const int target = expands ? kExpansionTarget : requirement;
  // Only ever raises the level: a doll at 85 keeps it when an 80 box is used.
  if (doll.Int("level") < target) account.SetDollLevel(dollId, target);
  Json data = Json::Object({{"level", doll["level"]}, {"cmdLevel", ""}, {"userArmsList", Json::Array()}});
  // Takes the step from 0 to 1 and no further, and the reply names it only when it happened.
  if (expands && doll.Int("cmdLevel") < 1) {
    doll["cmdLevel"] = 1;
    data["cmdLevel"] = 1;
  }
  // The client completes the trees itself: the thirty box that of her base arms, the hundred box all of hers.
  const Json& dollRow = Row("CharacterSet", "charid", dollId);
  if (requirement == 30) CompleteRankTree(account, dollRow.Text("armsid"));
  if (requirement == 100) {
    for (const Json& arms : Table("ArmsSet")) {
      if (arms.Text("charid") == dollId) CompleteRankTree(account, arms.Text("armsid"));
    }
  }
  return Json::Object({{"data", data}});
}

// Adds up the experience of all chosen items in 64 bits and gives it to the doll in one go.
Json Feed(Request& request) {
  Account& account = request.Player();
  int64_t exp = 0;
  for (const auto& [id, count] : ChosenItems(request)) {
    const Json& item = ItemOfKind(id, "itemintensives");
    Spend(account, id, count);
    account.Pay(ParsePrice(item.Text("priceReqStr")), count);
    exp += item.Long("expIntensive") * count;
  }
  // Every fifth feeding of an account is a big success, worth half as much again.
  const int feeds = account.State().IntOr("feeds") + 1;
  // Counts requests, not items, so a feeding of many items moves the count by one.
  account["feeds"] = feeds;
  const bool isBig = feeds % kBigSuccessEvery == 0;
  // Rounds down: 101 becomes 151. The bonus comes before the cut to the 32-bit range.
  if (isBig) exp = exp * 3 / 2;
  return Json::Object({{"userchar", account.AddDollExp(request.Text("c"), std::min<int64_t>(exp, INT32_MAX))},
                       {"rate", isBig ? "1.5" : "1"}});
}

// Pairs of an equipment and the pieces of it to use up.
Json Compose(Account& account, const ItemCounts& batch) {
  // Gathers results by their higher form, so entries leading to the same one give a single row.
  // They are added after every entry has been taken, so one entry cannot use what another has just
  // made.
  Json made;
  for (const auto& [id, pieces] : batch) {
    const Json& item = ItemOfKind(id, "itemequipments");
    // Three pieces make one, so 6 give 2, while 4 are refused instead of leaving a remainder.
    Require(pieces > 0 && pieces % kPiecesPerCompose == 0, kBadRequest);
    Require(item.Int("rarity") < kTopRarity, kNoHigherForm);
    // Tested here and not through Spend, because this shortage has its own refusal code.
    Require(pieces <= Unlocked(account, id), kTooFewPieces);
    account.TakeItem(id, pieces);
    Increase(made, item.Text("upicon"), pieces / kPiecesPerCompose);
  }
  Json rows = Json::Array();
  for (const auto& [id, count] : made.Members()) rows.Append(account.AddItem(id, count.Int()));
  return Json::Object({{"useritem", rows}});
}

// The count asks for finished items, so 2 means 6 pieces. ComposeBatch receives pieces directly.
Json ComposeOne(Request& request) {
  return Compose(request.Player(), {{request.Text("i"), request.Count("n") * kPiecesPerCompose}});
}

Json ComposeBatch(Request& request) {
  return Compose(request.Player(), ParseItems(Replace(request.Text("is"), ";", "|")));
}

Json Sell(Request& request) {
  Reward reward(request.Player());
  for (const auto& [id, count] : ChosenItems(request)) {
    const Price price = ParsePrice(ItemInfo(id).Text("sellPriceStr"));
    const ItemCounts items = ParseItems(ItemInfo(id).Text("sellItem"));
    // An item with neither a price nor items in return cannot be sold, so it is not used up for
    // nothing.
    Require(price != Price{} || !items.empty());
    Spend(request.Player(), id, count);
    reward.Resources(price, count).Items(items, count);
  }
  return Json::Object({{"settlement", reward.Settlement()}});
}

// Moves the lock by one in either direction.
Json Lock(Request& request) {
  Account& account = request.Player();
  const std::string& id = request.Text("i");
  Require(request.Int("n") == 1 || request.Int("n") == -1, kBadRequest);
  // Keeps the lock between zero and the amount held: with 3 held and 3 locked, a fourth lock would
  // leave -1 unlocked and is refused.
  Require(Increase(account["lockedItems"], id, request.Int("n")) >= 0 && Unlocked(account, id) >= 0);
  return Json::Object({{"useritem", account.ItemRow(id)}});
}

Json Dismantle(Request& request) {
  const Json& suit = ItemOfKind(request.Text("csi"), "tbItemClassSuitList");
  const int count = request.Count("c");
  Spend(request.Player(), request.Text("csi"), count);
  const auto costs = [&](std::string_view key) { return ParseItems(Replace(suit.Text(key), ":", ",")); };
  // Rounds up for each suit before multiplying: 30 percent of 25 gives 8, so two suits return 16,
  // where rounding the total would give 15.
  const auto rebate = [&](int cost) { return (cost * suit.Int("percentRebate") + 99) / 100 * count; };
  Reward reward(request.Player());
  for (const auto& [id, cost] : costs("itemCostStr")) reward.Item(id, rebate(cost));
  for (const auto& [resource, cost] : costs("resourceCostStr")) {
    // Of the resources that the suit cost, only gold is returned.
    if (resource == "gold") reward.Resources(PriceOf(kGold, rebate(cost)));
  }
  return Json::Object({{"data", reward.Settlement()}});
}

// Two routes end in useItem: the one under item opens boxes, and the one under powerUp takes level
// boxes.
const Module kItemUse = ModuleBuilder("itemUse")
                            .Route("VelkarsServer/item/useItem", Use)
                            .Route("VelkarsServer/powerUp/useItem", UseLevelBox)
                            .Route("VelkarsServer/item/useIntenItem", Feed)
                            .Route("VelkarsServer/item/upEquipment", ComposeOne)
                            .Route("VelkarsServer/item/upEquipmentBatch", ComposeBatch)
                            .Route("VelkarsServer/item/sellItem", Sell)
                            .Route("VelkarsServer/item/lockItem", Lock)
                            .Route("VelkarsServer/classSuit/disassemble", Dismantle);

}  // namespace
}  // namespace velkars::standin
