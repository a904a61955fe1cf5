/*
 * Reads a row's per-level gains into one flat array and keeps the inherited stats equal to the
 * gains of the current level. Each change of level goes through SetLv, which clamps it and has
 * UpdateBatData refresh the stats. The single-value getters ask GainOnLevel for a slice of the
 * array, and OnLevel checks the level against that slice.
 */
#include "model/doll/UpgradeTable.h"

#include <algorithm>
#include <span>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "model/RowLists.h"

namespace velkars {

namespace {

// Level 1 is entry 0. The result refers to the element itself and not to `values`, so a temporary
// span may be passed in.
template <class Values>
const auto& OnLevel(const Values& values, int level) {
  if (level < 1 || level > std::ssize(values)) Fail("upgrade level {} is outside 1 to {}", level, values.size());
  return values[level - 1];
}

}  // namespace

void UpgradeTable::ReadTable(const Json& row) {
  Name = row.Text("name");
  Dec = row.Text("description");
  Icon = row.Text("icon");
  MaxLv = row.Int("maxLevel");
  static constexpr std::array<const char*, kGainCount> kKeys{
      "reacs", "hps",       "powerAGs",    "powerAAs", "dodges",        "armorPenetrations", "armorRatings",
      "hits",  "criticals", "critDamages", "lucks",    "targetWeights", "reformDegrees"};
  std::array<std::vector<int>, kGainCount> lists;
  size_t total = 0;
  for (size_t gain = 0; gain < kGainCount; ++gain) {
    if (gain == kReformDegree) CharLvReq = row::SparseIntList(row, "charLevelReqs");
    total += (lists[gain] = row::SparseIntList(row, kKeys[gain])).size();
  }
  // The offsets are stored in 16 bits, so the total is checked before the casts below could cut
  // one short.
  if (total > UINT16_MAX) Fail("{} gains are too many for a table", total);
  gains_.clear();
  gains_.reserve(total);
  // With three levels in each list, the first gain starts at 0 and kHp at 3, so hp on level 2 is
  // `gains_[4]`. The extra last offset gives the final gain an end like the others.
  for (size_t gain = 0; gain < kGainCount; ++gain) {
    gainStarts_[gain] = static_cast<uint16_t>(gains_.size());
    gains_.insert(gains_.end(), lists[gain].begin(), lists[gain].end());
  }
  gainStarts_[kGainCount] = static_cast<uint16_t>(gains_.size());
  powerATs_ = row::SparseFloatGroups(row, "powerATs");
  // The hp list alone bounds MaxLv here; the length of any other list is checked when a level is
  // looked up in it.
  if (MaxLv < 0 || MaxLv > std::ssize(lists[kHp]))
    Fail("key \"maxLevel\": {} does not fit {} levels of gains", MaxLv, lists[kHp].size());
}

int UpgradeTable::GainOnLevel(Gain gain, int level) const {
  return OnLevel(std::span(gains_).subspan(gainStarts_[gain], gainStarts_[gain + 1] - gainStarts_[gain]), level);
}

// Only the upper end is clamped: with a MaxLv of 5, 7 becomes 5, while -1 stays -1 and keeps the
// node locked.
void UpgradeTable::SetLv(int level) {
  Lv = std::min(level, MaxLv);
  UpdateBatData();
}

// A locked node at -1 goes to 0 first, which unlocks it without giving any stats.
bool UpgradeTable::LvUp() {
  if (IsLvMax()) return false;
  SetLv(Lv + 1);
  return true;
}

// Levels -1 and 0 have no entry in the lists, so the stats are zeroed instead of looked up. The
// cast assigns just the CoreStats part and leaves Lv and MaxLv alone. From level 1 on, every list
// read here has to reach Lv, or the lookup throws.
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

int UpgradeTable::GetReacOnLv(int level) const { return GainOnLevel(kReac, level); }
int UpgradeTable::GetMaxHpOnLv(int level) const { return GainOnLevel(kHp, level); }
int UpgradeTable::GetAGPowerOnLv(int level) const { return GainOnLevel(kPowerAG, level); }
int UpgradeTable::GetAAPowerOnLv(int level) const { return GainOnLevel(kPowerAA, level); }
// The reference points into `powerATs_` and lasts until the table is read again.
const std::vector<float>& UpgradeTable::GetATPowerOnLv(int level) const { return OnLevel(powerATs_, level); }
int UpgradeTable::GetDodgeOnLv(int level) const { return GainOnLevel(kDodge, level); }
int UpgradeTable::GetArmorOnLv(int level) const { return GainOnLevel(kArmorRating, level); }
int UpgradeTable::GetATArmorOnLv(int level) const { return GainOnLevel(kArmorPenetration, level); }
int UpgradeTable::GetHitOnLv(int level) const { return GainOnLevel(kHit, level); }
int UpgradeTable::GetCriticalOnLv(int level) const { return GainOnLevel(kCritical, level); }
int UpgradeTable::GetCritDamageOnLv(int level) const { return GainOnLevel(kCritDamage, level); }
int UpgradeTable::GetLuckOnLv(int level) const { return GainOnLevel(kLuck, level); }
int UpgradeTable::GetTargetWeightsOnLv(int level) const { return GainOnLevel(kTargetWeight, level); }
int UpgradeTable::GetCharLvReqOnLv(int level) const { return OnLevel(CharLvReq, level); }
int UpgradeTable::GetReformDegreeOnLv(int level) const { return GainOnLevel(kReformDegree, level); }

}  // namespace velkars
