/*
 * Loads the scaled static data into an empty model, raises each doll in it, then times building
 * the list of dolls with their arms and sorting it by Hp. It needs no running game, unlike the
 * benches that play a script.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "model/BaseDataLibrary.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/text/StringsCache.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {
namespace {

// The dearest case: every slot filled and every node raised.
void OwnFullyGrown(Doll& doll) {
  const GameMainModel& model = GameMainModel::Instance();
  Arms& arms = model.DollData()->RequireArms(doll.BaseArmsID);
  // Fills slots 1 to 3 and leaves slot 0 as it was; the arms must list at least three initial
  // improvements.
  std::copy_n(arms.InitialImprovementList.begin(), 3, arms.ImproveIds.begin() + 1);
  for (const auto& [id, node] : *model.UpgradeData()->GetArmsUpGradeDic(arms.ArmsID))
    arms.ValuedUpGrades[id] = node.MaxLv;
  DollSimpleData state;
  state.CharID = doll.CharID;
  state.ArmsID = arms.ArmsID;
  state.State = state.CmdLevel = 1;
  state.Lv = 80;
  state.UpgradeLevel = doll.CharUpGrade.MaxLv;
  state.EquipIDs = {"IE0501", "IE1501", "IE2501", "IE3501", "IE4501", "IE5501"};
  // Comes last, since the state handed over must already hold the level, upgrades and equipment.
  doll.SetDollData(state);
}

// What a doll list does when it opens. The target is 5 ms for 300 dolls.
void DollInfoAndSort(benchmark::State& state) {
  // The model is emptied and the library and string caches reset before loading, so nothing read
  // earlier mixes with the scaled data.
  DollsDataProxy& dolls = *MakeEmptyModel().DollData();
  BaseDataLibrary::Reset();
  StringsCache::Instance() = {};
  LoadStaticData(PackPath("../pack-scaled/files"));
  for (const auto& [id, doll] : dolls.DollDic) OwnFullyGrown(*doll);
  for (auto _ : state) {
    std::vector<std::shared_ptr<TempDollWithArms>> list;
    // Each pass pairs the dolls with their arms anew, so that work is timed along with the sort.
    for (Doll* doll : dolls.GetUnLockDollList()) list.push_back(TempDollWithArms::OfOwned(*doll));
    // Ascending by Hp; dolls with equal Hp keep the order in which they were listed.
    std::ranges::stable_sort(list, {}, [](const auto& pair) { return pair->DollInfo->Hp; });
    benchmark::DoNotOptimize(list);
  }
  state.counters["Dolls"] = static_cast<double>(dolls.GetUnLockDollList().size());
  state.SetLabel("floor: 5 ms");
}
BENCHMARK(DollInfoAndSort)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
