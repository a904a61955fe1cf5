#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/doll/CoreStats.h"

namespace velkars {

class Json;

// What a doll's breakthrough table and a rank-tree node share: values per level and the level reached. The inherited
// stats are the gains of that level, not a sum over levels. Lookups count levels from 1 and throw outside the table.
struct UpgradeTable : CoreStats {
  // Beside the stats, so that adding up a tree's raised nodes reads as few cache lines as it can.
  int MaxLv = 0;
  int Lv = 0;
  int Critical = 0;
  int CritDamage = 0;
  int ReformDegree = 0;
  std::string Name;
  std::string Dec;
  std::string Icon;
  std::vector<int> CharLvReq;

  void Reset() { SetLv(-1); }
  void SetLv(int level);
  bool LvUp();
  bool IsLvMax() const { return Lv >= MaxLv; }
  void UpdateBatData();

  CoreStats GetStatsOnLv(int level) const;
  int GetReacOnLv(int level) const;
  int GetMaxHpOnLv(int level) const;
  int GetAGPowerOnLv(int level) const;
  int GetAAPowerOnLv(int level) const;
  const std::vector<float>& GetATPowerOnLv(int level) const;
  int GetDodgeOnLv(int level) const;
  int GetArmorOnLv(int level) const;
  int GetATArmorOnLv(int level) const;
  int GetHitOnLv(int level) const;
  int GetCriticalOnLv(int level) const;
  int GetCritDamageOnLv(int level) const;
  int GetLuckOnLv(int level) const;
  int GetTargetWeightsOnLv(int level) const;
  int GetCharLvReqOnLv(int level) const;
  int GetReformDegreeOnLv(int level) const;

 protected:
  void ReadTable(const Json& row);

 private:
  enum Gain : uint8_t {
    kReac,
    kHp,
    kPowerAG,
    kPowerAA,
    kDodge,
    kArmorPenetration,
    kArmorRating,
    kHit,
    kCritical,
    kCritDamage,
    kLuck,
    kTargetWeight,
    kReformDegree,
    kGainCount
  };
  int GainOnLevel(Gain gain, int level) const;

  // The per-level lists of every gain, one after another: a table is read for each node of every rank tree, and
  // one allocation a node costs far less memory than one a list.
  std::vector<int> gains_;
  std::array<uint16_t, kGainCount + 1> gainStarts_{};
  std::vector<std::vector<float>> powerATs_;
};

}  // namespace velkars
