/*
 * Keeps one process-wide listener behind a mutex. It runs with the lock held, so it must not call
 * Report or Listen itself.
 */
#include "engine/core/DamagedFiles.h"

#include <mutex>

#include "engine/core/Log.h"

namespace velkars::DamagedFiles {
namespace {

std::mutex mutex;
std::function<void(const std::string&)> listener;

}  // namespace

void Report(const std::string& path) {
  const std::lock_guard lock(mutex);
  if (listener) Guard("Reporting a damaged file", [&] { listener(path); });
}

void Listen(std::function<void(const std::string& path)> newListener) {
  // Waits for a running listener to return before replacing it.
  const std::lock_guard lock(mutex);
  listener = std::move(newListener);
}

}  // namespace velkars::DamagedFiles
