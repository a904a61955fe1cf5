/*
 * Decides which dolls a list shows and in what order. A list gathers its pairs, drops those that
 * fail the row and filter tests and hands the rest to the sort. Sorting reduces a doll to at most
 * four whole numbers that are compared from left to right, so a later number counts only when
 * those before it are equal.
 */
#include "ui/dolls/DollSorting.h"

#include <algorithm>
#include <array>

#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/favor/FavoriteProxy.h"
#include "model/skill/Job.h"

namespace velkars {

namespace {

constexpr int kFirstGroundClass = 4;
constexpr int kHeavy = 1, kLight = 3;
constexpr int kFirstSpecialJob = 100;

using SortValues = std::array<int64_t, 4>;

int FavorLevel(const Doll& doll) {
  const auto favor = GameMainModel::Instance().FavoriteData()->FindUserFavorite(doll.CharID);
  // A doll without a favour record ranks as level 0.
  return favor ? favor->FavoriteLevel : 0;
}

SortValues ValuesOf(const TempDollWithArms& pair, DollSortKey key) {
  const Doll& doll = *pair.Doll;
  const DollInfo& info = pair.DollInfo.value();
  // The cast cuts off the fraction, so 1.231 and 1.239 both give 123 and count as equal.
  const auto percent = [&](int entry) { return static_cast<int64_t>(info.PowerAT[entry] * 100); };
  using enum DollSortKey;
  // clang-format off
  switch (key) {
    // At equal levels the rarity decides, then the date: {50, 5, ...} stands before {50, 4, ...}.
    // Entries that a case leaves out are zero and so never decide.
    case Level: return {doll.Lv, doll.BaseRare, doll.Date};
    case Rarity: return {doll.BaseRare, doll.Lv, doll.Date};
    case ReformDegree: return {info.ReformDegree, doll.BaseRare, doll.Lv, doll.Date};
    case Date: return {doll.Date};
    case Stock: return {pair.Arms->StockCount, doll.BaseRare, doll.Lv, doll.Date};
    case PowerAG: return {info.PowerAG};
    case PowerAA: return {info.PowerAA};
    case Armor: return {info.Armor};
    case Hp: return {info.Hp};
    case CmdValue: return {info.CmdValue};
    case AP: return {info.AP};
    case Hit: return {info.Hit};
    case Dodge: return {info.Dodge};
    case Critical: return {info.Critical};
    case Luck: return {info.Luck};
    case Reac: return {info.Reac};
    case Favor: return {doll.IsMarried, FavorLevel(doll), doll.Lv};
    case FirstPowerAT: return {percent(0)};
    case BossRushUses: return {doll.BossRushNum, doll.BaseRare, doll.Lv, doll.Date};
    case SecondPowerAT: return {percent(1)};
    // Takes ThirdPowerAT, and with it a number that has no case of its own.
    default: return {percent(2)};
  }
  // clang-format on
}

}  // namespace

bool FilterGroup::Holds(int value) const { return std::ranges::count(values, value) > 0; }

void FilterGroup::Toggle(int value, size_t valueCount) {
  if (Holds(value)) {
    std::erase(values, value);
  } else if (value == kAll || Holds(kAll)) {
    // All and single values exclude each other, so choosing one side replaces the whole group.
    values = {value};
  } else {
    values.push_back(value);
    if (values.size() == valueCount) values = {kAll};
  }
}

bool DollFilter::Passes(const Arms& arms) const {
  // Arms whose variant lies outside 1 to 3 have no weight, and the weight filter lets them
  // through.
  const bool hasWeight = arms.Variant >= kHeavy && arms.Variant <= kLight;
  // The subtraction turns the variant round to the filter's count: heavy, variant 1, becomes 1 + 3
  // - 1 = 3, and variant 3 becomes 1. For jobs, one match among the arms' several is enough.
  return SortTypeList.Passes(arms.CharClass) && (!hasWeight || SortWeightList.Passes(kHeavy + kLight - arms.Variant)) &&
         (SortJobList.Holds(FilterGroup::kAll) ||
          std::ranges::any_of(arms.Jobids, [this](int job) { return SortJobList.Holds(job); })) &&
         SortSchoolList.Passes(arms.Nationality());
}

bool ClassFitsRow(int unitClass, int row) {
  return row == 0 || row == (unitClass >= kFirstGroundClass ? Doll::kGround : Doll::kSky);
}

std::vector<const Job*> JobsOfRow(int row) {
  std::vector<const Job*> jobs;
  // Both rows: the ground jobs first, then the sky jobs, each in the table's order.
  for (const int group : row == 0 ? std::vector{Doll::kGround, Doll::kSky} : std::vector{row}) {
    for (const auto& [key, job] : BaseDataLibrary::Instance().JobDic) {
      if (job->Jobid >= kFirstSpecialJob || job->Groupid != group) continue;
      // Keeps the table's entry whose level equals the player's level of that job, and passes over
      // its entries for other levels.
      if (job->JobLevel == GameMainModel::Instance().DollData()->GetCurrJobLevel(job->Jobid)) jobs.push_back(job.get());
    }
  }
  return jobs;
}

std::vector<DollPair> OwnedDollPairs() {
  std::vector<DollPair> pairs;
  for (Doll* doll : GameMainModel::Instance().DollData()->GetUnLockDollList()) {
    pairs.push_back(TempDollWithArms::OfOwned(*doll));
  }
  return pairs;
}

void SortDolls(std::vector<DollPair>& dolls, DollSortKey key) {
  struct SortTable {
    SortValues values;
    DollPair pair;
  };
  std::vector<SortTable> records;
  // The values are worked out once per doll here, since the favour lookup would otherwise run
  // again in the comparisons.
  for (const DollPair& pair : dolls) records.push_back({ValuesOf(*pair, key), pair});
  // Comparing with greater applies to the id too, so at equal values the greater id comes first.
  std::ranges::stable_sort(records, std::greater(),
                           [](const SortTable& record) { return std::tie(record.values, record.pair->Doll->CharID); });
  // There are as many records as dolls, so they are written over the old order without resizing.
  std::ranges::transform(records, dolls.begin(), &SortTable::pair);
}

}  // namespace velkars
