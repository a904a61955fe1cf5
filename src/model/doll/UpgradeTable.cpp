#include "model/doll/UpgradeTable.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "model/RowLists.h"

namespace velkars {

namespace {

template <class Value>
const Value& OnLevel(const std::vector<Value>& values, int level) {
  if (level < 1 || level > std::ssize(values)) Fail("upgrade level {} is outside 1 to {}", level, values.size());
  return values[level - 1];
}

}  // namespace

void UpgradeTable::ReadTable(const Json& row) {
  Name = row.Text("name");
  Dec = row.Text("description");
  Icon = row.Text("icon");
  MaxLv = row.Int("maxLevel");
  reacs_ = row::SparseIntList(row, "reacs");
  hps_ = row::SparseIntList(row, "hps");
  powerAGs_ = row::SparseIntList(row, "powerAGs");
  powerAAs_ = row::SparseIntList(row, "powerAAs");
  dodges_ = row::SparseIntList(row, "dodges");
  armorPenetrations_ = row::SparseIntList(row, "armorPenetrations");
  armorRatings_ = row::SparseIntList(row, "armorRatings");
  hits_ = row::SparseIntList(row, "hits");
  criticals_ = row::SparseIntList(row, "criticals");
  critDamages_ = row::SparseIntList(row, "critDamages");
  lucks_ = row::SparseIntList(row, "lucks");
  targetWeights_ = row::SparseIntList(row, "targetWeights");
  CharLvReq = row::SparseIntList(row, "charLevelReqs");
  reformDegrees_ = row::SparseIntList(row, "reformDegrees");
  powerATs_ = row::SparseFloatGroups(row, "powerATs");
  if (MaxLv < 0 || MaxLv > std::ssize(hps_))
    Fail("key \"maxLevel\": {} does not fit {} levels of gains", MaxLv, hps_.size());
}

void UpgradeTable::SetLv(int level) {
  Lv = std::min(level, MaxLv);
  UpdateBatData();
}

bool UpgradeTable::LvUp() {
  if (IsLvMax()) return false;
  SetLv(Lv + 1);
  return true;
}

void UpgradeTable::UpdateBatData() {
  const bool raised = Lv >= 1;
  static_cast<CoreStats&>(*this) = raised ? GetStatsOnLv(Lv) : CoreStats();
  Critical = raised ? GetCriticalOnLv(Lv) : 0;
  CritDamage = raised ? GetCritDamageOnLv(Lv) : 0;
  ReformDegree = raised ? GetReformDegreeOnLv(Lv) : 0;
}

CoreStats UpgradeTable::GetStatsOnLv(int level) const {
  return {.Hp = GetMaxHpOnLv(level),
          .Reac = GetReacOnLv(level),
          .PowerAG = GetAGPowerOnLv(level),
          .PowerAA = GetAAPowerOnLv(level),
          .Dodge = GetDodgeOnLv(level),
          .AP = GetATArmorOnLv(level),
          .Armor = GetArmorOnLv(level),
          .Hit = GetHitOnLv(level),
          .Luck = GetLuckOnLv(level)};
}

int UpgradeTable::GetReacOnLv(int level) const { return OnLevel(reacs_, level); }
int UpgradeTable::GetMaxHpOnLv(int level) const { return OnLevel(hps_, level); }
int UpgradeTable::GetAGPowerOnLv(int level) const { return OnLevel(powerAGs_, level); }
int UpgradeTable::GetAAPowerOnLv(int level) const { return OnLevel(powerAAs_, level); }
const std::vector<float>& UpgradeTable::GetATPowerOnLv(int level) const { return OnLevel(powerATs_, level); }
int UpgradeTable::GetDodgeOnLv(int level) const { return OnLevel(dodges_, level); }
int UpgradeTable::GetArmorOnLv(int level) const { return OnLevel(armorRatings_, level); }
int UpgradeTable::GetATArmorOnLv(int level) const { return OnLevel(armorPenetrations_, level); }
int UpgradeTable::GetHitOnLv(int level) const { return OnLevel(hits_, level); }
int UpgradeTable::GetCriticalOnLv(int level) const { return OnLevel(criticals_, level); }
int UpgradeTable::GetCritDamageOnLv(int level) const { return OnLevel(critDamages_, level); }
int UpgradeTable::GetLuckOnLv(int level) const { return OnLevel(lucks_, level); }
int UpgradeTable::GetTargetWeightsOnLv(int level) const { return OnLevel(targetWeights_, level); }
int UpgradeTable::GetCharLvReqOnLv(int level) const { return OnLevel(CharLvReq, level); }
int UpgradeTable::GetReformDegreeOnLv(int level) const { return OnLevel(reformDegrees_, level); }

}  // namespace velkars
