#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Compression.h"
#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "model/BaseDataLibrary.h"
#include "model/text/StringsCache.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {
namespace {

// Packed by ./bench with 300 dolls.
std::string ScaledPath(const std::string& relative) { return PackPath("../pack-scaled/" + relative); }

// The floor: every data file decoded, inflated and parsed, and nothing more.
void StaticDataFloor(benchmark::State& state) {
  const std::vector<std::string> documents = Files::List(ScaledPath("data"));
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const std::string& document : documents) {
      const std::string name = document.substr(0, document.rfind('.'));
      const std::string text = Gunzip(Crypto::Base64Decode(Files::Read(ScaledPath("files/" + name))));
      bytes += text.size();
      benchmark::DoNotOptimize(Json::Parse(text));
    }
  }
  state.counters["JsonMB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(StaticDataFloor)->Unit(benchmark::kMillisecond);

// The target is three times the floor.
void StaticDataLoad(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    MakeEmptyModel();
    BaseDataLibrary::Reset();
    StringsCache::Instance() = {};
    state.ResumeTiming();
    LoadStaticData(ScaledPath("files"));
  }
}
BENCHMARK(StaticDataLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
