#pragma once

#include <memory>
#include <vector>

namespace velkars {

struct Arms;
struct Job;
struct TempDollWithArms;

using DollPair = std::shared_ptr<TempDollWithArms>;

// The numbers are also the show types of the doll card.
enum class DollSortKey {
  Level = 1,
  Rarity,
  ReformDegree,
  Date,
  Stock,
  PowerAG,
  PowerAA,
  Armor,
  Hp,
  CmdValue,
  AP,
  Hit,
  Dodge,
  Critical,
  Luck,
  Reac,
  SecondPowerAT,
  ThirdPowerAT,
  Favor,
  FirstPowerAT,
  BossRushUses,  // The boss rush's battles spent.
};

// The chosen values of one kind. It holds either 0 alone, for all, or any of the others.
struct FilterGroup {
  static constexpr int kAll = 0;

  bool Holds(int value) const;
  bool Passes(int value) const { return Holds(kAll) || Holds(value); }
  // A tap on a value's button. Choosing the last of `valueCount` values turns the group into all.
  void Toggle(int value, size_t valueCount);

  std::vector<int> values{kAll};
};

struct DollFilter {
  bool Passes(const Arms& arms) const;

  // Weights count from light to heavy here, the other way round than an arms' variant.
  FilterGroup SortTypeList, SortWeightList, SortJobList, SortSchoolList;
};

// A row is Doll::kGround, Doll::kSky, or 0 for both.
bool ClassFitsRow(int unitClass, int row);
// The jobs that a filter offers, each at the player's level of it.
std::vector<const Job*> JobsOfRow(int row);
// Every owned doll with her current arms and values.
std::vector<DollPair> OwnedDollPairs();
// Greatest first; ties fall back to the doll's id. Each pair needs its values.
void SortDolls(std::vector<DollPair>& dolls, DollSortKey key);

}  // namespace velkars
