/*
 * Serves the recruiting requests of one account, with its bookkeeping in the "recruit" member of
 * the account's state. A draw passes the same stages in turn: the pool is looked up and checked
 * for being open and not used up, the cost is taken, a seeded Random picks doll ids, and GrantAll
 * turns the ids into dolls or compensation, counts the draw and logs it. Pick-up pools need SetUp
 * before RecruitStart, and Reset only clears the way for another SetUp. The novice pool needs
 * Preview before RecruitSubmit, which grants the ids that the preview stored. Requirements come
 * before payment and payment before the roll, so a refused request neither costs anything nor uses
 * up a roll.
 */
#include <algorithm>
#include <cmath>

#include "sample/server/Module.h"

// The church's draws: pools with their odds, seeded rolls per pool, the novice pool's preview, the chosen target of a
// pick-up pool, and the log of what each player drew.
namespace velkars::standin {
namespace {

// This one id gets special treatment: only it can be previewed, and accepting its preview closes
// it for the account.
constexpr char kNovicePool[] = "A99910";
// The codes that the church has texts for: the pool is used up, cannot be paid, is closed, or the target is wrong.
constexpr char kUsedUp[] = "102", kRecruitCannotPay[] = "103", kClosed[] = "104", kBadTarget[] = "105";
constexpr char kItemPoolShort[] = "101";
constexpr int kRecordsPerPage = 10;
// The target's chance starts at 2 % and grows by 0.4 points with each miss, so it would reach the
// cap of 1.0 after 245 misses: 0.02 + 245 * 0.004.
constexpr double kTargetChance = 0.02, kTargetChanceStep = 0.004;

// Fills in the four sub-objects on first use, so that callers can index them by pool id at once.
// "noviceAccepted" and "novicePending" are not prepared here and stay null until they are set,
// which their readers check for.
Json& RecruitState(Account& account) {
  Json& state = account["recruit"];
  for (const char* member : {"draws", "logs", "pickups", "rolls"}) {
    if (state[member].IsNull()) state[member] = Json::Object();
  }
  return state;
}

const Json& Pool(std::string_view poolId) { return Row("CharPoolSet", "poolid", poolId); }
const Json& Group(std::string_view groupId) { return Row("CharPoolGroupSet", "poolGroup", groupId); }
int Rarity(std::string_view dollId) { return Row("CharacterSet", "charid", dollId).Int("charRarity"); }
// Type 1 decides which route serves a pool: RecruitStart and SetUp take only these, and
// RecruitSubmit refuses them. It also decides the log's key.
bool IsPickUp(const Json& pool) { return pool.Int("poolType") == 1; }

// The novice pool closes for good once accepted, whatever its dates say. For the others the start
// is inclusive and the end exclusive, and an empty text leaves that side unbounded. Both are
// compared with Now() and so must be in Unix milliseconds.
bool IsOpen(Account& account, const Json& pool) {
  const Json& accepted = RecruitState(account)["noviceAccepted"];
  if (pool.Text("poolid") == kNovicePool && !accepted.IsNull() && accepted.Bool()) return false;
  const std::string &start = pool.Text("startTimeT"), &end = pool.Text("endTimeT");
  return (start.empty() || std::stoll(start) <= Now()) && (end.empty() || Now() < std::stoll(end));
}

int DrawsMade(Account& account, std::string_view poolId) { return RecruitState(account)["draws"].IntOr(poolId); }

// The limit counts submissions, not dolls, because GrantAll adds one per request: with a drawCount
// of 1, a single ten-doll draw passes (0 + 1 <= 1) and the next is refused as used up. A limit of
// zero or less means none. The check on count also guarantees that RollDolls has a last doll to
// replace.
void RequireDrawsLeft(Account& account, const Json& pool, int count) {
  Require(IsOpen(account, pool), kClosed);
  const int limit = pool.Int("drawCount");
  Require(limit <= 0 || DrawsMade(account, pool.Text("poolid")) + 1 <= limit, kUsedUp);
  Require(count > 0, kBadRequest);
}

// The same account drawing from the same pool gets the same dolls on every server.
Random RecruitDice(Account& account, std::string_view poolId) {
  // The uid and the pool's letters are mixed by xor and multiply, in the manner of FNV-1a;
  // unsigned arithmetic wraps, so overflow is well defined. The cast to unsigned char keeps
  // letters above 127 from being sign-extended differently between platforms.
  uint64_t seed = 1469598103934665603ULL ^ static_cast<uint64_t>(account.Uid());
  for (const char letter : poolId) seed = (seed ^ static_cast<unsigned char>(letter)) * 1099511628211ULL;
  // The counter moves on with each call, so two requests never share a seed by repeating a roll
  // number, and only this number has to be saved. Changing the mixing, or calling this once more
  // on some path, changes the dolls of later draws.
  const int roll = Increase(RecruitState(account)["rolls"], poolId);
  return Random(seed * 31 + static_cast<uint64_t>(roll));
}

// The rate is in per mille and belongs to the whole rarity; Chance divides it among the rarity's
// members.
int RarityRate(int rarity) { return Row("CharPoolRateSet", "rarity", std::to_string(rarity)).Int("rate"); }

// Keeps the table's order and answers an empty list when the group has no doll of that rarity.
std::vector<std::string> Members(const Json& group, int rarity) {
  std::vector<std::string> members;
  for (const std::string& dollId : SplitList(group.Text("members"))) {
    if (Rarity(dollId) == rarity) members.push_back(dollId);
  }
  return members;
}

// A doll's chance in per mille: a featured doll takes half of her rarity's share, and the rest split the remainder.
double Chance(const Json& group, std::string_view dollId) {
  // For example, with a rate of 100, four dolls of the rarity and one of them featured, the
  // featured doll gets 100 / 2 / 1 = 50 and each other doll 100 / 2 / 3 = 16.67. With none or all
  // four featured there is nothing to split, and each gets 100 / 4 = 25. The doll must be a member
  // of the group, or the count divided by may be zero.
  const int rarity = Rarity(dollId);
  const std::vector<std::string> members = Members(group, rarity), featured = SplitList(group.Text("featured"));
  const auto isFeatured = [&](const std::string& id) { return std::ranges::count(featured, id) > 0; };
  const auto lead = std::ranges::count_if(members, isFeatured);
  const double share = RarityRate(rarity);
  if (lead == 0 || lead == static_cast<long>(members.size())) return share / static_cast<double>(members.size());
  return isFeatured(std::string(dollId)) ? share / 2 / static_cast<double>(lead)
                                         : share / 2 / static_cast<double>(members.size() - lead);
}

// Picks one member by weight, walking the list and subtracting chances until the roll drops below
// zero. Dolls under leastRarity have no weight and are skipped.
std::string RollDoll(Random& dice, const Json& group, int leastRarity = 1) {
  double roll = dice.Value() * 1000;
  double total = 0;
  for (const std::string& dollId : SplitList(group.Text("members")))
    total += Rarity(dollId) >= leastRarity ? Chance(group, dollId) : 0;
  // Scales the roll to the weights actually in play, so they need not add up to 1000. If only 300
  // per mille qualify, a dice value of 0.5 becomes 500 * 300 / 1000 = 150, the middle of what is
  // left.
  roll = roll * total / 1000;
  std::string last;
  for (const std::string& dollId : SplitList(group.Text("members"))) {
    if (Rarity(dollId) < leastRarity) continue;
    last = dollId;
    if ((roll -= Chance(group, dollId)) < 0) return dollId;
  }
  // Reached when rounding leaves the roll at or just above zero after the last subtraction; the
  // last eligible doll is then the right answer. It is empty only if no member qualifies.
  return last;
}

// Rolls all dolls freely first, and only if none reaches the pool's guaranteed rarity rolls the
// last one again among those that do. The extra roll therefore happens only when needed, and a
// lucky batch keeps all its dolls.
std::vector<std::string> RollDolls(Random& dice, const Json& pool, int count) {
  const Json& group = Group(pool.Text("poolGroup"));
  std::vector<std::string> dolls;
  for (int draw = 0; draw < count; ++draw) dolls.push_back(RollDoll(dice, group));
  const int promised = pool.IntOr("guaranteedRarity");
  if (promised > 0 && std::ranges::none_of(dolls, [&](const std::string& id) { return Rarity(id) >= promised; }))
    dolls.back() = RollDoll(dice, group, promised);
  return dolls;
}

// What a duplicate is turned into: fragments of information, more for a rarer doll.
Price Compensation(std::string_view dollId) {
  // The array is indexed by rarity, so 1, 2 and 3 give 10, 40 and 120. Index 0 only fills the gap,
  // and a rarity above 3 makes at() throw.
  return PriceOf(kIntenCoin, std::array{0, 10, 40, 120}.at(Rarity(dollId)));
}

std::string PriceText(const Price& price) {
  std::vector<int> amounts(price.begin(), price.end());
  return Join(amounts);
}

// Ownership is checked doll by doll against the account as it stands, so when a batch holds the
// same new doll twice, the first is added and the second is compensated. An empty "userarms" marks
// a duplicate, and LogDraw relies on that.
Json RecruitGrant(Account& account, const std::string& dollId) {
  if (account.HasDoll(dollId)) {
    const Price price = Compensation(dollId);
    account.Earn(price);
    return Json::Object({{"userchar", account.Doll(dollId)}, {"userarms", ""}, {"userprice", PriceText(price)}});
  }
  Json& doll = account.AddDoll(dollId);
  return Json::Object({{"userchar", doll}, {"userarms", account.Arms(doll.Text("armsid"))}, {"userprice", ""}});
}

// Takes the rows that RecruitGrant answered and writes each as {doll id: {"old" or "new": time}}.
// Rows go in at the front, so the log runs from newest to oldest and the last doll of a batch
// stands first.
void LogDraw(Account& account, std::string_view logKey, const Json& granted) {
  Json& log = RecruitState(account)["logs"][logKey];
  if (log.IsNull()) log = Json::Array();
  const std::string time = DateTime::FromUnixMs(Now(), kZoneOffsetMs).Format("yyyy-MM-dd HH:mm");
  for (const Json& element : granted) {
    const std::string word = element["userarms"].IsBlank() ? "old" : "new";
    log.Items().insert(log.Items().begin(),
                       Json::Object({{element["userchar"].Text("charid"), Json::Object({{word, time}})}}));
  }
}

// The log of a normal group is kept for the pools' common stem, that of a pick-up pool for the pool.
std::string LogKey(const Json& pool) {
  // The last two characters of a normal pool's id are dropped: "A99910" is logged under "A999",
  // together with the other pools of that stem. DrawLog uses the client's "pi" as the key
  // unchanged, so both sides must agree on this form.
  const std::string& id = pool.Text("poolid");
  return IsPickUp(pool) ? id : id.substr(0, id.size() - 2);
}

// The common end of both draw routes. One request raises the pool's draw count by one, however
// many dolls it grants, which is the unit that RequireDrawsLeft checks.
Json GrantAll(Account& account, const Json& pool, const std::vector<std::string>& dolls) {
  Json datas = Json::Array();
  for (const std::string& dollId : dolls) datas.Append(RecruitGrant(account, dollId));
  Increase(RecruitState(account)["draws"], pool.Text("poolid"));
  LogDraw(account, LogKey(pool), datas);
  return datas;
}

// The slots before kToken must each be covered on their own, while tokenMoney may stand in for
// token but not the other way round. At a price of 100 token, an account with 60 token and 40
// tokenMoney can pay. The products are taken in 64 bits so that price times count cannot overflow
// an int.
bool CanPay(Account& account, const Price& price, int times) {
  for (int slot = kOil; slot < kToken; ++slot) {
    if (account.Amount(static_cast<Resource>(slot)) < int64_t{price[slot]} * times) return false;
  }
  return account.Amount(kTokenMoney) >= int64_t{price[kTokenMoney]} * times &&
         account.Amount(kToken) + account.Amount(kTokenMoney) >= int64_t{price[kToken] + price[kTokenMoney]} * times;
}

// Checks first, so that a shortage is refused with the church's own code before anything is taken.
void PayResources(Account& account, const Price& price, int times = 1) {
  Require(CanPay(account, price, times), kRecruitCannotPay);
  account.Pay(price, times);
}

// A normal pool takes its items when enough of them are held together, else its price. Answers the last item row.
Json PayNormal(Account& account, const Json& pool) {
  const std::vector<std::string> items = SplitList(pool.Text("itemReqStr"));
  const int needed = pool.Int("countReq");
  int held = 0;
  // Counting stops once enough is held. Items and price are never mixed: one item short means that
  // the whole price is paid and the items stay.
  for (const std::string& id : items) held += held < needed ? account.ItemCount(id) : 0;
  if (needed < 1 || held < needed) {
    PayResources(account, ParsePrice(pool.Text("priceReqStr")));
    return "";
  }
  Json row = "";
  int left = needed;
  for (const std::string& id : items) {
    // Uses up the items in the pool's listed order. With 10 needed and 4 and 8 held, it takes 4 of
    // the first and 6 of the second, and the row answered is that of the second.
    const int taken = std::min(left, account.ItemCount(id));
    if (taken <= 0) continue;
    row = account.TakeItem(id, taken);
    if ((left -= taken) == 0) break;
  }
  return row;
}

Json RecruitSubmit(Request& request) {
  Account& account = request.Player();
  const Json& pool = Pool(request.Text("cpi"));
  Require(!IsPickUp(pool), kBadRequest);
  RequireDrawsLeft(account, pool, pool.Int("countReward"));
  std::vector<std::string> dolls;
  Json itemRow = "";
  if (pool.Text("poolid") == kNovicePool) {
    // Accepting keeps the preview that was shown, at no further price.
    Json& pending = RecruitState(account)["novicePending"];
    // Without a preview the member is null, and accepting is refused.
    Require(pending.IsArray() && !pending.empty(), kNotAllowed);
    // The ids are copied out before the member is erased, since `pending` refers into the state.
    // Erasing it means that a preview can be accepted only once.
    for (const Json& id : pending) dolls.push_back(id.Text());
    RecruitState(account).Erase("novicePending");
    RecruitState(account)["noviceAccepted"] = true;
  } else {
    itemRow = PayNormal(account, pool);
    Random dice = RecruitDice(account, pool.Text("poolid"));
    dolls = RollDolls(dice, pool, pool.Int("countReward"));
  }
  // For the novice pool no dice are rolled here: the dolls are the previewed ones, and they are
  // checked for duplicates against the account as it is now.
  Json datas = GrantAll(account, pool, dolls);
  account.Announce("draw", Json::Object({{"poolid", pool.Text("poolid")}, {"count", static_cast<int>(dolls.size())}}));
  return Json::Object({{"datas", std::move(datas)}, {"useritem", std::move(itemRow)}});
}

// What a draw would give, worked out on a copy of the account, so that nothing is granted yet.
Json Preview(Request& request) {
  Account& account = request.Player();
  const Json& pool = Pool(request.Text("cpi"));
  Require(pool.Text("poolid") == kNovicePool, kBadRequest);
  RequireDrawsLeft(account, pool, pool.Int("countReward"));
  // The dice come from the real account, so the roll counter advances and a repeated preview shows
  // a new roll. The draw count does not change until one is accepted.
  Random dice = RecruitDice(account, pool.Text("poolid"));
  const std::vector<std::string> dolls = RollDolls(dice, pool, pool.Int("countReward"));
  // Replaces any earlier preview, so only the latest one can be accepted. Only the ids are kept;
  // the rows shown to the client are made anew when granting.
  Json& pending = RecruitState(account)["novicePending"] = Json::Array();
  for (const std::string& id : dolls) pending.Append(id);
  Account scratch(account.State());
  Json datas = Json::Array();
  for (const std::string& id : dolls) datas.Append(RecruitGrant(scratch, id));
  return Json::Object({{"datas", std::move(datas)}, {"useritem", ""}});
}

// Asks Has first, because indexing a missing pool would create an entry for it. The pointer refers
// into the account's state and must not be used after the pool's entry is erased.
Json* UserPool(Account& account, std::string_view poolId) {
  Json& pickups = RecruitState(account)["pickups"];
  return pickups.Has(poolId) ? &pickups[poolId] : nullptr;
}

Json RecruitStart(Request& request) {
  Account& account = request.Player();
  const Json& pool = Pool(request.Text("pi"));
  const int count = request.Int("c");
  Require(IsPickUp(pool) && (count == 1 || count == 10), kBadRequest);
  RequireDrawsLeft(account, pool, count);
  Json* user = UserPool(account, pool.Text("poolid"));
  Require(user && !user->Text("targetCharId").empty(), kBadTarget);

  const std::vector<std::string> items = SplitList(pool.Text("itemReqStr"));
  // The pool lists two items: the first pays for a single draw, the second for ten. Either way
  // "countReq" of that item is taken, while the fallback price is per doll and multiplied by the
  // count.
  const std::string& item = items.at(count == 1 ? 0 : 1);
  Json itemRow = "";
  if (account.ItemCount(item) >= pool.Int("countReq")) {
    itemRow = account.TakeItem(item, pool.Int("countReq"));
  } else {
    PayResources(account, ParsePrice(pool.Text("priceReqStr")), count);
  }

  const std::string target = user->Text("targetCharId");
  const Json& group = Group(pool.Text("poolGroup"));
  Random dice = RecruitDice(account, pool.Text("poolid"));
  // The chance carries over between requests as text with four decimals, so growing it must go
  // through parsing and formatting.
  double chance = ParseDouble(user->Text("chance"));
  bool gotTarget = false;
  std::vector<std::string> dolls;
  for (int draw = 0; draw < count; ++draw) {
    // Each draw first tries for the target and then falls back to the ordinary roll. Ten misses
    // from the start try 0.02 up to 0.056 and leave 0.06 for the next request. Once the target has
    // come, the test stops before the dice are touched and the chance no longer grows, so the
    // remaining draws are ordinary.
    if (!gotTarget && dice.Value() < chance) {
      gotTarget = true;
      dolls.push_back(target);
      continue;
    }
    dolls.push_back(RollDoll(dice, group));
    if (!gotTarget) chance = std::min(1.0, chance + kTargetChanceStep);
  }
  Json datas = GrantAll(account, pool, dolls);
  // This counter adds up dolls, unlike the pool's own draw count. The user row is written before
  // the erasing below, after which `user` no longer points to anything.
  Increase(*user, "drawCount", count);
  (*user)["updateTime"] = Now();
  (*user)["chance"] = fmt::format("{:.4f}", chance);
  // Once the target has come, the player chooses anew, without paying a reset.
  if (gotTarget) RecruitState(account)["pickups"].Erase(pool.Text("poolid"));
  account.Announce("draw", Json::Object({{"poolid", pool.Text("poolid")}, {"count", count}}));
  return Json::Object(
      {{"data", Json::Object({{"datas", std::move(datas)},
                              {"userItem", std::move(itemRow)},
                              {"currentProbability", fmt::format("{:.4f}", gotTarget ? kTargetChance : chance)},
                              {"flag", Json(gotTarget)}})}});
}

// An item pool sells its item one or ten at a time; the client takes the price off itself. Short of it is the one
// refusal that the client words.
Json SubmitItemPool(Request& request) {
  Account& account = request.Player();
  const Json& pool = Row("ItemPoolSet", "poolid", request.Text("ipi"));
  const int count = request.Int("ipt");
  Require(count == 1 || count == 10, kBadRequest);
  const Price price = ParsePrice(pool.Text(count == 1 ? "priceReqOneStr" : "priceReqTenStr"));
  // The price for ten is already the price of the whole batch, so it is checked and paid once, not
  // times the count.
  Require(CanPay(account, price, 1), kItemPoolShort);
  account.Pay(price);
  return Json::Object({{"datas", Json::Array({account.AddItem(pool.Text("itemid"), count)})}, {"useritem", ""}});
}

Json SetUp(Request& request) {
  Account& account = request.Player();
  const Json& pool = Pool(request.Text("pi"));
  const std::string target = request.Text("tc");
  Require(IsPickUp(pool) && IsOpen(account, pool), kClosed);
  // Only dolls that the pool lists as targets can be chosen, so RecruitStart can hand out the
  // stored target without checking it again.
  Require(std::ranges::count(SplitList(pool.Text("targetCharIds")), target) > 0, kBadTarget);
  Json* user = UserPool(account, pool.Text("poolid"));
  if (user) {
    // Choosing again after a reset costs one of the resets and their price.
    Require(user->Text("targetCharId").empty() && user->Int("resetNumbers") > 0, kBadTarget);
    // The price has the form "tokenMoney:50", which takes 50 of that resource. Any other form is
    // refused before something is paid or the reset is used up.
    const std::vector<std::string> price = Split(pool.Text("resetBRConsume"), ':');
    Require(price.size() == 2 && price[0] == "tokenMoney", kBadRequest);
    PayResources(account, PriceOf(kTokenMoney, std::stoi(price[1])));
    Increase(*user, "resetNumbers", -1);
  } else {
    // The first choice is free and starts with the pool's full number of resets. This also applies
    // after a target was drawn, because RecruitStart then erased the entry. In both branches the
    // chance begins again at its lowest value, whereas "drawCount" survives a reset.
    user = &(RecruitState(account)["pickups"][pool.Text("poolid")] =
                 Json::Object({{"id", pool.Text("poolid") + "_" + std::to_string(account.Uid())},
                               {"userid", account.Uid()},
                               {"poolid", pool.Text("poolid")},
                               {"drawCount", 0},
                               {"repeatedCount", 0},
                               {"resetNumbers", pool.Int("resetLimit")}}));
  }
  (*user)["targetCharId"] = target;
  (*user)["chance"] = fmt::format("{:.4f}", kTargetChance);
  (*user)["updateTime"] = Now();
  return Json::Object({{"data", Json::Object({{"ur", account.UserResources()}})}});
}

Json Reset(Request& request) {
  Account& account = request.Player();
  const Json& pool = Pool(request.Text("pi"));
  Json* user = UserPool(account, pool.Text("poolid"));
  // Refusing when no reset is left keeps the player from losing a target that could not be chosen
  // again. The reset itself is counted and paid in SetUp; until then the empty target makes
  // RecruitStart refuse to draw.
  Require(user && !user->Text("targetCharId").empty() && user->Int("resetNumbers") > 0, kBadTarget);
  (*user)["targetCharId"] = "";
  return Json::Object();
}

// Works on a copy, so the stored chance stays. PoolList sends the chance separately, as
// "currentProbability".
Json PublicUserPool(const Json& user) {
  Json shown = user;
  shown.Erase("chance");
  return shown;
}

Json PoolList(Request& request) {
  Account& account = request.Player();
  Json groups = Json::Array();
  for (const Json& group : Table("CharPoolGroupSet")) {
    Json entry = Json::Object({{"charPoolGroup", group}, {"charPoolReturns", Json::Array()}, {"userCharPool", ""}});
    for (const Json& pool : Table("CharPoolSet")) {
      // Pools that are closed for this account are left out, and a group with none open is dropped
      // entirely below.
      if (pool.Text("poolGroup") != group.Text("poolGroup") || !IsOpen(account, pool)) continue;
      entry["charPoolReturns"].Append(
          Json::Object({{"charPool", pool}, {"drawCount", DrawsMade(account, pool.Text("poolid"))}}));
      // "userCharPool" stays an empty text unless the player has set up a pick-up pool of this
      // group; no entry is created by looking.
      if (const Json* user = IsPickUp(pool) ? UserPool(account, pool.Text("poolid")) : nullptr) {
        entry["userCharPool"] = PublicUserPool(*user);
        entry["currentProbability"] = user->Text("chance");
      }
    }
    if (!entry["charPoolReturns"].empty()) groups.Append(std::move(entry));
  }
  return Json::Object({{"charpoolgroupreturnlist", std::move(groups)}});
}

// From per mille to percent: 16.67 becomes "1.67%".
std::string Percent(double perMille) { return fmt::format("{:.2f}%", perMille / 10); }

Json Probabilities(Request& request) {
  const Json& group = Group(request.Text("cpgi"));
  const std::vector<std::string> featured = SplitList(group.Text("featured"));
  std::string totals = "[";
  // Builds one text of rarity and percent pairs, rarest first, in the form "[3,a,2,b,1,c]"; a rate
  // of 25 per mille appears as 2.5. Each row carries the same text.
  for (const int rarity : {3, 2, 1})
    totals += fmt::format("{}{},{}", rarity == 3 ? "" : ",", rarity, RarityRate(rarity) / 10.0);
  totals += "]";
  std::vector<std::string> members = SplitList(group.Text("members"));
  // Rarer dolls come first, and the stable sort keeps the table's order within a rarity. The odds
  // listed come from the same Chance that RollDoll weighs with, so a change there reaches both.
  std::ranges::stable_sort(members, std::ranges::greater{}, Rarity);
  Json rows = Json::Array();
  for (const std::string& dollId : members) {
    const bool isFeatured = std::ranges::count(featured, dollId) > 0;
    rows.Append(
        Json::Object({{"charid", dollId},
                      {"selectchance", Percent(Chance(group, dollId))},
                      {"pickup", isFeatured ? Row("CharPoolRateSet", "rarity", "3").Text("featuredColour") : ""},
                      {"tag", isFeatured ? "UP" : ""},
                      {"totalprobability", totals}}));
  }
  return Json::Object({{"cpp", std::move(rows)}});
}

Json DrawLog(Request& request) {
  Account& account = request.Player();
  const int page = request.Int("tp");
  Require(page >= 1, kBadRequest);
  const Json* log = RecruitState(account)["logs"].Find(request.Text("pi"));
  // A key that was never logged and an empty log get the same empty answer, whichever page was
  // asked for.
  const size_t count = log ? log->size() : 0;
  if (count == 0)
    return Json::Object({{"data", Json::Object({{"records", ""}, {"totalCount", 0}, {"currentPage", 0}})}});
  // Rounds up: 21 entries make 3 pages, and page 3 holds only index 20. Checking the page against
  // this before computing the first index also keeps that product in range. The reply's
  // "totalCount" is this number of pages, not of entries.
  const int pages = static_cast<int>((count + kRecordsPerPage - 1) / kRecordsPerPage);
  Require(page <= pages, kBadRequest);
  Json records = Json::Array();
  for (size_t index = (page - 1) * kRecordsPerPage; index < std::min(count, size_t(page) * kRecordsPerPage); ++index)
    records.Append((*log)[index]);
  return Json::Object(
      {{"data", Json::Object({{"records", std::move(records)}, {"totalCount", pages}, {"currentPage", page}})}});
}

// The tickets are counted out, whatever other modules gave: the festival's run short of a ten-draw.
void RecruitSeed(Account& account) {
  if (account.Is(AccountKind::Other)) return;
  const bool isVeteran = account.Is(AccountKind::Veteran);
  // Marks the novice pool as accepted, so it is closed to veterans from the start.
  if (isVeteran) RecruitState(account)["noviceAccepted"] = true;
  const std::pair<const char*, int> tickets[] = {
      {"IM3001", isVeteran ? 12 : 10}, {"IM3002", isVeteran ? 4 : 0}, {"IM3003", isVeteran ? 3 : 0}, {"IM3004", 0}};
  for (const auto& [itemId, count] : tickets) {
    // Brings the holding to exactly the listed count in either direction: 12 held where 10 are
    // listed loses 2, and 7 held gains 3. Seeding again therefore changes nothing further.
    const int held = account.ItemCount(itemId);
    if (held > count) account.TakeItem(itemId, held - count);
    if (held < count) account.AddItem(itemId, count - held);
  }
}

// The handlers sit in an unnamed namespace, so these routes are how requests reach them; a new
// handler has no effect until it is listed here.
const Module kRecruitRecruit = ModuleBuilder("recruit")
                                   .Route("VelkarsServer/shop/charPoolData", PoolList)
                                   .Route("VelkarsServer/shop/submitCharPool", RecruitSubmit)
                                   .Route("VelkarsServer/shop/previewSubmitCharPool", Preview)
                                   .Route("VelkarsServer/draw/start", RecruitStart)
                                   .Route("VelkarsServer/draw/setUp", SetUp)
                                   .Route("VelkarsServer/draw/reset", Reset)
                                   .Route("VelkarsServer/shop/getCPPList", Probabilities)
                                   .Route("VelkarsServer/draw/getDrawCardLog", DrawLog)
                                   .Route("VelkarsServer/shop/submitItemPool", SubmitItemPool)
                                   .OnSeed(RecruitSeed);

}  // namespace
}  // namespace velkars::standin
