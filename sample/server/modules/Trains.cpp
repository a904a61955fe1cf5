/*
 * Sends dolls out on timed train trips and pays for them on return. UnlockExpedition creates a
 * record in "trainTracks" for each track the player has reached, and the other routes work on that
 * record. TrainsStart checks the request, charges oil and sets the track running; TrainsSubmit
 * pays the rewards once the time is up, and CancelTrain ends the trip without them. Both endings
 * go through Arrive, which frees the riders. A doll's busy state has to change together with the
 * track's state.
 */
#include <algorithm>

#include "sample/server/Module.h"
#include "sample/server/modules/Progress.h"

namespace velkars::standin {
namespace {

constexpr int kTrainsIdle = 0, kTrainsRunning = 1;
constexpr int kCabins = 6, kBaseChance = 50, kPercent = 100;
// A doll's busy state: entry 1 is the train, entry 2 the expedition map.
constexpr int kTrainEntry = 1, kMapEntry = 2, kTrainFree = 1, kTrainBusy = 2;
constexpr int64_t kTrainsSecondMs = 1000, kMinuteMs = 60 * kTrainsSecondMs;
// The veteran has three trains: one on its way, one come in, one in the shed.
constexpr int kVeteranTrains = 3;
// A trip to seed, placed in the past relative to the moment of seeding.
struct Departure {
  const char* trackId;
  const char* regionId;
  int64_t minutesAgo;
};
// The two departures are in different regions, as TrainsStart allows one running train for each.
// With three trains and two running, the veteran can still send one.
constexpr Departure kVeteranDepartures[] = {{"TK1", "RG1", 20}, {"TK3", "RG2", 4 * 60}};

// Both conditions must hold; a row that names no stage needs the level alone.
bool IsReached(Account& account, const Json& row) {
  const std::string stage = row.TextOr("unlockCampaignEventID");
  return account.Level() >= row.IntOr("unlockPlayerLevel") && (stage.empty() || IsCleared(account, stage));
}

Json TrackRow(std::string_view trackId, std::string_view regionId) {
  return Json::Object({{"trackID", trackId},
                       {"regionID", regionId},
                       {"carriages", ""},
                       {"chars", ""},
                       {"nowCount", 0},
                       {"state", kTrainsIdle},
                       {"gathersumsecond", 0},
                       {"starttimeT", 0}});
}

// Dolls in no team, lowest first, so that a train takes nobody whom a sortie needs.
std::vector<std::string> IdleDolls(Account& account) {
  // The comma after each text keeps neighbouring teams apart, and the search includes the commas
  // around an id, so doll 12 is not found in ",112,".
  std::string teams;
  for (const Json& team : account["teams"]) teams += team.Text() + ",";
  std::vector<std::string> idle;
  for (const auto& [dollId, doll] : account.Dolls().Members()) {
    if (!Contains(teams, "," + dollId + ",")) idle.push_back(dollId);
  }
  return idle;
}

// "teams" must already be filled here, or IdleDolls would count every doll as idle.
void TrainsSeed(Account& account) {
  if (!account.Is(AccountKind::Veteran)) return;
  account["trainNum"] = kVeteranTrains;
  std::vector<std::string> idle = IdleDolls(account);
  for (const Departure& departure : kVeteranDepartures) {
    Json track = TrackRow(departure.trackId, departure.regionId);
    track["state"] = kTrainsRunning;
    track["starttimeT"] = Now() - departure.minutesAgo * kMinuteMs;
    // Taking the doll off the list keeps her from riding both trains. When nobody is idle, the
    // train still runs, with no riders.
    if (!idle.empty()) {
      track["chars"] = idle.back();
      account.SetDollState(idle.back(), kTrainEntry, kTrainBusy);
      idle.pop_back();
    }
    account["trainTracks"][departure.trackId] = track;
  }
}

// Opens every region and track that the player has reached. A running train reports how long it has been away.
Json UnlockExpedition(Request& request) {
  Account& account = request.Player();
  Json regions = Json::Array();
  Json& tracks = account["trainTracks"];
  for (const Json& region : Table("TrainExpeditionSet").Items()) {
    if (!IsReached(account, region)) continue;
    const std::string regionId = region.Text("regionID");
    regions.Append(Json::Object({{"regionID", regionId}}));
    for (const Json& track : region["expeditionTracks"].Items()) {
      const std::string id = track.Text("trackID");
      // A track that is already held is left as it is, so a running trip and its count of finished
      // trips survive a repeated call.
      if (tracks.Has(id) || !IsReached(account, track)) continue;
      tracks[id] = TrackRow(id, regionId);
    }
  }
  for (auto& [id, track] : tracks.Members()) {
    // Times are kept in milliseconds and reported in whole seconds: 90,500 ms away gives 90.
    if (track.Int("state") == kTrainsRunning)
      track["gathersumsecond"] = (Now() - track.Long("starttimeT")) / kTrainsSecondMs;
  }
  return Json::Object({{"userexpeditionregion", regions}, {"userexpeditiontrack", Rows(tracks)}});
}

const Json& TrackInfo(std::string_view trackId) {
  for (const Json& region : Table("TrainExpeditionSet").Items()) {
    for (const Json& track : region["expeditionTracks"].Items()) {
      if (track.Text("trackID") == trackId) return track;
    }
  }
  Refuse(kUnknownId);
}

// The track as the player holds it, once the region has opened it.
Json& Track(Account& account, Request& request) {
  // Returns the account's own record, so what the callers write to it is kept. A track asked for
  // under another region is refused like an unknown one.
  Json* track = account["trainTracks"].Find(request.Text("ti"));
  Require(track != nullptr && track->Text("regionID") == request.Text("ri"), kUnknownId);
  return *track;
}

std::vector<int> TrainInts(const std::string& text) {
  std::vector<int> values;
  for (const std::string& part : SplitList(text)) values.push_back(ParseInt(part));
  return values;
}

// The state has to be checked as well as the names, because a track that has come in still lists
// its last riders in "chars".
bool IsTravelling(Account& account, std::string_view dollId) {
  for (const auto& [id, track] : account["trainTracks"].Members()) {
    if (track.Int("state") == kTrainsRunning &&
        Contains("," + track.Text("chars") + ",", "," + std::string(dollId) + ","))
      return true;
  }
  return false;
}

Json TrainsDollRows(Account& account, const std::vector<std::string>& dollIds) {
  Json rows = Json::Array();
  for (const std::string& id : dollIds) {
    if (!id.empty()) rows.Append(account.Doll(id));
  }
  return rows;
}

// Drops the empty cabins, so "12,,15" gives dolls 12 and 15. The cabin numbers are lost on the
// way, which is why BonusChance splits the text itself.
std::vector<std::string> Riders(const Json& track) {
  std::vector<std::string> dolls;
  for (const std::string& id : SplitList(track.Text("chars"))) {
    if (!id.empty()) dolls.push_back(id);
  }
  return dolls;
}

// A train whose time is up still counts as running until it is submitted or cancelled, and so
// keeps its place among the player's trains.
int RunningTrains(Account& account) {
  int running = 0;
  for (const auto& [id, track] : account["trainTracks"].Members()) running += track.Int("state") == kTrainsRunning;
  return running;
}

// A doll is of a carriage's kind when each entry is negative or hers.
bool IsOfKind(Account& account, std::string_view dollId, const std::vector<int>& kind) {
  const Json& arms = account.WornArms(dollId);
  const Json& info = Row("ArmsSet", "armsid", arms.Text("armsid"));
  int nationality = info.Int("nationality");
  // A nation chosen on the arms row replaces the one from the table.
  if (!arms.Text("nationChoice").empty()) nationality = ParseInt(arms.Text("nationChoice"));
  const int mine[] = {nationality, info.Int("charClass"), info.Int("classVariant")};
  // The entries stand for nationality, class and class variant, in that order. {-1, 3, -1} takes
  // any doll of class 3, and an empty list takes everyone.
  for (size_t i = 0; i < kind.size() && i < 3; ++i) {
    if (kind[i] >= 0 && kind[i] != mine[i]) return false;
  }
  return true;
}

// The train's bonus chance, as the set-up panel sums it.
int BonusChance(Account& account, const Json& info, const Json& track) {
  const std::vector<std::string> carriages = SplitList(track.Text("carriages"));
  const std::vector<std::string> dolls = SplitList(track.Text("chars"));
  int chance = kBaseChance;
  // Carriage and doll are paired by position, so both lists must keep their cabin order.
  for (size_t cabin = 0; cabin < carriages.size(); ++cabin) {
    const Json* carriage = nullptr;
    for (const Json& row : info["expeditionCarriages"].Items()) {
      if (row.Text("carriageID") == carriages[cabin]) carriage = &row;
    }
    if (!carriage) continue;
    const std::vector<int> effect = TrainInts(carriage->Text("carriageEffectStr"));
    const bool seated = cabin < dolls.size() && !dolls[cabin].empty();
    // The third number is the change in chance. A negative one counts even for an empty cabin,
    // while a positive one needs a doll in the seat: from 50, a seated 10 and an empty -5 give 55.
    if (effect.size() > 2 && (effect[2] < 0 || seated)) chance += effect[2];
    if (!seated || !IsOfKind(account, dolls[cabin], TrainInts(carriage->Text("charKindStr")))) continue;
    const std::vector<int> bonus = TrainInts(carriage->Text("addEffectStr"));
    // The extra effect counts only if its first number that isn't zero is the third and is
    // positive. {0, 0, 8} adds 8, but {3, 0, 8} and {0, 0, -8} add nothing.
    const auto first = std::ranges::find_if(bonus, [](int value) { return value != 0; });
    if (first != bonus.end() && first - bonus.begin() == 2 && *first >= 1) chance += *first;
  }
  return chance;
}

// Dolls ride in the cabins they are listed in; the server takes the cost of the train and of its riders.
Json TrainsStart(Request& request) {
  Account& account = request.Player();
  Json& track = Track(account, request);
  const Json& info = TrackInfo(request.Text("ti"));
  // Trips are counted in TrainsSubmit, so a cancelled one doesn't use up the track's limit.
  Require(track.Int("state") != kTrainsRunning && track.Int("nowCount") < info.Int("countMax"));
  // One running train is allowed in a region, whichever of its tracks it is on.
  for (const auto& [id, other] : account["trainTracks"].Members()) {
    Require(other.Text("regionID") != track.Text("regionID") || other.Int("state") != kTrainsRunning);
  }
  Require(RunningTrains(account) < account.State().IntOr("trainNum", 1));
  const std::vector<std::string> carriages = SplitList(request.Text("cas"));
  Require(std::ssize(carriages) == kCabins, kBadRequest);
  for (const std::string& id : carriages) {
    const auto& rows = info["expeditionCarriages"].Items();
    Require(std::ranges::any_of(rows, [&](const Json& row) { return row.Text("carriageID") == id; }), kBadRequest);
  }
  std::vector<std::string> dolls = SplitList(request.TextOr("chs"));
  // Short lists are filled up with empty cabins and anything past the sixth is dropped, so each
  // doll keeps the cabin of her position.
  dolls.resize(kCabins);
  std::vector<std::string> riders;
  for (const std::string& id : dolls) {
    if (id.empty()) continue;
    // Refuses a doll listed twice in this request or already riding another train; the next check
    // refuses one who is on the expedition map.
    Require(std::ranges::count(riders, id) == 0 && !IsTravelling(account, id), kBadRequest);
    Require(account.DollState(id, kMapEntry) != kTrainBusy);
    riders.push_back(id);
  }
  const std::vector<int> range = TrainInts(info.Text("charRangeStr"));
  // The check for no riders must come before the cost, where riders.size() - 1 would otherwise
  // wrap round to a huge index.
  Require(!riders.empty() && std::ssize(riders) >= range.at(0), kBadRequest);
  // The riders' cost is looked up by their number, not summed: with a supply cost of 100 and rider
  // costs of 10, 20, 30, three riders make 100 + 30 = 130 oil.
  const int cost =
      TrainInts(info.Text("supplyCostStr")).at(0) + TrainInts(info.Text("charCostStr")).at(riders.size() - 1);
  Require(account.Amount(kOil) >= cost, kNotEnough);
  account.Pay(kOil, cost);
  // The track changes only after every check has passed and the oil is paid.
  track["state"] = kTrainsRunning;
  track["starttimeT"] = Now();
  track["gathersumsecond"] = 0;
  track["carriages"] = Join(carriages);
  // Stores the padded list, not the riders, so that BonusChance finds each doll beside her
  // carriage.
  track["chars"] = Join(dolls);
  for (const std::string& id : riders) account.SetDollState(id, kTrainEntry, kTrainBusy);
  return Json::Object(
      {{"supplycost", cost}, {"userexpeditiontrack", track}, {"userchars", TrainsDollRows(account, riders)}});
}

// Leaves "chars" and "carriages" as they were until the next start overwrites them. The finished
// trip is counted by TrainsSubmit, not here.
void Arrive(Account& account, Json& track) {
  track["state"] = kTrainsIdle;
  track["gathersumsecond"] = 0;
  for (const std::string& id : Riders(track)) account.SetDollState(id, kTrainEntry, kTrainFree);
}

// A train that has come in pays its rewards, and the chance ones by its bonus chance.
Json TrainsSubmit(Request& request) {
  Account& account = request.Player();
  Json& track = Track(account, request);
  const Json& info = TrackInfo(request.Text("ti"));
  // The required time is in seconds: 3600 means 3,600,000 ms after the start. Arrive makes the
  // track idle, so a second submit fails here and the rewards are paid once.
  Require(track.Int("state") == kTrainsRunning &&
          Now() - track.Long("starttimeT") >= info.Int("timeReq") * kTrainsSecondMs);
  Reward reward(account);
  reward.Resources(ParsePrice(info.TextOr("priceRewardStr"))).Items(ParseItems(info.TextOr("itemRewardStr")));
  // The chance rewards join the same settlement as the fixed ones. BonusChance may go above 100 or
  // below 0, and a chance of 0 or less never pays them.
  if (Dice().Range(0, kPercent) < BonusChance(account, info, track)) {
    reward.Resources(ParsePrice(info.TextOr("exPriceRewardStr"))).Items(ParseItems(info.TextOr("exItemRewardStr")));
  }
  reward.Exp(info.Int("playerExpReward")).DollExp(Riders(track), info.Int("charExpReward"));
  track["nowCount"] = track.Int("nowCount") + 1;
  Arrive(account, track);
  return Json::Object({{"userexpeditiontrack", track}, {"settlement", reward.Settlement()}});
}

// Has no time check, gives no oil back and leaves the trip count alone.
Json CancelTrain(Request& request) {
  Account& account = request.Player();
  Json& track = Track(account, request);
  Require(track.Int("state") == kTrainsRunning);
  const std::vector<std::string> riders = Riders(track);
  Arrive(account, track);
  return Json::Object({{"userexpeditiontrack", track}, {"userchars", TrainsDollRows(account, riders)}});
}

// Tells the home screen that a train has come in and waits to be met.
void TrainsAddToRefresh(Account& account, Json& reply) {
  const Json& tracks = account["trainTracks"];
  // There may be no tracks yet, as they are first created by the veteran's seed or by
  // UnlockExpedition.
  if (!tracks.IsObject()) return;
  for (const Json& region : Table("TrainExpeditionSet").Items()) {
    for (const Json& row : region["expeditionTracks"].Items()) {
      const Json* track = tracks.Find(row.Text("trackID"));
      if (!track || track->Int("state") != kTrainsRunning) continue;
      // This is the same test as in TrainsSubmit, so the flag appears just when a submit would
      // pass it. The walk goes over the table because the required time is there and not in the
      // player's record.
      if (Now() - track->Long("starttimeT") >= row.Int("timeReq") * kTrainsSecondMs)
        reply["playerstate"]["isCopTE"] = 1;
    }
  }
}

void TrainsAddToLogin(Account& account, Json& reply) {
  // The default of one train must match the one in TrainsStart, or the player would be shown a
  // different number from the one enforced.
  reply["usertrain"]["trainNum"] = account.State().IntOr("trainNum", 1);
}

const Module kTrains =
    // After the teams, whose members stay at home.
    ModuleBuilder("trains", 10)
        .OnSeed(TrainsSeed)
        .OnLogin(TrainsAddToLogin)
        .OnRefresh(TrainsAddToRefresh)
        .Route("VelkarsServer/trainexpedition/unlockexpedition", UnlockExpedition)
        .Route("VelkarsServer/trainexpedition/startexpedition", TrainsStart)
        .Route("VelkarsServer/trainexpedition/submitexpedition", TrainsSubmit)
        .Route("VelkarsServer/trainexpedition/cancelexpedition", CancelTrain);

}  // namespace
}  // namespace velkars::standin
