#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "tools/bench/BenchDolls.h"
#include "tools/bench/DrivenBench.h"
#include "ui/dolls/DollList.h"

namespace velkars {
namespace {

constexpr size_t kTeamBenchDolls = 300;

// From a new sort key to the frame that shows it, with the values of every doll worked out anew.
void SelectionResort(benchmark::State& state) {
  RunDriven(state, "home\nsend ChangeSetBattleScene\nwait 2\ntap TrfGroundTeam/Box1/BtnClick\nwait 1\n", [&] {
    OwnCopiesOfDolls(kTeamBenchDolls, Doll::kGround);
    auto* list = Driver::WaitFor("Dolls").Require<DollList>();
    for (int turn = 0; auto _ : state) {
      list->SortType = static_cast<DollSortKey>(list->SortKeys[turn++ % list->SortKeys.size()]);
      list->UpdateShowCard();
      Application::Step();
      Renderer::RenderFrame(RenderMode::GeometryOnly);
    }
    state.counters["Dolls"] = list->Dolls().size();
  });
  state.SetLabel("floor: 8 ms");
}
BENCHMARK(SelectionResort)->Iterations(180)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
