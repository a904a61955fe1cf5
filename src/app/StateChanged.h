#pragma once

#include "engine/scene/Callback.h"

namespace velkars {

// The player's state may have changed: a reply has been written into the model and handled, or a settlement has been
// applied. What shows amounts from the proxies follows it, rather than waiting for its screen to ask.
inline Signal<> StateChanged;

}  // namespace velkars
