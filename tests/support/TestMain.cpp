/*
 * Runs the tests while listening to the log. A test registers what it expects, each warning or
 * error marks the expectations it matches or fails the test, and the end of the test reports those
 * left unmarked.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "tests/support/ExpectedErrors.h"

namespace velkars {
namespace {

struct Expectation {
  LogLevel level;
  std::string part;
  bool seen = false;
};

std::mutex expectationsMutex;
std::vector<Expectation> expectations;

void OnLogEntry(const LogEntry& entry) {
  if (entry.level < LogLevel::Warning) return;
  const std::lock_guard lock(expectationsMutex);
  bool expected = false;
  for (Expectation& expectation : expectations) {
    // The level must match too, so an expected warning does not excuse an error with the same
    // text. The loop runs on after a match, letting one entry meet several expectations.
    if (expectation.level == entry.level && Contains(entry.message, expectation.part)) {
      expected = expectation.seen = true;
    }
  }
  if (!expected) {
    ADD_FAILURE() << (entry.level == LogLevel::Error ? "Logged error: " : "Logged warning: ") << entry.message;
  }
}

class ExpectationCheck : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    const std::lock_guard lock(expectationsMutex);
    // Swapping in an empty list keeps expectations from reaching the next test.
    for (const Expectation& expectation : std::exchange(expectations, {})) {
      if (!expectation.seen) {
        ADD_FAILURE() << "No " << (expectation.level == LogLevel::Error ? "error" : "warning")
                      << " was logged with: " << expectation.part;
      }
    }
  }
};

}  // namespace

void ExpectLoggedError(std::string part) {
  const std::lock_guard lock(expectationsMutex);
  expectations.push_back({LogLevel::Error, std::move(part)});
}

void ExpectLoggedWarning(std::string part) {
  const std::lock_guard lock(expectationsMutex);
  expectations.push_back({LogLevel::Warning, std::move(part)});
}

}  // namespace velkars

int main(int argumentCount, char** arguments) {
  testing::InitGoogleTest(&argumentCount, arguments);
  velkars::Log::AddListener(velkars::OnLogEntry);
  // GoogleTest owns the appended listener and sends end events in reverse order, so this check
  // adds its failures before the default printer reports the test.
  testing::UnitTest::GetInstance()->listeners().Append(new velkars::ExpectationCheck);
  return RUN_ALL_TESTS();
}
