#include "sample/server/Module.h"
#include "sample/server/modules/Progress.h"

namespace velkars::standin {
namespace {

constexpr int kIdle = 0, kRunning = 1;
constexpr int64_t kSecondMs = 1000, kMinuteMs = 60 * kSecondMs;
// The veteran has three trains: one on its way, one come in, one in the shed.
constexpr int kVeteranTrains = 3;
struct Departure {
  const char* trackId;
  const char* regionId;
  int64_t minutesAgo;
};
constexpr Departure kVeteranDepartures[] = {{"TK1", "RG1", 20}, {"TK3", "RG2", 4 * 60}};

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
                       {"state", kIdle},
                       {"gathersumsecond", 0},
                       {"starttimeT", 0}});
}

// Dolls in no team, lowest first, so that a train takes nobody whom a sortie needs.
std::vector<std::string> IdleDolls(Account& account) {
  std::string teams;
  for (const Json& team : account["teams"]) teams += team.Text() + ",";
  std::vector<std::string> idle;
  for (const auto& [dollId, doll] : account.Dolls().Members()) {
    if (!Contains(teams, "," + dollId + ",")) idle.push_back(dollId);
  }
  return idle;
}

void Seed(Account& account) {
  if (!account.Is(AccountKind::Veteran)) return;
  account["trainNum"] = kVeteranTrains;
  std::vector<std::string> idle = IdleDolls(account);
  for (const Departure& departure : kVeteranDepartures) {
    Json track = TrackRow(departure.trackId, departure.regionId);
    track["state"] = kRunning;
    track["starttimeT"] = Now() - departure.minutesAgo * kMinuteMs;
    if (!idle.empty()) {
      track["chars"] = idle.back();
      idle.pop_back();
    }
    account["trainTracks"][departure.trackId] = track;
  }
}

// Opens every region and track that the player has reached. A running train reports how long it has been away.
Json Unlock(Request& request) {
  Account& account = request.Player();
  Json regions = Json::Array();
  Json& tracks = account["trainTracks"];
  for (const Json& region : Table("TrainExpeditionSet").Items()) {
    if (!IsReached(account, region)) continue;
    const std::string regionId = region.Text("regionID");
    regions.Append(Json::Object({{"regionID", regionId}}));
    for (const Json& track : region["expeditionTracks"].Items()) {
      const std::string id = track.Text("trackID");
      if (tracks.Has(id) || !IsReached(account, track)) continue;
      tracks[id] = TrackRow(id, regionId);
    }
  }
  for (auto& [id, track] : tracks.Members()) {
    if (track.Int("state") == kRunning) track["gathersumsecond"] = (Now() - track.Long("starttimeT")) / kSecondMs;
  }
  return Json::Object({{"userexpeditionregion", regions}, {"userexpeditiontrack", Rows(tracks)}});
}

// Tells the home screen that a train has come in and waits to be met.
void AddToRefresh(Account& account, Json& reply) {
  const Json& tracks = account["trainTracks"];
  if (!tracks.IsObject()) return;
  for (const Json& region : Table("TrainExpeditionSet").Items()) {
    for (const Json& row : region["expeditionTracks"].Items()) {
      const Json* track = tracks.Find(row.Text("trackID"));
      if (!track || track->Int("state") != kRunning) continue;
      if (Now() - track->Long("starttimeT") >= row.Int("timeReq") * kSecondMs) reply["playerstate"]["isCopTE"] = 1;
    }
  }
}

void AddToLogin(Account& account, Json& reply) {
  reply["usertrain"]["trainNum"] = account.State().IntOr("trainNum", 1);
}

const Module kTrains =
    // After the teams, whose members stay at home.
    ModuleBuilder("trains", 10)
        .OnSeed(Seed)
        .OnLogin(AddToLogin)
        .OnRefresh(AddToRefresh)
        .Route("VelkarsServer/trainexpedition/unlockexpedition", Unlock);

}  // namespace
}  // namespace velkars::standin
