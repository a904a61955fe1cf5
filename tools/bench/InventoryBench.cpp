/*
 * Opens the recycling panel by script, stocks it with a chosen number of experience items, and
 * times either scrolling its list or sorting it again. Both benches draw geometry only, and both
 * draw one frame before timing so that the first layout is not counted.
 */
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "inventory/memory/MemoryPanelController.h"
#include "model/items/ItemsDataProxy.h"
#include "tools/bench/DrivenBench.h"

namespace velkars {
namespace {

constexpr char kToRecycling[] =
    "home\ntap BtnItem\nidle\ntap Btn2\ntap Btn2_1\ntap BtnRecycle\nexpect scene MemoryScene\nidle\n";

// The experience items held so that the exchange lists that many units in all.
MemoryPanelController& RecyclingWith(int units) {
  const std::vector<ItemIntensive*> books = Model().ItemData()->GetUnLockIntensiveList();
  for (size_t index = 0; index < books.size(); ++index) {
    // The units are shared evenly and the first item takes the remainder: 100 units over 3 items
    // give 34, 33 and 33.
    books[index]->NowNum =
        units / static_cast<int>(books.size()) + (index == 0 ? units % static_cast<int>(books.size()) : 0);
    books[index]->LockNum = 0;
  }
  auto& panel = *Driver::WaitFor("MemoryPanel").Require<MemoryPanelController>();
  // Init follows the new counts, so that the panel is set up from them.
  panel.Init(1);
  return panel;
}

void Frame() {
  Application::Step();
  Renderer::RenderFrame(RenderMode::GeometryOnly);
}

// Floor: 100,000 units within 1.2 times the cost of 100.
void RecyclingScrollFrame(benchmark::State& state) {
  RunDriven(state, kToRecycling, [&] {
    const int units = static_cast<int>(state.range(0));
    RecyclingWith(units);
    auto* list = Driver::WaitFor("mLoopListView").Require<RecyclingList>();
    // Starting from the middle leaves room to scroll either way.
    list->JumpTo(list->Count() / 2);
    Frame();
    int frame = 0;
    for (auto _ : state) {
      // Frames 0 to 59 move at 1200, 60 to 119 at -1200, and so on, so the list swings about the
      // middle. Setting the velocity every frame keeps the speed the same whatever the list did to
      // it in the last one.
      list->velocity.y = (frame++ / 60) % 2 ? -1200 : 1200;
      Frame();
    }
    state.counters["units"] = units;
  });
  state.SetLabel("floor: /100000 within 1.2x of /100");
}
// The same scroll at both sizes, so that the two times can be compared for the floor.
BENCHMARK(RecyclingScrollFrame)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

// From a tap on the sort key to the frame that shows the list sorted anew.
void RecyclingResort(benchmark::State& state) {
  RunDriven(state, kToRecycling, [&] {
    MemoryPanelController& panel = RecyclingWith(100000);
    Frame();
    for (auto _ : state) {
      // Calls the button's handler directly, so no input handling is timed.
      panel.OnBtnSortTypeClick();
      Frame();
    }
    state.counters["units"] = static_cast<double>(panel.Entries().size());
  });
  state.SetLabel("floor: 50 ms");
}
BENCHMARK(RecyclingResort)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
