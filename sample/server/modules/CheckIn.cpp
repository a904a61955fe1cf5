#include "sample/server/Module.h"

// The daily sign-in on its tracks, and which promotions run.
namespace velkars::standin {
namespace {

constexpr char kAlreadySigned[] = "101";
constexpr int kSignIn = 1;
// The stored steps of the guided opening, before its first draw.
constexpr std::string_view kOpeningSteps[] = {"1", "10", "20", "30", "40"};

bool IsCheckInRunning(const Json& activity) {
  const int64_t begin = activity.LongOr("startDatetimeT"), end = activity.LongOr("endDatetimeT");
  return begin <= Now() && (end == 0 || Now() <= end);
}

// A return-player promotion runs for a player who comes back after its days away, for its own days from then.
bool IsForReturners(const Json& activity) { return activity.IntOr("returnDuration") > 0; }

bool IsRunningFor(Account& account, const Json& activity) {
  if (!IsCheckInRunning(activity)) return false;
  if (!IsForReturners(activity)) return true;
  const int64_t back = account["returns"].LongOr(activity.Text("activityTypeId"));
  return back != 0 && Now() < back + activity.IntOr("returnDuration") * kDayMs;
}

// The counts of every track, written as the profile carries them: "SC1,3,SM1,12".
void WriteCounts(Account& account) {
  std::vector<std::string> pairs;
  for (const auto& [code, count] : account["signIn"]["counts"].Members()) {
    pairs.push_back(code + "," + count.Text());
  }
  account.Profile()["signeddata"] = Join(pairs);
}

// Read before the login stores its own time: the player's last login is the one before this.
void MarkReturn(Account& account) {
  const int64_t last = account.State().LongOr("lastLoginTime");
  if (last == 0) return;
  for (const Json& activity : Table("ActivitySet").Items()) {
    if (!IsForReturners(activity) || !IsCheckInRunning(activity) ||
        Now() - last < activity.IntOr("returnNeedTime") * kDayMs)
      continue;
    const std::string& type = activity.Text("activityTypeId");
    account["returns"][type] = Now();
    // Its tasks and its sign-in days count from the return, not from an earlier one.
    for (const Json& quest : Table("QuestsSet").Items()) {
      if (quest.Text("type") == type) account["quests"].Erase(quest.Text("questsid"));
    }
    // Set to none rather than dropped: the client keeps a count that a profile leaves out.
    if (activity.Int("activityType") == kSignIn && account["signIn"]["counts"].Has(type)) {
      account["signIn"]["counts"][type] = 0;
      WriteCounts(account);
    }
  }
}

bool IsMonthly(std::string_view code) { return code.starts_with("SM"); }

int MonthOf(const DateTime& date) { return date.year * 100 + date.month; }

const Json* TrackOf(std::string_view code) { return FindRow("SignedSet", "signedCode", code); }

int DaysOf(const Json& track, const DateTime& date) {
  const int days = static_cast<int>(track["signeds"].Items().size());
  if (!IsMonthly(track.Text("signedCode"))) return days;
  static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool isLeap = date.year % 4 == 0 && (date.year % 100 != 0 || date.year % 400 == 0);
  return std::min(days, kMonthDays[date.month - 1] + (date.month == 2 && isLeap));
}

// Tracks with a day left to sign, among the running sign-in promotions.
std::vector<const Json*> OpenTracks(Account& account) {
  std::vector<const Json*> tracks;
  const DateTime date = TodaysDate();
  for (const Json& activity : Table("ActivitySet").Items()) {
    if (activity.Int("activityType") != kSignIn || !IsRunningFor(account, activity)) continue;
    const Json* track = TrackOf(activity.Text("activityTypeId"));
    if (track && account["signIn"]["counts"].IntOr(track->Text("signedCode")) < DaysOf(*track, date))
      tracks.push_back(track);
  }
  return tracks;
}

bool IsInOpening(Account& account) {
  return std::ranges::find(kOpeningSteps, account["playerdata"].TextOr("i_Tu")) != std::end(kOpeningSteps);
}

// A day's sign-in waits while the guided opening runs, so that no greeting opens under its guide; the client marks it
// due itself after the opening's draw.
void OpenDay(Account& account, bool isInOpening) {
  const bool isDue = !OpenTracks(account).empty();
  account["signIn"]["held"] = isDue && isInOpening ? 1 : 0;
  account.Profile()["canSign"] = isDue && !isInOpening ? 1 : 0;
}

void OnStepStored(Account& account, const Json& form) {
  if (form.TextOr("pdk") != "i_Tu" || account["signIn"].IntOr("held") == 0 || IsInOpening(account)) return;
  OpenDay(account, false);
}

void CheckInOnNewDay(Account& account) {
  MarkReturn(account);
  Json& signIn = account["signIn"];
  const int month = MonthOf(TodaysDate());
  if (signIn.IntOr("month") != month) {
    for (auto& [code, count] : signIn["counts"].Members()) {
      if (IsMonthly(code)) count = 0;
    }
    signIn["month"] = month;
    WriteCounts(account);
  }
  OpenDay(account, IsInOpening(account));
}

void CheckInSeed(Account& account) {
  account["signIn"] = Json::Object({{"month", MonthOf(TodaysDate())}, {"counts", Json::Object()}});
  if (account.Kind() == AccountKind::Veteran) account["signIn"]["counts"]["SC1"] = 3;
  WriteCounts(account);
  // A new player has today's sign-in still to come, after the opening; the others have signed in today.
  if (account.Is(AccountKind::New)) OpenDay(account, true);
}

Json Sign(Request& request) {
  Account& account = request.Player();
  Require(account.Profile().IntOr("canSign") == 1, kAlreadySigned);
  account.Profile()["canSign"] = 0;
  Json settlements = Json::Array();
  for (const Json* track : OpenTracks(account)) {
    const std::string& code = track->Text("signedCode");
    const int day = Increase(account["signIn"]["counts"], code);
    const Json& row = (*track)["signeds"].Items().at(day - 1);
    Reward reward(account);
    reward.Resources(ParsePrice(row.Text("priceRewardStr"))).Items(ParseItems(row.TextOr("itemReward")));
    if (!row.TextOr("charid").empty()) reward.Doll(row.Text("charid"));
    Json settlement = reward.Settlement();
    settlement["code"] = code;
    settlements.Append(std::move(settlement));
  }
  WriteCounts(account);
  return Json::Object({{"settlement", std::move(settlements)}, {"userresources", account.UserResources()}});
}

Json RunningActivities(Request& request) {
  Account& account = request.Player();
  Json rows = Json::Array();
  for (const Json& activity : Table("ActivitySet").Items()) {
    if (!IsRunningFor(account, activity)) continue;
    rows.Append(Json::Object({{"activityId", activity["activityId"]},
                              {"returnLoginTimeT", account["returns"].TextOr(activity.Text("activityTypeId"))}}));
  }
  return Json::Object({{"returnList", std::move(rows)}});
}

const Module kCheckIn = ModuleBuilder("checkin")
                            .OnSeed(CheckInSeed)
                            .OnNewDay(CheckInOnNewDay)
                            .OnEvent("VelkarsServer/logi/updatePlayerData", OnStepStored)
                            .Route("VelkarsServer/logi/signed", Sign)
                            .Route("VelkarsServer/quests/ActivitysList", RunningActivities);

}  // namespace
}  // namespace velkars::standin
