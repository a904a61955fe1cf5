#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

class Json;
struct RoguelikeTrainUnit;

// One railway line and what its train does for the rooms that it passes.
struct UserRoguelikeTrainLine {
  void SetUserDataFromJson(const Json& row);
  static constexpr float ArmingDegreeToMonsterGenerationRate = 1.25f;

  // Also recounts the units.
  int GetLineArmingDegree();
  static int GetArmingDegree(int allArmingDegree, int speed, int lineLength);
  static int GetLineMonsterGeneration(int armingDegree);
  static int GetAddHP(int allArmingDegree, int lineLength, int speed);
  // -1 for a train that cannot move.
  static int GetRunRound(int lineLength, int speed);

  int TrainLineid = 0;
  int State = 0;                            // 1 while the train runs.
  std::vector<int> TrainLineInitInfoArray;  // The round it set out in, 1 when it carries resources, its capacity.
  std::vector<int> RoomIndexArray;
  std::vector<std::string> TrainUnitidArray;  // Ids and counts, alternating.
  OrderedMap<int, int> RoomResourcePercent;   // A room that is not listed counts 100.

  const RoguelikeTrainUnit* MainTrainKelto = nullptr;
  int Count_HuoWu = 0;     // Cargo units.
  int Count_WuZhuang = 0;  // Armed units.
  int RunRound = 0;
  int ArmingDegree = 0;
  int AllArmingDegree = 0;
  int MonsterGeneration = 0;
  int AddHP = 0;
};

}  // namespace velkars
