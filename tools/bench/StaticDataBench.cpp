#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "model/BaseDataLibrary.h"
#include "model/FileTool.h"
#include "model/text/StringsCache.h"
#include "tests/support/model/SampleModel.h"
#include "tools/bench/Seconds.h"
#include "tools/driver/Memory.h"

namespace velkars {
namespace {

// Packed by ./bench with 300 dolls, and with 1,200.
std::string ScaledPath(const std::string& relative, int scale = 25) {
  return PackPath(fmt::format("../pack-scaled{}/{}", scale == 25 ? "" : std::to_string(scale), relative));
}

// The floor: every data file read, decoded, inflated and parsed into the parser library's own tree, and nothing more.
size_t ReadFloor(int scale) {
  size_t bytes = 0;
  for (const std::string& document : Files::List(ScaledPath("data", scale))) {
    const std::string name = document.substr(0, document.rfind('.'));
    const std::string text = FileTool::ReadOptionalFile(ScaledPath("files/" + name, scale));
    bytes += text.size();
    Json::ParseIntoLibraryTree(text);
  }
  return bytes;
}

void Load(int scale) {
  MakeEmptyModel();
  BaseDataLibrary::Reset();
  StringsCache::Instance() = {};
  LoadStaticData(ScaledPath("files", scale));
}

// The floor and the load take turns, so that both meet the same machine. The target is twice the floor.
void StaticDataLoad(benchmark::State& state) {
  double floor = 0, taken = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    floor += SecondsOf([&] { bytes = ReadFloor(25); });
    const double seconds = SecondsOf([] { Load(25); });
    state.SetIterationTime(seconds);
    taken += seconds;
  }
  state.counters["floor_ms"] = floor * 1000 / static_cast<double>(state.iterations());
  state.counters["times_floor"] = taken / floor;
  state.counters["JsonMB"] = static_cast<double>(bytes) / 1e6;
  state.SetLabel("target: 2 times the floor");
}
BENCHMARK(StaticDataLoad)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The memory that the load takes at its peak, beside the size of the texts it reads.
void StaticDataPeakMemory(benchmark::State& state) {
  size_t bytes = 0;
  for (const std::string& document : Files::List(ScaledPath("data", 100)))
    bytes += Files::Size(ScaledPath("data/" + document, 100));
  double growth = 0, kept = 0;
  for (auto _ : state) {
    MakeEmptyModel();
    BaseDataLibrary::Reset();
    StringsCache::Instance() = {};
    ResetPeakMemory();
    const double before = StatusMegabytes("VmRSS:");
    const double seconds = SecondsOf([] { LoadStaticData(ScaledPath("files", 100)); });
    growth = StatusMegabytes("VmHWM:") - before;
    malloc_trim(0);
    kept = StatusMegabytes("VmRSS:") - before;
    state.SetIterationTime(seconds);
  }
  state.counters["peak_MB"] = growth;
  state.counters["kept_MB"] = kept;
  state.counters["JsonMB"] = static_cast<double>(bytes) / 1e6;
  state.counters["times_text"] = growth * (1 << 20) / static_cast<double>(bytes);
  state.SetLabel("target: 3 times the text");
}
BENCHMARK(StaticDataPeakMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
