#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/RowFormats.h"

namespace velkars {

class Json;

// One prize of a box gacha.
struct GachaboxReward {
  void SetBaseDataFromJson(const Json& row);

  std::string RewardID;
  std::string GachaID;
  int OrderIndex = 0;
  int DrawCount = 0;
  int Goal = 0;  // 1 marks the prize that opens the next box.
  std::vector<int> PriceReward;
  CountMap ItemReward;
};

// The player's state of one box, as a reply carries it.
struct GachaboxSimpleData {
  void SetData(const Json& row);
  static std::vector<GachaboxSimpleData> GetDataArrayFromJson(const Json& rows);

  std::string GachaID;
  int NowCount = 0;
  std::vector<int> NowRewardCount;
};

// A box of a fixed number of prizes, and what the player has drawn from it.
struct Gachabox {
  virtual void SetBaseDataFromJson(const Json& row);
  virtual ~Gachabox() = default;
  void SetData(const GachaboxSimpleData& state);
  virtual void ReSet();

  std::string GachaID;
  std::string GachaName;
  std::string Banner;
  std::string ItemReqID;
  int Step = 0;
  int BoxType = 0;
  int DrawCount = 0;
  int AllCount = 0;
  int ItemReqNum = 0;
  std::vector<std::shared_ptr<GachaboxReward>> GachaboxRewards;

  bool IsUnlock = false;
  int NowCount = 0;
  std::vector<int> NowRewardCount;  // In the order of GachaboxRewards.
};

// A box of a story collection, opened by a cleared event and the box before it.
struct STGachabox : Gachabox {
  void SetBaseDataFromJson(const Json& row) override;
  void ReSet() override;
  // True when the box is unlocked.
  bool GetLockState() const;
  bool IsGoalDrawn() const;

  std::string EventCondition;
  std::string FrontGachaId;
};

}  // namespace velkars
