#pragma once

#include <string>

namespace velkars {

// Writes a local report, with a stack trace, when the process dies of a fault. Nothing is sent anywhere.
class CrashReporter {
 public:
  // The heading opens the report: the app's version, say.
  static void Start(const std::string& heading);
  static bool IsRunning();
  static std::string ReportPath();
};

}  // namespace velkars
