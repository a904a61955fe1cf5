#pragma once

#include <string>
#include <vector>

#include "model/doll/DollSimpleData.h"
#include "model/doll/UpgradeTable.h"

namespace velkars {

// The cost of one level of a node; the two lists are parallel.
struct UpgradeLvUpReq {
  int GoldCost = 0;
  std::vector<std::string> ReqItemID;
  std::vector<int> ReqItemNum;
};

// One node of an arms' rank tree. Level -1 is locked, 0 unlocked but not yet raised.
struct UpGrade : UpgradeTable {
  // First, because every doll's values read them for each raised node.
  std::string SkillId;
  int SkillLevel = 0;
  int RankLevel = 0;
  std::string ID;
  std::string ArmsId;
  std::string Point;
  NodeLevels UpgradeFrontReq;
  // Entry i is the cost of going from level i to i + 1.
  std::vector<UpgradeLvUpReq> LvUpReq;
  std::string UnLockArmsID;
  std::string ImproveID;
  int ImproveLvReq = 0;
  std::string CounterEnvironment;
  std::string CounterEnvironmentName;

  void SetBaseDataFromJson(const Json& row);
  void InstUpgrade(const Json& row);
  void UnLockUpGrade() { SetLv(0); }
  void CheckUnLock(const NodeLevels& levels);
  // Empty until the node has reached the level that unlocks its improvement.
  std::string GetImproveUnLock() const { return Lv >= ImproveLvReq ? ImproveID : std::string(); }
  const UpgradeLvUpReq* GetLvUpReq() const { return GetLvUpReq(Lv); }
  const UpgradeLvUpReq* GetLvUpReq(int level) const;
  const UpgradeLvUpReq& GetLvUpReqOnLv(int level) const { return LvUpReq.at(level); }
  const UpgradeLvUpReq& GetLvUpReqOnNowLv() const { return LvUpReq.at(Lv < 0 ? 0 : Lv); }
  const UpgradeLvUpReq& GetLockedPreLvUpReq() const { return LvUpReq.at(0); }
};

}  // namespace velkars
