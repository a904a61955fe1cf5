#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/RowFormats.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "model/roguelike/RoguelikeSimpleData.h"

namespace velkars {

class Json;
struct RoguelikeBaseProject;

// One map's configuration and the player's run on it.
struct RoguelikeMap : RoguelikeRunCounts {
  void SetBaseDataFromJson(const Json& row);
  void SetData(const RoguelikeMapSimpleData& run);
  // Ends the run; the layout, the scores and the base projects stay.
  void ReSet();
  bool IsRunning() const { return State == 1 && MapState > 0; }
  void ClearUserRoomlikeRooms() { UserRoguelikeRooms.clear(); }
  // Appends one record for each cell of the layout, taking those that the server sent out of `rooms`.
  void SetUserRoomlikeRooms(std::vector<RoguelikeRoomSimpleData>& rooms);
  void UpdateUserRoomType();
  // The best score in each mode.
  std::array<int, 4> MapScore() const { return {FirstScore, SecondScore, ThirdScore, FourthScore}; }
  int BattleSuccNum() const { return BattleCount.at(0) + BattleCount.at(1); }
  int BattleFailNum() const { return BattleCount.at(2) + BattleCount.at(3); }
  // In the order of every run cost: part, building material, victory, railway, command material.
  void ReduceBaseResource(const std::vector<int>& cost);
  void UserPart(int amount) { Part -= amount; }
  bool IsBaseProjectUnlock(const std::string& projectId) const;
  // The project while it is active in the current round, else none.
  const RoguelikeBaseProject* IsBaseProjectInfoUnlock(const std::string& projectId) const;
  std::vector<const RoguelikeBaseProject*> GetActionBaseProject() const;

  std::string MapID;
  std::string PrevMapID;
  int MapType = 0;
  int MapLevel = 0;
  int State = 0;
  int ProtectRange = 0;
  int OrderLimitInit = 0;
  int OrderResourceIndex = 0;
  int RandomCharScore = 0;
  int CharAddScore = 0;
  int BossDefeatScore = 0;
  int64_t EndTimeT = 0;
  float ComplexScale = 0;
  float RoomScale = 0;
  float VisibilityScale = 0;
  float ResourceScale = 0;
  std::vector<int> MapScaleArray;
  std::vector<int> CapitalArray;
  std::vector<int> BaseDoorsArray;
  std::vector<int> ExtendPercent;
  std::vector<int> ExtendState;
  std::vector<int> ExtendRank;
  std::vector<int> TrainUnitCostAddRange;
  std::vector<int> TrainUnitCostAddFix;
  std::string ItemReqID;
  int ItemReqNum = 0;
  int BaseStaminaCost = 0;
  std::vector<std::vector<int>> PriceRewardArray;
  std::vector<RoguelikeMapRankReward> RoguelikeMapRankRewardList;

  std::string MapShape;   // The layout's seed.
  std::string MapDetail;  // One code for each grid cell, joined by ",".
  std::string RoleOptions;
  std::string BaseProjectids;
  std::vector<int> PriceRewardRecord;
  std::vector<int> BattleCount;
  std::vector<int> RoomCount;
  CountMap ItemRewardRecord;
  CountMap BaseProjectInfos;  // The round in which each action skill was started.
  std::vector<std::shared_ptr<RoguelikeRoomSimpleData>> UserRoguelikeRooms;
};

}  // namespace velkars
