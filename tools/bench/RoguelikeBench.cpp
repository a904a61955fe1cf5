#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "model/roguelike/RoguelikeMap.h"
#include "model/roguelike/RoguelikeSimpleData.h"
#include "roguelike/gen/MyRandom.h"
#include "roguelike/gen/RogueMapGrid.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RoguelikePoint.h"
#include "tools/bench/DrivenBench.h"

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

constexpr char kToTheRun[] =
    "home\ntap BtnMainCity\nexpect request roguelike/getRoguelikeInfo\nwait 3\ntap plot DoorRogue\ntap BtnEnter\n"
    "tap BtnTeamMode\ntap BtnStart\nexpect request roguelike/roguelikeStart\nexpect hidden LoadingView\nidle\n"
    "pref RogueInfoMode 1\n";

// The run's map swapped for the largest that the generation bench makes, read back as a stored map with every room
// built, so that every room shows its display and every wall its rails.
constexpr int kLargestSide = 15;

RogueMapControl& BuiltMap() {
  RogueMapControl& control = *RogueMapControl::Instance;
  RoguelikeMap& map = *control.SelectMap();
  control.ResetRes();
  map.MapScaleArray = {kLargestSide, kLargestSide};
  map.MapShape = MyRandom::CreatMapSeed();
  RogueMapGrid grid;
  grid.GenerateLayout(map);
  map.MapDetail = grid.LayoutText();
  map.UserRoguelikeRooms.clear();
  int index = 0;
  for (const int code : SplitInts(map.MapDetail)) {
    auto& room = *map.UserRoguelikeRooms.emplace_back(std::make_shared<RoguelikeRoomSimpleData>());
    room.RoomIndex = index++;
    room.RoomType = code;
    room.State = code > 0 ? RogueMapGrid::Room_Build : RogueMapGrid::Room_Hide;
    room.RoomID = code > 0 ? fmt::format("RR{}", code) : "";
    room.DurabilityValue = 100;
  }
  control.ReadMap();
  control.UpdateMapData(true, false);
  return control;
}

// The rooms drawn built, so that a map that failed to load shows as such.
int BuiltRooms(const RogueMapControl& map) {
  int built = 0;
  for (const Ref<RoguelikePoint>& point : map.MapDataList)
    built += point && point->RoomType() > 0 && point->Status == 4;
  return built;
}

double Percentile99(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() * 99 / 100];
}

// The whole redraw of that map, its rooms' displays and monster counts included; the time is the 99th percentile.
void RoguelikeDrawMap(benchmark::State& state) {
  for (auto _ : state) {
    RunDriven(state, kToTheRun, [&] {
      RogueMapControl& map = BuiltMap();
      std::vector<double> draws;
      for (int draw = 0; draw < 300; ++draw) {
        const double start = ThreadSeconds();
        map.DrawMap(true);
        draws.push_back(ThreadSeconds() - start);
      }
      state.SetIterationTime(Percentile99(std::move(draws)));
      state.counters["builtRooms"] = BuiltRooms(map);
    });
  }
  state.SetLabel("floor: 8 ms");
}
BENCHMARK(RoguelikeDrawMap)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A frame of that map, drawn; the time is the 99th-percentile frame on the main thread.
void RoguelikeMapFrame(benchmark::State& state) {
  for (auto _ : state) {
    RunDriven(state, kToTheRun, [&] {
      BuiltMap();
      Renderer::RenderFrame(RenderMode::GeometryOnly);
      std::vector<double> frames;
      while (frames.size() < 600) {
        const double start = ThreadSeconds();
        Driver::Step();
        Renderer::RenderFrame(RenderMode::GeometryOnly);
        frames.push_back(ThreadSeconds() - start);
      }
      state.SetIterationTime(Percentile99(std::move(frames)));
      state.counters["drawCalls"] = Renderer::Stats().drawCalls;
    });
  }
  state.SetLabel("floor: 4 ms");
}
BENCHMARK(RoguelikeMapFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
