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

// Plays the script on the veteran's account, then calls `measure` in the running game.
inline void RunDriven(benchmark::State& state, const std::string& script, std::function<void()> measure) {
  static std::function<void()> current;
  [[maybe_unused]] static const bool kAdded = Driver::AddVerb("measure", [](const DriverLine&) { current(); });
  current = std::move(measure);
  const std::string folder = Files::MakeTemporaryDirectory();
  std::array<std::string, 4> words{"velkars-bench", "--account", "veteran", Files::Join(folder, "script")};
  Files::WriteAtomically(words.back(), script + "measure\n");
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  if (Driver::Main(static_cast<int>(arguments.size()), arguments.data()) != 0) state.SkipWithError("the script failed");
  Files::Remove(folder);
}

// Plays the script, then times 900 frames on the main thread, drawing geometry only; the time is that of the
// 99th-percentile frame.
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
      state.counters["drawCalls"] = Renderer::Stats().drawCalls;
    });
  }
}

}  // namespace velkars
