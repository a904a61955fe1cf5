/*
 * Adds and subtracts sets of battle values through one table of member pointers. A field of
 * CoreStats that is missing from the table would silently stay out of both sums, so a new field
 * has to be entered there too.
 */
#include "model/doll/CoreStats.h"

namespace velkars {

namespace {

constexpr std::array kStats{&CoreStats::Hp,      &CoreStats::Reac,  &CoreStats::PowerAG,
                            &CoreStats::PowerAA, &CoreStats::Dodge, &CoreStats::AP,
                            &CoreStats::Armor,   &CoreStats::Hit,   &CoreStats::Luck};

}  // namespace

void CoreStats::Add(const CoreStats& other) {
  for (int CoreStats::* stat : kStats) this->*stat += other.*stat;
}

void CoreStats::Subtract(const CoreStats& other) {
  for (int CoreStats::* stat : kStats) this->*stat -= other.*stat;
}

CoreStats CoreStats::WithoutLuck() const {
  CoreStats stats = *this;
  stats.Luck = 0;
  return stats;
}

// Stops at the shorter side: a bonus of two entries leaves the third power as it was.
void AddPowerAT(PowerATs& powers, std::span<const float> bonus) {
  for (size_t i = 0; i < powers.size() && i < bonus.size(); ++i) powers[i] += bonus[i];
}

}  // namespace velkars
