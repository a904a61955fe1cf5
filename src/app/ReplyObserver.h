#pragma once

#include <functional>
#include <string>

#include "engine/core/Json.h"
#include "engine/mvc/Notification.h"

namespace velkars {

// Sees every reply, with the request it answers, before its command does; tools keep them with it.
inline std::function<void(const Notification& request, const std::string& code, const Json& reply)> ReplyObserver;

}  // namespace velkars
