#pragma once

#include "app/GameManager.h"

namespace velkars {

// The blur behind a run panel. A panel opened without the game's root, as in a test, has none.
inline void RunBlur(bool on) {
  if (!GameManager::Instance) return;
  if (on) {
    GameManager::Instance->StartBlurEffect();
  } else {
    GameManager::Instance->EndBlurEffect();
  }
}

}  // namespace velkars
