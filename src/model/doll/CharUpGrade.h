#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "model/doll/UpgradeTable.h"

namespace velkars {

// The cost of one breakthrough.
struct CharUpgradeLvUpReq {
  int GoldCost = 0;
  std::string ReqItemID;
  std::string ItemSubID;
  int ReqItemNum = 0;
};

// A doll's breakthrough table.
struct CharUpGrade : UpgradeTable {
  // Despite its name, the doll's id.
  std::string ArmsId;

  void SetBaseDataFromJson(const Json& object);
  void InstUpgrade(const Json& object);
  const std::vector<CharUpgradeLvUpReq>* GetLvUpReq() const;
  const CharUpgradeLvUpReq& GetLvUpReqOnNowLv() const;
  // The level of each of the doll's own skills at an upgrade level; none below level 1.
  const std::vector<int>& SkillUpOnLv(int level) const;

 private:
  std::vector<CharUpgradeLvUpReq> lvUpReq_;
  std::vector<std::vector<int>> skillUp_;
};

// A doll's stack-up table. A level outside it has no cost and no value.
struct CharCmd {
  std::string CharID;

  void SetBaseDataFromJson(const Json& object);
  const OrderedMap<std::string, int>* GetItemReq(int level) const;
  const std::array<int, 7>* GetPriceReq(int level) const;
  int GetCmdValue(int level) const;
  int MaxLevel() const { return static_cast<int>(cmdValue_.size()); }

 private:
  std::vector<OrderedMap<std::string, int>> itemReq_;
  std::vector<std::array<int, 7>> priceReq_;
  std::vector<int> cmdValue_;
};

}  // namespace velkars
