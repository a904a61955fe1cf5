#pragma once

#include <functional>
#include <string>

// Readers report a file whose bytes turn out wrong, so that whoever installed it can fetch it again.
namespace velkars::DamagedFiles {

// May be called from any thread, and more than once for one file.
void Report(const std::string& path);
// The listener runs on the reporting thread. A new one replaces the last; null stops listening.
void Listen(std::function<void(const std::string& path)> listener);

}  // namespace velkars::DamagedFiles
