#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "character/CharacterSceneController.h"
#include "character/feeding/DogFoodView.h"
#include "engine/scene/Application.h"
#include "engine/ui/Slider.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "tools/bench/DrivenBench.h"

namespace velkars {
namespace {

constexpr int kUnits = 9'999;

// One step of the first card's slider with four full cards: the forecast, the cost and every card's limit, each of
// which looks ahead through its items one by one, to the next frame.
void FeedingSliderChange(benchmark::State& state) {
  RunDriven(state, "home\ntap BtnHangar\nidle\ntap 176 250\nidle\ntap BtnEatFood\nidle\n", [&] {
    for (const auto& [id, item] : Model().ItemData()->UserIntensive) item->SetItemNum(kUnits);
    auto* root = GameMediator::Shown<CharacterSceneController>();
    DogFoodView& view = *root->FindPanel<DogFoodView>(DogFoodView::kName);
    view.OpenView(root->CharId);
    Application::Step();
    DogFoodCard& card = *view.scpCardList.front();
    for (int turn = 0; auto _ : state) {
      card.SetCount(turn++ % 2);
      Application::Step();
    }
    state.counters["Cards"] = static_cast<double>(view.scpCardList.size());
  });
  state.SetLabel("floor: 2 ms");
}
BENCHMARK(FeedingSliderChange)->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
