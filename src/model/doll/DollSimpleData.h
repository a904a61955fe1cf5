/*
 * Declares the plain records that carry a doll's and an arms' user state from a reply to the live
 * objects. SetData fills one record from one row, and the array functions read a whole list. The
 * records own their strings and lists, so they do not depend on the JSON once filled.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

class Json;

using EquipSlots = std::array<std::string, 6>;
// An empty slot holds the text "NONE" and not an empty string, so compare with that.
inline const EquipSlots kNoEquipment{"NONE", "NONE", "NONE", "NONE", "NONE", "NONE"};

// Rank-tree node id to the level reached.
using NodeLevels = OrderedMap<std::string, int>;
NodeLevels ParseNodeLevels(std::string_view text);

// A doll's user state as a reply carries it.
struct DollSimpleData {
  EquipSlots EquipIDs = kNoEquipment;
  std::string CharID;
  std::string ArmsID;
  int Lv = 0;
  int Exp = 0;
  int UpExp = 0;
  int AddExp = 0;
  // Units of the worn arms, with a fraction for a damaged one. SetDollData passes it to the Arms
  // object, since the doll has no such field.
  float ArmsCount = 0;
  int State = 0;
  bool IsMarried = false;
  std::int64_t MarryTime = 0;
  std::int64_t Date = 0;
  int UpgradeLevel = 0;
  int CmdLevel = 0;
  // Can have any length, unlike the four entries of Doll::AllState.
  std::vector<int> AllState;
  int BossRushNum = 0;
  int FatigueValue = 0;
  std::int64_t FatigueTime = 0;
  std::vector<std::string> RamdomSkinArray;

  void SetData(const Json& row);
  static std::vector<DollSimpleData> NewDataArrayFromJson(const Json& rows);
};

// An arms' user state as a reply carries it.
struct ArmsSimpleData {
  std::string ArmsId;
  std::string ImpIdA;
  std::string ImpIdB;
  std::string ImpIdC;
  std::string Skinid;
  int Jobid = 0;
  float ArmsCount = 0;
  int StockCount = 0;
  std::string ClassSuit;
  std::vector<std::string> UnLockImpIds;
  NodeLevels ValuedUpGrades;

  void SetData(const Json& row);
  static std::vector<ArmsSimpleData> NewDataArrayFromJson(const Json& rows);
};

}  // namespace velkars
