/*
 * Walks by script from home into a boss rush run, enlarges the set of owned dolls, opens the doll
 * list and times its refresh under changing sort keys. Setup happens inside the callback but
 * before the state loop, so it is not timed.
 */
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "bossrush/team/BossRushCharInfoPanel.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "tools/bench/BenchDolls.h"
#include "tools/bench/DrivenBench.h"
#include "ui/dolls/DollList.h"

namespace velkars {
namespace {

constexpr size_t kDolls = 300;

// The boss rush's doll list, browsed from a run: from a new sort key to the frame that shows it.
void BossRushDollListRefresh(benchmark::State& state) {
  const std::string script =
      "home\ntap BtnBattle\nidle\ntap BtnBossRush\nidle\ntap BtnGo\nidle\ntap BtnGoArea\nidle\n"
      "tap Slot0/WordCard/BtnCard\ntap Slot1/WordCard/BtnCard\ntap Slot2/WordCard/BtnCard\ntap BtnConfirm\nidle\n";
  RunDriven(state, script, [&] {
    // The copies are added before the tap that opens the list, so the panel opens on the enlarged
    // set.
    OwnCopiesOfDolls(kDolls);
    Driver::RunLine("tap BtnDoll");
    Driver::RunLine("idle");
    auto* panel = Driver::WaitFor("CharacterPanel").Require<BossRushCharInfoPanel>();
    DollList& list = *panel->Dolls;
    for (int turn = 0; auto _ : state) {
      // The turn wraps round the list's own keys: with 5 keys, turn 7 takes index 2. With more
      // than one key, no two refreshes in a row use the same one.
      list.SortType = static_cast<DollSortKey>(list.SortKeys[turn++ % list.SortKeys.size()]);
      panel->UpdateShowCard();
      Application::Step();
      Renderer::RenderFrame(RenderMode::GeometryOnly);
    }
    state.counters["Dolls"] = list.Dolls().size();
  });
  state.SetLabel("floor: 8 ms");
}
BENCHMARK(BossRushDollListRefresh)->Iterations(180)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
