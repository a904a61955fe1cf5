#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class SpriteRenderer;

// Sprite layers that glide sideways under the finger. Position 0 is the picture's left end, 1 its right end.
class SidewaysMap {
 public:
  void SetBackGroundPost(float position) const;

  float CurPost = 0;

 protected:
  void BindMap(Binder& bind);
  void MeasureScreen();
  void Press();
  void Drag();
  // Answers whether the position has changed.
  bool Glide();
  static Node* NodeUnderPointer();

  std::vector<Ref<SpriteRenderer>> BackGround_List;
  float Speed = 10, Elastic = 0;
  float MaxPost = 1, MinPost = 0.2247882f;
  float SceneWidth = 0;  // Half of what the camera sees.
  bool isClick = false;

 private:
  float OldMP = 0, CurSpeed = 0;
};

bool IsInView(Vec3 world);
// Where a point of the world appears, in the space of an interface node.
std::optional<Vec2> ProjectInto(const Node& node, Vec3 world);

}  // namespace velkars
