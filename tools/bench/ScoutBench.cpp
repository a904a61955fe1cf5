#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/KeltoHelper.h"
#include "scout/map/ScoutFog.h"
#include "scout/map/ScoutPoint.h"

namespace velkars {
namespace {

using AStar::Scout_Point;
using AStar::ScoutGrid;

ScoutGrid EmptyGrid() {
  ScoutGrid grid(100);
  for (int column = 0; column < 100; ++column) {
    for (int row = 0; row < 100; ++row)
      grid[static_cast<std::size_t>(column)].emplace_back(column, row, Vec3(15.5f, 0, 15.5f));
  }
  return grid;
}

// The worst search: the goal in the far corner is walled in, so every point of the map is opened and closed before
// the search gives up.
void ScoutPathAcrossTheMapToAnEnclosedGoal(benchmark::State& state) {
  ScoutGrid grid = EmptyGrid();
  for (const auto [column, row] : {std::pair{97, 97}, {97, 98}, {97, 99}, {98, 97}, {99, 97}}) {
    grid[column][row].IsWall = true;
  }
  bool found = true;
  for (auto _ : state) found = AStar::AStarWrapper::Instance().FindPath(&grid[0][0], &grid[99][99], grid, 100, 100);
  if (found) state.SkipWithError("The enclosed goal was reached");
  state.SetLabel("floor: 8 ms");
}
BENCHMARK(ScoutPathAcrossTheMapToAnEnclosedGoal)->Unit(benchmark::kMillisecond);

// The squad's sight in one frame of a walk into fresh ground: 97 points, each checked against the buildings and the
// monsters that it may bring out of the fog.
void ScoutSightOfOneFrame(benchmark::State& state) {
  const std::vector<std::pair<int, int>> standing = {{52, 50}, {20, 20}, {70, 12}, {90, 90}, {48, 47},
                                                     {10, 80}, {33, 66}, {51, 53}, {80, 40}};
  int shown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ScoutFog fog;
    fog.PointScouted = [&](int column, int row) {
      for (const auto& [x, y] : standing) shown += x == column && y == row;
    };
    state.ResumeTiming();
    fog.PlayerSetDraw(50, 50);
    benchmark::DoNotOptimize(fog.ScoutedCount());
  }
  benchmark::DoNotOptimize(shown);
  state.SetLabel("floor: 2 ms");
}
BENCHMARK(ScoutSightOfOneFrame)->Unit(benchmark::kMicrosecond);

// Opening a map whose stored fog holds a centre on every point, with the aircraft's wide circles among them.
void ScoutFogRebuildFromTenThousandCentres(benchmark::State& state) {
  std::string text;
  for (int column = 0; column < 100; ++column) {
    for (int row = 0; row < 100; ++row) {
      if (!text.empty()) text += ',';
      text += std::to_string((column + row) % 4) + std::to_string(column * 100 + row);
    }
  }
  const std::string stored = KeltoHelper::GZipCompressString(text);
  ScoutFog fog;
  fog.aircraftRadius = {8, 10, 12};
  for (auto _ : state) {
    fog.Rebuild(stored, "0:0");
    benchmark::DoNotOptimize(fog.Pixels().data());
  }
  state.counters["Centres"] = fog.CenterCount();
  state.SetLabel("floor: 16 ms");
}
BENCHMARK(ScoutFogRebuildFromTenThousandCentres)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
