#include "app/GameHooks.h"

#include "engine/scene/Application.h"

namespace velkars {

GameHooks& Hooks() {
  static GameHooks hooks;
  return hooks;
}

namespace {

// Whoever starts the game sets it, and it may hold what ends with the game.
[[maybe_unused]] const bool kGameHooksResets = Application::AddShutdownHook([] { Hooks().InterceptQueued = nullptr; });

}  // namespace

}  // namespace velkars
