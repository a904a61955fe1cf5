#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

class Json;

// The counts and scores of a run on a map, which the reply and the map hold alike.
struct RoguelikeRunCounts {
  void SetData(const Json& row);

  int MapState = 0;  // 0 until a layout is stored.
  int Victory = 0;
  int Logistics = 0;
  int Rounds = 0;
  int Part = 0;
  int BuildingMaterial = 0;
  int Railway = 0;
  int CmdMaterial = 0;
  int EventCount = 0;
  int BossPassState = 0;
  int RandomState = 0;
  int CharAddNum = 0;
  int FirstScore = 0;
  int SecondScore = 0;
  int ThirdScore = 0;
  int FourthScore = 0;
};

// A map's run values, as a reply carries them.
struct RoguelikeMapSimpleData : RoguelikeRunCounts {
  void SetData(const Json& row);
  static std::vector<RoguelikeMapSimpleData> GetDataArrayFromJson(const Json& rows);

  std::string MapID;
  std::string MapShape;
  std::string MapDetail;
  std::string PriceRewardRecord;
  std::string ItemRewardRecord;
  std::string BattleCount;
  std::string RoomCount;
  std::string BaseProjectids;
  std::string BaseProjectInfos;
  std::string RoleOptions;
};

// One cell of a run map, as the server keeps it.
struct RoguelikeRoomSimpleData {
  void SetData(const Json& row);
  static std::vector<RoguelikeRoomSimpleData> GetDataArrayFromJson(const Json& rows);

  int RoomIndex = 0;
  int RoomType = 0;
  int State = 0;
  int DurabilityValue = 0;
  int MonsterGenerationRate = 0;
  int Round = 0;
  int TrainLineNum = 0;
  std::string RoomID;
  std::string EventID;
  std::string BuildingID;
  std::string ChoiceInfo;  // Three parts: the second is the choice, the third the reward slot that applied.
  OrderedMap<std::string, std::string> BattleEventDic;  // By event id, "_" and choice id.
};

// A map skill that the player has.
struct RoguelikeMapSkillSimpleData {
  void SetData(const Json& row);
  static std::vector<RoguelikeMapSkillSimpleData> GetDataArrayFromJson(const Json& rows);

  std::string SkillID;
};

// How often a base-store offer was bought.
struct RoguelikeMapBaseStoreSimpleData {
  void SetData(const Json& row);
  static std::vector<RoguelikeMapBaseStoreSimpleData> GetDataArrayFromJson(const Json& rows);

  std::string SkillID;
  int BuyCount = 0;
};

}  // namespace velkars
