#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/RowFormats.h"

namespace velkars {

class Json;
struct RoguelikeMap;

// One doll of the run.
struct UserRoguelikeChar {
  void SetUserDataFromJson(const Json& row);
  void AddCmdLevel() { ++CmdLevel; }

  std::string Charid;
  std::string Armsid;
  int Level = 0;
  int CmdLevel = 0;
  std::vector<std::string> EquipmentArrray;  // An empty slot has an empty id.
  std::vector<int> JobidArray;
  CountMap ExtendAttributesDic;  // When filled, it replaces seven base attributes.
};

// The run state of one arms.
struct UserRoguelikeArms {
  void SetUserDataFromJson(const Json& row);

  std::string Armsid;
  std::string Skinid;
  int Jobid = 0;
  int StockCount = 0;
  float ArmsCount = 0;
};

// One item stack of the run.
struct UserRoguelikeItem {
  void SetUserDataFromJson(const Json& row);
  enum Kind { kNone, kKeyItem, kEquipment, kTrainUnit, kMapItem };

  static int GetTypeForID(std::string_view id);
  int GetItemType() const { return GetTypeForID(Itemid); }

  std::string Itemid;
  std::string Operation;  // Where a map item was placed.
  int Number = 0;
};

// One monster on the map.
struct UserRoguelikeMonster {
  void SetUserDataFromJson(const Json& row);
  enum States { COMMON_STATE = 1, BATTLE_STATE, MOVE_END_STATE, DEAD_STATE, BOSS_INIT };
  static constexpr int ROUND_BITS = 16;
  static constexpr int ROUND_COUNT = 65535;
  static constexpr int ALL_COUNT = 65535;

  std::string Key() const { return MonsterID + "_" + std::to_string(Index); }
  int RoundActionPoint() const { return ActionPoint & ROUND_COUNT; }
  int AllActionPoint() const { return (ActionPoint >> ROUND_BITS) & ALL_COUNT; }

  std::string MonsterID;
  std::string BattleEventID;
  std::string SkinID;
  int Index = 0;
  int State = 0;
  int RoomIndex = 0;
  int ActionPoint = 0;  // The points used this round in the low half, the points left in the high half.
  bool DisplayFlag = false;
};

// The factory's order; it runs while it has entries.
struct UserRoguelikeOrder {
  void SetUserDataFromJson(const Json& row);
  void Clear() { *this = {}; }

  CountMap ArmsInfoDic;
  int OrderCost = 0;
};

// One team of the run.
struct UserRoguelikeSingleTeam {
  void SetUserDataFromJson(const Json& row);
  std::string GetTeamData() const;
  void SetTeamData(std::string_view text) { DollPointDic = row::FlatPairs(text); }
  // Battles allowed a round on the map that is shown, if any; -1 for no limit.
  int BattleMax(const RoguelikeMap* shownMap) const;

  int Teamid = 0;
  int BattleCount = 0;
  int RoomIndex = 0;      // Above 0 while it guards a room.
  CountMap DollPointDic;  // 1 marks a leader.
};

}  // namespace velkars
