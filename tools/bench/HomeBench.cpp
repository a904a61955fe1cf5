#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "tools/bench/DrivenBench.h"

namespace velkars {
namespace {

// The time is that of the 99th-percentile frame.
void HomeFrame(benchmark::State& state) {
  for (auto _ : state) {
    RunDriven(state, "home\n", [&] {
      Renderer::RenderFrame(RenderMode::GeometryOnly);
      std::vector<double> frames;
      while (frames.size() < 900) {
        const double start = ThreadSeconds();
        Driver::Step();
        Renderer::RenderFrame(RenderMode::GeometryOnly);
        frames.push_back(ThreadSeconds() - start);
      }
      std::ranges::sort(frames);
      state.SetIterationTime(frames[frames.size() * 99 / 100]);
      state.counters["drawCalls"] = Renderer::Stats().drawCalls;
    });
  }
  state.SetLabel("floor: 2 ms, 40 draw calls");
}
BENCHMARK(HomeFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
