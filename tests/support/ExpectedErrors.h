#pragma once

#include <string>

namespace velkars {

// Any logged error or warning fails the running test. After this call, errors (or warnings) that hold `part` do not,
// and the test fails unless at least one is logged.
void ExpectLoggedError(std::string part);
void ExpectLoggedWarning(std::string part);

// The message of the exception that `action` throws, or "" when it throws none.
template <class Action>
std::string ErrorOf(Action&& action) {
  try {
    action();
  } catch (const std::exception& exception) {
    return exception.what();
  }
  return "";
}

}  // namespace velkars
