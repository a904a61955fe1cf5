/*
 * Measures whole interface frames, a step of the application followed by a geometry-only render,
 * on screens built from inline XML. Each benchmark shows its screen once, repeats UiFrame in the
 * timed loop and shuts the application down at the end, so that the next run starts with a new
 * one.
 */
#include <benchmark/benchmark.h>

#include "engine/media/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestPaths.h"

namespace velkars {
namespace {

Node* ShowScreen(const std::string& xml) {
  Resources::AddRoot(PackPath("app"));
  Screen::SetSize(1280, 720);
  return Template::Parse("<Canvas>" + xml + "</Canvas>").Instantiate();
}

void UiFrame() {
  Application::Step();
  Renderer::RenderFrame(RenderMode::GeometryOnly);
}

// Floor: 100,000 rows within 1.2 times the cost of 100.
void ListScrollFrame(benchmark::State& state) {
  auto* list =
      ShowScreen(R"(<List anchor="fill"><Button height="56" text="-"/></List>)")->GetInChildren<RecyclingList>();
  const int count = static_cast<int>(state.range(0));
  // Labels run from 100000 to 199999 at most, so every row lays out six digits whatever the count.
  list->Show<Button>(count, [](Button& row, int index) { row.SetText(std::to_string(100000 + index)); });
  list->JumpTo(count / 2);
  int frame = 0;
  for (auto _ : state) {
    // Set anew before each frame, so the speed does not depend on what the list made of it. Frames
    // 0 to 59 go at 1200, 60 to 119 at -1200, which keeps the list near its middle.
    list->velocity.y = (frame++ / 60) % 2 ? -1200 : 1200;
    UiFrame();
  }
  state.SetLabel("floor: /100000 within 1.2x of /100");
  Application::Shutdown();
}
BENCHMARK(ListScrollFrame)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BusyScreenFrame(benchmark::State& state) {
  std::string cells;
  for (int i = 0; i < 500; ++i) {
    cells += i < 200 ? fmt::format(R"(<Panel><Text text="補給{}" font="small"/></Panel>)", i) : "<Panel/>";
  }
  ShowScreen(R"(<Grid anchor="fill" cell="64 28">)" + cells + "</Grid>");
  // One frame outside the loop takes the first-time work of a new screen out of the figure.
  UiFrame();
  for (auto _ : state) UiFrame();
  state.counters["drawCalls"] = Renderer::Stats().drawCalls;
  state.SetLabel("floor: 1000 us, 20 draw calls");
  Application::Shutdown();
}
BENCHMARK(BusyScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkars
