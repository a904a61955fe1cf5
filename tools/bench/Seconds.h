#pragma once

#include <chrono>
#include <functional>

namespace velkars {

// The wall-clock time that one run of the action takes.
inline double SecondsOf(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace velkars
