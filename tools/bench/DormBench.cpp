#include <algorithm>

#include "dorm/DormSceneRoot.h"
#include "dorm/avatars/PathFinderProxy.h"
#include "dorm/room/RoomCell.h"
#include "dorm/room/RoomController.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "tools/bench/DrivenBench.h"

namespace velkars {
namespace {

constexpr char kToTheDorm[] =
    "home\ntap BtnMainCity\nexpect request roguelike/getRoguelikeInfo\nwait 3\ntap plot DoorDorm\n"
    "expect request place/init\nidle\n";

// The veteran's furnished room with its five dolls, twenty skeletons; the time is that of the 99th-percentile frame.
void DormFrame(benchmark::State& state) {
  TimeFrames(state, kToTheDorm);
  state.SetLabel("floor: 4 ms");
}
BENCHMARK(DormFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A thousand rooms of 100 blocked cells each, a walk between two free cells in each; the time is the slowest.
void DormPathFinding(benchmark::State& state) {
  for (auto _ : state) {
    RunDriven(state, kToTheDorm, [&] {
      CellProxy& grid = *CellProxy::Instance;
      Random dice(17);
      double slowest = 0;
      for (int room = 0; room < 1000; ++room) {
        grid.ResetAllCell();
        std::vector<RoomCell*> cells;
        for (auto& column : grid.CellList)
          for (auto& cell : column) cells.push_back(cell.Get());
        for (int blocked = 0; blocked < 100; ++blocked) {
          std::swap(cells[blocked], cells[dice.Range(blocked, static_cast<int>(cells.size()))]);
          cells[blocked]->IsBlocked = true;
        }
        const RoomCell& from = *cells[100 + dice.Range(0, 156)];
        const RoomCell& to = *cells[100 + dice.Range(0, 156)];
        PathFinderProxy& finder = PathFinderProxy::Instance();
        finder.ResetOverLimit(0);
        const double start = ThreadSeconds();
        finder.FindPath({from.PosX, from.PosY}, {to.PosX, to.PosY}, 0);
        slowest = std::max(slowest, ThreadSeconds() - start);
      }
      state.SetIterationTime(slowest);
    });
  }
  state.SetLabel("floor: 1 ms");
}
BENCHMARK(DormPathFinding)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Coming back to the main view builds the whole room again: its pieces, cells, layers and avatars.
void DormRoomRebuild(benchmark::State& state) {
  for (auto _ : state) {
    RunDriven(state, kToTheDorm, [&] {
      std::vector<double> rebuilds;
      for (int round = 0; round < 20; ++round) {
        const double start = ThreadSeconds();
        RoomController::Instance->LoadRoom();
        rebuilds.push_back(ThreadSeconds() - start);
        Driver::Step();
      }
      std::ranges::sort(rebuilds);
      state.SetIterationTime(rebuilds.back());
    });
  }
  state.SetLabel("floor: 30 ms");
}
BENCHMARK(DormRoomRebuild)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
