/*
 * Times TextLayout alone: eight fixed lines are broken to fit a box 360 wide, without a scene or a
 * rendered frame.
 */
#include <benchmark/benchmark.h>

#include "engine/render/TextLayout.h"

namespace velkars {
namespace {

// A screenful of chat lines that wrap, laid out afresh as a chat view does when it fills.
void WrapChatLines(benchmark::State& state) {
  const std::vector<std::string> lines = {
      "霧が深いですね。操車場の灯台が見えないので、今夜の便は少し遅れるかもしれません。",
      "明日の遠征は午前五時に出発します。補給を忘れずに、燃料と弾薬を確認してから集合してください。",
      "Meet at the north gate at dawn; bring the spare lanterns and the signal flags, please.",
      "ショートカット：「編成」→「部隊」→「交代」で、隊長を入れ替えられます（ただし出撃中は不可）。",
      "<color=#FF3838FF>夜汽車</color> さんが <color=#DE9905>白嶺の外套</color> を手に入れました！",
      "了解です…………では、ボス戦の前にもう一度だけ編成を見直しましょう。Lv.80 まであと少し！",
      "ぁぃぅぇぉっゃゅょーァィゥェォッャュョー、小さい文字ばかりの行もきちんと折り返されるか。",
      "https://example.invalid/a/very/long/address/that/has/no/space/to/break/at/all/in/it",
  };
  for (auto _ : state) {
    for (const std::string& line : lines) {
      // A new layout for each line, so that no line gains from work done for the one before.
      TextLayout layout;
      layout.Build(line, {.wrap = true}, {0, 0, 360, 1000});
      // Reading the line count through DoNotOptimize keeps the compiler from dropping a layout
      // that nothing else uses.
      benchmark::DoNotOptimize(layout.Lines().size());
    }
  }
  state.SetLabel("8 lines; a figure of its own");
}
BENCHMARK(WrapChatLines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkars
