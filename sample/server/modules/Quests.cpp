/*
 * Counts progress towards quests from the events of other modules, lists the quests, and pays the
 * ones that are claimed. The static table gives each quest's goal, amount and reward, while the
 * account keeps a "done" count and a claimed "flag" by quest id. Advance and Reach raise the
 * count, Pay sets the flag, and a reset erases the whole row, which StateOf then creates again
 * from zero. Phased events add rewards of their own, which depend on how many quests of the event
 * have been claimed.
 */
#include "sample/server/modules/Quests.h"
#include "sample/server/Module.h"

// Quests of every kind: progress fed by the other modes, claims, and the daily and weekly resets.
namespace velkars::standin {
namespace {

constexpr char kChanged[] = "101";
enum Kind { kDaily = 1, kWeekly = 2, kMain = 3, kEvent = 4 };
// The values of "qw" that QuestsList treats in a special way. Other codes from 1 to 10 simply list
// the quests of the type asked for.
enum ListCode { kRegular = 1, kAdvance = 5, kMainAdvance = 6, kOfCycle = 7, kReturn = 9 };
constexpr int kRegularKinds[] = {kDaily, kWeekly, kMain, kEvent};

const std::vector<Json>& AllQuests() { return Table("QuestsSet").Items(); }
const Json& QuestRow(std::string_view id) { return Row("QuestsSet", "questsid", id); }

bool IsRegular(const Json& quest) { return std::ranges::count(kRegularKinds, quest.Int("type")) > 0; }

Json& StateOf(Account& account, const Json& quest) {
  // Even a mere look creates the row, so callers can read both members without checking. The row
  // counts from zero after ResetEvery has erased it.
  Json& state = account["quests"][quest.Text("questsid")];
  if (state.IsNull()) state = Json::Object({{"done", 0}, {"flag", 0}});
  return state;
}

// At least 1, since a goal of 0 would make a quest complete before anything was done.
int Needed(const Json& quest) { return std::max(1, quest.IntOr("goalCount", 1)); }
bool IsComplete(Account& account, const Json& quest) { return StateOf(account, quest).Int("done") >= Needed(quest); }
bool IsClaimed(Account& account, const Json& quest) { return StateOf(account, quest).Int("flag") == 1; }
bool IsClaimable(Account& account, const Json& quest) {
  return IsComplete(account, quest) && !IsClaimed(account, quest);
}

}  // namespace

Json QuestStateRow(Account& account, const Json& quest) {
  // The text stops at the goal: a count of 7 towards 5 reads "5/5".
  const int needed = Needed(quest), done = std::min(StateOf(account, quest).Int("done"), needed);
  return Json::Object({{"questsid", quest["questsid"]},
                       {"completeDetail", fmt::format("{}/{}", done, needed)},
                       {"complete", IsComplete(account, quest)},
                       {"completeflag", StateOf(account, quest).Int("flag")}});
}

void ResetEvery(Account& account, std::string_view period) {
  for (const Json& quest : AllQuests()) {
    // Erasing drops the progress and the claimed flag together, so the quest can be earned again.
    // A quest whose "resets" names another period is left alone.
    if (quest.TextOr("resets") == period) account["quests"].Erase(quest.Text("questsid"));
  }
}

namespace {

void Advance(Account& account, std::string_view goal, int amount) {
  for (const Json& quest : AllQuests()) {
    // A claimed quest gains nothing more until its row is reset. One event can advance several
    // quests that share a goal.
    if (quest.TextOr("goalEvent") != goal || IsClaimed(account, quest)) continue;
    Json& state = StateOf(account, quest);
    // Stops at the goal: 4 done plus 3 towards 5 stays at 5.
    state["done"] = std::min(state.Int("done") + amount, Needed(quest));
  }
}

// For goals that a value reaches rather than adds up to, such as a best score.
void Reach(Account& account, std::string_view goal, int value) {
  for (const Json& quest : AllQuests()) {
    if (quest.TextOr("goalEvent") != goal || IsClaimed(account, quest)) continue;
    Json& state = StateOf(account, quest);
    // The better value is kept, then cut to the goal. With a goal of 500, a score of 300 followed
    // by 200 stays 300, and a later 800 gives 500.
    state["done"] = std::min(std::max(state.Int("done"), value), Needed(quest));
  }
}

void OnNewDay(Account& account) {
  ResetEvery(account, "day");
  // Compares for a different week and not for a weekday, so an account that was away over the
  // change still gets its reset. A missing week reads as -1 and resets too. The new week is stored
  // afterwards, or the comparison would find no change.
  if (account["questWeek"].LongOr("week", -1) != WeekOf(Today())) ResetEvery(account, "week");
  account["questWeek"]["week"] = WeekOf(Today());
}

bool IsListed(const Json& quest, int code, std::string_view type, std::string_view cycle) {
  // The regular list takes in four types at once and ignores the type and cycle given.
  if (code == kRegular) return IsRegular(quest);
  if (quest.Text("type") != type) return false;
  return code != kOfCycle || quest.Text("cycle") == cycle;
}

const Json* ActivityOf(std::string_view typeId) { return FindRow("MainActivitySet", "typeID", typeId); }

// A phased event opens one more day of its quests each day from its start.
int OpenDays(const Json& activity) {
  const int64_t start = activity.LongOr("startTimeT");
  // An event that began 36 hours ago has one full day behind it, so 1 + 1 = 2 days are open. One
  // that has yet to begin has none.
  return start > Now() ? 0 : static_cast<int>((Now() - start) / kDayMs) + 1;
}

std::vector<const Json*> PhasedRewards(const Json& activity) {
  std::vector<const Json*> rewards;
  for (const Json& reward : activity["phasedQuestRewards"].Items()) rewards.push_back(&reward);
  // The order matters for "completedRewards" in QuestsList, where the flags are told apart by
  // position.
  std::ranges::sort(rewards, {}, [](const Json* reward) { return reward->Int("questNum"); });
  return rewards;
}

// Counts the quests that have been claimed; one that is merely complete does not count towards a
// phase.
int ClaimedOf(Account& account, std::string_view type) {
  return static_cast<int>(std::ranges::count_if(
      AllQuests(), [&](const Json& quest) { return quest.Text("type") == type && IsClaimed(account, quest); }));
}

Json QuestsList(Request& request) {
  Account& account = request.Player();
  const int code = request.Int("qw");
  Require(code >= 1 && code <= 10, kBadRequest);
  const std::string type = code == kRegular ? "" : request.Text("qt");
  const std::string cycle = code == kOfCycle ? request.Text("qct") : "";
  // Stays null for a type that is no activity, which is how the rest of the method tells a phased
  // event from a promotion.
  const Json* phased = code == kAdvance || code == kMainAdvance ? ActivityOf(type) : nullptr;
  Json rows = Json::Array();
  int days = 0;
  for (const Json& quest : AllQuests()) {
    if (!IsListed(quest, code, type, cycle)) continue;
    // Taken before the locked quests are skipped, so that it is the length of the whole event and
    // not the number of days open so far.
    days = std::max(days, quest.IntOr("unlockDay"));
    if (phased && quest.IntOr("unlockDay") > OpenDays(*phased)) continue;
    rows.Append(QuestStateRow(account, quest));
  }
  Json reply = Json::Object({{"userquests", std::move(rows)}});
  if ((code == kAdvance || code == kReturn) && !phased) {
    // A promotion's advance or return tasks count towards the page's phase text.
    const int total = static_cast<int>(reply["userquests"].Items().size());
    // Three quests claimed out of ten listed read "3/10". For a phased event, "phase" is the
    // number of days instead.
    reply["phase"] = fmt::format("{}/{}", ClaimedOf(account, type), total);
  }
  if (!phased) return reply;
  reply["phase"] = days;
  std::vector<std::string> taken;
  for (const Json* reward : PhasedRewards(*phased)) {
    taken.push_back(account["phases"][type].Has(reward->Text("questNum")) ? "1" : "0");
  }
  // With three rewards of which the lowest has been taken, this reads "[1,0,0]".
  reply["completedRewards"] = "[" + Join(taken, ",") + "]";
  return reply;
}

Json ClaimPhase(Request& request) {
  Account& account = request.Player();
  const std::string& type = request.Text("qt");
  const Json* activity = ActivityOf(type);
  Require(activity != nullptr, kUnknownId);
  const auto rewards = PhasedRewards(*activity);
  const auto reward =
      std::ranges::find_if(rewards, [&](const Json* each) { return each->Text("questNum") == request.Text("qn"); });
  Require(reward != rewards.end(), kUnknownId);
  // A reward is given once, and only when at least "questNum" quests of the event have been
  // claimed.
  Require(!account["phases"][type].Has(request.Text("qn")) && ClaimedOf(account, type) >= (*reward)->Int("questNum"),
          kNotAllowed);
  // The key is the text of "questNum", the same that QuestsList looks for.
  account["phases"][type][request.Text("qn")] = 1;
  Reward pay(account);
  pay.Resources(ParsePrice((*reward)->TextOr("priceRewardStr"))).Items(ParseItems((*reward)->TextOr("itemRewardStr")));
  // A doll is optional in the row, while missing prices or items are read as empty text.
  if (!(*reward)->TextOr("charid").empty()) pay.Doll((*reward)->Text("charid"));
  return Json::Object({{"settlement", pay.Settlement()}});
}

bool IsPassItem(std::string_view itemId) { return FindRow("ItemSet/itembattlepass", "itemid", itemId) != nullptr; }

// The pass item that the week's pass quests give stops at its cap. True when this quest met the cap.
bool Pay(Reward& reward, Account& account, const Json& quest) {
  // The caller must have checked IsClaimable, as this pays without asking. Setting the flag is
  // what makes a second claim fail.
  StateOf(account, quest)["flag"] = 1;
  ItemCounts items = ParseItems(quest.TextOr("userItems"));
  bool isCapped = false;
  for (auto& [itemId, count] : items) {
    if (quest.Int("type") != kPassQuestType || !IsPassItem(itemId)) continue;
    // Doubling comes before the cap, so the cap holds for the doubled amount as well.
    if (IsPassDouble(account)) count *= 2;
    const int earned = account["pass"].IntOr("questItemNum");
    // With a cap of 100 and 90 earned, a doubled reward of 20 is cut to 10 and counts as capped.
    // The lower bound of 0 keeps an account at or over its cap from losing items.
    const int granted = std::clamp(Config().Int("questItemNumMax") - earned, 0, count);
    isCapped = granted < count;
    count = granted;
    if (account["pass"].IsObject()) account["pass"]["questItemNum"] = earned + granted;
  }
  // Items cut down to nothing are dropped, so the settlement does not list them with a count of 0.
  std::erase_if(items, [](const auto& item) { return item.second == 0; });
  reward.Resources(ParsePrice(quest.Text("priceRewardStr"))).Items(items).Exp(quest.IntOr("exp"));
  return isCapped;
}

bool AreDailiesDone(Account& account) {
  // Each daily must have been claimed, not just completed. This also holds when the table has no
  // dailies.
  return std::ranges::all_of(
      AllQuests(), [&](const Json& quest) { return quest.Int("type") != kDaily || IsClaimed(account, quest); });
}

Json QuestsSubmit(Request& request) {
  Account& account = request.Player();
  const Json& quest = QuestRow(request.Text("questsid"));
  // A quest reset or claimed since the list was sent.
  Require(IsClaimable(account, quest), kChanged);
  Reward reward(account);
  const bool isCapped = Pay(reward, account, quest);
  Json reply = Json::Object({{"settlement", reward.Settlement()}});
  if (isCapped) reply["isBattlePassMax"] = "1";
  // Asked after Pay, so the quest just claimed counts when it was the last daily.
  reply["isdayquestscomplete"] = AreDailiesDone(account) ? "1" : "0";
  return reply;
}

Json SubmitAll(Request& request) {
  Account& account = request.Player();
  const std::string type = request.Text("qt");
  // The type "0" stands for all the regular kinds together.
  const bool isRegular = type == "0";
  Reward reward(account);
  int paid = 0;
  for (const Json& quest : AllQuests()) {
    const bool isListed = isRegular ? IsRegular(quest) : quest.Text("type") == type;
    if (!isListed || !IsClaimable(account, quest)) continue;
    // The quests share one Reward, so the player gets a single settlement for them all.
    Pay(reward, account, quest);
    ++paid;
  }
  // Nothing to pay means that the client's list is out of date, which is answered like a late
  // single claim.
  Require(paid > 0, kChanged);
  Json reply = Json::Object({{"settlement", reward.Settlement()}});
  reply["isdayquestscomplete"] = AreDailiesDone(account) ? "1" : "0";
  return reply;
}

void QuestsAddToRefresh(Account& account, Json& reply) {
  // Replaces the zero that the refresh put there with the number of regular quests waiting to be
  // claimed. Event and promotion types outside the four regular ones are not counted.
  reply["playerstate"]["questsComplete"] = static_cast<int>(std::ranges::count_if(
      AllQuests(), [&](const Json& quest) { return IsRegular(quest) && IsClaimable(account, quest); }));
}

void QuestsSeed(Account& account) {
  account["quests"] = Json::Object();
  // Storing the current week keeps the first new day within it from resetting the weekly quests.
  account["questWeek"]["week"] = WeekOf(Today());
  if (account.Kind() != AccountKind::Veteran) return;
  // A veteran has fought today already.
  Advance(account, "stage", 3);
}

// The events announced elsewhere arrive here and are matched with the "goalEvent" of the quests.
// Votes carry the name of their goal, and using items counts towards "item", by at least one each
// time.
const Module kQuests =
    ModuleBuilder("quests")
        .OnSeed(QuestsSeed)
        .OnNewDay(OnNewDay)
        .OnRefresh(QuestsAddToRefresh)
        .OnEvent("stage", [](Account& account, const Json&) { Advance(account, "stage", 1); })
        .OnEvent("bossRushScore",
                 [](Account& account, const Json& detail) { Reach(account, "bossRushScore", detail.Int("score")); })
        .OnEvent("bossRushBattle", [](Account& account, const Json&) { Advance(account, "bossRushBattle", 1); })
        .OnEvent("vote",
                 [](Account& account, const Json& vote) { Advance(account, vote.Text("goal"), vote.Int("count")); })
        .OnEvent("voteDistance",
                 [](Account& account, const Json& vote) { Reach(account, vote.Text("goal"), vote.Int("count")); })
        .OnEvent("bossRushBoss", [](Account& account, const Json&) { Advance(account, "bossRushBoss", 1); })
        .OnEvent("draw", [](Account& account, const Json& draw) { Advance(account, "draw", draw.Int("count")); })
        .OnEvent("VelkarsServer/item/useItem",
                 [](Account& account, const Json& form) { Advance(account, "item", std::max(1, form.IntOr("n", 1))); })
        .Route("VelkarsServer/quests/questsData", QuestsList)
        .Route("VelkarsServer/quests/submitQuests", QuestsSubmit)
        .Route("VelkarsServer/quests/batchSubmitQuests", SubmitAll)
        .Route("VelkarsServer/quests/getPhasedQuestReward", ClaimPhase);

}  // namespace
}  // namespace velkars::standin
