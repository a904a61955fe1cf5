#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "tests/support/ExpectedErrors.h"

namespace velkars {
namespace {

struct Expectation {
  std::string part;
  bool seen = false;
};

std::mutex expectationsMutex;
std::vector<Expectation> expectations;

void OnLogEntry(const LogEntry& entry) {
  if (entry.level != LogLevel::Error) return;
  const std::lock_guard lock(expectationsMutex);
  bool expected = false;
  for (Expectation& expectation : expectations) {
    if (Contains(entry.message, expectation.part)) expected = expectation.seen = true;
  }
  if (!expected) ADD_FAILURE() << "Logged error: " << entry.message;
}

class ExpectationCheck : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    const std::lock_guard lock(expectationsMutex);
    for (const Expectation& expectation : std::exchange(expectations, {})) {
      if (!expectation.seen) ADD_FAILURE() << "No error was logged with: " << expectation.part;
    }
  }
};

}  // namespace

void ExpectLoggedError(std::string part) {
  const std::lock_guard lock(expectationsMutex);
  expectations.push_back({std::move(part)});
}

}  // namespace velkars

int main(int argumentCount, char** arguments) {
  testing::InitGoogleTest(&argumentCount, arguments);
  velkars::Log::AddListener(velkars::OnLogEntry);
  testing::UnitTest::GetInstance()->listeners().Append(new velkars::ExpectationCheck);
  return RUN_ALL_TESTS();
}
