#pragma once

#include <string>
#include <vector>

#include "engine/mvc/Facade.h"
#include "model/RecordTable.h"
#include "model/base/TrainExpedition.h"

namespace velkars {

class Json;

// The regions and tracks of the train expeditions, and who travels on them.
class TrainExpeditionDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "TrainExpeditionDataProxy";

  TrainExpeditionDataProxy() : Proxy(NAME) {}

  void ResetUserState();
  void InstTrainExpeditionBaseDataFromJson(const Json& rows);
  ExpeditionRegion* GetExpeditionRegion(const std::string& id) const { return Lookup(ExpeditionRegionDic, id); }
  ExpeditionTrack* GetExpeditionTrack(const std::string& id) const { return Lookup(ExpeditionTrackDic, id); }
  void ReSetExpeditionRegions();
  void ReSetExpeditionTracks();
  void SetExpeditionRegionDatas(const std::vector<ExpeditionRegionSimpleData>& states);
  void SetExpeditionRegionData(const ExpeditionRegionSimpleData& state);
  void SetExpeditionTrackDatas(const std::vector<ExpeditionTrackSimpleData>& states);
  void SetExpeditionTrackData(const ExpeditionTrackSimpleData& state);
  void SetTrainNum(const Json& train);
  int getCurrentUsedTrainNum() const;
  // Derives every track's State and CharTrackDic from the server's states.
  void changeStateAll();

  std::vector<std::string> ExpeditionRegionIdList;
  RecordTable<ExpeditionRegion> ExpeditionRegionDic;
  std::vector<std::string> ExpeditionTrackIdList;
  RecordTable<ExpeditionTrack> ExpeditionTrackDic;
  RecordTable<ExpeditionCarriage> ExpeditionCarriageDic;
  RecordTable<ExpeditionTrack> CharTrackDic;
  int TrainNum = 0;
  std::string AutoRegionID;  // Where the train scene is to open; empty for nowhere.
};

}  // namespace velkars
