#include "engine/render/Renderer.h"
#include "tools/bench/DrivenBench.h"

namespace velkars {
namespace {

// The time is that of the 99th-percentile frame.
void HomeFrame(benchmark::State& state) {
  TimeFrames(state, "home\n");
  state.SetLabel("floor: 2 ms, 40 draw calls");
}
BENCHMARK(HomeFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
