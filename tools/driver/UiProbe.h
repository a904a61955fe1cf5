#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace velkars {

class CanvasHits;

// What a player could see and touch, for the driver's verbs.
class UiProbe {
 public:
  // A screen point at which a press reaches the node, if there is one.
  static std::optional<Vec2> ReachablePoint(Node& node);
  // The same, against canvases read once for many nodes.
  static std::optional<Vec2> ReachablePoint(Node& node, const CanvasHits& canvases);
  // The enabled controls that a tap can reach now.
  static std::vector<Node*> Controls();
  // Waits until a node of that path can be tapped, scrolling it into view. Throws with the reason otherwise.
  static Vec2 WaitForTarget(const std::string& path);
  static void Tap(Vec2 point, float holdSeconds = 0);
  static void PressBack();
};

}  // namespace velkars
