/*
 * Copies the server's run replies into plain records, one SetData for each record type. The
 * GetDataArrayFromJson methods hand that SetData to ReadRecords to turn a JSON array into a
 * vector. A map's lists stay here as packed text, and RoguelikeMap::SetData parses them when it
 * takes the record over. A room's battles are the exception and are split at once.
 */
#include "model/roguelike/RoguelikeSimpleData.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"

namespace velkars {

void RoguelikeRunCounts::SetData(const Json& row) {
  MapState = row.Int("mapState");
  Victory = row.Int("victory");
  Logistics = row.Int("logistics");
  Rounds = row.Int("rounds");
  Part = row.Int("part");
  BuildingMaterial = row.Int("buildingMaterial");
  Railway = row.Int("railway");
  CmdMaterial = row.Int("cmdMaterial");
  EventCount = row.Int("eventCount");
  BossPassState = row.Int("bossPassState");
  RandomState = row.Int("randomState");
  CharAddNum = row.Int("charAddNum");
  FirstScore = row.Int("firstScore");
  SecondScore = row.Int("secondScore");
  ThirdScore = row.Int("thirdScore");
  FourthScore = row.Int("fourthScore");
}

void RoguelikeMapSimpleData::SetData(const Json& row) {
  MapID = row.Text("mapID");
  MapShape = row.Text("mapShape");
  MapDetail = row.Text("mapDetail");
  PriceRewardRecord = row.Text("priceRewardRecord");
  ItemRewardRecord = row.Text("itemRewardRecord");
  // Holds the battle tallies as text. Once parsed, RoguelikeMap counts the first two as won and
  // the next two as lost.
  BattleCount = row.Text("battleCount");
  RoomCount = row.Text("roomCount");
  BaseProjectids = row.Text("baseProjectids");
  BaseProjectInfos = row.Text("baseProjectInfos");
  RoleOptions = row.TextOr("roleOptions");
  // The base name is required: this SetData hides the inherited one, so a plain SetData(row) would
  // call itself without end.
  RoguelikeRunCounts::SetData(row);
}

std::vector<RoguelikeMapSimpleData> RoguelikeMapSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords(rows, &RoguelikeMapSimpleData::SetData);
}

void RoguelikeRoomSimpleData::SetData(const Json& row) {
  // The cell's position in the layout, counted from 0. RoguelikeMap::SetUserRoomlikeRooms finds
  // the record by it.
  RoomIndex = row.Int("roomIndex");
  RoomType = row.Int("roomType");
  State = row.Int("state");
  DurabilityValue = row.Int("durabilityValue");
  MonsterGenerationRate = row.Int("monsterGenerationRate");
  Round = row.Int("round");
  TrainLineNum = row.Int("trainLineNum");
  RoomID = row.Text("roomID");
  EventID = row.Text("eventID");
  BuildingID = row.Text("buildingID");
  ChoiceInfo = row.Text("choiceInfo");
  // Cleared first so that a second read into the same record does not keep battles from the one
  // before.
  BattleEventDic.clear();
  // Groups are parted by "|" and hold a key and a battle: "7_2,40|7_3,41" maps "7_2" to "40" and
  // "7_3" to "41".
  for (const std::string& group : SplitList(row.Text("battleEvent"), '|')) {
    const auto choiceAndBattle = row::Parts(group, ',', 2);
    BattleEventDic.Add(choiceAndBattle[0], choiceAndBattle[1]);
  }
}

std::vector<RoguelikeRoomSimpleData> RoguelikeRoomSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords(rows, &RoguelikeRoomSimpleData::SetData);
}

// The id is enough, since being in the list is the news: RoguelikeMapSkill::SetData unlocks the
// skill without looking at the record.
void RoguelikeMapSkillSimpleData::SetData(const Json& row) { SkillID = row.Text("skillID"); }

std::vector<RoguelikeMapSkillSimpleData> RoguelikeMapSkillSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords(rows, &RoguelikeMapSkillSimpleData::SetData);
}

void RoguelikeMapBaseStoreSimpleData::SetData(const Json& row) {
  SkillID = row.Text("skillID");
  BuyCount = row.Int("buyCount");
}

std::vector<RoguelikeMapBaseStoreSimpleData> RoguelikeMapBaseStoreSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords(rows, &RoguelikeMapBaseStoreSimpleData::SetData);
}

}  // namespace velkars
