#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "tools/bench/DrivenBench.h"

namespace velkars {
namespace {

// The time is that of the 99th-percentile frame.
void HomeFrame(benchmark::State& state) {
  TimeFrames(state, "home\n");
  state.SetLabel("floor: 2 ms, 40 draw calls");
}
BENCHMARK(HomeFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Plays the script, then runs SDL's offscreen window at 30 frames a second on the real clock for five seconds and
// gives the share of a core, in percent, that every thread used, and how many of the frames were drawn.
void MeasureRealTimeCpu(benchmark::State& state, const std::string& script) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  for (auto _ : state) {
    // A machine without sound plays silently, which the driver would count as a fault.
    RunDriven(state, "allow warning There is no sound device\n" + script, [&] {
      Window::Open("Velkars", 1280, 720);
      // The first frames decode and upload every picture for the new window.
      for (int frame = 0; frame < 30; ++frame) Application::Step(1.0f / 30);
      using Clock = std::chrono::steady_clock;
      const auto start = Clock::now();
      const double cpu = ProcessCpuSeconds();
      int frames = 0, drawn = 0;
      double painting = 0;
      for (auto frame = start; frame - start < std::chrono::seconds(5); frame = Clock::now()) {
        Application::Step(1.0f / 30);
        ++frames;
        drawn += Renderer::Stats().changed;
        painting += Renderer::Stats().cpuMilliseconds;
        std::this_thread::sleep_until(frame + std::chrono::microseconds(1'000'000 / 30));
      }
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      state.SetIterationTime(seconds);
      state.counters["cpu_percent"] = (ProcessCpuSeconds() - cpu) / seconds * 100;
      state.counters["drawn_percent"] = 100.0 * drawn / frames;
      state.counters["paint_ms"] = painting / frames;
      Window::Close();
    });
  }
}

// The home screen always moves (the secretary's idle loop, the carousel): a figure of its own.
void HomeIdleCpu(benchmark::State& state) {
  MeasureRealTimeCpu(state, "home\n");
  state.SetLabel("a figure of its own");
}
BENCHMARK(HomeIdleCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A stage's panel over the campaign map.
void StillDialogCpu(benchmark::State& state) {
  MeasureRealTimeCpu(state,
                     "home\ntap BtnBattle\ntap BtnMainCampaign\nexpect scene MapViewScene\nidle\n"
                     "jump MAP*EVE0101103\nwait 1\ntap EVE0101103\nwait 2\n");
  state.SetLabel("target: under 5% of a core");
}
BENCHMARK(StillDialogCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velkars
