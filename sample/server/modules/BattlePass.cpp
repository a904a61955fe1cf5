/*
 * Runs the battle pass: it reads the level from the player's stock of the pass item, pays level
 * rewards track by track, sells experience and opens tracks after a purchase. The account's "pass"
 * holds one string of claim flags for each track and "shopFlag", the highest track owned. PassOf
 * replaces that object when the season's typeID differs, so the routes fetch the pass through it
 * before they read or change it. A visit hook compares a stored week text to renew the weekly cap,
 * and a refresh hook reports how many rewards wait.
 */
#include "sample/server/Module.h"
#include "sample/server/modules/Quests.h"

// The battle pass season: levels earned with the pass item, three reward tracks, and bought experience.
namespace velkars::standin {
namespace {

constexpr char kPassClosed[] = "101";
constexpr int kSeasonType = 99, kPassCycles = 3, kItemsPerPurchase = 100;
constexpr int kFree = 0, kSpecial = 2;
// This list and the two below are indexed by track number, 0 to 2. Track 0 needs no purchase,
// while tracks 1 and 2 need a shopFlag of at least their number.
constexpr const char* kTrackKeys[] = {"reward_L", "reward_H", "reward_S"};
constexpr const char* kPriceKeys[] = {"lowPriceReward", "hightPriceReward", "specialPriceReward"};
// The keys are looked up exactly as written here, so their spelling has to follow the level rows.
constexpr const char* kItemKeys[] = {"lowItemReward", "hightIntemReward", "specialItemReard"};

const Json* BattlePassSeason() {
  for (const Json& activity : Table("MainActivitySet").Items()) {
    // A season that ends at this very moment still counts. The start is not looked at here, which
    // is why PassWeek has an answer for the time before it.
    if (activity.Int("type") == kSeasonType && activity.LongOr("endTimeT") >= Now()) return &activity;
  }
  return nullptr;
}

const Json& RequireSeason() {
  const Json* season = BattlePassSeason();
  Require(season != nullptr, kPassClosed);
  return *season;
}

const std::vector<Json>& BattlePassLevels(const Json& season) { return season["battlePassRewards"].Items(); }

// The pass item's id and the experience that a level needs, counted from the season's start.
std::pair<std::string, int> Threshold(const Json& level) {
  // A text such as "P1,500" gives the id "P1" and the number 500. A text without a comma makes
  // at(1) throw.
  const std::vector<std::string> parts = Split(level.Text("exPitem"), ',');
  return {parts.at(0), ParseInt(parts.at(1))};
}

int LevelOf(Account& account, const Json& season) {
  const auto& levels = BattlePassLevels(season);
  const auto [itemId, first] = Threshold(levels.front());
  const int experience = account.ItemCount(itemId);
  int reached = 1;
  for (const Json& level : levels) {
    // Thresholds are taken relative to the first level's, so that level needs nothing. With
    // thresholds 100, 300 and 600, a stock of 250 meets 0 and 200 but not 500, which is the second
    // level. The last row that fits wins, so the rows must stand in ascending order.
    if (experience >= Threshold(level).second - first) reached = level.Int("level");
  }
  return reached;
}

// The season's pass as the player starts it: nothing claimed, no edition bought.
Json FreshPass(const Json& season) {
  Json pass = Json::Object({{"season", season["typeID"]}, {"shopFlag", 0}, {"payItemNum", 0}, {"questItemNum", 0}});
  // Each track gets one '0' for each level of the season; the flag of level n stands at index n -
  // 1.
  for (const char* key : kTrackKeys) pass[key] = std::string(BattlePassLevels(season).size(), '0');
  return pass;
}

Json& PassOf(Account& account, const Json& season) {
  Json& pass = account["pass"];
  // A pass of another season is replaced whole, so its claims, its bought tracks and its purchase
  // total all go. The reference points into the account, so what callers write through it is kept.
  if (pass.TextOr("season") != season.Text("typeID")) pass = FreshPass(season);
  return pass;
}

// Turns the stored flags into the client's list: "010" becomes "0,1,0".
std::string Flags(const std::string& claimed) {
  std::vector<std::string> flags;
  for (char flag : claimed) flags.emplace_back(1, flag);
  return Join(flags, ",");
}

Json PassObject(Json& pass) {
  Json object = Json::Object({{"payItemNum", pass["payItemNum"]}, {"questItemNum", pass["questItemNum"]}});
  for (const char* key : kTrackKeys) object[key] = Flags(pass.Text(key));
  return object;
}

bool LevelHasReward(const Json& level, int track) {
  const Price price = ParsePrice(level.TextOr(kPriceKeys[track]));
  // A level may leave a track empty, with a price of zeros and no items. Such a place is neither
  // paid nor counted as waiting.
  return std::ranges::any_of(price, [](int amount) { return amount != 0; }) || !level.TextOr(kItemKeys[track]).empty();
}

ItemCounts TrackItems(const Json& level, int track) {
  return ParseItems(Replace(level.TextOr(kItemKeys[track]), "_", "|"));
}

std::string RedPoints(Account& account) {
  std::vector<std::string> counts;
  for (int cycle = 1; cycle <= kPassCycles; ++cycle) {
    int claimable = 0;
    for (const Json& quest : Table("QuestsSet").Items()) {
      if (quest.Int("type") != kPassQuestType || quest.Int("cycle") != cycle) continue;
      const Json* state = account["quests"].Find(quest.Text("questsid"));
      // A quest without a state has no progress and is passed over. A missing goalCount stands for
      // a goal of 1, and a flag other than 0 keeps a finished quest out of the number.
      if (state && state->Int("done") >= quest.IntOr("goalCount", 1) && state->Int("flag") == 0) ++claimable;
    }
    counts.push_back(std::to_string(claimable));
  }
  return Join(counts, ",");
}

Json PassStatus(Request& request) {
  Account& account = request.Player();
  const Json& season = RequireSeason();
  Json& pass = PassOf(account, season);
  return Json::Object({{"userBattlePass", PassObject(pass)},
                       {"shopFlag", pass["shopFlag"]},
                       {"itemid", Threshold(BattlePassLevels(season).front()).first},
                       {"endTime", season["endTimeT"]},
                       {"questRedPoint", RedPoints(account)},
                       {"isDouble", IsPassDouble(account) ? "1" : "0"}});
}

Json ClaimPassReward(Request& request) {
  Account& account = request.Player();
  const Json& season = RequireSeason();
  Json& pass = PassOf(account, season);
  const int wanted = request.Int("level"), reached = LevelOf(account, season);
  // Level 0 asks for the rewards of all levels reached so far; a higher number asks for that level
  // alone.
  Require(wanted >= 0 && wanted <= reached, kNotAllowed);
  Reward reward(account);
  int claimed = 0;
  for (const Json& level : BattlePassLevels(season)) {
    const int number = level.Int("level");
    if (number > reached || (wanted != 0 && number != wanted)) continue;
    for (int track = kFree; track <= kSpecial; ++track) {
      std::string flags = pass.Text(kTrackKeys[track]);
      const size_t at = static_cast<size_t>(number - 1);
      // The length test has to stand before flags[at]. It also catches a level number of 0, whose
      // index wraps round to a huge size_t.
      if (pass.Int("shopFlag") < track || at >= flags.size() || flags[at] == '1' || !LevelHasReward(level, track))
        continue;
      flags[at] = '1';
      // `flags` is a copy, so the claim counts only once it is written back; without this the same
      // reward could be taken again.
      pass[kTrackKeys[track]] = flags;
      reward.Resources(ParsePrice(level.TextOr(kPriceKeys[track]))).Items(TrackItems(level, track));
      ++claimed;
    }
  }
  // A request that finds nothing left to pay is refused instead of being answered with an empty
  // settlement.
  Require(claimed > 0, kNotAllowed);
  return Json::Object({{"settlement", reward.Settlement()}, {"userBattlePassReward", PassObject(pass)}});
}

Json BuyExperience(Request& request) {
  Account& account = request.Player();
  const Json& season = RequireSeason();
  Json& pass = PassOf(account, season);
  // The field "level" carries a number of pass items here, not a level.
  const int amount = request.Count("level", Config().Int("payItemNumMax"));
  Require(amount % kItemsPerPurchase == 0, kBadRequest);
  // payItemNum adds up over the season and goes back to 0 only with a fresh pass. With a maximum
  // of 1000 and 900 bought, 100 more pass and 200 are refused.
  Require(pass.Int("payItemNum") + amount <= Config().Int("payItemNumMax"), kNotAllowed);
  Price cost = ParsePrice(Config().Text("battlePassItemPrice"));
  // The configured price is for one pack of 100 items, so 300 items cost three times each
  // resource. The check for whole packs above keeps this division exact.
  for (int& each : cost) each *= amount / kItemsPerPurchase;
  account.Pay(cost);
  pass["payItemNum"] = pass.Int("payItemNum") + amount;
  std::vector<std::string> costText;
  for (int each : cost) costText.push_back(std::to_string(each));
  const std::string itemId = Threshold(BattlePassLevels(season).front()).first;
  return Json::Object({{"cost", Join(costText, ",")},
                       {"hasPay", pass["payItemNum"]},
                       {"settlement", Reward(account).Item(itemId, amount).Settlement()}});
}

// Level rewards waiting on the tracks the player owns: the home screen's pass button shows a dot for them.
int Claimable(Account& account) {
  const Json* season = BattlePassSeason();
  if (!season) return 0;
  // A pass not opened yet this season has its rewards waiting all the same; counting them does not open it.
  const Json* held = account.State().Find("pass");
  const bool isCurrent = held && held->IsObject() && held->TextOr("season") == season->Text("typeID");
  // This is a copy, or a fresh pass that is never stored, so counting leaves the account's pass as
  // it was.
  const Json pass = isCurrent ? *held : FreshPass(*season);
  const int reached = LevelOf(account, *season);
  int count = 0;
  for (const Json& level : BattlePassLevels(*season)) {
    const size_t at = static_cast<size_t>(level.Int("level") - 1);
    if (level.Int("level") > reached) continue;
    // The limit keeps the index inside kTrackKeys. The tests here must agree with those in
    // ClaimPassReward, or the dot would show for rewards that cannot be claimed.
    for (int track = kFree; track <= std::min(kSpecial, pass.Int("shopFlag")); ++track) {
      const std::string& flags = pass.Text(kTrackKeys[track]);
      if (at < flags.size() && flags[at] == '0' && LevelHasReward(level, track)) ++count;
    }
  }
  return count;
}

constexpr char kPassPage[] = "997";

// The tiers by ascending id: the special edition, the plain one, the upgrade; each names the tier that it gives.
int TierOf(std::string_view shopId) {
  std::vector<const Json*> goods;
  for (const Json& good : Table("ShopSet").Items()) {
    if (good.Text("type") == kPassPage) goods.push_back(&good);
  }
  // The ids are compared as numbers, since as text "10" would come before "9". The tier depends on
  // the place in this order, so another item on this page would shift the meaning.
  std::ranges::sort(goods, {}, [](const Json* good) { return ParseInt(good->Text("shopid")); });
  for (size_t index = 0; index < goods.size(); ++index) {
    if (goods[index]->Text("shopid") == shopId) return index == 1 ? 1 : 2;
  }
  // Tier 0 is never above a shopFlag, so OnPurchase passes over goods that are not passes.
  return 0;
}

Json PassGoods(Request& request) {
  Account& account = request.Player();
  // Called only for its refusal: without a season there is nothing to offer.
  RequireSeason();
  Json offers = Json::Array();
  for (const Json& good : Table("ShopSet").Items()) {
    if (good.Text("type") != kPassPage) continue;
    const std::string& id = good.Text("shopid");
    offers.Append(Json::Object({{"shop", good},
                                {"buyCount", account["bought"].IntOr(id)},
                                {"hasRedDot", 0},
                                {"premiumLeft", 0},
                                {"minuteLeft", 0},
                                {"canBuy", 1},
                                {"newInterval", ""}}));
  }
  return Json::Object({{"shopreturns", std::move(offers)}});
}

// A tier bought in the store's way, with items or through a paid order, opens its tracks.
void OnPurchase(Account& account, const Json& form) {
  const Json* season = BattlePassSeason();
  if (!season) return;
  std::string shopId = form.TextOr("si");
  // When the form names an order that the account knows, the order's shop id takes the place of
  // the one in the form.
  if (const Json* order = account["orders"].Find(form.TextOr("on"))) shopId = order->Text("shopid");
  const int tier = TierOf(shopId);
  Json& pass = PassOf(account, *season);
  // The tier only rises, so buying the plain edition after the special one leaves the flag at 2.
  if (tier > pass.Int("shopFlag")) pass["shopFlag"] = tier;
}

// The pass's weeks run from its start, as its screen counts down to the next.
std::string PassWeek() {
  const Json* season = BattlePassSeason();
  if (!season) return "";
  const int64_t since = Now() - season->Long("startTimeT");
  // Fifteen days after the start the text ends in 2. Before the start the number is set to -1,
  // because the division rounds toward zero and would give week 0 to the last days before the
  // season too.
  return fmt::format("{} {}", season->Text("typeID"), since < 0 ? -1 : since / (7 * kDayMs));
}

// Each week opens the weekly cap and the week's quests afresh, on whichever day the player next comes.
void StartPassWeek(Account& account) {
  std::string week = PassWeek();
  // The whole text is compared, so a change of season or the end of one counts as a new week as
  // well, even when the number is the same.
  if (account.State().TextOr("passWeek") == week) return;
  account["passWeek"] = std::move(week);
  // The pass is looked up before it is indexed, so that a player without one is not given an
  // object that holds nothing but questItemNum.
  if (const Json* pass = account.State().Find("pass"); pass && pass->IsObject()) account["pass"]["questItemNum"] = 0;
  ResetEvery(account, "pass week");
}

// The seed stores the current week at once, so a new account's first visit does not count as the
// turn of a week. OnPurchase listens to the shop's own route as an event and adds nothing to its
// reply.
const Module kBattlePass = ModuleBuilder("battlepass", 10)
                               .OnSeed([](Account& account) { account["passWeek"] = PassWeek(); })
                               .OnVisit(StartPassWeek)
                               .OnRefresh([](Account& account, Json& reply) {
                                 reply["playerstate"]["battlePassRewardNumber"] = Claimable(account);
                               })
                               .Route("VelkarsServer/battlePass/selectBattlePassByUserId", PassStatus)
                               .Route("VelkarsServer/battlePass/getBattlePassReward", ClaimPassReward)
                               .OnEvent("VelkarsServer/shop/submitShop", OnPurchase)
                               .Route("VelkarsServer/battlePass/buyBattlePassLevel", BuyExperience)
                               .Route("VelkarsServer/shop/getBattlePassShopId", PassGoods);

}  // namespace
}  // namespace velkars::standin
