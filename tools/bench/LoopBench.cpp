#include <unistd.h>

#include <chrono>
#include <fstream>

#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "tools/bench/DrivenBench.h"

// The game as a whole: its start, its scene changes, and whether it grows.
namespace velkars {
namespace {

constexpr const char* kRoundTrip[] = {"pref isBattleAutoMode 2",
                                      "tap BtnBattle",
                                      "tap BtnMainCampaign",
                                      "expect scene MapViewScene",
                                      "idle",
                                      "jump MAP*EVE0101103",
                                      "wait 1",
                                      "tap EVE0101103",
                                      "wait 0.5",
                                      "tap BtnGo2",
                                      "expect scene SetTeamScene",
                                      "wait 1.5",
                                      "tap BtnGo",
                                      "battle finish",
                                      "battle rewards",
                                      "tap TrfBtnChilldRoot/BtnConfirm",
                                      "expect scene MapViewScene",
                                      "tap BtnHomeRoot",
                                      "home"};

void RoundTrip() {
  for (const char* line : kRoundTrip) Driver::RunLine(line);
}

double ResidentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

int CountNodes(const Node& node) {
  int count = 1;
  for (const Node* child : node.Children()) count += CountNodes(*child);
  return count;
}

int LiveNodes() {
  int count = 0;
  for (const Node* root : Scenes::AllRoots()) count += CountNodes(*root);
  return count;
}

void WarmStartToHome(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    RunDriven(state, "home\n", [&] {
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    });
  }
  state.SetLabel("floor: 500 ms; includes the stand-in server's start");
}
BENCHMARK(WarmStartToHome)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The main thread's CPU time, with geometry built and no picture decoded, on the first visit to every scene.
void LongestFrameOfARoundTrip(benchmark::State& state) {
  static double last = 0, longest = 0;
  for (auto _ : state) {
    RunDriven(state, "home\n", [&] {
      Renderer::RenderFrame(RenderMode::GeometryOnly);
      last = ThreadSeconds();
      Driver::AddFrameHook([] {
        Renderer::RenderFrame(RenderMode::GeometryOnly);
        longest = std::max(longest, ThreadSeconds() - std::exchange(last, ThreadSeconds()));
      });
      RoundTrip();
      state.SetIterationTime(longest);
      state.counters["residentMB"] = ResidentMegabytes();
    });
  }
  state.SetLabel("floor: 33 ms, 200 MB");
}
BENCHMARK(LongestFrameOfARoundTrip)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void GrowthOver100RoundTrips(benchmark::State& state) {
  for (auto _ : state) {
    RunDriven(state, "home\n", [&] {
      for (int trip = 1; trip <= 100; ++trip) {
        RoundTrip();
        if (trip != 10 && trip != 100) continue;
        state.counters[fmt::format("nodes{}", trip)] = LiveNodes();
        state.counters[fmt::format("MB{}", trip)] = ResidentMegabytes();
      }
    });
  }
  state.SetLabel("floor: the same nodes, memory within 5%");
}
BENCHMARK(GrowthOver100RoundTrips)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velkars
