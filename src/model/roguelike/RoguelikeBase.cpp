/*
 * Reads the static records for the base side of the roguelike mode from table rows and answers two
 * questions about a project: what it costs on a given map and whether it is cooling down. The
 * readers copy plain columns and split the "Str" columns into lists of ids, numbers or whole
 * groups. GetCost asks the map which projects are unlocked, while IsCoolingDown relies on the
 * rounds that the caller passes in. Neither of them changes the record.
 */
#include "model/roguelike/RoguelikeBase.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"
#include "model/roguelike/RoguelikeMap.h"

namespace velkars {

void RoguelikeBaseProject::SetBaseDataFromJson(const Json& row) {
  BaseProjectid = row.Text("baseProjectid");
  Name = row.Text("name");
  Desc = row.Text("desc");
  Icon = row.Text("icon");
  BaseProjectType = row.Int("baseProjectType");
  PreBaseProjectids = SplitList(row.Text("preBaseProjectidsStr"));
  BaseProjectidsAdd = SplitList(row.Text("baseProjectidsAddStr"));
  Buffs = SplitList(row.Text("buffsStr"));
  // GetCost adds the rise in the next column to this one position by position, so both have to
  // list their amounts in the same order.
  BaseResourceCost = ParseKey(row, "baseResourceCostStr", row::IntGroup);
  BaseResourceCostAdd = ParseKey(row, "baseResourceCostAddStr", row::IntGroup);
  BaseResourceReq = ParseKey(row, "baseResourceReqStr", row::IntGroup);
  BaseResourceAdd = ParseKey(row, "baseResourceAddStr", row::IntGroup);
  BaseResourceAddPercent = ParseKey(row, "baseResourceAddPercentStr", row::IntGroup);
  BuildingCostReduce = ParseKey(row, "buildingCostReduceStr", row::IntGroup);
  ObstacleRoomRound = row.Int("obstacleRoomRound");
  RoundContinued = row.Int("roundContinued");
  RoundCooling = row.Int("roundCooling");
  OrderLimitAdd = row.Int("orderLimitAdd");
  MonsterGenerationRateReduce = row.Int("monsterGenerationRateReduce");
  ExploreRange = row.Int("exploreRange");
  ScoreAdd = row.Int("scoreAdd");
  DurabilityValueLimitAdd = row.Int("durabilityValueLimitAdd");
  // The reward columns can hold several groups, so they give a list of lists: numbers here, texts
  // for the equipment below.
  BaseResourceReward = ParseKey(row, "baseResourceRewardStr", row::IntGroups);
  EquipmentReward = row::Groups(row.Text("equipmentRewardStr"), row::TextGroup);
}

void RoguelikeItemKey::SetBaseDataFromJson(const Json& row) {
  Itemid = row.Text("itemid");
  Name = row.Text("name");
  Operation = row.Text("operation");
  Icon = row.Text("icon");
  Desc = row.Text("desc");
}

void RoguelikeTrainUnit::SetBaseDataFromJson(const Json& row) {
  TrainUnitid = row.Text("trainUnitid");
  Name = row.Text("name");
  Icon = row.Text("icon");
  Desc = row.Text("desc");
  // Kept as a plain number, to be compared with the values of RoguelikeTrainUnit::Type.
  TrainUnitType = row.Int("trainUnitType");
  LoadCapacity = row.Int("loadCapacity");
  Speed = row.Int("speed");
  Weight = row.Int("weight");
  LoadResourceCapacity = row.Int("loadResourceCapacity");
  ArmingDegree = row.Int("armingDegree");
  InitNum = row.Int("initNum");
  BaseResourceCost = ParseKey(row, "baseResourceCostStr", row::IntGroup);
}

void RoguelikeMapRoom::SetBaseDataFromJson(const Json& row) {
  RoomID = row.Text("roomID");
  SkinID = row.Text("skinID");
  Name = row.Text("name");
  Desc = row.Text("desc");
  BuildingIDAuto = row.Text("buildingIDAuto");
  RoomType = row.Int("roomType");
  RoomTypeTwo = row.Int("roomTypeTwo");
  Weight = row.Int("weight");
  MonsterGenerationRate = row.Int("monsterGenerationRate");
  MonsterGenerationRateOther = row.Int("monsterGenerationRateOther");
  MonsterGenerationRateRange = row.Int("monsterGenerationRateRange");
  DurabilityValueLimit = row.Int("durabilityValueLimit");
  RoundCountReq = row.Int("roundCountReq");
  // A room's reward is a single group, whereas the project column of the same name is read as
  // several.
  BaseResourceReward = ParseKey(row, "baseResourceRewardStr", row::IntGroup);
  BaseResourceCost = ParseKey(row, "baseResourceCostStr", row::IntGroup);
  TrainLineCountArray = ParseKey(row, "trainLineCountArrayStr", row::IntGroup);
  ResourcePercentArray = ParseKey(row, "resourcePercentArrayStr", row::IntGroup);
}

void RoguelikeBuilding::SetBaseDataFromJson(const Json& row) {
  BuildingID = row.Text("buildingID");
  BuildingName = row.Text("buildingName");
  BuildingDesc = row.Text("buildingDesc");
  BuildingIcon = row.Text("buildingIcon");
  LockState = row.Text("lockState");
  BuildingType = row.Int("buildingType");
  DurabilityValueLimitAdd = row.Int("durabilityValueLimitAdd");
  TrainLoadingCapacityAdd = row.Int("trainLoadingCapacityAdd");
  OrderLimitAdd = row.Int("orderLimitAdd");
  MonsterGenerationRateOther = row.Int("monsterGenerationRateOther");
  MonsterGenerationRateRange = row.Int("monsterGenerationRateRange");
  MonsterActionCost = row.Int("monsterActionCost");
  KeyState = row.Int("keyState");
  BaseResourceCost = ParseKey(row, "baseResourceCostStr", row::IntGroup);
}

std::vector<int> RoguelikeBaseProject::GetCost(const RoguelikeMap& map) const {
  // The rises go onto a copy, so the record keeps its base price and the next call starts from it
  // again.
  std::vector<int> cost = BaseResourceCost;
  for (const std::string& project : BaseProjectidsAdd) {
    // Each unlocked project in the list adds the full rise once. A cost of 100,50 with a rise of
    // 10,5 and two unlocked projects comes to 120,60.
    if (!map.IsBaseProjectUnlock(project)) continue;
    // The shorter list sets the bound: amounts without a rise stay as they are, and surplus rises
    // are ignored.
    for (size_t i = 0; i < std::min(cost.size(), BaseResourceCostAdd.size()); ++i) cost[i] += BaseResourceCostAdd[i];
  }
  return cost;
}

// Cooling begins when the effect has run out. A start in round 3 with RoundContinued 2 and
// RoundCooling 4 puts the end at 5, so rounds 5 to 8 are cooling, while round 4 still has the
// effect and round 9 is free again. With a RoundCooling of 0 the range is empty and the answer is
// false.
bool RoguelikeBaseProject::IsCoolingDown(int startRound, int round) const {
  const int ended = startRound + RoundContinued;
  return ended <= round && round < ended + RoundCooling;
}

}  // namespace velkars
