#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include "engine/device/Storage.h"
#include "engine/scene/Application.h"
#include "resources/update/Sorn_ResUpdater.h"
#include "sample/server/Server.h"
#include "tests/fixtures/update/UpdateFixtures.h"
#include "tests/support/TestPaths.h"
#include "tools/bench/Seconds.h"
#include "tools/driver/Memory.h"
#include "tools/driver/SocketClock.h"

namespace velkars {
namespace {

void Update(const standin::Server& server, const std::string& folder) {
  Object holder;
  const auto host = std::make_shared<RecordingUpdateHost>();
  const std::string base = server.Url() + "download/android/";
  Storage::SetPersistentFolder(folder);
  Sorn_ResUpdater::Instance().Inst(&holder, host);
  Sorn_ResUpdater::Instance().StartUpdate({base + "DownLoadList.txt"}, {base}, nullptr);
  // The host's resource version marks the end of the update. Until then, each message that waits
  // to be closed is closed, as no player is there to do it, and the application is stepped by a
  // tenth of a second.
  while (host->resourceVersion.empty()) {
    if (host->onClose) host->CloseMessage();
    HoldClockForSockets(&server);
    Application::Step(0.1f);
  }
}

// Files of the given megabytes, beside curl and md5sum on the same server. The target is 1.5 times their time, with
// memory that does not grow with the size of a file.
void UpdateFiles(benchmark::State& state) {
  const TemporaryDirectory pack;
  standin::ServerOptions options;
  options.packDirectory = pack.path;
  const standin::Server server(options);
  DownloadBase base(pack / "download/android");
  std::string urls;
  for (int index = 0; index < state.range(0); ++index) {
    // The shift turns megabytes into bytes: 10 becomes 10,485,760.
    const std::string name = base.Add(fmt::format("file{}", index), Crypto::RandomBytes(state.range(1) << 20));
    // Each piece starts with a space, because the command joins the list straight onto the quoted
    // '*'.
    urls += fmt::format(" -O {}download/android/{}", server.Url(), name);
  }

  double floor = 0, taken = 0, growth = 0;
  for (auto _ : state) {
    // New folders in each iteration, so that neither side finds files left by an earlier run.
    const TemporaryDirectory theirs, ours;
    const std::string command =
        fmt::format("cd '{}' && curl -sf --noproxy '*'{} && md5sum * >/dev/null", theirs.path, urls);
    floor += SecondsOf([&] {
      if (std::system(command.c_str()) != 0) state.SkipWithError("curl or md5sum failed");
    });
    ResetPeakMemory();
    const double before = StatusMegabytes("VmRSS:");
    const double seconds = SecondsOf([&] { Update(server, ours.path); });
    // The largest growth of all iterations is kept, measured from the resident size just before
    // the update.
    growth = std::max(growth, StatusMegabytes("VmHWM:") - before);
    state.SetIterationTime(seconds);
    taken += seconds;
    Application::Shutdown();
  }
  state.counters["floor_ms"] = floor * 1000 / static_cast<double>(state.iterations());
  state.counters["times_floor"] = taken / floor;
  state.counters["peak_growth_MB"] = growth;
  state.SetLabel("target: 1.5 times the floor; memory not growing with file size");
}

// Both runs move 200 MB, as 20 files of 10 or 2 files of 100, so a difference in peak growth
// points to file size and not to the total.
BENCHMARK(UpdateFiles)->Args({20, 10})->Args({2, 100})->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
