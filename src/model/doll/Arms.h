#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "model/doll/CoreStats.h"
#include "model/doll/DollSimpleData.h"

namespace velkars {

struct Improvement;
struct Skill;

// The profile texts of an arms.
struct ArmsFile {
  std::string Academy;
  std::string BackgroundData;
  std::string CV;
};

// One weapon frame of a doll: static row, display texts and user state. The inherited stats and those after `BigSkill`
// are valid once `CharSystemLogic::UpDateArmsData` has run.
struct Arms : CoreStats {
  static constexpr int kChosenNationality = 6;

  std::string ArmsID;
  std::string CharID;
  int NationalityRaw = 0;
  std::vector<int> NationalityChoices;
  int BuildSecond = 0;
  int BuildOilCost = 0;
  int BuildIronCost = 0;
  int CharClass = 0;
  int Variant = 0;
  int FoodNeed = 0;
  int BaseCost = 0;
  int HighCost = 0;
  int BaseHp = 0;
  int BaseDodge = 0;
  int BaseLuck = 0;
  int BaseCmdValue = 0;
  int BaseReformDegree = 0;
  int Mprc = 0;
  int Aprc = 0;
  int TargetWeight = 0;
  std::vector<std::string> UpgradeList;
  OrderedMap<std::string, int> CombatSkillList;
  std::vector<std::string> LeaderSkillList;
  std::vector<std::string> InitialImprovementList;
  std::vector<int> Jobids;
  int InitialJobid = 0;
  std::string InitialSkinid;
  // A suffix for skin art names, with its underscore; empty for none.
  std::string UpgradeSkinID;

  std::string ArmsName;
  std::string CharName;
  std::string CharNameEn;
  std::string CharNameSh;
  std::string ArmsNo;
  std::string FullName;
  std::string ArmsType;
  std::string PrototypeID;
  ArmsFile FileData;

  bool IsUnlock = false;
  // 0 and empty until the player chooses; read them through Jobid() and Skinid().
  int ChosenJobid = 0;
  std::string ChosenSkinid;
  float ArmsCount = 0;
  int StockCount = 0;
  int NowRankLevel = 0;
  std::string ClassSuit;
  int NationChoice = -1;
  // Indexed by slot, 1 to 3.
  std::array<std::string, 4> ImproveIds{"NONE", "NONE", "NONE", "NONE"};
  std::vector<std::string> UnlockImproveIds;
  std::vector<const Improvement*> UnlockImproves;
  NodeLevels ValuedUpGrades;
  std::array<int, 3> SkillLevel{1, 1, 1};
  std::array<int, 3> SkillLevelMax{1, 1, 1};
  bool CanUpgradeNewArms = false;

  const Skill* BigSkill = nullptr;
  PowerATs PowerAT{};
  int Critica = 0;
  int CritDamage = 0;
  int CmdValue = 0;
  int WeapenVariant = 0;
  int ReformDegree = 0;
  std::map<std::string, int> SkillIdList;

  int Jobid() const { return ChosenJobid != 0 ? ChosenJobid : InitialJobid; }
  const std::string& Skinid() const { return ChosenSkinid.empty() ? InitialSkinid : ChosenSkinid; }
  int Nationality() const;
  // Empty for a slot outside 1 to 3.
  std::string GetImproveIDAtSlot(int slot) const;
  std::vector<const Improvement*> GetUnLockImprovesAtSlot(int slot) const;
  std::vector<const Improvement*> InitialImprovements() const;
  std::map<int, std::map<std::string, int>> RankValuedUpGrades() const;

  void InstBaseDataFromJson(const Json& row);
  void SetStringData(const Json& row);
  void SetArmsDataFromJson(const Json& row);
  void SetArmsData(const ArmsSimpleData& data);
  void ClearData();
  void UpdateNowRankLevel();
  void LvUpGrade(const std::string& nodeId);
  void UpdateNationality(int nation) { NationChoice = nation; }
  void updateArmsCount(float count) { ArmsCount = count; }
  // Hands the node levels to the rank tree, which then unlocks the nodes that have become reachable.
  void ApplyNodeLevels() const;
  // Rebuilds `UnlockImproves` when its size shows that `UnlockImproveIds` has changed.
  void RefreshUnlockImproves();

 private:
  void TakeUserState(const ArmsSimpleData& data);
};

}  // namespace velkars
