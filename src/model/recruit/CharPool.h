#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velkars {

class Json;

// One way to draw: its price, time window and limit.
struct CharPool {
  void SetDataFromJson(const Json& row);
  static constexpr char kNovicePoolId[] = "A99910";

  std::string ID;
  std::string Name;
  std::string Group;
  std::string Itemid;
  std::string Description;
  std::string TargetCharIds;
  std::string ResetBRConsume;
  int CountReq = 0;
  int CountReward = 0;
  int DrawCount = 0;
  int ResetLimit = 0;
  int ItemCount = 0;
  int DrawCountNow = 0;
  int PoolType = 0;  // 1 is a pick-up pool.
  int64_t StartTimeT = 0;
  int64_t EndTimeT = 0;
  std::array<int, 7> PriceReq{};
  std::vector<std::string> ItemReq;  // Never empty; a pick-up pool lists the one-draw and the ten-draw item.
};

// The player's state in one pick-up pool.
struct UserCharPool {
  void SetDataFromJson(const Json& row);

  std::string id;
  std::string userid;
  std::string poolid;
  std::string drawCount;
  std::string updateTime;
  std::string repeatedCount;
  std::string targetCharId;
  std::string resetNumbers;
};

// One tab of the draw panel: its banner and at least one pool.
struct CharPoolGroup {
  void SetDataFromJson(const Json& entry);
  void SetUserPool(const Json& entry);
  void SetResetInfo();
  void SetTargetFlagAndCurProb(bool flag, double probability);
  bool IsPickUpPool() const { return CharPoolList.at(0)->PoolType == 1; }
  bool IsShowPickPanel() const;
  bool CanReset() const { return IsPickUpPool() && UserSimpleCharPool && ResetNum != 0; }
  bool IsShowResetCost() const { return UserSimpleCharPool.has_value(); }

  std::string PoolGroup;
  std::string Title;
  std::string Probability;
  std::string Label;
  std::string ResetCostName;
  std::vector<std::string> ArrBackGround_1;
  std::vector<std::string> ArrBackGround_2;
  std::vector<std::string> ArrDollId;
  std::vector<std::string> ArrEffect_1;
  std::vector<std::string> ArrEffect_2;
  std::vector<std::string> ArrEffect_3;
  std::vector<std::string> ArrEffect_b1;
  std::vector<std::string> ArrEffect_b2;
  std::vector<std::string> ArrEffect_b3;
  std::vector<std::shared_ptr<CharPool>> CharPoolList;
  std::optional<UserCharPool> UserSimpleCharPool;
  double CurrentProbability = 0;
  int ResetLimit = -1;
  int ResetNum = -1;
  int ResetCostCount = 0;
  bool OnTargetFlag = false;
};

}  // namespace velkars
