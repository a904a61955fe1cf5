/*
 * Sets up the cameras and figures once, then times frames in which one figure is given a new
 * motion, the application steps and the geometry is rendered.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/media/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "tests/support/TestPaths.h"

namespace velkars {
namespace {

// Seven squads of eight figures of 17 layers. Every camera sees all of them, and each is often between two motions.
void Skeletons56Under7Cameras(benchmark::State& state) {
  Resources::AddRoot(PackPath("app"));
  Resources::AddRoot(PackPath("fixtures"));
  std::vector<SkeletonRenderer*> figures;
  for (int squad = 0; squad < 7; ++squad) {
    Node::Create("Camera")->Add<Camera>()->depth = static_cast<float>(squad);
    for (int member = 0; member < 8; ++member) {
      auto* figure = figures.emplace_back(Node::Create("Figure")->Add<SkeletonRenderer>());
      figure->GetNode()->SetLocalPosition({member - 4, squad - 4, 5});
      figure->SetData(Resources::Load<SkeletonData>("media/Courier"));
      figure->Play(0, "march", Repeat::Loop);
      figure->Play(2, "Idle", Repeat::Loop);
    }
  }

  size_t frame = 0;
  for (auto _ : state) {
    // The figures take turns, so each throws once in 56 frames while the others carry on with what
    // they were playing.
    SkeletonRenderer* shooter = figures[frame++ % figures.size()];
    shooter->Play(1, "throw");
    // Queued behind the throw on the same track, the march takes over when it ends; tracks 0 and 2
    // are left alone.
    shooter->Queue(1, "march", Repeat::Loop);
    Application::Step();
    Renderer::RenderFrame(RenderMode::GeometryOnly);
  }
  // Both counters describe the last frame rendered, not an average over the run.
  state.counters["vertices"] = Renderer::Stats().vertices;
  state.counters["drawCalls"] = Renderer::Stats().drawCalls;
  state.SetLabel("target: under 3 ms");
  Application::Shutdown();
}
BENCHMARK(Skeletons56Under7Cameras)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
