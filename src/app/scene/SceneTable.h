#pragma once

#include <span>
#include <string_view>

namespace velkars {

// How a scene is asked for, and how its mediator hears that it is there.
struct SceneEntry {
  std::string_view change;
  std::string_view scene;
  std::string_view arrival;  // Empty when nothing is sent.
  bool arrivesFromCache = true;
  // Asked for while it is shown, the scene goes where the change asks within itself: nothing is loaded again and the
  // way back stays as it was.
  bool answersInPlace = false;
};

std::span<const SceneEntry> SceneTable();
const SceneEntry* FindSceneEntry(std::string_view scene);

}  // namespace velkars
