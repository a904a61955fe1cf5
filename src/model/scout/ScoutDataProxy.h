#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/mvc/Facade.h"
#include "model/RecordTable.h"
#include "model/scout/ScoutRecords.h"

namespace velkars {

class Json;
struct Settlement;

// The scouting mode's tables and the player's run.
class ScoutDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "ScoutDataProxy";

  ScoutDataProxy() : Proxy(NAME) {}

  void ResetUserState();
  // Needs the game configuration.
  void InstScoutBaseDataFromJson(const Json& data);
  // These five throw on an unknown id.
  const ScoutMapData& GetMapData(const std::string& id) const { return *ScoutMapDic.at(id); }
  const ScoutBaseConfigData& GetBaseConfigData(const std::string& id) const { return *ScoutBaseConfigDic.at(id); }
  const ScoutMonsterData& GetMonsterData(const std::string& id) const { return *ScoutMonsterDic.at(id); }
  const ScoutBuildingData& GetBuildingData(const std::string& id) const { return *ScoutBuildingDic.at(id); }
  const ScoutAirCraftData& GetAirCraftData(const std::string& id) const { return *ScoutAirCraftDic.at(id); }
  const ScoutBoxData* GetBoxData(const std::string& id) const;

  RecordTable<ScoutMapData> ScoutMapDic;
  RecordTable<ScoutBaseConfigData> ScoutBaseConfigDic;
  RecordTable<ScoutMonsterData> ScoutMonsterDic;
  RecordTable<ScoutBoxData> ScoutBoxDic;
  RecordTable<ScoutBuildingData> ScoutBuildingDic;
  RecordTable<ScoutAirCraftData> ScoutAirCraftDic;
  RecordTable<ScoutDialogueData, int> ScoutDialogueDic;
  std::optional<velkars::SpyConfig> SpyConfig;

  std::shared_ptr<velkars::SpyBaseData> SpyBaseData;
  std::shared_ptr<velkars::SpyMap> SpyMap;
  std::string SpyId;     // The area of the run in progress.
  int NumberOfUsed = 0;  // Fast restores left today.
  int Extra = 0;         // -1 when the run cannot be continued.
  int ForceSubmitMark = 0;
  // The end of the run that came with the last move or building, which the map plays out before its settlement.
  std::shared_ptr<Settlement> TmpSettle;
};

}  // namespace velkars
