#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

namespace velkars {

class Json;

// One scout map.
struct ScoutMapData {
  void SetData(const Json& row);

  std::string MapId;
  std::string Skin;
  std::string HighArea;
  std::string BuildArea;
  std::string MonsterPool;
  std::string AircraftIds;
  std::string EvacuationBuild;
  std::string R1Radius;
  std::string R2Radius;
  std::string R3Radius;
  int InitialOil = 0;
  int InitialFilm = 0;
  int OilConsumptionLow = 0;
  int OilConsumptionHigh = 0;
  std::string R1GuaranteeWonderCount;
  std::string R1GuaranteeSupplyCount;
  std::string R2GuaranteeWonderCount;
  std::string R2GuaranteeSupplyCount;
  std::string R3GuaranteeWonderCount;
  std::string R3GuaranteeSupplyCount;
};

// One area that the player can choose.
struct ScoutBaseConfigData {
  void SetData(const Json& row);
  bool IsListed(int64_t serverTime) const;

  std::string ScoutId;
  std::string MapId;
  std::string Name;
  std::string Multiplier;
  std::string CloseingTime;
  std::string OpeningTime;
  std::string FocusBox;
  std::string EventId;  // The area opens once this event is cleared.
  int ScoutType = 0;    // 0 permanent, 1 timed.
  std::string GuaranteedRewardsBR;
  std::string GuaranteedRewardsItem;
  std::string SuccessRewardsBR;
  std::string SuccessRewardsItem;
  std::string PotentialRewardsBR;
  std::string PotentialRewardsItem;
};

// One kind of monster on the map.
struct ScoutMonsterData {
  void SetData(const Json& row);

  std::string MonId;
  std::string SkinId;
  std::string BoxPool;
  std::string RangeProbability;
  int MonType = 0;
  int PathFindingType = 0;
  int Damage = 0;
  int MinDistance = 0;
  int IsHighLandSpawn = 0;
};

// One kind of loot box; its id begins with its grade.
struct ScoutBoxData {
  void SetData(const Json& row);

  std::string BoxId;
  std::string SkinId;
  std::string ItemIdPool;
  std::string ResourcePool;
  int BoxType = 0;
};

// One kind of building.
struct ScoutBuildingData {
  void SetData(const Json& row);

  std::string BuildId;
  std::string SkinId;
  std::string MonId;
  std::string ProbabilityA;
  std::string ProbabilityB;
  std::string CommonBox;
  std::string ResourcePool;
  std::string BoxSkin;
  int BuildType = 0;  // 1 reward, 2 rare reward, 3 supply point, 4 extraction point.
  int Volume = 0;
  int OilNum = 0;
  int FilmNum = 0;

 private:
  void GetOilAndFilmNum();
};

// One aircraft, which clears the fog of a circle.
struct ScoutAirCraftData {
  void SetData(const Json& row);

  std::string AirCraftId;
  std::string EffectType;
  std::string Scope;
  std::string SkinId;
  int OilCost = 0;
  int FilmCost = 0;
  int ScoutRadius = 0;
  int MoveRadius = 0;
  int Operation = 0;  // 1 also reveals the buildings in the circle.
  bool CanSelectCenter = false;
};

// What each of the three pilots may say at one trigger.
struct ScoutDialogueData {
  void SetData(const Json& row);

  int Condition = 0;
  std::vector<std::string> Dia_ac1s;
  std::vector<std::string> Dia_ac2s;
  std::vector<std::string> Dia_ac3s;
};

// The scout settings of the game configuration.
struct SpyConfig {
  void SetData(std::string_view text);

  std::string TokensBRConsume;
  std::string TokensItemConsumeMap;
  std::string ExtraBRConsume;
  std::string ExtraItemConsumeMap;
  std::string Intervals;
  std::string MinDisFromMonToUser;
  std::string ItemIDForIncreaseChance;
  int MaxChance = 0;
  int RestoreChance = 0;
  int ItemDailyMaxConsumeCount = 0;
};

// The player's scouting chances and last team.
struct SpyBaseData {
  void SetData(const Json& row);

  std::string UserId;
  std::string AcquireFocusBoxInfo;
  std::string Course;
  std::string TeamData;
  int Chance = 0;
  int DailyUsedItemCount = 0;
  DateTime LastUpdateTime;
};

// The run in progress.
struct SpyMap {
  void SetData(const Json& row);

  std::string UserId;
  std::string SpyId;
  std::string BoxInfo;
  std::string BuildInfo;
  std::string FogInfo;
  std::string BuildUsed;
  std::string PlayerPosition;
  std::string TeamDataAndHealthy;
  std::string MonsterInfo;
  std::string MonsterCount;
  std::string BuildView;
  int Oil = 0;
  int Film = 0;
  int Extra = 0;
  int StepDistance = 0;
  int Mode = 0;  // 0 is low flight.
  DateTime InitTime;
};

}  // namespace velkars
