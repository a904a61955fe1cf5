/*
 * Holds the expedition regions with their tracks and carriages, indexed by id, and derives who is
 * travelling where. The server's states are written track by track, and then changeStateAll has to
 * run, because whether a track is blocked depends on its whole region. The id tables and the
 * region tree share the same track records, so a change through either is seen in both.
 */
#include "model/base/TrainExpeditionDataProxy.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/TableReading.h"

namespace velkars {

void TrainExpeditionDataProxy::ResetUserState() {
  ReSetExpeditionRegions();
  ReSetExpeditionTracks();
  CharTrackDic.clear();
  TrainNum = 0;
}

void TrainExpeditionDataProxy::InstTrainExpeditionBaseDataFromJson(const Json& rows) {
  ExpeditionRegionIdList.clear();
  ExpeditionTrackIdList.clear();
  ExpeditionTrackDic.clear();
  ExpeditionCarriageDic.clear();
  ExpeditionRegionDic = ReadTable(rows, &ExpeditionRegion::SetBaseDataFromJson, &ExpeditionRegion::RegionID);
  for (const auto& [id, region] : ExpeditionRegionDic) {
    ExpeditionRegionIdList.push_back(id);
    for (const auto& track : region->ExpeditionTrack) {
      ExpeditionTrackIdList.push_back(track->TrackID);
      ExpeditionTrackDic.Add(track->TrackID, track);
      for (const auto& carriage : track->ExpeditionCarriage) ExpeditionCarriageDic.Add(carriage->CarriageID, carriage);
    }
    // Runs after the loop over the tracks, so ExpeditionTrackIdList keeps the row order within a
    // region. The order set here also decides which track changeStateAll finds first.
    std::ranges::stable_sort(region->ExpeditionTrack, {}, &ExpeditionTrack::OrderIndex);
  }
  // This is text order, in which "10" comes before "2".
  std::ranges::sort(ExpeditionRegionIdList);
}

void TrainExpeditionDataProxy::ReSetExpeditionRegions() {
  for (const auto& [id, region] : ExpeditionRegionDic) region->ReSet();
}

void TrainExpeditionDataProxy::ReSetExpeditionTracks() {
  for (const auto& [id, track] : ExpeditionTrackDic) track->ReSet();
}

void TrainExpeditionDataProxy::SetExpeditionRegionDatas(const std::vector<ExpeditionRegionSimpleData>& states) {
  for (const auto& state : states) SetExpeditionRegionData(state);
}

void TrainExpeditionDataProxy::SetExpeditionRegionData(const ExpeditionRegionSimpleData& state) {
  if (ExpeditionRegion* region = GetExpeditionRegion(state.RegionID))
    region->SetData(state);
  else
    Log::Debug("无此ID远征区域:{}", state.RegionID);
}

void TrainExpeditionDataProxy::SetExpeditionTrackDatas(const std::vector<ExpeditionTrackSimpleData>& states) {
  for (const auto& state : states) SetExpeditionTrackData(state);
}

void TrainExpeditionDataProxy::SetExpeditionTrackData(const ExpeditionTrackSimpleData& state) {
  if (ExpeditionTrack* track = GetExpeditionTrack(state.TrackID))
    track->SetData(state);
  else
    Log::Debug("无此ID远征路线:{}", state.TrackID);
}

void TrainExpeditionDataProxy::SetTrainNum(const Json& train) { TrainNum = train.Int("trainNum"); }

// Counts by the server's RelState, so the figure does not depend on changeStateAll having run.
int TrainExpeditionDataProxy::getCurrentUsedTrainNum() const {
  return static_cast<int>(
      Select(ExpeditionTrackDic, [](const ExpeditionTrack& track) { return track.RelState == 1; }).size());
}

void TrainExpeditionDataProxy::changeStateAll() {
  // Dolls of a finished run would otherwise stay listed as travelling.
  CharTrackDic.clear();
  for (const auto& [id, region] : ExpeditionRegionDic) {
    const auto& tracks = region->ExpeditionTrack;
    // At most one track is taken as running, the first in the list if several have RelState 1.
    // RelStates 0, 1, 0 give States 1, 2, 1, and a region with none under way gets all zeros.
    const auto running = std::ranges::find(tracks, 1, &ExpeditionTrack::RelState);
    for (const auto& track : tracks) track->State = running == tracks.end() ? 0 : 1;
    if (running == tracks.end()) continue;
    (*running)->State = 2;
    for (const std::string& doll : SplitList((*running)->Chars)) {
      if (!doll.empty()) CharTrackDic[doll] = *running;
    }
  }
}

}  // namespace velkars
