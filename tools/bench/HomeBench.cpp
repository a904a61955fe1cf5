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

// The home screen always moves (the secretary's idle loop, the carousel), in SDL's offscreen window at 30 frames a
// second on the real clock, with the share of a core that every thread uses.
void HomeIdleCpu(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  for (auto _ : state) {
    RunDriven(state, "home\n", [&] {
      Window::Open("Velkars", 1280, 720);
      using Clock = std::chrono::steady_clock;
      const auto start = Clock::now();
      const double cpu = ProcessCpuSeconds();
      for (auto frame = start; frame - start < std::chrono::seconds(5); frame = Clock::now()) {
        Application::Step(1.0f / 30);
        std::this_thread::sleep_until(frame + std::chrono::microseconds(1'000'000 / 30));
      }
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      state.SetIterationTime(seconds);
      state.counters["cpu_percent"] = (ProcessCpuSeconds() - cpu) / seconds * 100;
      Window::Close();
    });
  }
  state.SetLabel("a figure of its own");
}
BENCHMARK(HomeIdleCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velkars
