/*
 * Handles store and furniture requests against the account's "dorm" state, which holds the opened
 * floors, the bought counts and the saved sets. Placing and removing first edit a floor's
 * "placements" and gather a net change per item id; the item stock moves only after that, once the
 * net result is known to be covered. One text form of a piece, read by ParsePlacement and written
 * by LayoutOf, links requests, floors and saved sets. The dorm state and its floor 1 must exist
 * before the seed here runs.
 */
#include <algorithm>
#include <map>

#include "engine/core/Utf8.h"
#include "sample/server/Module.h"

// The dorm's store, the stock of furniture that is not placed, placing and removing pieces, whole layouts, what
// producing pieces turn out, and the ten saved room sets. A placed piece leaves the stock; a removed one returns.
namespace velkars::standin {
namespace {

constexpr int kSavedSets = 10;
constexpr size_t kLongestRoomName = 30;
constexpr char kBadName[] = "A020064";
// What one producing piece turns out each time it is ready.
constexpr int kProductGold = 300;

// Returns a reference into the account, so callers that write through it change the account
// itself. The state has to be there already; it is not created here.
Json& DormState(Account& account) {
  Json& state = account["dorm"];
  Require(!state.IsNull(), kBadRequest);
  return state;
}

// A floor that the player has opened.
Json& OpenedFloor(Account& account, int floor) {
  // Floors are keyed by their number as text, floor 1 under "1". The key is checked before it is
  // indexed, so an unopened floor is refused.
  Json& floors = DormState(account)["floors"];
  const std::string key = std::to_string(floor);
  Require(floors.Has(key), kBadRequest);
  return floors[key];
}

const Json& FurnitureRow(std::string_view id) { return Row("ItemSet/tbItemFurnitureList", "itemid", id); }

// The id's prefix alone decides this. Skins are exempt from the room bounds and the placement
// limit, and are matched by id without their position.
bool IsSkin(std::string_view id) { return id.starts_with("IPB") || id.starts_with("IPW") || id.starts_with("IPF"); }

struct Placement {
  std::string id;
  int x = 0, y = 0, z = 0, side = -1;

