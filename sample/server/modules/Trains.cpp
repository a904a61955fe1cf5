#include "sample/server/Module.h"
#include "sample/server/modules/Progress.h"

namespace velkars::standin {
namespace {

constexpr int kIdle = 0;

bool IsReached(Account& account, const Json& row) {
  const std::string stage = row.TextOr("unlockCampaignEventID");
  return account.Level() >= row.IntOr("unlockPlayerLevel") && (stage.empty() || IsCleared(account, stage));
}

// Opens every region and track that the player has reached.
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
      tracks[id] = Json::Object({{"trackID", id},
                                 {"regionID", regionId},
                                 {"carriages", ""},
                                 {"chars", ""},
                                 {"nowCount", 0},
                                 {"state", kIdle},
                                 {"gathersumsecond", 0},
                                 {"starttimeT", 0}});
    }
  }
  return Json::Object({{"userexpeditionregion", regions}, {"userexpeditiontrack", Rows(tracks)}});
}

void AddToLogin(Account&, Json& reply) { reply["usertrain"]["trainNum"] = 1; }

const Module kTrains =
    ModuleBuilder("trains").OnLogin(AddToLogin).Route("VelkarsServer/trainexpedition/unlockexpedition", Unlock);

}  // namespace
}  // namespace velkars::standin
