#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/doll/CharUpGrade.h"
#include "model/doll/DollInfo.h"
#include "model/doll/DollSimpleData.h"

namespace velkars {

struct NpcBaseInfo;

// One doll of the game: her static row with the user's state laid over it.
struct Doll {
  static constexpr int kGround = 1;
  static constexpr int kSky = 2;

  std::string CharID;
  int Statistics = 1;
  std::string CharName;
  std::string CharDec;
  // Where the doll is obtained.
  std::string CharDecDrop;
  int BaseRare = 0;
  int Star = 0;
  int CharType = 0;
  std::string BaseArmsID;
  int ReformDegree = 0;
  // Growth per level, one entry for each band of 20 levels.
  std::vector<float> HitGrowth, DodgeGrowth, LuckGrowth, HpGrowth;
  std::vector<float> PowerAGGrowth, PowerAAGrowth, ArmorGrowth, ArmorPenetrationGrowth;
  std::string PieceItemid;
  int PieceNum = 0;
  std::vector<std::string> CombatSkillList;
  std::array<int, 2> Shopids{-1, -1};
  bool InRoom = false;
  velkars::CharUpGrade CharUpGrade;
  velkars::CharCmd CharCmd;
  std::vector<std::string> ArmsIdList;

  std::string NowArmsID = "NONE";
  std::vector<std::string> RamdomSkinArray;
  std::string RamdomSkin;
  int Lv = 0;
  int Exp = 0;
  int UpExp = 0;
  int UpgradeLevel = 0;
  int CmdLevel = 0;
  int State = 0;
  // 2 means busy: entry 1 on the armoured train, 2 on an expedition map, 3 in a commissioned operation.
  std::array<int, 4> AllState{-1, -1, -1, -1};
  int FatigueValue = 0;
  std::int64_t FatigueTime = 0;
  bool IsMarried = false;
  std::int64_t MarryTime = 0;
  EquipSlots EquipIDs = kNoEquipment;
  int DollCount = 0;
  std::int64_t Date = 0;
  int BossRushNum = 0;
  bool CanBreakThrough = false;
  bool CanStackUp = false;

  // The star rank shown.
  int Rare() const { return Star + UpgradeLevel; }
  bool IsOwned() const { return State > 0; }
  // What the doll is busy with; empty when she is free.
  std::string GetStateStr() const;

  void InstBaseDataFromJson(const Json& row);
  void ClearData();
  void SetDollData(const DollSimpleData& data);
  void UpdateFatigueData(const Json& row);
  // Kind 1 also completes the base arms' rank tree, kind 2 that of every owned arms.
  void SetQuickItemDollData(const Json& reply, int kind);
  void addUpgradeLevel() { ++UpgradeLevel; }
  void addCmdLevel() { ++CmdLevel; }
  void refreshBossRushNum(int count) { BossRushNum = count; }
  void SetMarried(std::int64_t time);
  void ChangeArms(const std::string& armsid);
  void SetRamDomSkin(std::string_view skinIds);
  void ActionRanDomSkin();

  static int charGroupValue(std::span<const float> growth, int level);
  int charGroupValue(std::span<const float> growth) const { return charGroupValue(growth, Lv); }
  CoreStats GrowthAt(int level) const;
  // What levelling from the current level to `level` gains.
  DollInfo getCharGroupValue(int level) const;
  // The values of an owned doll. Recomputes her current arms on the way.
  DollInfo getDollInfo() const;
  // Without equipment and bonuses; in the arms' current job when none is given.
  DollInfo getPreDollInfo(const std::string& armsid, int level, const Job* job) const;
  // Fully grown, as recruitment shows her.
  DollInfo getPreCharPoolDollInfo(const std::string& armsid) const;
  DollInfo getNpcInfo(const NpcBaseInfo& npc) const;
};

}  // namespace velkars
