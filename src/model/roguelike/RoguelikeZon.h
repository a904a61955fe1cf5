/*
 * Holds one zone as plain values that SetDataFromJson fills. Numbers start at zero and the lists
 * empty, so a zone without loot or first-pass rewards simply keeps those lists empty.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

namespace velkars {

class Json;

// One zone of the lobby's map choice.
struct RoguelikeZon {
  void SetDataFromJson(const Json& row);

  std::string MapId;
  std::string MapType;
  std::string MapLevel;
  std::string MapName;
  std::string MapDes;
  std::string UnlockReq;
  std::string CostItem;
  int CostCount = 0;
  int CostResCount = 0;
  std::array<int, 2> MapScale{};
  std::vector<std::string> LootItem;
  std::vector<std::string> FirstSReward;
  std::vector<std::string> FirstAReward;
  std::vector<std::string> FirstBReward;
  std::vector<std::string> ScoreDes;
  std::vector<int> ScoreStage;
};

}  // namespace velkars
