/*
 * Lets a team repeat a cleared stage in real time without a timer: Start takes the oil, the day's
 * runs and the stage's attempts for the whole order and stores a row with its start time, and the
 * progress is worked out from the clock when asked for. MopupsSubmit settles the row, pays for the
 * finished runs and gives back what the others cost. Rows lie in "mopups" by event id, so a stage
 * has one at a time, and the dolls of a team stay busy from Start to MopupsSubmit.
 */
#include "sample/server/modules/Mopups.h"
#include "sample/server/Module.h"
#include "sample/server/modules/Attempts.h"
#include "sample/server/modules/Battles.h"
#include "sample/server/modules/Progress.h"

// Teams that repeat a stage by themselves. A collected mop-up keeps its row, from which the client can repeat it.
namespace velkars::standin {
namespace {

// These numbers are stored in the rows, so their order must not change.
enum MopupState { kRunning, kCollected };
constexpr int kMopupTeams = 2, kRunsADay = 30, kWeekCardRuns = 10;
constexpr char kWeekCard[] = "IP0002";
constexpr int kMopupEntry = 3, kMopupIdle = 1, kBusy = 2;
constexpr size_t kFieldsBeforeMembers = 4, kFieldsOfMember = 3;

// Takes the doll ids out of the comma-separated team text, at the fields 4, 7, 10 and so on,
// counted from 0. A text of four fields or fewer gives no dolls, which Start refuses.
std::vector<std::string> DollsOf(std::string_view teamData) {
  const std::vector<std::string> fields = Split(teamData, ',');
  std::vector<std::string> dollIds;
  for (size_t at = kFieldsBeforeMembers; at < fields.size(); at += kFieldsOfMember) dollIds.push_back(fields[at]);
  return dollIds;
}

int ElapsedSeconds(const Json& mopup) { return static_cast<int>((Now() - mopup.Long("starttimeT")) / 1000); }

bool IsRunning(const Json& mopup) { return mopup.Int("state") == kRunning; }

// 30 runs, or 40 while the week card has not passed its deadline.
int RunsADay(Account& account) {
  const Json* card = account["premiums"].Find(kWeekCard);
  return kRunsADay + (card && card->LongOr("deadlineT") >= Now() ? kWeekCardRuns : 0);
}

}  // namespace

void AddMopups(Account& account, Json& reply) {
  Json& rows = reply["usercampaignmopup"] = Json::Array();
  // The rows are copies, so the elapsed seconds go to the client and are not stored. Collected
  // rows are sent as well.
  for (Json row : Rows(account["mopups"])) {
    row["mopupumsecond"] = ElapsedSeconds(row);
    rows.Append(std::move(row));
  }
  reply["usercampaignmopupall"] = Json::Object({{"teamNum", kMopupTeams},
                                                {"allCount", account["mopupDay"].IntOr("runs")},
                                                {"mopupLimit", kRunsADay},
                                                {"weekNum", kWeekCardRuns},
                                                {"refreshtimeT", StartOfDay(Today() + 1)}});
}

namespace {

// Tells the home screen that a mop-up waits to be collected.
void MopupsAddToRefresh(Account& account, Json& reply) {
  const Json mopups = Rows(account["mopups"]);
  for (const Json& mopup : mopups.Items()) {
    // Marks a mop-up only when its whole order is done: 5 runs at a costtime of 60 are announced
    // after 300 seconds, though MopupsSubmit also accepts it earlier.
    if (IsRunning(mopup) &&
        ElapsedSeconds(mopup) >= StageInfo(mopup.Text("eventid")).Int("costtime") * mopup.Int("count"))
      reply["playerstate"]["isCopMP"] = 1;
  }
}

Json Start(Request& request) {
  Account& account = request.Player();
  const std::string& eventId = request.Text("e");
  const Json& stage = StageInfo(eventId);
  const int runs = request.Count("mc", stage.IntOr("countLimit"));
  const std::vector<std::string> dollIds = DollsOf(request.Text("td"));
  const Json* earlier = account["mopups"].Find(eventId);
  // A collected row of the same stage is no hindrance and is overwritten below; a running one is.
  Require(!dollIds.empty() && !(earlier && IsRunning(*earlier)));
  Require(IsCleared(account, eventId) && account["stages"][eventId].Int("gradeid") == 1);
  Require(std::ranges::count_if(Rows(account["mopups"]).Items(), IsRunning) < kMopupTeams);
  // Increase answers the total with these runs included: with 28 used, 3 more make 31, which is
  // too many without the week card and allowed with it.
  Require(Increase(account["mopupDay"], "runs", runs) <= RunsADay(account));
  RequireAttempts(account, stage, runs);
  CountAttempts(account, stage, runs);

  // The whole team is checked before the oil is paid and before a doll is marked busy.
  for (const std::string& dollId : dollIds) Require(account.DollState(dollId, kMopupEntry) != kBusy);
  const int cost = stage.Int("staminaCount") * runs;
  account.Pay(kOil, cost);
  Json reply = Json::Object({{"supplycost", cost}, {"usercampaignmaineventcount", MainCountRows(account)}});
  for (const std::string& dollId : dollIds) {
    account.SetDollState(dollId, kMopupEntry, kBusy);
    reply["userchars"].Append(account.Doll(dollId));
  }
  account["mopups"][eventId] = Json::Object({{"campaignid", stage["campaignid"]},
                                             {"eventid", eventId},
                                             {"teamData", request.Text("td")},
                                             {"state", int{kRunning}},
                                             {"count", runs},
                                             {"starttimeT", Now()}});
  AddMopups(account, reply);
  return reply;
}

Json MopupsSubmit(Request& request) {
  Account& account = request.Player();
  const std::string& eventId = request.Text("e");
  const Json& stage = StageInfo(eventId);
  Json* mopup = account["mopups"].Find(eventId);
  Require(mopup && IsRunning(*mopup));
  (*mopup)["state"] = int{kCollected};
  // Only full runs count: at a costtime of 60, an order of 10 submitted after 200 seconds has 3
  // done and 7 undone, the begun fourth among them. The clamp keeps a late submit at the number
  // ordered, and a clock that went back at 0.
  const int done = std::clamp(ElapsedSeconds(*mopup) / stage.Int("costtime"), 0, mopup->Int("count"));
  const int undone = mopup->Int("count") - done;
  const std::vector<std::string> dollIds = DollsOf(mopup->Text("teamData"));

  for (const std::string& dollId : dollIds) account.SetDollState(dollId, kMopupEntry, kMopupIdle);
  for (int run = 0; run < done; ++run) ClearStage(account, eventId, 1);
  const int refund = stage.Int("staminaCount") * undone;
  account.Earn(PriceOf(kOil, refund));
  // The day may have changed since Start and set the count to 0, so giving back 7 undone runs must
  // not take it below that.
  account["mopupDay"]["runs"] = std::max(0, account["mopupDay"].IntOr("runs") - undone);
  // A negative count returns the attempts that Start had taken in advance.
  CountAttempts(account, stage, -undone);

  Json reply = Json::Object({{"supplycostreturn", refund},
                             {"nowcount", done},
                             {"settlement", PayForStage(account, stage, 1, dollIds, done)}});
  if (const Json* counter = account["mainCounts"].Find(eventId)) reply["usercampaignmaineventcount"] = *counter;
  AddMopups(account, reply);
  return reply;
}

// A new day clears the number of runs but not the rows, so a mop-up goes on over the change of
// day.
const Module kMopups = ModuleBuilder("mopups")
                           .OnLogin(AddMopups)
                           .OnRefresh(MopupsAddToRefresh)
                           .OnNewDay([](Account& account) { account["mopupDay"]["runs"] = 0; })
                           .Route("VelkarsServer/campaign/mopupStart", Start)
                           .Route("VelkarsServer/campaign/mopupSubmit", MopupsSubmit);

}  // namespace
}  // namespace velkars::standin