  // Built from the parsed numbers, so differently written input compares equal: cells sent as
  // "10,04,0" become "10,4,0", the form kept in placed rows.
  std::string Position() const { return fmt::format("{},{},{}", x, y, z); }
};

// "id:x,y,z:direction".
Placement ParsePlacement(const std::string& text) {
  // "IR0003:10,4,0:-1" gives id IR0003, x 10, y 4, z 0 and side -1. A missing or extra part is
  // refused before any number is read.
  const std::vector<std::string> parts = SplitList(text, ':');
  Require(parts.size() == 3, kBadRequest);
  const std::vector<std::string> at = SplitList(parts[1], ',');
  Require(at.size() == 3, kBadRequest);
  Placement placement{parts[0]};
  try {
    placement.x = std::stoi(at[0]);
    placement.y = std::stoi(at[1]);
    placement.z = std::stoi(at[2]);
    placement.side = std::stoi(parts[2]);
  } catch (const std::exception&) {
    // std::stoi throws on text that is no number and on one too large for an int; both end as a
    // bad request.
    Refuse(kBadRequest);
  }
  FurnitureRow(placement.id);
  if (IsSkin(placement.id)) return placement;
  // Cells run from 0 to 15 on x and y, and from -3 to 3 on z. Side 0 passes here because a removal
  // may send it; SetFurniture refuses it for the new place of a single piece.
  const bool inRoom = placement.x >= 0 && placement.x < 16 && placement.y >= 0 && placement.y < 16 &&
                      std::abs(placement.z) <= 3 &&
                      (placement.side == -1 || placement.side == 1 || placement.side == 0);
  Require(inRoom, kBadRequest);
  return placement;
}

Json PlacedRow(const Placement& placement) {
  // The production clock starts at the moment of placing, so a new piece has to wait out a full
  // interval before GetResource accepts it.
  return Json::Object({{"itemId", placement.id},
                       {"position", placement.Position()},
                       {"side", placement.side},
                       {"collectPlaceTime", Now()}});
}

// A removal names no direction, so only the id and the cells tell the piece.
std::vector<Json>::iterator FindPlaced(Json& floor, const Placement& placement, bool anySide) {
  // The result is an iterator into the floor's own list: compare it with that list's end, and
  // don't use it after the list has changed.
  auto& placed = floor["placements"].Items();
  return std::ranges::find_if(placed, [&](const Json& row) {
    if (row.Text("itemId") != placement.id) return false;
    if (IsSkin(placement.id)) return true;
    return row.Text("position") == placement.Position() && (anySide || row.Int("side") == placement.side);
  });
}

int PlacedCount(Json& floor, std::string_view id) {
  return static_cast<int>(
      std::ranges::count_if(floor["placements"].Items(), [&](const Json& row) { return row.Text("itemId") == id; }));
}

// Moves stock by the net change of each item, and words it as one settlement.
Json SettleDormOrder(Account& account, const std::map<std::string, int>& changes) {
  // A change of -2 takes 2 from the stock and is billed as -2; a change of 2 is given as a reward.
  // Zero changes are skipped by both loops, so a piece put back and placed again doesn't show.
  ItemCounts taken;
  for (const auto& [id, change] : changes) {
    if (change >= 0) continue;
    account.TakeItem(id, -change);
    taken.emplace_back(id, change);
  }
  Reward reward(account);
  reward.Bill({}, taken);
  for (const auto& [id, change] : changes) {
    if (change > 0) reward.Item(id, change);
  }
  return reward.Settlement();
}

// Adds the piece to the floor and only notes the debt in changes; the caller must check and settle
// it. The count is made before the append, hence the strict comparison: with a limit of 2, a
// second piece passes while 1 is placed, and a third is refused.
void Take(Json& floor, const Placement& placement, std::map<std::string, int>& changes) {
  if (!IsSkin(placement.id)) {
    const int most = FurnitureRow(placement.id).IntOr("placementCount", 99);
    Require(PlacedCount(floor, placement.id) < most, kNotAllowed);
  }
  floor["placements"].Append(PlacedRow(placement));
  --changes[placement.id];
}

Json SetFurniture(Request& request) {
  Account& account = request.Player();
  Json& floor = OpenedFloor(account, request.Int("f"));
  std::map<std::string, int> changes;
  if (request.TextOr("m") == "1") {
    // The whole floor goes back to the stock, and the layout comes out of it.
    for (const Json& row : floor["placements"].Items()) ++changes[row.Text("itemId")];
    // The old rows must be counted before they are cleared. With 2 of a piece on the floor and 3
    // in the new layout, its change is 2 - 3 = -1, so the stock needs just one more. Every piece
    // gets a new row, so its production time starts again.
    floor["placements"] = Json::Array();
    for (const std::string& entry : SplitList(request.TextOr("nf"), '_')) {
      if (!entry.empty()) Take(floor, ParsePlacement(entry), changes);
    }
  } else {
    // Both fields together mean a move for furniture, but a swap for skins: the old skin is
    // credited, then the new one is taken below.
    const bool moving = request.Has("nf") && request.Has("of");
    if (request.Has("of")) {
      const Placement old = ParsePlacement(request.Text("of"));
      // Side 0 in a removal stands for an unnamed direction, so it matches either way the piece
      // faces.
      const auto found = FindPlaced(floor, old, old.side == 0);
      Require(found != floor["placements"].Items().end(), kBadRequest);
      // Copied before the erase, which would leave the iterator invalid and the row gone.
      Json kept = *found;
      floor["placements"].Items().erase(found);
      if (moving && !IsSkin(old.id)) {
        // A move keeps the piece and the time its production began.
        const Placement now = ParsePlacement(request.Text("nf"));
        Require(now.id == old.id && now.side != 0, kBadRequest);
        kept["position"] = now.Position();
        kept["side"] = now.side;
        floor["placements"].Append(kept);
        // The same piece stays on the floor, so the stock is untouched and there is nothing to
        // settle.
        return Json::Object();
      }
      ++changes[old.id];
    }
    if (request.Has("nf")) {
      const Placement now = ParsePlacement(request.Text("nf"));
      Require(now.side != 0, kBadRequest);
      Take(floor, now, changes);
    }
  }
  // Every item is checked before the first is taken. With 2 in stock, a change of -2 passes and -3
  // is refused.
  for (const auto& [id, change] : changes) Require(account.ItemCount(id) + change >= 0, kNotEnough);
  return Json::Object({{"settlement", SettleDormOrder(account, changes)}});
}

// What each good's one unit costs, with resources or with an item; a room set costs only the pieces not in stock.
struct Bill {
  // The resources and items to pay are kept apart from what the purchase grants.
  Price resources{};
  ItemCounts items;
  ItemCounts granted;
};

Bill BillFor(Account& account, const Json& goods, bool withResources, int count) {
  Bill bill;
  for (const auto& [id, each] : ParseNamedCounts(goods.Text("contents"))) {
    // For goods type 2, a set that needs 4 of a piece with 1 in stock bills 3. Pieces standing in
    // a room have left the stock, so they don't lower the bill. Other types multiply: 2 units
    // bought 3 times make 6.
    const int missing = goods.Int("goodsType") == 2 ? std::max(0, each - account.ItemCount(id)) : each * count;
    // A piece that isn't needed is passed over before its price is looked at, so it can't block
    // the sale by having none. A set wholly in stock gives an empty bill.
    if (missing == 0) continue;
    const Json& item = goods.Int("goodsType") == 3 ? Row("ItemSet/itemSkinPlaces", "itemid", id) : FurnitureRow(id);
    bill.granted.emplace_back(id, missing);
    if (withResources) {
      // An item without a price of the chosen kind can't be bought that way, and this refuses the
      // whole purchase.
      Require(!item.TextOr("priceBR").empty(), kNotAllowed);
      const Price unit = ParseNamedPrice(item.Text("priceBR"));
      for (int index = 0; index < kResourceCount; ++index) bill.resources[index] += unit[index] * missing;
    } else {
      Require(!item.TextOr("priceItem").empty(), kNotAllowed);
      for (const auto& [priceItem, amount] : ParseNamedCounts(item.Text("priceItem")))
        bill.items.emplace_back(priceItem, amount * missing);
    }
  }
  return bill;
}

Json Purchase(Request& request) {
  Account& account = request.Player();
  const std::string& id = request.Text("g");
  const Json& goods = Row("PlaceJson/placeStore", "goodsId", id);
  const int count = request.Count("pc");
  const int64_t start = goods.LongOr("startTime");
  // A start below 1 means no sale window. Otherwise both ends are inclusive.
  Require(start < 1 || (start <= Now() && Now() <= goods.LongOr("endTime")), kNotAllowed);
  // BillFor ignores the count for a set, so more than one would be recorded but not charged.
  Require(goods.Int("goodsType") != 2 || count == 1, kBadRequest);
  Json& bought = DormState(account)["bought"];
  // The limit covers earlier purchases too: with 2 bought and a limit of 3, one more passes and
  // two are refused.
  Require(bought.IntOr(id) + count <= goods.Int("purchaseLimit"), kNotAllowed);
  // Worked out before the reward touches the account, because a set's bill depends on the stock as
  // it is now.
  const Bill bill = BillFor(account, goods, request.TextOr("m") == "1", count);
  Reward reward(account);
  reward.Spend(bill.resources, bill.items).Items(bill.granted);
  const int total = Increase(bought, id, count);
  return Json::Object({{"tbUserPlaceStore", Json::Object({{"goodsId", id}, {"buyCount", total}})},
                       {"settlement", reward.Settlement()}});
}

Json StoreInfo(Request& request) {
  Json rows = Json::Array();
  for (const auto& [id, count] : DormState(request.Player())["bought"].Members())
    rows.Append(Json::Object({{"tbPlaceStore", Json::Object({{"goodsId", id}})}, {"buyCount", count}}));
  return Json::Object({{"data", rows}});
}

// Each ready piece turns out its product and starts again.
Json GetResource(Request& request) {
  Account& account = request.Player();
  Json& floor = OpenedFloor(account, request.Int("f"));
  int ready = 0;
  for (const std::string& entry : SplitList(request.TextOr("rf"), '_')) {
    const Placement piece = ParsePlacement(entry);
    const auto found = FindPlaced(floor, piece, false);
    Require(found != floor["placements"].Items().end(), kBadRequest);
    // Widened to 64 bits before multiplying: an interval of 40000 gives 2,400,000,000, beyond a
    // 32-bit int. A piece with no interval comes to 0 and is refused below as one that doesn't
    // produce.
    const int64_t every = int64_t{FurnitureRow(piece.id).IntOr("produceInterval")} * 60000;
    // One unready piece refuses the whole request. Naming a piece twice fails as well, since the
    // first pass has just reset its time.
    Require(every > 0 && Now() >= found->Long("collectPlaceTime") + every, kNotAllowed);
    (*found)["collectPlaceTime"] = Now();
    ++ready;
  }
  // An empty list reaches this point without an error and is refused here.
  Require(ready > 0, kNotAllowed);
  return Reward(account).Resources(PriceOf(kGold, kProductGold), ready).Settlement();
}

Json& SavedSets(Account& account) {
  Json& sets = DormState(account)["sets"];
  // Created on first use, so an account that has saved nothing lists no sets.
  if (sets.IsNull()) sets = Json::Object();
  return sets;
}

int DormSlot(Request& request) {
  const int slot = request.Int("n");
  Require(slot >= 1 && slot <= kSavedSets, kBadRequest);
  return slot;
}

// As the game counts: blanks of every script do not make a name, and the length is in UTF-16 units. The game does not
// look for blocked words in a set's name, so they are refused here, as an illegal string.
void CheckName(const std::string& name) {
  // Empty entries in the word table are skipped, because every name contains the empty string.
  const auto isIn = [&](const Json& word) { return !word.Text().empty() && Contains(name, word.Text()); };
  Require(!TrimWhiteSpace(name).empty() && Utf8::Utf16Length(name) <= kLongestRoomName &&
              std::ranges::none_of(Table("BLOCKDATA").Items(), isIn),
          kBadName);
}

std::string LayoutOf(Json& floor) {
  // Skins are gathered apart so that they follow all the furniture. Each entry has the form
  // ParsePlacement reads, so the text can come back as a whole layout in SetFurniture; an empty
  // floor gives an empty string.
  std::vector<std::string> pieces, skins;
  for (const Json& row : floor["placements"].Items()) {
    const std::string& id = row.Text("itemId");
    (IsSkin(id) ? skins : pieces).push_back(fmt::format("{}:{}:{}", id, row.Text("position"), row.Text("side")));
  }
  for (const std::string& skin : skins) pieces.push_back(skin);
  return Join(pieces, "_");
}

Json SaveSet(Request& request) {
  Account& account = request.Player();
  const int slot = DormSlot(request);
  const std::string& name = request.Text("name");
  CheckName(name);
  // Saving to a used slot replaces its name and layout. The right side of the assignment is
  // evaluated first, so an unopened floor is refused before the slot is touched.
  SavedSets(account)[std::to_string(slot)] =
      Json::Object({{"name", name}, {"layout", LayoutOf(OpenedFloor(account, request.Int("f")))}});
  return Json::Object();
}

Json SelectSets(Request& request) {
  Account& account = request.Player();
  Json& sets = SavedSets(account);
  // With a slot number the answer is that set's layout; without one it lists the numbers and names
  // only.
  if (request.Has("n")) {
    const std::string key = std::to_string(DormSlot(request));
    Require(sets.Has(key), kBadRequest);
    return Json::Object({{"tbUserPlaceFurnitureSet",
                          Json::Object({{"num", request.Int("n")}, {"furnitureSet", sets[key].Text("layout")}})}});
  }
  Json rows = Json::Array();
  for (const auto& [key, set] : sets.Members())
    rows.Append(Json::Object({{"num", key}, {"furnitureSetName", set.Text("name")}}));
  return Json::Object({{"placeSets", rows}});
}

Json DeleteSet(Request& request) {
  Json& sets = SavedSets(request.Player());
  // Erase reports whether the slot held a set, so deleting an empty slot is refused.
  Require(sets.Erase(std::to_string(DormSlot(request))), kBadRequest);
  return Json::Object();
}

Json RenameSet(Request& request) {
  Json& sets = SavedSets(request.Player());
  const std::string key = std::to_string(DormSlot(request));
  // Checked before indexing, so that a rename only changes the name of a set that exists and
  // leaves its layout alone.
  Require(sets.Has(key), kBadRequest);
  CheckName(request.Text("name"));
  sets[key]["name"] = request.Text("name");
  return Json::Object();
}

// A veteran keeps a few pieces in store, plays music in the room, and has one layout saved.
void DormStoreSeed(Account& account) {
  if (!account.Is(AccountKind::Veteran)) return;
  account.AddItem("IR0003", 2);
  account.AddItem("IR0006", 1);
  account.AddItem("IPW002", 1);
  account.AddItem("MU0001", 1);
  // The harbour backdrop is left to buy, and with it the march that it unlocks.
  account.TakeItem("IPB001", account.ItemCount("IPB001"));
  // Requires floor 1 to be open already. The row is appended directly rather than through Take, so
  // the MU0001 added to the stock above stays there beside the placed one.
  Json& floor = OpenedFloor(account, 1);
  floor["placements"].Append(PlacedRow({"MU0001", 2, 5, 0, -1}));
  floor["bgm"] = "MR_Track_Dawn";
  SavedSets(account)["1"] = Json::Object(
      {{"name", "読書の部屋"}, {"layout", "IR0004:6,14,0:-1_IR0005:6,6,0:-1_IR0003:10,4,0:-1_IR0007:9,15,-2:-1"}});
}

// After the dorm, whose rooms it furnishes.
const Module kDormStore = ModuleBuilder("dorm store", 41)
                              .OnSeed(DormStoreSeed)
                              .Route("VelkarsServer/place/storeInfo", StoreInfo)
                              .Route("VelkarsServer/place/purchase", Purchase)
                              .Route("VelkarsServer/place/setFurniture", SetFurniture)
                              .Route("VelkarsServer/place/getResource", GetResource)
                              .Route("VelkarsServer/place/saveUserFurnitureSet", SaveSet)
                              .Route("VelkarsServer/place/selectUserFurnitureSet", SelectSets)
                              .Route("VelkarsServer/place/deleteFurnitureSet", DeleteSet)
                              .Route("VelkarsServer/place/furnitureSetName", RenameSet);

}  // namespace
}  // namespace velkars::standin
