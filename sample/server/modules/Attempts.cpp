/*
 * Keeps the day's battle counters for daily stages and for main stages with a settle limit, and
 * sells resets of the latter. RequireAttempts checks a counter before a battle and CountAttempts
 * books it afterwards; both reach the row through CounterOf, which creates it at zero inside the
 * account's "dailyCounts" or "mainCounts". The module also hooks the check to the "sortie" event
 * for one battle. The new-day hook empties both maps, so the counters do not outlive their day.
 */
#include "sample/server/modules/Attempts.h"

#include "sample/server/Module.h"
#include "sample/server/modules/Progress.h"

namespace velkars::standin {
namespace {

constexpr char kAttemptsUsedUp[] = "104";

bool IsDaily(const Json& stage) { return stage.Text("eventID").starts_with("DVE"); }
bool IsLimited(const Json& stage) { return stage.IntOr("settlecountLimit") > 0; }

// Monday is 1. Day 0 was a Thursday.
int Weekday() { return static_cast<int>((Today() + 3) % 7) + 1; }

// The rule must match both types and today's weekday, so a daily stage with no rule for today is
// refused in the same way as one whose battles are used up.
const Json& DailyRule(const Json& stage) {
  for (const Json& rule : Table("CombateventCountSet")) {
    const auto matches = [&](const char* key) { return rule.Int(key) == stage.Int(key); };
    if (matches("dailyEventType") && matches("dailyLabelType") && rule.Int("eventDay") == Weekday()) return rule;
  }
  Refuse(kAttemptsUsedUp);
}

Json& CounterOf(Account& account, const Json& stage) {
  const bool isDaily = IsDaily(stage);
  // Types 2 and 1 on a Wednesday give "2_1_3", so the daily stages that share both types share one
  // counter. A main stage is counted under its own eventID.
  const std::string key =
      isDaily ? fmt::format("{}_{}_{}", stage.Int("dailyEventType"), stage.Int("dailyLabelType"), Weekday())
              : stage.Text("eventID");
  Json& row = account[isDaily ? "dailyCounts" : "mainCounts"][key];
  if (!row.IsNull()) return row;
  if (isDaily) {
    for (const char* member : {"eventCategory", "dailyEventType", "dailyLabelType"}) row[member] = stage[member];
    row["day"] = Weekday();
  } else {
    row = Json::Object({{"campaignid", stage["campaignid"]}, {"eventid", key}});
  }
  row["count"] = 0;
  return row;
}

Json ResetMainCount(Request& request) {
  Account& account = request.Player();
  const Json& stage = StageInfo(request.Text("e"));
  const Json& tier = Row("CombateventMainCountSet", "level", "1");
  Require(IsLimited(stage) && account["stages"].Has(request.Text("e")));
  Json& row = account["stages"][request.Text("e")];
  Require(Increase(row, "resetCount") <= tier.Int("maxResetCount"));
  // The cost is paid wholly with the item when the player holds enough of it, otherwise wholly
  // with kToken; the two are not mixed.
  if (account.ItemCount(tier.Text("itemCostId")) >= tier.Int("itemCostNum")) {
    account.TakeItem(tier.Text("itemCostId"), tier.Int("itemCostNum"));
  } else {
    account.Pay(kToken, tier.Int("priceCost"));
  }
  CounterOf(account, stage)["count"] = 0;
  return Json::Object({{"usercampaignevent", row}});
}

// A new day names no counter, so the client must forget yesterday's by itself.
void StartDay(Account& account) {
  // The stages to clear are found through the main count rows, so this must run before the next
  // line empties "mainCounts".
  for (const Json& row : MainCountRows(account)) account["stages"][row.Text("eventid")]["resetCount"] = 0;
  for (const char* member : {"dailyCounts", "mainCounts"}) account[member] = Json::Object();
}

void AttemptsAddToLogin(Account& account, Json& reply) {
  reply["usercampaigneventcounts"] = DailyCountRows(account);
  reply["usercampaignmaineventcounts"] = MainCountRows(account);
}

Json Counts(Request& request) {
  Json reply;
  AttemptsAddToLogin(request.Player(), reply);
  return reply;
}

const Module kAttempts =
    ModuleBuilder("attempts")
        .OnLogin(AttemptsAddToLogin)
        .OnNewDay(StartDay)
        .OnEvent("sortie", [](Account& account, const Json& stage) { RequireAttempts(account, stage, 1); })
        .Route("VelkarsServer/battle/ucecc", Counts)
        .Route("VelkarsServer/battle/ucmecc", Counts)
        .Route("VelkarsServer/battle/rcmc", ResetMainCount);

}  // namespace

void RequireAttempts(Account& account, const Json& stage, int runs) {
  if (!IsDaily(stage) && !IsLimited(stage)) return;
  const int limit = IsDaily(stage) ? DailyRule(stage).Int("freeCount") : stage.Int("settlecountLimit");
  // With a limit of 3 and a count of 2, one more run passes and two are refused.
  Require(CounterOf(account, stage).Int("count") + runs <= limit, kAttemptsUsedUp);
}

void CountAttempts(Account& account, const Json& stage, int runs) {
  if (!IsDaily(stage) && !IsLimited(stage)) return;
  Json& counter = CounterOf(account, stage);
  // A negative `runs` may exceed what is booked, for instance once a new day has emptied the
  // counters, so the count stops at zero.
  counter["count"] = std::max(0, counter.Int("count") + runs);
}

Json DailyCountRows(Account& account) { return Rows(account["dailyCounts"]); }
Json MainCountRows(Account& account) { return Rows(account["mainCounts"]); }

}  // namespace velkars::standin
