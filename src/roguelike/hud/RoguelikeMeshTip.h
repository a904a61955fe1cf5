#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

// A marker that turns and bobs while it is shown.
class MeshTip : public Component {
 public:
  void Bind(Binder& bind) override;

  float MoveY = 0.2f;
  Ref<Node> TipRoot;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Tween TipAnim;
};

}  // namespace velkars
