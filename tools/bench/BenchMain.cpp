#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/bench/DrivenBench.h"

namespace {

// In a restarted process the machine's description was printed before the restart. Its results are printed as the
// first process prints them, with each counter named, so that the runs' medians read them alike.
class RestartedReporter : public benchmark::ConsoleReporter {
 public:
  RestartedReporter() : ConsoleReporter(OO_None) {}
  bool ReportContext(const Context& context) override {
    name_field_width_ = context.name_field_width;
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv, argv + argc);
  const char* restarted = std::getenv(velkars::kRestartedBenchmark);
  // The driver restarts with its own options, among them the line of the script to go on from.
  const bool isRestart = restarted && std::ranges::find(words, "--line") != words.end();
  if (isRestart) {
    velkars::RestartedDriverArguments() = words;
    words = {words[0], std::string("--benchmark_filter=^") + restarted + "$"};
  }
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  if (isRestart) {
    RestartedReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
