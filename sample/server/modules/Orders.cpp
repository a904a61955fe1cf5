/*
 * Runs the factory without a timer: a slot stores the order's start time, unit time, size and the
 * units already collected, and its progress is worked out from the clock at each request.
 * TakeOrder fills an empty slot, HastenOrder moves its start into the past, OrdersSubmit moves
 * finished units into the stock, and Cancel settles what is left. A slot becomes empty again when
 * its last unit is collected or the order is cancelled. The replies describe slots through
 * OrdersRow, which also covers empty ones.
 */
#include <algorithm>

#include "sample/server/Module.h"

// The factory: three order slots, each building 1 to 10 units of one arms, one after the other, paid in oil and iron
// up front. Finished units go into the arms' stock when collected, which holds at most 299.
namespace velkars::standin {
namespace {

// Both numbers are stored in the account and sent to the client, so they must keep their values.
constexpr int kEmpty = 1, kPlaced = 2;
constexpr int kSlots = 3, kMostUnits = 10, kMostStock = 299;
constexpr int64_t kSecondMs = 1000;
// The server's own codes: the slot cannot take this, the arms is already on order, the price cannot be paid.
constexpr char kSlotBusy[] = "101", kAlreadyOrdered[] = "102", kCannotPay[] = "103";
constexpr char kFastOrderItem[] = "IM0006";

Json& OrderSlots(Account& account) {
  Json& slots = account["factory"];
  // The slots are made at first use, under the keys "1" to "3".
  if (slots.IsNull()) {
    slots = Json::Object();
    for (int number = 1; number <= kSlots; ++number) slots[std::to_string(number)] = Json::Object({{"state", kEmpty}});
  }
  return slots;
}

Json& OrderSlot(Account& account, int number) {
  // Refuses other numbers before the lookup, which could otherwise add a slot to the account.
  Require(number >= 1 && number <= kSlots, kBadRequest);
  return OrderSlots(account)[std::to_string(number)];
}

// Seconds of work done, held at the length of the whole order: 5 units of 60 seconds give 200
// after 200 seconds, and 300 from then on after 300.
int BuiltSeconds(const Json& slot) {
  if (slot.Int("state") != kPlaced) return 0;
  const int64_t total = static_cast<int64_t>(slot.Int("sumnumber")) * slot.Int("buildSecond");
  return static_cast<int>(std::min(total, (Now() - slot.Long("start")) / kSecondMs));
}

// Units ready and not yet collected. With 5 units of 60 seconds, 200 seconds make 3 finished, and
// if 1 was collected before, the answer is 2. The lower bound of 1 keeps the division from meeting
// a zero.
int FinishedUnits(const Json& slot) {
  const int perUnit = std::max(1, slot.Int("buildSecond"));
  return std::min(slot.Int("sumnumber"), BuiltSeconds(slot) / perUnit) - slot.Int("complete");
}

Json OrdersRow(int number, const Json& slot) {
  const bool placed = slot.Int("state") == kPlaced;
  return Json::Object({{"orderid", number},
                       {"state", slot.Int("state")},
                       {"armsid", placed ? slot.Text("armsid") : "NONE"},
                       {"buildSecond", placed ? slot.Int("buildSecond") : 0},
                       {"complete", placed ? slot.Int("complete") : 0},
                       {"sumnumber", placed ? slot.Int("sumnumber") : 0},
                       {"buildsumsecond", BuiltSeconds(slot)}});
}

Json Reply(Account& account, int number) { return OrdersRow(number, OrderSlot(account, number)); }

// Moves up to `units` into the stock and answers how many went.
int Stock(Json& arms, int units) {
  // With 295 in stock, 10 units add 4; at 299 or above nothing is added and nothing taken away.
  // `units` must not be negative, as clamp needs its bounds in order.
  const int added = std::clamp(kMostStock - arms.Int("stockCount"), 0, units);
  arms["stockCount"] = arms.Int("stockCount") + added;
  return added;
}

Json TakeOrder(Request& request) {
  Account& account = request.Player();
  const int number = request.Int("i");
  const std::string armsId = request.Text("c");
  const int units = request.Count("oc", kMostUnits);
  Json& slot = OrderSlot(account, number);
  Require(slot.Int("state") == kEmpty, kSlotBusy);
  account.Arms(armsId);
  // An arms can be on order in one slot at a time. The chosen slot is known to be empty by now, so
  // a match is in another one.
  for (const auto& [id, other] : OrderSlots(account).Members()) {
    Require(other.Int("state") != kPlaced || other.Text("armsid") != armsId, kAlreadyOrdered);
  }
  const Json& info = standin::Row("ArmsSet", "armsid", armsId);
  Price price{};
  price[kOil] = info.Int("buildBaseCost");
  price[kIron] = info.Int("buildHighCost");
  // Both resources are checked for the full number of units before either is paid, so a shortage
  // is answered with its own code.
  Require(account.Amount(kOil) >= price[kOil] * units && account.Amount(kIron) >= price[kIron] * units, kCannotPay);
  account.Pay(price, units);
  slot = Json::Object({{"state", kPlaced},
                       {"armsid", armsId},
                       {"sumnumber", units},
                       {"complete", 0},
                       {"buildSecond", std::max(1, info.Int("buildSecond"))},
                       {"start", Now()}});
  return Json::Object({{"userresources", account.UserResources()}, {"userorder", Reply(account, number)}});
}

Json OrdersSubmit(Request& request) {
  Account& account = request.Player();
  const int number = request.Int("i");
  Json& slot = OrderSlot(account, number);
  Require(slot.Int("state") == kPlaced && FinishedUnits(slot) > 0, kSlotBusy);
  Json& arms = account.Arms(slot.Text("armsid"));
  // The stock may take fewer than are finished: with 3 ready and 297 in stock, 2 go in and the
  // third stays in the slot for a later call. When nothing fits, the request is refused and the
  // slot stays as it is.
  const int added = Stock(arms, FinishedUnits(slot));
  Require(added > 0, kSlotBusy);
  slot["complete"] = slot.Int("complete") + added;
  const Json armsRow = arms;
  // The slot is freed by units collected, not by units built, so a finished order keeps it
  // occupied until the stock has taken the last one.
  if (slot.Int("complete") >= slot.Int("sumnumber")) slot = Json::Object({{"state", kEmpty}});
  return Json::Object({{"userarms", armsRow}, {"userorder", Reply(account, number)}});
}

Json HastenOrder(Request& request) {
  Account& account = request.Player();
  const int number = request.Int("i");
  Json& slot = OrderSlot(account, number);
  // An order that is already built is refused here, before the item is taken.
  Require(slot.Int("state") == kPlaced && BuiltSeconds(slot) < slot.Int("sumnumber") * slot.Int("buildSecond"),
          kSlotBusy);
  account.TakeItem(kFastOrderItem, 1);
  // Puts the start back by the length of the whole order, 300 seconds for 5 units of 60, so that
  // BuiltSeconds reaches its end at once. "complete" is untouched, so units collected earlier are
  // not handed out again.
  slot["start"] = Now() - static_cast<int64_t>(slot.Int("sumnumber")) * slot.Int("buildSecond") * kSecondMs;
  return Json::Object({{"userorder", Reply(account, number)}});
}

// Units built and not collected go into the stock as far as it holds them; the price of those not built comes back.
Json Cancel(Request& request) {
  Account& account = request.Player();
  const int number = request.Int("i");
  Json& slot = OrderSlot(account, number);
  Require(slot.Int("state") == kPlaced, kSlotBusy);
  Json& arms = account.Arms(slot.Text("armsid"));
  const int finished = FinishedUnits(slot);
  Stock(arms, finished);
  // Of 5 units with 1 collected and 2 finished, 2 are unbuilt. The one in progress is among them
  // and is refunded in full; finished units are not, whether or not the stock had room.
  const int unbuilt = slot.Int("sumnumber") - slot.Int("complete") - finished;
  // The slot does not store what was paid, so the price is read from the table again, by the same
  // two columns as in TakeOrder. This needs the slot's armsid and must come before the slot is
  // emptied.
  const Json& info = standin::Row("ArmsSet", "armsid", slot.Text("armsid"));
  Price refund{};
  refund[kOil] = info.Int("buildBaseCost");
  refund[kIron] = info.Int("buildHighCost");
  account.Earn(refund, unbuilt);
  slot = Json::Object({{"state", kEmpty}});
  return Json::Object(
      {{"userresources", account.UserResources()}, {"userarms", arms}, {"userorder", Reply(account, number)}});
}

void OrdersAddToLogin(Account& account, Json& reply) {
  Json rows = Json::Array();
  // Empty slots are sent too, so the client gets three rows at each login.
  for (int number = 1; number <= kSlots; ++number) rows.Append(Reply(account, number));
  reply["userorder"] = rows;
}

const Module kOrders = ModuleBuilder("orders", 10)
                           .OnLogin(OrdersAddToLogin)
                           .Route("VelkarsServer/actor/order", TakeOrder)
                           .Route("VelkarsServer/actor/orderSubmit", OrdersSubmit)
                           .Route("VelkarsServer/actor/orderFast", HastenOrder)
                           .Route("VelkarsServer/actor/orderCancel", Cancel);

}  // namespace
}  // namespace velkars::standin
