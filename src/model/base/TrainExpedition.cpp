/*
 * Turns expedition rows into records and keeps each track's player state beside its table data.
 * Regions read their tracks and tracks read their carriages, so one region row builds the whole
 * tree under it. Replies come in separate row types, which the SetData methods of the records take
 * over; ReSet takes that state off again without touching the table data.
 */
#include "model/base/TrainExpedition.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"
#include "model/RunClock.h"
#include "model/TableReading.h"

namespace velkars {

void ExpeditionRegionSimpleData::SetData(const Json& row) { RegionID = row.Text("regionID"); }

std::vector<ExpeditionRegionSimpleData> ExpeditionRegionSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords(rows, &ExpeditionRegionSimpleData::SetData);
}

void ExpeditionTrackSimpleData::SetData(const Json& row) {
  // Fills the fields shared with the plain train row. The qualified name matters, as this method
  // hides the base one and would otherwise call itself.
  UserTrainSimpleData::SetData(row);
  Gathersumsecond = row.Int("gathersumsecond");
}

std::vector<ExpeditionTrackSimpleData> ExpeditionTrackSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords(rows, &ExpeditionTrackSimpleData::SetData);
}

void UserTrainSimpleData::SetData(const Json& row) {
  TrackID = row.Text("trackID");
  RegionID = row.Text("regionID");
  Carriages = row.Text("carriages");
  Chars = row.Text("chars");
  NowCount = row.Int("nowCount");
  State = row.Int("state");
  StarttimeT = row.Long("starttimeT");
}

void ExpeditionCarriage::SetBaseDataFromJson(const Json& row) {
  CarriageID = row.Text("carriageID");
  TrackID = row.Text("trackID");
  CarriageName = row.Text("carriageName");
  Desc = row.Text("desc");
  CarriageType = row.Int("carriageType");
  CarriageEffect = ParseKey(row, "carriageEffectStr", row::IntGroup);
  CharKind = ParseKey(row, "charKindStr", row::IntGroup);
  AddEffect = ParseKey(row, "addEffectStr", row::IntGroup);
}

void ExpeditionTrack::SetBaseDataFromJson(const Json& row) {
  TrackID = row.Text("trackID");
  TrackName = row.Text("trackName");
  RegionID = row.Text("regionID");
  UnlockCampaignEventID = row.Text("unlockCampaignEventID");
  Background = row.Text("background");
  Describe = row.Text("describe");
  UnlockPlayerLevel = row.Int("unlockPlayerLevel");
  CountMax = row.Int("countMax");
  EmptyCarriageMax = row.Int("emptyCarriageMax");
  TimeReq = row.Int("timeReq");
  PlayerExpReward = row.Int("playerExpReward");
  CharExpReward = row.Int("charExpReward");
  OrderIndex = row.Int("orderIndex");
  CharRange = ParseKey(row, "charRangeStr", row::IntGroup);
  CarriageType = ParseKey(row, "carriageTypeStr", row::IntGroup);
  CharCost = ParseKey(row, "charCostStr", row::IntGroup);
  SupplyCost = ParseKey(row, "supplyCostStr", row::IntGroup);
  PriceReward = ParseKey(row, "priceRewardStr", row::IntGroup);
  ExPriceReward = ParseKey(row, "exPriceRewardStr", row::IntGroup);
  CarriageRange = ParseKey(row, "carriageRangeStr", row::IntGroups);
  CarriageEg = ParseKey(row, "carriageEg", row::BracketedInts);
  ItemReward = ParseKey(row, "itemRewardStr", row::FlatPairs);
  ExItemReward = ParseKey(row, "exItemRewardStr", row::FlatPairs);
  // The pattern is one entry for each cabin, and a train has no more than six.
  if (EmptyCarriageMax < 0 || EmptyCarriageMax > kCabinsMax)
    Fail("emptyCarriageMax {} is not a cabin count from 0 to {}", EmptyCarriageMax, kCabinsMax);
  // A longer list is refused here because the resize would silently cut off its tail.
  if (std::ssize(CarriageEg) > EmptyCarriageMax) Fail("carriageEg lists more than emptyCarriageMax");
  // A shorter pattern is filled up with zeros: with four cabins, {2, 5} becomes {2, 5, 0, 0}. The
  // range check above must come first, since a negative count would turn into a huge size.
  CarriageEg.resize(EmptyCarriageMax);
  // The member has the type's name and hides it in this scope, hence the namespace in front.
  ExpeditionCarriage = ReadSharedRows(row["expeditionCarriages"], &velkars::ExpeditionCarriage::SetBaseDataFromJson);
}

void ExpeditionRegion::SetBaseDataFromJson(const Json& row) {
  RegionID = row.Text("regionID");
  RegionName = row.Text("regionName");
  UnlockCampaignEventID = row.Text("unlockCampaignEventID");
  Describe = row.Text("describe");
  UnlockPlayerLevel = row.Int("unlockPlayerLevel");
  ExpeditionTrack = ReadSharedRows(row["expeditionTracks"], &velkars::ExpeditionTrack::SetBaseDataFromJson);
}

// State is not set here, as it depends on the other tracks of the region;
// TrainExpeditionDataProxy::changeStateAll derives it from RelState.
void ExpeditionTrack::SetData(const ExpeditionTrackSimpleData& state) {
  IsUnlock = true;
  NowCount = state.NowCount;
  RelState = state.State;
  Carriages = state.Carriages;
  Chars = state.Chars;
  StarttimeT = state.StarttimeT;
  Gathersumsecond = state.Gathersumsecond;
  // Gathersumsecond is taken as right at this moment, and GetSecond counts on from here.
  SignTime = RunClock::Seconds();
}

void ExpeditionTrack::ReSet() {
  IsUnlock = false;
  NowCount = RelState = State = Gathersumsecond = 0;
  StarttimeT = 0;
  Carriages.clear();
  Chars.clear();
}

// With 300 gathered seconds and a reply stamped 45 seconds ago this gives 345. The count grows
// whatever the track's state, so it means something only for a run under way.
int ExpeditionTrack::GetSecond() const { return Gathersumsecond + RunClock::WholeSecondsSince(SignTime); }

}  // namespace velkars
