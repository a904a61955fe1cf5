#include <benchmark/benchmark.h>

#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/gen/MyRandom.h"
#include "roguelike/gen/RogueMapGrid.h"

namespace velkars {
namespace {

// A whole new layout from a fresh seed, every step of the loading screen's chain but the scene objects. The side is
// the map's rooms per row and column.
void GenerateRoguelikeMap(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  RoguelikeMap map;
  map.MapScaleArray = {side, side};
  map.BaseDoorsArray = {2, 4};
  map.ProtectRange = 2;
  map.RoomScale = 0.3f;
  map.ResourceScale = 0.2f;
  map.VisibilityScale = 0.3f;
  map.ComplexScale = 0.75f;
  for (auto _ : state) {
    MyRandom::CreatMapSeed();
    RogueMapGrid grid;
    grid.GenerateLayout(map);
    benchmark::DoNotOptimize(grid.CurMapData.data());
  }
  state.SetLabel("floor: 5 ms");
}
BENCHMARK(GenerateRoguelikeMap)->Arg(5)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
