#include "engine/core/Log.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdio>
#include <map>
#include <mutex>

#include "engine/core/Error.h"

namespace velkars {
namespace {

struct LogState {
  std::recursive_mutex mutex;
  std::map<int, Log::Listener> listeners;
  int nextId = 1;
  bool publishing = false;
  LogLevel consoleLevel = LogLevel::Warning;
};

// Never destroyed: static destructors may still log.
LogState& State() {
  static auto* state = new LogState;
  return *state;
}

void Publish(const LogEntry& entry) {
  static constexpr std::array kLabels = {"debug", "info", "warning", "error"};
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  if (entry.level >= state.consoleLevel) {
    std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<size_t>(entry.level)], entry.message.c_str());
  }
  // A listener that logs must not feed itself.
  if (std::exchange(state.publishing, true)) return;
  for (const auto& [id, listener] : std::map(state.listeners)) {
    Guard("log listener", [&] { listener(entry); });
  }
  state.publishing = false;
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message), stackTrace_(Log::CaptureStackTrace()) {}

void FailFormatted(fmt::string_view format, fmt::format_args arguments) {
  throw Error(fmt::vformat(format, arguments));
}

void Log::Write(LogLevel level, std::string message) {
  Publish({level, std::move(message), level == LogLevel::Error ? CaptureStackTrace() : ""});
}

void Log::Exception(std::string_view context, const std::exception& exception) {
  const auto* error = dynamic_cast<const velkars::Error*>(&exception);
  Publish({LogLevel::Error, fmt::format("{}: {}", context, exception.what()),
           error ? error->StackTrace() : CaptureStackTrace()});
}

int Log::AddListener(Listener listener) {
  const std::lock_guard lock(State().mutex);
  State().listeners.emplace(State().nextId, std::move(listener));
  return State().nextId++;
}

void Log::RemoveListener(int id) {
  const std::lock_guard lock(State().mutex);
  State().listeners.erase(id);
}

void Log::SetConsoleLevel(LogLevel level) {
  const std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
}

std::string Log::CaptureStackTrace() {
  std::array<void*, 24> frames;
  const int count = backtrace(frames.data(), frames.size());
  std::string trace;
  for (int index = 1; index < count; ++index) {
    Dl_info module;
    if (!dladdr(frames[index], &module) || !module.dli_fname) continue;
    // One byte back lands inside the call instruction.
    const auto offset = static_cast<char*>(frames[index]) - static_cast<char*>(module.dli_fbase) - 1;
    trace += fmt::format("{}+{:#x}\n", module.dli_fname, offset);
  }
  return trace;
}

}  // namespace velkars
