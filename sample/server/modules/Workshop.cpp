/*
 * Keeps a workshop state on the account and answers the client's requests to list, start, stop,
 * redraw and collect its works and to raise its level. A slot moves from idle to running to
 * finished by its begin time alone: no timer runs, and each request compares that time with the
 * clock. Dispatch writes the begin time and the dolls into a slot, and collecting or redrawing
 * replaces the slot with an idle one holding a newly drawn work. Tiredness lives on the doll rows
 * and is likewise worked out when read. Seeding and level upgrades are what open slots, so one of
 * them must have run before a slot can be used.
 */
#include <algorithm>

#include "sample/server/Module.h"

// The workshop: a level with its work slots, free refreshes a day, dispatches that tire dolls, and rewards when a
// work's time has run out.
namespace velkars::standin {
namespace {

// Sent in place of a slot number to collect from all finished slots at once, so no real slot may
// bear this number.
constexpr int kAllFinished = 999;

const Json& Studio() { return Table("StudioJson"); }
const Json& Places() { return Table("PlaceConfigJson"); }

// Made on first use, with level 1 and no slots. Slots are keyed by their number written as text,
// and callers get a reference, so what they write is kept on the account.
Json& WorkshopState(Account& account) {
  Json& state = account["workshop"];
  if (state.IsNull())
    state = Json::Object({{"level", 1}, {"refreshNum", 0}, {"workNum", 0}, {"slots", Json::Object()}});
  return state;
}

Json& WorkshopSlot(Account& account, int number) {
  Json& slots = WorkshopState(account)["slots"];
  Require(slots.Has(std::to_string(number)), kUnknownId);
  return slots[std::to_string(number)];
}

const Json& Work(std::string_view workId) { return Row("StudioJson/studioWork", "workId", workId); }

int MaxFatigue() { return Places().Int("tirednessMaxValue"); }

// The value counts down from rested: the maximum is a fresh doll, and work subtracts from it. The
// stored number holds for the moment in tirednessTime, and one point returns per full interval
// since then, up to the maximum. With an interval of 5 minutes, a stored 40 reads as 42 after 12
// minutes. A doll with no stored value counts as fully rested.
int Fatigue(const Json& doll) {
  const int stored = doll.IntOr("tirednessValue", MaxFatigue());
  const int64_t minutes = Places().Int("tirednessRecoverTime");
  // An interval of zero means no recovery, and leaving here also keeps the division below from
  // dividing by zero.
  if (stored >= MaxFatigue() || minutes == 0) return stored;
  const int64_t recovered = (Now() - doll.LongOr("tirednessTime", Now())) / (minutes * 60'000);
  return static_cast<int>(std::min<int64_t>(stored + recovered, MaxFatigue()));
}

// A work that the level offers, other than the one the slot had.
std::string DrawWork(int level, std::string_view other) {
  std::vector<std::string> works;
  for (const Json& row : Studio()["studioWork"].Items()) {
    if (row.Int("refreshStudioLevel") <= level && row.Text("workId") != other) works.push_back(row.Text("workId"));
  }
  // Refuses when the level offers nothing but the work being replaced, as there would be nothing
  // to pick from.
  Require(!works.empty(), kNotAllowed);
  return works.at(static_cast<size_t>(Dice().Range(0, static_cast<int>(works.size()))));
}

// A begin time of 0 is what marks a slot idle, and the empty doll list frees its dolls for other
// slots.
Json Idle(int number, const std::string& workId) {
  return Json::Object({{"num", number}, {"workId", workId}, {"beginTime", 0}, {"charIds", ""}});
}

bool IsMaking(const Json& slot) { return slot.Long("beginTime") > 0; }
// Begin times are in milliseconds and workTime in seconds: a work of 600 begun at 1,000,000 is
// finished from 1,600,000 on. A finished work still counts as making, so its slot can be neither
// dispatched nor redrawn until it is collected.
bool IsFinished(const Json& slot) {
  return IsMaking(slot) && Now() >= slot.Long("beginTime") + Work(slot.Text("workId")).Long("workTime") * 1000;
}

// Fills in just the missing numbers up to the level's workNumber, so works already running survive
// an upgrade. With slots 1 and 2 present and a workNumber of 3, only slot 3 is made and appended
// to the changed list.
void OpenSlots(Account& account, Json& changed) {
  Json& state = WorkshopState(account);
  const Json& level = Row("StudioJson/studio", "studioLevel", std::to_string(state.Int("level")));
  for (int number = 1; number <= level.Int("workNumber"); ++number) {
    if (state["slots"].Has(std::to_string(number))) continue;
    state["slots"][std::to_string(number)] = Idle(number, DrawWork(state.Int("level"), ""));
    changed.Append(state["slots"][std::to_string(number)]);
  }
}

Json WorkshopDollRows(Account& account, const std::vector<std::string>& dollIds) {
  Json rows = Json::Array();
  for (const std::string& id : dollIds) rows.Append(account.Doll(id));
  return rows;
}

Json WorkshopInfo(Request& request) {
  Account& account = request.Player();
  Json& state = WorkshopState(account);
  return Json::Object({{"workNum", state["workNum"]},
                       {"refreshNum", state["refreshNum"]},
                       {"level", state["level"]},
                       {"workList", Rows(state["slots"])}});
}

Json Dispatch(Request& request) {
  Account& account = request.Player();
  const int number = request.Int("n");
  Json& slot = WorkshopSlot(account, number);
  Require(!IsMaking(slot));
  const Json& work = Work(slot.Text("workId"));
  const std::vector<std::string> dolls = request.List("cis");
  Require(!dolls.empty() && dolls.size() <= 4 && static_cast<int>(dolls.size()) >= work.Int("minDollsNum"),
          kBadRequest);
  // A doll may serve one slot at a time. Finished slots keep their dolls listed, so those stay
  // busy until the reward is collected.
  for (const auto& [key, other] : WorkshopState(account)["slots"].Members()) {
    for (const std::string& busy : SplitList(other.Text("charIds")))
      Require(std::ranges::find(dolls, busy) == dolls.end());
  }
  const int cost = work.Int("tirednessValue");
  // All dolls are checked before the first is charged, so one that is too tired refuses the
  // dispatch without costing the others anything.
  for (const std::string& id : dolls) Require(Fatigue(account.Doll(id)) >= cost);
  for (const std::string& id : dolls) {
    Json& doll = account.Doll(id);
    // The value must be written before the time, because Fatigue works out the recovery from the
    // old time. Setting the time first would lose what the doll had regained.
    doll["tirednessValue"] = Fatigue(doll) - cost;
    doll["tirednessTime"] = Now();
  }
  slot["beginTime"] = Now();
  slot["charIds"] = Join(dolls);
  return Json::Object({{"workList", Json::Array({slot})}, {"charList", WorkshopDollRows(account, dolls)}});
}

// Pays out one slot or all finished ones, then gives each a new work. Running slots are passed
// over, not refused.
Json WorkshopCollect(Request& request) {
  Account& account = request.Player();
  Json& state = WorkshopState(account);
  const int wanted = request.Int("n");
  Reward reward(account);
  Json changed = Json::Array();
  std::vector<std::string> dolls;
  for (auto& [key, slot] : state["slots"].Members()) {
    if (wanted != kAllFinished && slot.Int("num") != wanted) continue;
    if (!IsFinished(slot)) continue;
    const Json& work = Work(slot.Text("workId"));
    for (const auto& [item, count] : ParseNamedCounts(work.Text("itemReward"))) reward.Item(item, count);
    reward.Resources(ParseNamedPrice(work.Text("resourceReward")));
    // One roll decides both rare rewards. Its chance is the item's when the item text is longer
    // than three characters, otherwise the resource's; a chance of 2500 pays on rolls below 2500
    // out of 10000.
    const int chance = work.Text("rareItemReward").size() > 3 ? work.Int("rareItemRewardChance")
                                                              : work.Int("rareResourceRewardChance");
    if (Dice().Range(0, 10000) < chance) {
      for (const auto& [item, count] : ParseNamedCounts(work.Text("rareItemReward"))) reward.Item(item, count);
      reward.Resources(ParseNamedPrice(work.Text("rareResourceReward")));
    }
    // Read before the slot is reset below, which empties its doll list.
    for (const std::string& id : SplitList(slot.Text("charIds"))) dolls.push_back(id);
    slot = Idle(slot.Int("num"), DrawWork(state.Int("level"), slot.Text("workId")));
    state["workNum"] = state.Int("workNum") + 1;
    changed.Append(slot);
  }
  // Refuses when nothing was ready, which covers both an unknown slot number and a work still
  // running.
  Require(!changed.empty());
  return Json::Object({{"workList", changed},
                       {"charList", WorkshopDollRows(account, dolls)},
                       {"workNum", state["workNum"]},
                       {"settlement", reward.Settlement()}});
}

// Ends a running work without reward and without adding to workNum. The slot keeps its work, which
// can be dispatched again, and the tiredness spent at dispatch is not given back. A finished work
// has to be collected instead.
Json Stop(Request& request) {
  Account& account = request.Player();
  Json& slot = WorkshopSlot(account, request.Int("n"));
  Require(IsMaking(slot) && !IsFinished(slot));
  const std::vector<std::string> dolls = SplitList(slot.Text("charIds"));
  slot["beginTime"] = 0;
  slot["charIds"] = "";
  return Json::Object({{"workList", Json::Array({slot})}, {"charList", WorkshopDollRows(account, dolls)}});
}

Json RefreshWorkshop(Request& request) {
  Account& account = request.Player();
  Json& state = WorkshopState(account);
  Json& slot = WorkshopSlot(account, request.Int("n"));
  Require(!IsMaking(slot));
  Json reply = Json::Object();
  // Free refreshes go first, then the refresh item, then the resource. The reply carries a
  // settlement only when something was paid.
  if (state.Int("refreshNum") > 0) {
    state["refreshNum"] = state.Int("refreshNum") - 1;
  } else {
    const auto item = ParseNamedCounts(Places().Text("refreshWorkItem"));
    Reward bill(account);
    // The item pays only if the account holds the full count; a smaller stock is left untouched
    // and the resource is charged instead.
    if (!item.empty() && account.ItemCount(item[0].first) >= item[0].second) {
      account.TakeItem(item[0].first, item[0].second);
      bill.Bill({}, {{item[0].first, -item[0].second}});
    } else {
      const auto [key, price] = ParseNamedCounts(Places().Text("refreshWorkResource")).at(0);
      Price cost{};
      cost[ResourceNamed(key)] = price;
      Require(account.Amount(ResourceNamed(key)) >= price, "103");
      account.Pay(cost);
      // Pay takes the price as a positive amount, while the bill shown to the client lists it as a
      // loss, hence the change of sign.
      cost[ResourceNamed(key)] = -price;
      bill.Bill(cost);
    }
    reply["settlement"] = bill.Settlement();
  }
  slot = Idle(slot.Int("num"), DrawWork(state.Int("level"), slot.Text("workId")));
  reply["workList"] = Json::Array({slot});
  reply["refreshNum"] = state["refreshNum"];
  return reply;
}

bool ConditionMet(Account& account, const std::string& id) {
  const Json& condition = Row("StudioJson/studioCondition", "conditionId", id);
  const int value = condition.Int("value");
  if (condition.Text("type") == "level") return account.Level() >= value;
  if (condition.Text("type") == "number") return WorkshopState(account).Int("workNum") >= value;
  // A condition of an unknown type is never met, so it blocks the upgrade that names it.
  return false;
}

Json WorkshopUpgrade(Request& request) {
  Account& account = request.Player();
  Json& state = WorkshopState(account);
  const int target = request.Int("l");
  // Levels rise one at a time, so a repeated request for a level already reached is refused before
  // anything is spent.
  Require(target == state.Int("level") + 1, kBadRequest);
  const Json* next = FindRow("StudioJson/studio", "studioLevel", std::to_string(target));
  Require(next != nullptr);
  const std::string conditions = next->TextOr("condition");
  // A text of two characters or fewer counts as no condition at all.
  if (conditions.size() > 2) {
    for (const std::string& id : SplitList(conditions)) Require(ConditionMet(account, id));
  }
  Reward bill(account);
  bill.SpendUpgrade(*next, "103");
  // Set before OpenSlots, which reads the level from the state for both the number of slots and
  // the works they may draw.
  state["level"] = target;
  Json changed = Json::Array();
  OpenSlots(account, changed);
  return Json::Object({{"level", target}, {"workList", changed}, {"settlement", bill.Settlement()}});
}

// Handles the "doll" event by making the doll named in it fully rested, whatever was stored
// before.
void Rested(Account& account, const Json& detail) {
  Json& doll = account.Doll(detail.Text("charid"));
  doll["tirednessValue"] = MaxFatigue();
  doll["tirednessTime"] = Now();
}

// A veteran has two slots, one of them long done, and enough finished works for the next level.
void WorkshopSeed(Account& account) {
  // Such an account gets no slots or refreshes here; its state is made when first asked for.
  if (account.Is(AccountKind::Other)) return;
  for (auto& [id, doll] : account.Dolls().Members()) {
    doll["tirednessValue"] = MaxFatigue();
    doll["tirednessTime"] = Now();
  }
  Json& state = WorkshopState(account);
  state["refreshNum"] = Places().Int("refreshWorkNum");
  Json opened = Json::Array();
  OpenSlots(account, opened);
  if (!account.Is(AccountKind::Veteran)) return;
  state["workNum"] = 24;
  Json& slots = state["slots"];
  slots["1"]["workId"] = "WK001";
  slots["2"]["workId"] = "WK003";
}

// Sets the day's number instead of adding to it, so unused refreshes do not carry over.
void Refill(Account& account) { WorkshopState(account)["refreshNum"] = Places().Int("refreshWorkNum"); }

// The home screen marks the workshop while a finished work waits.
void WorkshopAddToRefresh(Account& account, Json& reply) {
  const auto& slots = WorkshopState(account)["slots"].Members();
  const bool waiting = std::ranges::any_of(slots, [](const auto& entry) { return IsFinished(entry.second); });
  reply["playerstate"]["studioIsComplete"] = waiting ? 1 : 0;
}

// Gives the stored value and its time as they are, without the recovery since then that Fatigue
// would add.
void WorkshopAddToSnapshot(Account& account, Json& snapshot) {
  Json& fatigue = snapshot["fatigue"] = Json::Object();
  for (const auto& [id, doll] : account.Dolls().Members()) {
    fatigue[id] = Json::Array({doll.IntOr("tirednessValue"), doll.LongOr("tirednessTime")});
  }
}

const Module kWorkshop = ModuleBuilder("workshop")
                             .Route("VelkarsServer/studio/studioMessage", WorkshopInfo)
                             .Route("VelkarsServer/studio/upgradeStudioLevel", WorkshopUpgrade)
                             .Route("VelkarsServer/studio/dispatchStudioWork", Dispatch)
                             .Route("VelkarsServer/studio/refreshStudioWork", RefreshWorkshop)
                             .Route("VelkarsServer/studio/studioWorkReward", WorkshopCollect)
                             .Route("VelkarsServer/studio/stopStudioWork", Stop)
                             .OnSeed(WorkshopSeed)
                             .OnNewDay(Refill)
                             .OnEvent("doll", Rested)
                             .OnRefresh(WorkshopAddToRefresh)
                             .OnSnapshot(WorkshopAddToSnapshot);

}  // namespace
}  // namespace velkars::standin
