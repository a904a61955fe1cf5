/*
 * Catches five fault signals, writes the heading, the signal's name and a stack trace to a file,
 * and lets the process die of the same signal. Start prepares the path, heading and stack that
 * OnFault then uses.
 */
#include "engine/device/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string_view>

#include "engine/device/Storage.h"

namespace velkars {
namespace {

// Prepared beforehand, because a signal handler may not allocate.
std::string reportPath;
std::string reportHeading;
char handlerStack[64 * 1024];

void Write(int file, std::string_view text) {
  [[maybe_unused]] const auto written = write(file, text.data(), text.size());
}

void OnFault(int signal) {
  if (const int file = open(reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); file >= 0) {
    Write(file, reportHeading);
    Write(file, "\nSIG");
    Write(file, sigabbrev_np(signal));
    Write(file, "\n");
    void* frames[64];
    // Writes straight to the file, where backtrace_symbols would allocate its result.
    backtrace_symbols_fd(frames, backtrace(frames, 64), file);
    close(file);
  }
  // SA_RESETHAND has already restored the default action, so this ends the process instead of
  // coming back here.
  raise(signal);
}

}  // namespace

void CrashReporter::Start(const std::string& heading) {
  // Both strings must be set before the handlers are installed, since a fault may come at any
  // moment after.
  reportPath = ReportPath();
  reportHeading = heading;
  // The first trace loads the unwinder, which is not safe inside the handler.
  void* frame = nullptr;
  backtrace(&frame, 1);

  const stack_t stack{.ss_sp = handlerStack, .ss_flags = 0, .ss_size = sizeof handlerStack};
  // A stack overflow leaves no room for the handler on the ordinary stack.
  sigaltstack(&stack, nullptr);
  struct sigaction action{};
  action.sa_handler = OnFault;
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(signal, &action, nullptr);
}

bool CrashReporter::IsRunning() { return !reportPath.empty(); }

std::string CrashReporter::ReportPath() { return Storage::PrivateFolder() + "/crash.txt"; }

}  // namespace velkars
