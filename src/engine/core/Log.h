#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace velkars {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
  std::string stackTrace;  // Errors only.
};

// Usable from any thread; listeners run on the thread that logs, one at a time.
class Log {
 public:
  using Listener = std::function<void(const LogEntry&)>;

  template <class... Arguments>
  static void Debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(arguments...)));
  }
  template <class... Arguments>
  static void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(arguments...)));
  }
  template <class... Arguments>
  static void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(arguments...)));
  }
  template <class... Arguments>
  static void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(arguments...)));
  }
  static void Write(LogLevel level, std::string message);
  static void Exception(std::string_view context, const std::exception& exception);

  static int AddListener(Listener listener);
  static void RemoveListener(int id);
  // Entries below this level are not echoed to standard error. Starts at Warning.
  static void SetConsoleLevel(LogLevel level);

  // One "module+offset" line a frame; addr2line turns them into source lines.
  static std::string CaptureStackTrace();
};

// A callback boundary: logs what `action` throws and answers whether it ran through.
template <class Action>
bool Guard(std::string_view context, Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(context, exception);
    return false;
  }
}

}  // namespace velkars
