/*
 * Keeps each account's dorm as one record that DormRecord creates on demand, with floors that
 * Floor creates within the room level. Handlers reach a floor through Floor, which refuses numbers
 * outside that level, so a level must be raised before its floor is touched. Room, UserPlace and
 * Likes build the shared pieces of the replies, for the player's own room and for a visited one.
 * Likes given are listed with the giver and cleared on a new day, while the count received stays
 * with the host.
 */
#include <algorithm>

#include "sample/server/Module.h"

// The dorm: per floor the placed furniture with its production times, the dolls living there with their skins, the
// open doll slots and the music; the room level; likes given and received; other players' rooms to visit.
namespace velkars::standin {
namespace {

constexpr char kLikeLimit[] = "A020061";
constexpr int kLikesADay = 5;
// Slots 1 and 2 come open; UnlockDolls opens 3 to 5, each with a condition of its own, so a higher
// maximum needs a further entry in its list.
constexpr int kDefaultSlots = 2;
constexpr int kMostSlots = 5;

const Json& Dorm() { return Table("PlaceJson"); }

// Creates the record when there is none. Code that asks whether an account has a room must
// therefore test the stored "dorm" itself, as Host and LikeRank do, since calling this would give
// it one.
Json& DormRecord(Account& account) {
  Json& state = account["dorm"];
  if (state.IsNull()) {
    state = Json::Object(
        {{"level", 1}, {"floor", 1}, {"floors", Json::Object()}, {"likes", 0}, {"likedToday", Json::Array()}});
  }
  return state;
}

// The range check comes first, so no record is made for a floor beyond the room level. A floor not
// touched before starts without furniture, dolls or music.
Json& Floor(Account& account, int floor) {
  Json& state = DormRecord(account);
  Require(floor >= 1 && floor <= state.Int("level"), kBadRequest);
  Json& floors = state["floors"];
  const std::string key = std::to_string(floor);
  if (!floors.Has(key)) {
    floors[key] = Json::Object({{"placements", Json::Array()}, {"dolls", ""}, {"unlock", kDefaultSlots}, {"bgm", ""}});
  }
  return floors[key];
}

// The floor a request names, else the one last opened: a client that has shown no room yet asks for floor 0.
int FloorOf(Request& request, Account& account) {
  const int floor = request.Has("f") ? request.Int("f") : 0;
  // Zero and negative numbers fall back to the stored floor; one above the room level passes
  // through and is refused by Floor.
  return floor >= 1 ? floor : DormRecord(account).Int("floor");
}

int DressValue(const Json& floor) {
  int value = 0;
  for (const Json& placed : floor["placements"].Items()) {
    // Each placed piece counts, duplicates too; an id missing from the furniture list adds
    // nothing.
    if (const Json* item = FindRow("ItemSet/tbItemFurnitureList", "itemid", placed.Text("itemId")))
      value += item->IntOr("decorateValue");
  }
  return value;
}

int BestDressValue(Account& account) {
  int best = 0;
  // A floor that has no record yet is also without furniture, so skipping it cannot change the
  // best.
  for (const auto& [key, floor] : DormRecord(account)["floors"].Members()) best = std::max(best, DressValue(floor));
  return best;
}

// dressValue is that of the given floor, maxDressUpValue the best of all the account's floors, and
// likeCount belongs to the whole room. A headId of "0" goes out as an empty string.
Json Likes(Account& account, int floor) {
  Json& profile = account.Profile();
  const std::string headId = profile.Text("headId");
  return Json::Object({{"userid", account.Uid()},
                       {"icon", profile.Text("icon")},
                       {"headId", headId == "0" ? "" : headId},
                       {"name", profile.Text("gamename")},
                       {"autograph", account.State().TextOr("autograph")},
                       {"dressValue", DressValue(Floor(account, floor))},
                       {"maxDressUpValue", BestDressValue(account)},
                       {"likeCount", DormRecord(account).Int("likes")}});
}

// The replies spell the owner's key differently, "userId" within a room and "userid" after
// SetDolls, so the caller passes it.
Json UserPlace(Account& account, int floor, std::string_view userKey) {
  const Json& state = Floor(account, floor);
  return Json::Object({{userKey, account.Uid()},
                       {"floor", floor},
                       {"charIds", state["dolls"]},
                       {"unlockDollCount", state["unlock"]},
                       {"bgm", state["bgm"]}});
}

Json Room(Account& account, int floor) {
  const Json& state = Floor(account, floor);
  return Json::Object({{"userId", account.Uid()},
                       {"tbUserPlace", UserPlace(account, floor, "userId")},
                       {"furnitureList", state["placements"]}});
}

// The stories whose two dolls both live on the floor.
std::string Stories(Account& account, int floor) {
  const std::vector<std::string> dolls = SplitList(Floor(account, floor).Text("dolls"));
  const auto lives = [&](const std::string& id) {
    // Entries are a doll id, a colon and perhaps a skin. Matching up to the colon keeps an id such
    // as "DOL100" from matching "DOL1001:".
    return std::ranges::any_of(dolls, [&](const std::string& entry) { return entry.starts_with(id + ":"); });
  };
  std::vector<std::string> stories;
  for (const Json& story : Dorm()["placeStory"].Items()) {
    const std::vector<std::string> pair = SplitList(story.Text("charIds"));
    if (pair.size() == 2 && lives(pair[0]) && lives(pair[1])) stories.push_back(story.Text("storyId"));
  }
  return Join(stories);
}

Json DormInit(Request& request) {
  Account& account = request.Player();
  const int floor = FloorOf(request, account);
  // Called for its check: a floor that is out of range is refused before it can be remembered as
  // the last one opened.
  Floor(account, floor);
  DormRecord(account)["floor"] = floor;
  Json reply = Room(account, floor);
  reply["placeLevel"] = DormRecord(account)["level"];
  reply["storyList"] = Stories(account, floor);
  return reply;
}

// A room of another player: the one asked for, or any other that has a room.
Account& Host(Request& request) {
  // A named host may be of any kind but not the player, which also rules out liking one's own
  // room. The random choice takes only accounts of kind Other that already have a room.
  if (request.Has("fi")) {
    const std::optional<int> uid = TryParseInt(request.Text("fi"));
    Account* host = uid ? FindAccount(*uid) : nullptr;
    Require(host && host != &request.Player(), kUnknownId);
    return *host;
  }
  std::vector<Account*> rooms;
  // The walk ends at the first uid without an account, so uids have to run on from kFirstUid
  // without a gap.
  for (int uid = kFirstUid; Account* other = FindAccount(uid); ++uid) {
    if (other->Is(AccountKind::Other) && !other->State()["dorm"].IsNull()) rooms.push_back(other);
  }
  Require(!rooms.empty(), kUnknownId);
  return *rooms.at(static_cast<size_t>(Dice().Range(0, static_cast<int>(rooms.size()))));
}

Json Visit(Request& request) {
  Account& host = Host(request);
  // Without a floor the visit starts on floor 1, not on the one the host last opened, and the
  // host's stored floor is left alone.
  const int floor = request.Has("f") ? request.Int("f") : 1;
  Json reply = Room(host, floor);
  const Json likes = Likes(host, floor);
  // The like details are laid flat beside the room's own keys; "userid" from here and "userId"
  // from Room differ in case, so both remain.
  for (const auto& [key, value] : likes.Members()) reply[key] = value;
  reply["floorNum"] = DormRecord(host)["level"];
  return reply;
}

Json Like(Request& request) {
  Account& account = request.Player();
  Account& host = Host(request);
  Json& liked = DormRecord(account)["likedToday"];
  const Json uid = host.Uid();
  // One code answers both refusals: a sixth like of the day, and a second one for the same host.
  // Both are checked before anything is written, so a refused like changes neither account.
  Require(liked.size() < kLikesADay && std::ranges::find(liked.Items(), uid) == liked.Items().end(), kLikeLimit);
  liked.Append(uid);
  DormRecord(host)["likes"] = DormRecord(host).Int("likes") + 1;
  return Likes(host, 1);
}

Json LikeInfo(Request& request) {
  Account& account = request.Player();
  return Likes(account, FloorOf(request, account));
}

Json LikeRank(Request& request) {
  // The player goes in first and the sort is stable, so the player leads any tie: with 12 likes
  // against others with 12 and 15, the order is 15, the player, 12.
  std::vector<Account*> rooms{&request.Player()};
  for (int uid = kFirstUid; Account* other = FindAccount(uid); ++uid) {
    if (other->Is(AccountKind::Other) && !other->State()["dorm"].IsNull()) rooms.push_back(other);
  }
  std::ranges::stable_sort(
      rooms, [](Account* a, Account* b) { return DormRecord(*a).Int("likes") > DormRecord(*b).Int("likes"); });
  Json rows = Json::Array();
  for (Account* room : rooms) rows.Append(Likes(*room, 1));
  return Json::Object({{"userPlaceRankInfoList", rows}});
}

// "DOL1001:,DOL1007:SK1": dolls that the player owns, each once, no more than the open slots, none living on
// another floor.
Json SetDolls(Request& request) {
  // Everything is checked before the floor is written, so a refused list leaves the old one in
  // place. An accepted list replaces the floor's dolls as a whole.
  Account& account = request.Player();
  const int floor = request.Int("f");
  Json& state = Floor(account, floor);
  const std::vector<std::string> entries = request.List("c");
  Require(static_cast<int>(entries.size()) <= state.Int("unlock"), kBadRequest);
  std::vector<std::string> seen;
  for (const std::string& entry : entries) {
    const size_t colon = entry.find(':');
    // The colon is required even without a skin: "DOL1007:SK1" and "DOL1007:" both name DOL1007.
    Require(colon != std::string::npos, kBadRequest);
    const std::string doll = entry.substr(0, colon);
    Require(account.HasDoll(doll) && std::ranges::find(seen, doll) == seen.end(), kBadRequest);
    seen.push_back(doll);
  }
  // Compares ids without their skins, so a doll in another skin still counts as living there. The
  // floor being set is skipped, or its present dolls could not be kept.
  for (const auto& [key, other] : DormRecord(account)["floors"].Members()) {
    if (key == std::to_string(floor)) continue;
    for (const std::string& entry : SplitList(other.Text("dolls")))
      Require(std::ranges::find(seen, entry.substr(0, entry.find(':'))) == seen.end(), kNotAllowed);
  }
  state["dolls"] = Join(entries);
  return Json::Object({{"tbUserPlace", UserPlace(account, floor, "userid")}});
}

// A place opens once the player holds what its condition names, which is not spent: resources "gold:5000_N_N", an
// item "N_IM1002:2_N", or a decoration value of the floor "N_N_300".
Json UnlockDolls(Request& request) {
  Account& account = request.Player();
  const int slot = request.Int("n");
  Json& state = Floor(account, request.Int("f"));
  // Slots open one at a time and in order. As a floor starts with two, the number is 3, 4 or 5
  // here, which gives the index 0, 1 or 2 below.
  Require(slot == state.Int("unlock") + 1 && slot <= kMostSlots, kBadRequest);
  constexpr const char* kConditions[] = {"thirdDollUnlockCondition", "fourthDollUnlockCondition",
                                         "fifthDollUnlockCondition"};
  // The three parts are resources, item and decoration, with "N" for one that does not apply.
  // "N_IM1002:2_N" leaves the price empty and asks for two of IM1002.
  const std::vector<std::string> parts = SplitList(Table("PlaceConfigJson").Text(kConditions[slot - 3]), '_');
  Require(parts.size() == 3, kBadRequest);
  if (parts[2] != "N") Require(DressValue(state) >= std::stoi(parts[2]), kNotAllowed);
  const Price price = parts[0] != "N" ? ParseNamedPrice(parts[0]) : Price{};
  const ItemCounts items = parts[1] != "N" ? ParseNamedCounts(parts[1]) : ItemCounts{};
  Require(account.Holds(price, items), "103");
  state["unlock"] = slot;
  return Json::Object();
}

Json SaveBgm(Request& request) {
  Account& account = request.Player();
  const std::string& music = request.Text("bg");
  // The limit is in bytes, and an empty name is refused, so music once set can be changed here but
  // not cleared.
  Require(!music.empty() && music.size() <= 64, kBadRequest);
  Floor(account, request.Int("f"))["bgm"] = music;
  return Json::Object();
}

Json Upgrade(Request& request) {
  Account& account = request.Player();
  Json& state = DormRecord(account);
  const int target = request.Int("l");
  // Levels go up one at a time; a repeated request for a level already reached is refused and not
  // charged again.
  Require(target == state.Int("level") + 1, kBadRequest);
  const Json* next = FindRow("PlaceJson/placeLevel", "placeLevel", std::to_string(target));
  Require(next != nullptr, kNotAllowed);
  Reward bill(account);
  bill.SpendUpgrade(*next, "103");
  // The level has to rise before Floor is called, which would otherwise refuse the new floor.
  state["level"] = target;
  Floor(account, target);
  return Json::Object({{"placeLevel", target}, {"settlement", bill.Settlement()}});
}

Json Placed(std::string_view item, int x, int y, int z, int side) {
  return Json::Object(
      {{"itemId", item}, {"position", fmt::format("{},{},{}", x, y, z)}, {"side", side}, {"collectPlaceTime", Now()}});
}

// Furniture is added to what the floor has, while dolls and slots are overwritten. The values are
// not checked here, so a caller must pass no more dolls than slots. Each doll is stored with a
// bare colon, meaning no skin, the form that SetDolls and Stories expect.
void Furnish(Json& floor, std::initializer_list<Json> pieces, const std::vector<std::string>& dolls, int slots) {
  for (const Json& piece : pieces) floor["placements"].Append(piece);
  std::vector<std::string> entries;
  for (const std::string& doll : dolls) entries.push_back(doll + ":");
  floor["dolls"] = Join(entries);
  floor["unlock"] = slots;
}

// A veteran lives in a furnished room of two floors; every other player has a room of their own to visit.
void DormSeed(Account& account) {
  // These two kinds get no room here; theirs is made empty when first needed.
  if (account.Is(AccountKind::Novice) || account.Is(AccountKind::New)) return;
  Json& state = DormRecord(account);
  // Drops the dolls that the account does not have, so that a room never shows one its owner
  // lacks.
  const auto owned = [&](std::vector<std::string> dolls) {
    std::erase_if(dolls, [&](const std::string& id) { return !account.HasDoll(id); });
    return dolls;
  };
  if (account.Is(AccountKind::Veteran)) {
    // Set before the floors are furnished, because Floor refuses floor 2 while the level is 1.
    state["level"] = 2;
    state["likes"] = 12;
    Furnish(Floor(account, 1),
            {Placed("IR0001", 1, 13, 0, -1), Placed("IR0004", 6, 14, 0, -1), Placed("IR0002", 13, 9, 0, 1),
             Placed("IR0005", 6, 6, 0, -1), Placed("IR0003", 10, 4, 0, -1), Placed("IR0006", 3, 9, 0, -1),
             Placed("IR0006", 14, 2, 0, -1), Placed("IR0008", 12, 14, 0, -1), Placed("IR0007", 9, 15, -2, -1),
             Placed("IR0007", 15, 5, 2, 1)},
            owned({"DOL1001", "DOL1007", "DOL1010", "DOL1015", "DOL1017"}), 5);
    Furnish(Floor(account, 2), {Placed("IR0005", 4, 10, 0, -1), Placed("IR0006", 9, 13, 0, -1)},
            owned({"DOL1020", "DOL2001"}), 2);
    return;
  }
  // The uid alone decides the room, so the same account is always seeded alike. Uid 7 gives
  // variant 1: level 2, and 3 + 7 + 2 = 12 likes.
  const int variant = account.Uid() % 3;
  // Order matters: the first two or three that the account owns move in, fewer if it owns fewer.
  const std::vector<std::string> dolls =
      owned({"DOL1020", "DOL1021", "DOL2001", "DOL2002", "DOL1010", "DOL1001", "DOL1007", "DOL1015", "DOL1017"});
  state["level"] = 1 + variant;
  state["likes"] = 3 + 7 * variant + account.Uid() % 5;
  Json& floor = Floor(account, 1);
  if (variant == 0) {
    Furnish(floor, {Placed("IR0005", 5, 11, 0, -1), Placed("IR0002", 11, 12, 0, -1), Placed("IR0006", 2, 14, 0, -1)},
            {dolls.begin(), dolls.begin() + std::min<size_t>(3, dolls.size())}, 3);
  } else {
    Furnish(floor,
            {Placed("IR0001", 12, 13, 0, -1), Placed("IR0004", 2, 14, 0, -1), Placed("IR0003", 7, 7, 0, -1),
             Placed("IR0006", 14, 8, 0, -1), Placed("IR0007", 6, 15, -2, -1)},
            {dolls.begin(), dolls.begin() + std::min<size_t>(2, dolls.size())}, 2);
  }
  // Upper floors get one piece and no dolls, so none lives on two floors. Variant 0 has level 1
  // and skips this.
  for (int extra = 2; extra <= state.Int("level"); ++extra)
    Furnish(Floor(account, extra), {Placed("IR0006", 7, 12, 0, -1)}, {}, 2);
}

// After the player's dolls, which the rooms name.
const Module kDorm = ModuleBuilder("dorm", 40)
                         .OnSeed(DormSeed)
                         .OnNewDay([](Account& account) { DormRecord(account)["likedToday"] = Json::Array(); })
                         .Route("VelkarsServer/place/init", DormInit)
                         .Route("VelkarsServer/place/visit", Visit)
                         .Route("VelkarsServer/place/like", Like)
                         .Route("VelkarsServer/place/likeInfo", LikeInfo)
                         .Route("VelkarsServer/place/likeRank", LikeRank)
                         .Route("VelkarsServer/place/setDolls", SetDolls)
                         .Route("VelkarsServer/place/unlockDolls", UnlockDolls)
                         .Route("VelkarsServer/place/saveBgm", SaveBgm)
                         .Route("VelkarsServer/place/upgradePlaceLevel", Upgrade);

}  // namespace
}  // namespace velkars::standin
