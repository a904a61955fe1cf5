#include <algorithm>

#include "engine/core/Crypto.h"
#include "engine/core/Error.h"
#include "sample/server/Module.h"
#include "sample/server/Server.h"

// Goods, their price steps, the two rotating pages, and the delivery of orders paid with money. An account's "orders"
// holds {shopid, state} by order number; the state is "open", then "paid" if the store has told us first, then "done".
namespace velkars::standin {
namespace {

constexpr char kAlreadyDelivered[] = "108";
constexpr char kOrderHeld[] = "333";
constexpr char kMonthlyCapReached[] = "110";
// Yen a month that an account may be charged.
constexpr float kMonthlyCap = 20000;

const Json& Good(std::string_view id) { return Row("ShopSet", "shopid", id); }

std::string StepText(const Json& row, std::string_view key, size_t step) {
  const auto steps = SplitList(row.Text(key), '|');
  return step < steps.size() ? steps[step] : "";
}

// The step must be the one that all of the next `count` purchases fall into.
void RequireStep(const Json& row, int step, int taken, int count) {
  const std::vector<int> range = SplitInts(StepText(row, "intervalStr", step));
  Require(range.size() == 2 && taken + 1 >= range[0] && (range[1] == 0 || taken + count <= range[1]));
}

// A random page moves on by one good with each day and each redraw.
bool IsOnSale(Account& account, const Json& good) {
  // A good with an end leaves the store at that moment, whatever the game day.
  if (const int64_t end = good.LongOr("endDateTimeT"); end != 0 && end <= Now()) return false;
  const std::string& page = good.Text("type");
  const Json* shop = FindRow("RotatingShopSet", "type", page);
  if (!shop || !shop->Has("eachNum")) return true;
  int goods = 0, place = 0;
  for (const Json& other : Table("ShopSet")) {
    if (other == good) place = goods;
    goods += other.Text("type") == page;
  }
  return (place + Today() + account["redraws"].IntOr(page)) % goods < shop->Int("eachNum");
}

constexpr int kPremiumInMinutes = 8;
constexpr int kMostDaysLeftToExtend = 3, kMostMinutesLeftToExtend = 4320;

int64_t Ceiling(int64_t value, int64_t unit) { return value <= 0 ? 0 : (value + unit - 1) / unit; }

// Days, or minutes for goods that count them, until the premium item that the good gives runs out.
int PremiumLeft(Account& account, const Json& good) {
  const std::vector<std::string> reward = SplitList(StepText(good, "itemReward", 0), ',');
  const Json* row = reward.empty() ? nullptr : account["premiums"].Find(reward.front());
  if (!row) return 0;
  const int64_t left = row->LongOr("deadlineT") - Now();
  return static_cast<int>(Ceiling(left, good.Int("displayType") == kPremiumInMinutes ? kMinuteMs : kDayMs));
}

// Minutes until a good with an end leaves the store.
int MinutesOnSale(const Json& good) {
  const int64_t end = good.LongOr("endDateTimeT");
  return end == 0 ? 0 : static_cast<int>(Ceiling(end - Now(), kMinuteMs));
}

// A locked page cannot be opened, so its goods would keep their marks for good.
bool IsOnLockedPage(const Json& good) {
  const Json* page = FindRow("ShopDataCN", "TypeNum", good.Text("type"));
  return page && page->IntOr("Lock") == 1;
}

// A good may come at other steps for a player still learning the game: the single-good reply names the steps that
// differ, in the six parts of the row's own lists, and a purchase pays and yields by them.
constexpr int kNewcomerLevel = 20;
constexpr std::array kCoverParts = {"intervalStr", "moneyReqStr",    "priceReqStr",
                                    "itemCost",    "priceRewardStr", "itemReward"};

std::string CoverOf(Account& account, const Json& good) {
  return account.Level() < kNewcomerLevel ? good.TextOr("newcomerCover") : "";
}

// One step of a list of the good, as this player is offered it.
std::string OfferedStep(Account& account, const Json& good, std::string_view key, size_t step) {
  const std::vector<std::string> parts = Split(CoverOf(account, good), '_');
  const auto part = static_cast<size_t>(std::ranges::find(kCoverParts, key) - kCoverParts.begin());
  if (part >= parts.size() || parts[part].empty()) return StepText(good, key, step);
  const auto steps = SplitList(parts[part], '|');
  return step < steps.size() ? steps[step] : "";
}

// Whether the next purchase of the good, one unit, would be taken: on sale, and inside one of its steps.
bool CanBuyNow(Account& account, const Json& good) {
  if (!IsOnSale(account, good)) return false;
  const int next = account["bought"].IntOr(good.Text("shopid")) + 1;
  return std::ranges::any_of(SplitList(good.Text("intervalStr"), '|'), [next](const std::string& step) {
    const std::vector<int> range = SplitInts(step);
    return range.size() == 2 && next >= range[0] && (range[1] == 0 || next <= range[1]);
  });
}

Json Offer(Account& account, const Json& good) {
  const std::string& id = good.Text("shopid");
  return Json::Object({{"shop", good},
                       {"buyCount", account["bought"].IntOr(id)},
                       {"hasRedDot", account["seenGoods"].Has(id) || IsOnLockedPage(good) ? 0 : 1},
                       {"premiumLeft", PremiumLeft(account, good)},
                       {"minuteLeft", MinutesOnSale(good)},
                       {"canBuy", CanBuyNow(account, good) ? 1 : 0},
                       {"newInterval", CoverOf(account, good)}});
}

std::string ListKey(const Json& shop) { return shop.Has("eachNum") ? "randomshopreturn" : "refreshshopreturn"; }

Json RotatingEntry(Account& account, const Json& shop) {
  return Json::Object({{shop.Has("eachNum") ? "randomShop" : "refreshShop", shop},
                       {"refreshCount", account["redraws"].IntOr(shop.Text("type"))}});
}

Json ListGoods(Request& request) {
  Account& account = request.Player();
  Json reply;
  for (const char* key : {"shopreturn", "randomshopreturn", "refreshshopreturn"}) reply[key] = Json::Array();
  for (const Json& good : Table("ShopSet")) {
    if (IsOnSale(account, good)) reply["shopreturn"].Append(Offer(account, good));
  }
  for (const Json& shop : Table("RotatingShopSet")) reply[ListKey(shop)].Append(RotatingEntry(account, shop));
  return reply;
}

Json OneGood(Request& request) {
  return Json::Object({{"shopreturn", Offer(request.Player(), Good(request.Text("si")))}});
}

Json Redraw(Request& request) {
  Account& account = request.Player();
  const std::string& page = request.Text("st");
  const Json& shop = Row("RotatingShopSet", "type", page);
  RequireStep(shop, request.Int("sin"), Increase(account["redraws"], page) - 1, 1);
  account.Pay(ParsePrice(StepText(shop, "priceReqStr", request.Int("sin"))));
  Json goods = Json::Array();
  for (const Json& good : Table("ShopSet")) {
    if (good.Text("type") != page || !IsOnSale(account, good)) continue;
    account["bought"][good.Text("shopid")] = 0;
    goods.Append(good);
  }
  return Json::Object({{"shops", goods}, {ListKey(shop), RotatingEntry(account, shop)}});
}

Json MarkSeen(Request& request) {
  request.Player()["seenGoods"][Good(request.Text("si")).Text("shopid")] = 1;
  return {};
}

Json DeliverGoods(Account& account, const Json& good, int step, int count) {
  Increase(account["bought"], good.Text("shopid"), count);
  Reward reward(account);
  reward.Resources(ParsePrice(OfferedStep(account, good, "priceRewardStr", step)), count);
  reward.Items(ParseItems(OfferedStep(account, good, "itemReward", step)), count);
  for (int index = 0; index < count && !good.Text("charid").empty(); ++index) reward.Doll(good.Text("charid"));
  return Json::Object({{"settlement", reward.Settlement()}});
}

// The store signs the product and its own order, which holds ours: a receipt for another good or another order, of
// this account or any other, is no payment for this one.
bool IsPaidFor(const std::string& receipt, const std::string& product, const std::string& number) {
  const std::vector<std::string> parts = Split(receipt, '.');
  if (parts.size() != 2) return false;
  try {
    const std::string paid = Crypto::HexDecode(parts[0]);
    const std::string& key = Options().settings.at("standIn").Text("storePublicKey");
    return paid == product + ":STORE." + number && Crypto::VerifyEd25519(key, paid, Crypto::HexDecode(parts[1]));
  } catch (const Error&) {
    return false;
  }
}

Json DeliverOrder(Request& request) {
  Account& account = request.Player();
  const std::string& number = request.Text("on");
  Json* order = account["orders"].Find(number);
  Require(order != nullptr, kUnknownId);
  Require(order->Text("state") != "done", kAlreadyDelivered);
  const std::string product = "good" + order->Text("shopid");
  Require(order->Text("state") == "paid" || IsPaidFor(request.TextOr("srd"), product, number));
  (*order)["state"] = "done";
  return DeliverGoods(account, Good(order->Text("shopid")), 0, 1);
}

std::string MonthKey() {
  const DateTime date = TodaysDate();
  return std::to_string(date.year * 100 + date.month);
}

// One order at a time: one that the store has been paid for but that was never delivered is handed back to submit.
Json OpenOrder(Request& request, std::string_view recordKey) {
  Account& account = request.Player();
  for (const auto& [number, order] : account["orders"].Members()) {
    if (order.Text("state") == "paid") Refuse(kOrderHeld, Json::Object({{"orderno", number}}));
  }
  const Json& good = Good(request.Text("si"));
  const int step = request.Int("sin");
  RequireStep(good, step, account["bought"].IntOr(good.Text("shopid")), 1);
  Require(IsOnSale(account, good) && request.Int("sc") == 1);
  const float money = SplitFloats(good.Text("moneyReqStr")).at(step);
  Require(money > 0);
  const float charged = account["charged"].FloatOr(MonthKey()) + money;
  Require(charged <= kMonthlyCap, kMonthlyCapReached);
  account["charged"][MonthKey()] = charged;
  const std::string number = fmt::format("P{}{:04}", account.Uid(), account["orders"].size() + 1);
  account["orders"][number] = Json::Object({{"shopid", good.Text("shopid")}, {"state", "open"}});
  const std::string product = "good" + good.Text("shopid");
  const std::string moneyText = fmt::format("{}", money);
  return Json::Object({{std::string(recordKey), Json::Object({{"shopid", good.Text("shopid")},
                                                              {"orderid", number},
                                                              {"money", moneyText},
                                                              {"gameMoney", moneyText},
                                                              {"productid", product},
                                                              {"sign", Crypto::Sha1(number + product)}})}});
}

// The fourth and fifth characters of a coupon's id are the percentage that is left to pay.
void SpendCoupon(Account& account, const std::string& coupon, ItemCounts& cost) {
  Require(coupon.starts_with("IMC") && coupon.size() >= 5);
  account.TakeItem(coupon, 1);
  const int64_t percent = ParseInt(coupon.substr(3, 2));
  // Halves round up, reckoned in whole numbers as the client shows them.
  for (auto& [id, amount] : cost) amount = static_cast<int>((amount * percent + 50) / 100);
}

Json Buy(Request& request) {
  if (!request.TextOr("on").empty()) return DeliverOrder(request);
  Account& account = request.Player();
  const Json& good = Good(request.Text("si"));
  const int step = request.Int("sin"), count = request.Count("sc");
  RequireStep(good, step, account["bought"].IntOr(good.Text("shopid")), count);
  Require(IsOnSale(account, good) && SplitFloats(good.Text("moneyReqStr")).at(step) == 0);
  // A premium item is extended only near its end.
  Require(PremiumLeft(account, good) <=
          (good.Int("displayType") == kPremiumInMinutes ? kMostMinutesLeftToExtend : kMostDaysLeftToExtend));
  ItemCounts cost = ParseItems(OfferedStep(account, good, "itemCost", step));
  if (!request.TextOr("ss").empty()) SpendCoupon(account, request.Text("ss"), cost);
  account.Pay(ParsePrice(OfferedStep(account, good, "priceReqStr", step)), count);
  account.TakeItems(cost, count);
  return DeliverGoods(account, good, step, count);
}

void Restock(Account& account) {
  account["redraws"] = Json::Object();
  const int64_t week = WeekOf(Today());
  const bool isNewWeek = account["restock"].LongOr("week", -1) != week;
  account["restock"]["week"] = week;
  for (const Json& good : Table("ShopSet")) {
    if (good.Bool("daily") || (isNewWeek && good.Bool("weekly"))) account["bought"][good.Text("shopid")] = 0;
  }
}

void ReportPaidOrder(Account& account, Json& reply) {
  for (const auto& [number, order] : account["orders"].Members()) {
    if (order.Text("state") == "paid") reply["orderno"] = number;
  }
}

const Module kShop = ModuleBuilder("shop")
                         .OnNewDay(Restock)
                         .OnLogin(ReportPaidOrder)
                         .Route("VelkarsServer/shop/shopData", ListGoods)
                         .Route("VelkarsServer/shop/singleShopData", OneGood)
                         .Route("VelkarsServer/shop/getNewRandomShops", Redraw)
                         .Route("VelkarsServer/shop/getNewRefreshShops", Redraw)
                         .Route("VelkarsServer/shop/killRedDot", MarkSeen)
                         .Route("VelkarsServer/shop/submitShop", Buy)
                         .Route("VelkarsServer/shop/getPelmOrder", [](Request& r) { return OpenOrder(r, "pelmorder"); })
                         .Route("VelkarsServer/shop/getDorvOrder", [](Request& r) { return OpenOrder(r, "dorvorder"); })
                         .Route("VelkarsServer/shop/getZnOrder", [](Request& r) { return OpenOrder(r, "znorder"); })
                         .Route("VelkarsServer/shop/getIosOrder", [](Request& r) { return OpenOrder(r, "iosOrder"); });

}  // namespace
}  // namespace velkars::standin
