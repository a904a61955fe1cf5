#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/RowFormats.h"

namespace velkars {

class Json;

// A region that the server lists as open.
struct ExpeditionRegionSimpleData {
  void SetData(const Json& row);
  static std::vector<ExpeditionRegionSimpleData> GetDataArrayFromJson(const Json& rows);

  std::string RegionID;
};

// A train's row, which lacks the gathered seconds.
struct UserTrainSimpleData {
  void SetData(const Json& row);

  std::string TrackID;
  std::string RegionID;
  std::string Carriages;
  std::string Chars;
  int NowCount = 0;
  int State = 0;
  int64_t StarttimeT = 0;
};

// The player's state of one track, as a reply carries it.
struct ExpeditionTrackSimpleData : UserTrainSimpleData {
  void SetData(const Json& row);
  static std::vector<ExpeditionTrackSimpleData> GetDataArrayFromJson(const Json& rows);

  int Gathersumsecond = 0;
};

// A carriage that may be coupled on a track.
struct ExpeditionCarriage {
  void SetBaseDataFromJson(const Json& row);

  std::string CarriageID;
  std::string TrackID;
  std::string CarriageName;
  std::string Desc;
  int CarriageType = 0;
  std::vector<int> CarriageEffect;  // Efficiency, safety, bonus chance.
  std::vector<int> CharKind;        // Nationality, class, variant; a negative entry matches any doll.
  std::vector<int> AddEffect;       // Added to the effect when a matching doll rides.
};

// One route of a region, and the player's train on it.
struct ExpeditionTrack {
  void SetBaseDataFromJson(const Json& row);
  void SetData(const ExpeditionTrackSimpleData& state);
  void ReSet();
  // Seconds that the run has lasted.
  int GetSecond() const;

  std::string TrackID;
  std::string TrackName;
  std::string RegionID;
  std::string UnlockCampaignEventID;
  std::string Background;
  std::string Describe;
  int UnlockPlayerLevel = 0;
  int CountMax = 0;
  static constexpr int kCabinsMax = 6;
  int EmptyCarriageMax = 0;
  int TimeReq = 0;
  int PlayerExpReward = 0;
  int CharExpReward = 0;
  int OrderIndex = 0;
  std::vector<int> CharRange;
  std::vector<int> CarriageType;
  std::vector<int> CharCost;
  std::vector<int> SupplyCost;
  std::vector<int> PriceReward;
  std::vector<int> ExPriceReward;
  std::vector<std::vector<int>> CarriageRange;
  std::vector<int> CarriageEg;  // The recommended carriage type of each cabin.
  CountMap ItemReward;
  CountMap ExItemReward;
  std::vector<std::shared_ptr<velkars::ExpeditionCarriage>> ExpeditionCarriage;

  bool IsUnlock = false;
  double SignTime = 0;
  int RelState = 0;  // The server's state: 1 while a run is under way.
  int State = 0;     // 0 free, 1 blocked by another track of the region, 2 running.
  int NowCount = 0;
  int Gathersumsecond = 0;
  std::string Carriages;
  std::string Chars;
  int64_t StarttimeT = 0;
};

// A region of tracks, of which one at a time can run.
struct ExpeditionRegion {
  void SetBaseDataFromJson(const Json& row);
  void SetData(const ExpeditionRegionSimpleData&) { IsUnlock = true; }
  void ReSet() { IsUnlock = false; }

  std::string RegionID;
  std::string RegionName;
  std::string UnlockCampaignEventID;
  std::string Describe;
  int UnlockPlayerLevel = 0;
  bool IsUnlock = false;
  std::vector<std::shared_ptr<velkars::ExpeditionTrack>> ExpeditionTrack;
};

}  // namespace velkars
