#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "tools/bench/BenchDolls.h"
#include "tools/bench/DrivenBench.h"

namespace velkars {
namespace {

constexpr size_t kWorkshopBenchDolls = 300;

// A tap on the order toggle of the dispatch window: every doll card re-sorted and moved in the grid, to the next frame.
void DispatchWindowResort(benchmark::State& state) {
  RunDriven(state, "home\ntap BtnWorkshop\nidle\n", [&] {
    OwnCopiesOfDolls(kWorkshopBenchDolls);
    Driver::RunLine("tap WorkCard1/BtnCard");
    Driver::RunLine("idle");
    for (auto _ : state) {
      Driver::RunLine("tap BtnUpDown");
      Application::Step();
      Renderer::RenderFrame(RenderMode::GeometryOnly);
    }
    state.counters["Dolls"] = static_cast<double>(Model().DollData()->GetUnLockDollCount());
  });
  state.SetLabel("floor: 8 ms");
}
BENCHMARK(DispatchWindowResort)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
