/*
 * Defines the static records for the base side of the roguelike mode: projects, key items, train
 * units, rooms and buildings. Each is filled from one table row by its own SetBaseDataFromJson,
 * and its fields start out as zero or empty. Records name one another by text id and not by
 * pointer, so following such a link means a lookup in the matching table. Only the project adds
 * calculations, and for its price it needs the map of the run.
 */
#pragma once

#include <string>
#include <vector>

namespace velkars {

class Json;
// The map is only taken by reference here, so its name is enough and this header need not include
// the map's.
struct RoguelikeMap;

// Research that holds for the run, or an action skill that lasts some rounds.
struct RoguelikeBaseProject {
  void SetBaseDataFromJson(const Json& row);
  static constexpr char SCIENCE_DEPARTMENT[] = "SKU001";
  static constexpr char ENGINEERING_DEPARTMENT[] = "SKU002";
  static constexpr char PROPAGANDA_DEPARTMENT[] = "SKU003";
  static constexpr char FINANCE_DEPARTMENT[] = "SKU004";
  static constexpr char GEOLOGICAL_INVESTIGATION[] = "SKU005";
  static constexpr char LARGE_MINING_EQUIPMENT[] = "SKU006";
  static constexpr char SUPER_LARGE_MINING_EQUIPMENT[] = "SKU007";
  static constexpr char ENGINEERING_FORCE[] = "SKU008";
  static constexpr char CONTRACTOR[] = "SKU009";
  static constexpr char TOWER[] = "SKU010";
  static constexpr char DOOMSDAY_LINE[] = "SKU011";
  static constexpr char CATAPULT[] = "SKU012";
  static constexpr char AIRSHIP_PORT[] = "SKU013";
  static constexpr char INVESTMENT_EXPANSION[] = "SKU014";
  static constexpr char GENERAL_ATTACK[] = "SKU015";
  static constexpr char MAINTENANCE_SHOP[] = "SKU016";
  static constexpr char TACTICAL_RESEARCH[] = "SKU017";
  static constexpr char REFORM_FACTORY[] = "SKU018";
  static constexpr char BASE_REINFORCEMENT[] = "SKU019";
  static constexpr char WALL_UP[] = "SKU020";
  static constexpr char PROPAGANDA_PLANE[] = "SKU021";
  static constexpr char WONDER[] = "SKU022";
  // The numbers of this second series have gaps, so an id cannot be had by counting on from the
  // one before.
  static constexpr char SEARCH_FI156[] = "PJT001";
  static constexpr char SEARCH_BV194[] = "PJT002";
  static constexpr char SEARCH_SR71[] = "PJT003";
  static constexpr char DEFEND_TO_DEATH[] = "PJT004";
  static constexpr char MOBILIZATION_FOR_WAR[] = "PJT005";
  static constexpr char TARDIS_GROWTH_RATE[] = "PJT006";
  static constexpr char SEARCH_RESOURCE[] = "PJT012";
  static constexpr char SEARCH_FASTFACTORY[] = "PJT017";

  // The price after the rises for what the map has researched.
  std::vector<int> GetCost(const RoguelikeMap& map) const;
  // Also false while the effect itself still lasts, so a false answer alone does not mean that the
  // project can be started.
  bool IsCoolingDown(int startRound, int round) const;

  std::string BaseProjectid;
  std::string Name;
  std::string Desc;
  std::string Icon;
  // Neither GetCost nor IsCoolingDown looks at the type; a caller that treats research and action
  // skills differently has to test it.
  int BaseProjectType = 0;  // 2 is an action skill.
  std::vector<std::string> PreBaseProjectids;
  // The projects that make this one dearer once the map has unlocked them.
  std::vector<std::string> BaseProjectidsAdd;
  std::vector<std::string> Buffs;
  std::vector<int> BaseResourceCost;
  // The rise for each unlocked entry of BaseProjectidsAdd, not their total.
  std::vector<int> BaseResourceCostAdd;
  std::vector<int> BaseResourceReq;
  std::vector<int> BaseResourceAdd;
  std::vector<int> BaseResourceAddPercent;
  std::vector<int> BuildingCostReduce;
  int ObstacleRoomRound = 0;
  // Counted from the starting round itself: a start in round 3 with a value of 2 covers rounds 3
  // and 4.
  int RoundContinued = 0;
  // Counted from the first round that RoundContinued no longer covers.
  int RoundCooling = 0;
  int OrderLimitAdd = 0;
  int MonsterGenerationRateReduce = 0;
  int ExploreRange = 0;
  int ScoreAdd = 0;
  int DurabilityValueLimitAdd = 0;
  std::vector<std::vector<int>> BaseResourceReward;
  std::vector<std::vector<std::string>> EquipmentReward;
};

// A key item of the run.
struct RoguelikeItemKey {
  void SetBaseDataFromJson(const Json& row);

  std::string Itemid;
  std::string Name;
  std::string Operation;
  std::string Icon;
  std::string Desc;
};

// A unit that trains are made of.
struct RoguelikeTrainUnit {
  void SetBaseDataFromJson(const Json& row);
  // The values run from 1 to 3, so the default 0 of TrainUnitType matches none of them.
  enum Type { kMain = 1, kCargo, kArmed };

  std::string TrainUnitid;
  std::string Name;
  std::string Icon;
  std::string Desc;
  int TrainUnitType = 0;
  int LoadCapacity = 0;
  int Speed = 0;
  int Weight = 0;
  int LoadResourceCapacity = 0;
  int ArmingDegree = 0;
  int InitNum = 0;
  std::vector<int> BaseResourceCost;
};

// One kind of room.
struct RoguelikeMapRoom {
  void SetBaseDataFromJson(const Json& row);

  // RoguelikeDataProxy keys its table of rooms by this field.
  std::string RoomID;
  std::string SkinID;
  std::string Name;
  std::string Desc;
  std::string BuildingIDAuto;
  int RoomType = 0;  // 1 normal, 2 resource, 3 battle, 4 boss, 5 base.
  int RoomTypeTwo = 0;
  int Weight = 0;
  int MonsterGenerationRate = 0;
  int MonsterGenerationRateOther = 0;
  int MonsterGenerationRateRange = 0;
  int DurabilityValueLimit = 0;
  int RoundCountReq = 0;
  std::vector<int> BaseResourceReward;
  std::vector<int> BaseResourceCost;
  std::vector<int> TrainLineCountArray;
  std::vector<int> ResourcePercentArray;
};

// One building that can be raised in a room.
struct RoguelikeBuilding {
  void SetBaseDataFromJson(const Json& row);

  // The key of the building table in RoguelikeDataProxy, and a different id from the project named
  // in LockState.
  std::string BuildingID;
  std::string BuildingName;
  std::string BuildingDesc;
  std::string BuildingIcon;
  std::string LockState;  // The base project that opens it.
  int BuildingType = 0;
  int DurabilityValueLimitAdd = 0;
  int TrainLoadingCapacityAdd = 0;
  int OrderLimitAdd = 0;
  int MonsterGenerationRateOther = 0;
  int MonsterGenerationRateRange = 0;
  int MonsterActionCost = 0;
  int KeyState = 0;
  std::vector<int> BaseResourceCost;
};

}  // namespace velkars
