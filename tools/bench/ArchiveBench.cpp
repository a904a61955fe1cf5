#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "archive/dollfile/DollFileCache.h"
#include "archive/dollfile/DollFileViews.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "tools/bench/DrivenBench.h"

namespace velkars {
namespace {

constexpr size_t kArms = 900;

// The doll files opened with this many arms in the static data, copies of the sample's under new numbers: the
// nation lists filtered and sorted again and the list of cards filled, to the frame that shows it.
void DollFilesOpen(benchmark::State& state) {
  RunDriven(state, "home\ntap BtnMyRoom\nwait 2\ntap BtnFiles\nwait 2\n", [&] {
    DollsDataProxy& dolls = *Model().DollData();
    std::vector<std::shared_ptr<Arms>> originals;
    for (const auto& [id, arms] : dolls.ArmsDic) originals.push_back(arms);
    for (size_t index = originals.size(); index < kArms; ++index) {
      auto copy = std::make_shared<Arms>(*originals[index % originals.size()]);
      copy->ArmsID = fmt::format("{}-{}", copy->ArmsID, index);
      copy->ArmsNo = fmt::format("{:04}", kArms - index);
      dolls.ArmsDic[copy->ArmsID] = copy;
    }
    DollFileCache::Instance().ReadData();
    DollFileSelectViewController& list = *GameMediator::Shown<DollFileSceneController>()->DollSelectView;
    for (auto _ : state) {
      list.OpenView();
      Application::Step();
      Renderer::RenderFrame(RenderMode::GeometryOnly);
    }
    state.counters["Arms"] = static_cast<double>(list.Loader->Shown().size());
  });
  state.SetLabel("floor: 16 ms");
}
BENCHMARK(DollFilesOpen)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
