#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace velkars {

// Thrown for bad input or a broken expectation. It is caught and logged at the nearest callback boundary.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message);
  const std::string& StackTrace() const { return stackTrace_; }

 private:
  std::string stackTrace_;
};

[[noreturn]] void FailFormatted(fmt::string_view format, fmt::format_args arguments);

template <class... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  FailFormatted(format, fmt::make_format_args(arguments...));
}

}  // namespace velkars
