/*
 * Keeps the scouting tables, filled once from the game data, beside the player's state, which is
 * cleared separately. Table loading also reads the scouting settings from the game configuration.
 */
#include "model/scout/ScoutDataProxy.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "model/BaseDataLibrary.h"
#include "model/TableReading.h"
#include "model/config/GameConfig.h"

namespace velkars {

// Leaves the tables and SpyConfig alone, as they do not belong to the player.
void ScoutDataProxy::ResetUserState() {
  SpyBaseData.reset();
  SpyMap.reset();
  SpyId.clear();
  TmpSettle.reset();
  NumberOfUsed = Extra = ForceSubmitMark = 0;
}

void ScoutDataProxy::InstScoutBaseDataFromJson(const Json& data) {
  // The member pointer alone fixes both the record and the key type, so Condition gives a table
  // with int keys.
  const auto read = [&data]<class Record, class Key>(const char* name, Key Record::* key) {
    return ReadTable(OptionalRows(data, name), &Record::SetData, key);
  };
  ScoutMapDic = read("TbSpyMapMap", &ScoutMapData::MapId);
  ScoutBaseConfigDic = read("TbSpyBaseConfigMap", &ScoutBaseConfigData::ScoutId);
  ScoutMonsterDic = read("TbSpyMonsterMap", &ScoutMonsterData::MonId);
  ScoutBoxDic = read("TbSpyBoxMap", &ScoutBoxData::BoxId);
  ScoutBuildingDic = read("TbSpyBuildMap", &ScoutBuildingData::BuildId);
  ScoutAirCraftDic = read("TbSpyScoutAirCraft", &ScoutAirCraftData::AirCraftId);
  ScoutDialogueDic = read("tbSpyScoutAircraftDialog", &ScoutDialogueData::Condition);
  const std::string& settings = BaseDataLibrary::Instance().GameConfig->SpyConfig;
  // Empty settings leave SpyConfig as it was, so users must check that it holds a value.
  if (settings.empty())
    Log::Debug("新侦察Config数据没有配置");
  else
    SpyConfig.emplace().SetData(settings);
}

// Logs and returns null for an unknown id, so callers must check the result.
const ScoutBoxData* ScoutDataProxy::GetBoxData(const std::string& id) const {
  const ScoutBoxData* box = Lookup(ScoutBoxDic, id);
  if (!box) Log::Debug("当前boxid：{}不在配置中，请策划检查", id);
  return box;
}

}  // namespace velkars
