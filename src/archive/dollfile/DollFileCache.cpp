/*
 * Splits the arms ids into five nationality buckets once the user state loads, then joins and
 * sorts the buckets that a filter string selects. ReadData has to run before GetSortedDolls, which
 * has no buckets to read until then. Assigning fresh buckets keeps a second load from listing an
 * id twice.
 */
#include "archive/dollfile/DollFileCache.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameHooks.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

namespace {

[[maybe_unused]] const bool kReadsAtLogin = Hooks().UserStateLoaded.Add([] { DollFileCache::Instance().ReadData(); });

}  // namespace

DollFileCache& DollFileCache::Instance() {
  static DollFileCache instance;
  return instance;
}

void DollFileCache::ReadData() {
  _sortedArmsList.assign(count, {});
  for (const auto& [id, arms] : Model().DollData()->ArmsDic) {
    if (arms->ArmsNo.empty()) Log::Debug("{}没有车牌号", id);
    const int nation = arms->Nationality();
    if (nation >= 1 && nation <= count) _sortedArmsList[nation - 1].push_back(id);
  }
}

const std::vector<std::string>& DollFileCache::GetSortedDolls(const std::string& nationSort) {
  // The caller gets a reference to this one list, so the next call overwrites it. With "10100",
  // buckets 0 and 2 are joined.
  _cachelist.clear();
  for (size_t nation = 0; nation < _sortedArmsList.size() && nation < nationSort.size(); ++nation) {
    if (nationSort[nation] == '1')
      _cachelist.insert(_cachelist.end(), _sortedArmsList[nation].begin(), _sortedArmsList[nation].end());
  }
  DollsDataProxy& dolls = *Model().DollData();
  std::ranges::stable_sort(_cachelist, {}, [&dolls](const std::string& id) { return dolls.GetArmsData(id)->ArmsNo; });
  return _cachelist;
}

}  // namespace velkars
