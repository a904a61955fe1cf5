/*
 * Reads the scouting tables, the game settings and the player's saved run from rows or text. Most
 * lists and pools stay raw text for later use. A few values are worked out at once: a building's
 * oil and film, an aircraft's radii and flags, the dialogue lines and the settings. Readers assign
 * field by field, so a field that a reader does not touch keeps its value.
 */
#include "model/scout/ScoutRecords.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/RowGroups.h"

namespace velkars {

void ScoutMapData::SetData(const Json& row) {
  MapId = row.Text("mapId");
  Skin = row.Text("skin");
  HighArea = row.Text("highArea");
  BuildArea = row.Text("buildArea");
  MonsterPool = row.Text("monsterPool");
  AircraftIds = row.Text("aircraftId");
  EvacuationBuild = row.Text("evacuationBuild");
  R1Radius = row.Text("r1Radius");
  R2Radius = row.Text("r2Radius");
  R3Radius = row.Text("r3Radius");
  // The keys for oil are spelled "oli" in this row, here and in both consumption keys, and must
  // stay so to match the data.
  InitialOil = row.Int("initialOli");
  InitialFilm = row.Int("initialFilm");
  OilConsumptionLow = row.Int("oliConsumptionLow");
  OilConsumptionHigh = row.Int("oliConsumptionHigh");
  R1GuaranteeWonderCount = row.Text("r1GuaranteeWonderCount");
  R1GuaranteeSupplyCount = row.Text("r1GuaranteeSupplyCount");
  R2GuaranteeWonderCount = row.Text("r2GuaranteeWonderCount");
  R2GuaranteeSupplyCount = row.Text("r2GuaranteeSupplyCount");
  R3GuaranteeWonderCount = row.Text("r3GuaranteeWonderCount");
  R3GuaranteeSupplyCount = row.Text("r3GuaranteeSupplyCount");
}

void ScoutBaseConfigData::SetData(const Json& row) {
  ScoutId = row.Text("spyId");
  MapId = row.Text("mapId");
  Name = row.Text("name");
  Multiplier = row.Text("multiplier");
  // Both times stay text and are turned into numbers only when IsListed needs them, so an area
  // that is not timed is never parsed for them.
  CloseingTime = row.Text("closingTime");
  OpeningTime = row.Text("openingTime");
  FocusBox = row.Text("focusBox");
  EventId = row.Text("eventId");
  ScoutType = row.Int("spyType");
  GuaranteedRewardsBR = row.Text("guaranteedRewardsBR");
  GuaranteedRewardsItem = row.Text("guaranteedRewardsItem");
  SuccessRewardsBR = row.Text("successRewardsBR");
  SuccessRewardsItem = row.Text("successRewardsItem");
  PotentialRewardsBR = row.Text("potentialRewardsBR");
  PotentialRewardsItem = row.Text("potentialRewardsItem");
}

void ScoutMonsterData::SetData(const Json& row) {
  MonId = row.Text("monId");
  SkinId = row.Text("skinId");
  BoxPool = row.Text("boxPool");
  RangeProbability = row.Text("rangeProbability");
  MonType = row.Int("monType");
  PathFindingType = row.Int("pathfindingType");
  Damage = row.Int("damage");
  MinDistance = row.Int("minDistance");
  IsHighLandSpawn = row.Int("isHighLandSpawn");
}

void ScoutBoxData::SetData(const Json& row) {
  BoxId = row.Text("boxId");
  SkinId = row.Text("skinId");
  ItemIdPool = row.Text("itemIdPool");
  ResourcePool = row.Text("resourcePool");
  BoxType = row.Int("boxType");
}

void ScoutBuildingData::SetData(const Json& row) {
  BuildId = row.Text("buildId");
  SkinId = row.Text("skinId");
  MonId = row.Text("monId");
  ProbabilityA = row.Text("probabilityA");
  ProbabilityB = row.Text("probabilityB");
  CommonBox = row.Text("commonBox");
  ResourcePool = row.Text("resourcePool");
  BoxSkin = row.Text("boxSkin");
  BuildType = row.Int("buildType");
  Volume = row.Int("volume");
  // Must come after ResourcePool is read, since the amounts are taken from it.
  GetOilAndFilmNum();
}

void ScoutAirCraftData::SetData(const Json& row) {
  AirCraftId = row.Text("aircraftId");
  EffectType = row.Text("type");
  Scope = row.Text("scope");
  SkinId = row.Text("skinId");
  OilCost = row.Int("oil");
  FilmCost = row.Int("film");
  // The text before the colon names the effect and the number after it is the radius.
  // "getBuildingInfo:3" gives Operation 1 and ScoutRadius 3; another name gives Operation 0 with
  // its own radius.
  const auto [operation, radius] = row::Pair(EffectType, ':');
  Operation = operation == "getBuildingInfo" ? 1 : 0;
  ScoutRadius = radius;
  const auto [selectable, reach] = row::Pair(Scope, ':');
  // Only the exact text "false" forbids choosing the centre. "false:5" therefore gives false with
  // a MoveRadius of 5, and any other word before the colon gives true.
  CanSelectCenter = selectable != "false";
  MoveRadius = reach;
}

void ScoutDialogueData::SetData(const Json& row) {
  Condition = row.Int("triggerId");
  // One cell holds several lines for a pilot, parted by '@', so "a@b" gives two.
  Dia_ac1s = Split(row.Text("dialogue_ac1"), '@');
  Dia_ac2s = Split(row.Text("dialogue_ac2"), '@');
  Dia_ac3s = Split(row.Text("dialogue_ac3"), '@');
}

// DailyUsedItemCount is not part of this row and keeps its value here.
void SpyBaseData::SetData(const Json& row) {
  UserId = row.Text("userId");
  AcquireFocusBoxInfo = row.Text("acquireFocusBoxInfo");
  Course = row.Text("course");
  TeamData = row.Text("teamData");
  Chance = row.Int("chance");
  // A blank time is skipped before it is read as a number, and LastUpdateTime then keeps what it
  // had. Otherwise Unix milliseconds become local time.
  if (!row["lastUpdateTime"].IsBlank()) LastUpdateTime = DateTime::LocalFromUnixMs(row.Long("lastUpdateTime"));
}

void SpyMap::SetData(const Json& row) {
  UserId = row.Text("userId");
  SpyId = row.Text("spyId");
  BoxInfo = row.Text("boxInfo");
  BuildInfo = row.Text("buildInfo");
  FogInfo = row.Text("fogInfo");
  BuildUsed = row.Text("buildUsed");
  PlayerPosition = row.Text("playerPosition");
  TeamDataAndHealthy = row.Text("teamDataAndHealthy");
  MonsterInfo = row.Text("monsterInfo");
  MonsterCount = row.Text("monsterCount");
  // Read with a fallback, unlike the other texts of the run.
  BuildView = row.TextOr("buildView");
  Oil = row.Int("oil");
  Film = row.Int("film");
  Extra = row.Int("extra");
  StepDistance = row.Int("stepDistance");
  Mode = row.Int("mode");
  InitTime = DateTime::LocalFromUnixMs(row.Long("initTime"));
}

// Permanent areas are listed at once, without parsing their times. For timed ones both ends count:
// with an opening of 100 and a closing of 200, the times 100 and 200 are listed and 201 is not.
// Any other type is never listed. The server time must be in the same unit as the two texts.
bool ScoutBaseConfigData::IsListed(int64_t serverTime) const {
  return ScoutType == 0 ||
         (ScoutType == 1 && ParseLong(OpeningTime) <= serverTime && serverTime <= ParseLong(CloseingTime));
}

void ScoutBuildingData::GetOilAndFilmNum() {
  // Reset first, so that the early return below leaves both amounts at 0 and a reload keeps
  // nothing old.
  OilNum = FilmNum = 0;
  const auto entries = SplitList(ResourcePool);
  if (entries.size() > 2) {
    Log::Debug("建筑资源配置数据超出[不只有油和胶卷]，请检查");
    return;
  }
  // The entries "oil:5" and "film:3" give 5 and 3 in either order. Amounts are assigned, not
  // added, so a repeated name keeps its last amount.
  for (const std::string& entry : entries) {
    const auto [name, amount] = row::Pair(entry, ':');
    (name == "oil" ? OilNum : FilmNum) = amount;
  }
}

// Splits one underscore-separated text by position, so the order of the parts is the format. Part
// 7 is not read.
void SpyConfig::SetData(std::string_view text) {
  auto parts = row::Parts(text, '_', 9);
  // Gives exactly eleven parts, with empty ones added at the end of a shorter text, so the reads
  // of parts 9 and 10 stay in range. A text of nine parts thus leaves ItemIDForIncreaseChance
  // empty and ItemDailyMaxConsumeCount 0.
  parts.resize(11);
  TokensBRConsume = parts[0];
  TokensItemConsumeMap = parts[1];
  ExtraBRConsume = parts[2];
  ExtraItemConsumeMap = parts[3];
  Intervals = parts[4];
  // A part that does not parse as a number counts as 0 here, as for the two other numbers.
  MaxChance = TryParseInt(parts[5]).value_or(0);
  RestoreChance = TryParseInt(parts[6]).value_or(0);
  MinDisFromMonToUser = parts[8];
  ItemIDForIncreaseChance = parts[9];
  ItemDailyMaxConsumeCount = TryParseInt(parts[10]).value_or(0);
}

}  // namespace velkars
