#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

// Keeps its node on a bone, or on a slot's bone, at the end of every frame. Without that bone it stays where it is.
class BoneFollower : public Component {
 public:
  // None lets go.
  void Follow(NodeArg skeletonNode, std::string boneName);

  Ref<Node> skeleton;
  std::string bone;
  bool followsRotation = true;
  bool followsScale = false;
  bool followsDepth = true;

 private:
  void OnLateFrame() override { Snap(); }
  void Snap();
};

}  // namespace velkars
