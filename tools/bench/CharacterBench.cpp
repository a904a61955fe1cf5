#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "character/CharacterSceneController.h"
#include "character/list/CharacterSelectView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "tools/bench/BenchDolls.h"
#include "tools/bench/DrivenBench.h"
#include "ui/dolls/DollList.h"

namespace velkars {
namespace {

constexpr size_t kCharacterBenchDolls = 300;
constexpr int kSortKeys = 19;

// The hangar's growth marks worked out on entry, then its list filled anew in the next sort order, each doll with her
// values computed again, to the frame that shows it.
void HangarRefresh(benchmark::State& state) {
  RunDriven(state, "home\ntap BtnHangar\nwait 2\n", [&] {
    OwnCopiesOfDolls(kCharacterBenchDolls);
    CharacterSceneController& root = *GameMediator::Shown<CharacterSceneController>();
    CharacterSelectView& list = *root.SelectView();
    for (int turn = 0; auto _ : state) {
      root.UpdateAllArmsRedIcon();
      list.Dolls->SortType = static_cast<DollSortKey>(1 + turn++ % kSortKeys);
      list.UpdateShowCard();
      Application::Step();
      Renderer::RenderFrame(RenderMode::GeometryOnly);
    }
    state.counters["Dolls"] = static_cast<double>(list.tempDollWithArmseList.size());
  });
  state.SetLabel("floor: 8 ms");
}
BENCHMARK(HangarRefresh)->Iterations(190)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
