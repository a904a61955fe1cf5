#include "app/GameHooks.h"

namespace velkars {

GameHooks& Hooks() {
  static GameHooks hooks;
  return hooks;
}

}  // namespace velkars
