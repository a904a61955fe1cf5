#include <algorithm>

#include "engine/render/Renderer.h"
#include "tools/bench/DrivenBench.h"

namespace velkars {
namespace {

// An unskipped ten-draw, from the confirmation to the cards laid out: the envelopes, the door movie, the 3D part with
// its particles, and the settlement. The time is the longest frame's main-thread CPU, outside the graphics driver.
void TenDrawLongestFrame(benchmark::State& state) {
  for (auto _ : state) {
    RunDriven(state, "home\ntap BtnChurch\nidle\ntap Tab_G0500\nwait 0.5\ntap DrawBtn1\nwait 0.5\n", [&] {
      Renderer::RenderFrame(RenderMode::GeometryOnly);
      double longest = 0;
      const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
          const double start = ThreadSeconds();
          Driver::Step();
          Renderer::RenderFrame(RenderMode::GeometryOnly);
          longest = std::max(longest, ThreadSeconds() - start);
        }
      };
      Driver::RunLine("tap BtnConfirm");
      play(30 * 7);
      Driver::RunLine("tap BtnNext");
      play(30 * 7);
      state.SetIterationTime(longest);
      state.counters["drawCalls"] = Renderer::Stats().drawCalls;
    });
  }
  state.SetLabel("floor: 33 ms");
}
BENCHMARK(TenDrawLongestFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
