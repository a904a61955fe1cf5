/*
 * Plays a script into a battle, then times every frame of one action and reports the
 * 99th-percentile frame. The stage's nodes are gathered before and after the action, and comparing
 * the two lists gives the counts of nodes created and destroyed.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/core/BattleScene.h"
#include "battle/stage/AnimStage.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "tools/bench/DrivenBench.h"

namespace velkars {
namespace {

constexpr char kScript[] = "home\nbattle EVE0101110\nbattle input\nbattle barrage enemy\n";

// Walks depth first, a parent before its children. The list holds Refs because one whose node has
// since been destroyed tests false, which the count of destroyed nodes relies on.
void CollectNodes(Node& node, std::vector<Ref<Node>>& nodes) {
  nodes.push_back(&node);
  for (Node* child : node.Children()) CollectNodes(*child, nodes);
}

void MeasureAction(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const BattleScene& scene = *BattleScene::Instance;
  Node& stage = *scene.AnimScript->GetNode()->Root();
  std::vector<Ref<Node>> before, after;
  CollectNodes(stage, before);
  Renderer::RenderFrame(RenderMode::GeometryOnly);

  std::vector<double> frames;
  // Runs until the battle leaves Action_Wait, but for three frames at least, so there is always
  // something to take a percentile of.
  do {
    const auto start = Clock::now();
    Application::Step();
    Renderer::RenderFrame(RenderMode::GeometryOnly);
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  } while (scene.GetCurStatus() == BattleScene::BattleStatus::Action_Wait || frames.size() < 3);

  CollectNodes(stage, after);
  const auto destroyed = std::ranges::count_if(before, [](const Ref<Node>& node) { return !node; });
  std::ranges::sort(frames);
  // Of 200 sorted frames this takes index 198; up to 100 frames it is the slowest. Milliseconds
  // become the seconds that SetIterationTime expects.
  state.SetIterationTime(frames[frames.size() * 99 / 100] / 1000);
  state.counters["frames"] = frames.size();
  state.counters["medianMs"] = frames[frames.size() / 2];
  state.counters["destroyed"] = destroyed;
  // With 100 nodes before, 98 after and 5 destroyed, 98 - 100 + 5 = 3 were created.
  state.counters["created"] = std::ssize(after) - std::ssize(before) + destroyed;
}

// The time is that of the 99th-percentile frame.
void SixTargetAttackFrame(benchmark::State& state) {
  RunDriven(state, kScript, [&] {
    for (auto _ : state) MeasureAction(state);
  });
  state.SetLabel("floor: 4 ms, no node created or destroyed");
}
BENCHMARK(SixTargetAttackFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
