#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Routine.h"

namespace velkars {

// Copies the resource files shipped with the app that the persistent folder lacks, unless the installed version is
// the same, has more parts, or is ahead in any one part, and then runs the callback.
Routine DownLoadLocalRes(std::function<void()> callback);

// Versions that cannot be compared count as older, since copying replaces no file.
bool IsInstalledVersionCurrent(std::string_view installed, std::string_view packed);

}  // namespace velkars
