#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "tools/driver/Driver.h"

namespace velkars {

// The calling thread's CPU time, which leaves out decoding and the stand-in server.
inline double ThreadSeconds() {
  timespec time;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec + time.tv_nsec / 1e9;
}

// Of every thread, the graphics driver's among them.
inline double ProcessCpuSeconds() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A script's "restart" starts the program again with the driver's arguments, as a new process of the game would be.
// BenchMain hands them back here, and runs again only the benchmark that was playing, named in the environment.
constexpr char kRestartedBenchmark[] = "VELKARS_RESTARTED_BENCHMARK";
inline std::vector<std::string>& RestartedDriverArguments() {
  static std::vector<std::string> arguments;
  return arguments;
}

// Plays the script on the account (the veteran's unless named), then calls `measure` in the running game. A script
// that restarts the game names the benchmark, which is run again in the new process.
inline void RunDriven(benchmark::State& state, const std::string& script, std::function<void()> measure,
                      const std::string& account = "veteran", const std::string& benchmark = {}) {
  static std::function<void()> current;
  [[maybe_unused]] static const bool kAdded = Driver::AddVerb("measure", [](const DriverLine&) { current(); });
  current = std::move(measure);
  const std::string folder = Files::MakeTemporaryDirectory();
  std::vector<std::string> words{"velkars-bench", "--account", account, Files::Join(folder, "script")};
  if (!RestartedDriverArguments().empty()) {
    words = std::exchange(RestartedDriverArguments(), {});
  } else {
    Files::WriteAtomically(words.back(), script + "measure\n");
    if (!benchmark.empty()) setenv(kRestartedBenchmark, benchmark.c_str(), 1);
  }
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  if (Driver::Main(static_cast<int>(arguments.size()), arguments.data()) != 0) state.SkipWithError("the script failed");
  Files::Remove(folder);
}

// Plays the script, then times 900 frames on the main thread, drawing geometry only; the time is that of the
// 99th-percentile frame, and the draw calls those of a whole frame drawn.
inline void TimeFrames(benchmark::State& state, const std::string& script) {
  for (auto _ : state) {
    RunDriven(state, script, [&] {
      Renderer::RenderFrame(RenderMode::GeometryOnly);
      std::vector<double> frames;
      while (frames.size() < 900) {
        const double start = ThreadSeconds();
        Driver::Step();
        Renderer::RenderFrame(RenderMode::GeometryOnly);
        frames.push_back(ThreadSeconds() - start);
      }
      std::ranges::sort(frames);
      state.SetIterationTime(frames[frames.size() * 99 / 100]);
      // The calls of a whole frame as the graphics driver that would show it takes them.
      Renderer::Screenshot();
      state.counters["drawCalls"] = Renderer::Stats().drawCalls;
    });
  }
}

}  // namespace velkars
