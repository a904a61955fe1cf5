#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/Ray.h"

namespace velkars {

// A character of layered pictures. It loops its rig's "Idle" and, if there is one, "Blink"; every other animation is a
// motion, or an expression when it is named "Expression_...". Bones with sway trail behind the rest.
class LayeredModel : public SkeletonRenderer {
 public:
  // Plays the motion once and goes back to idling. The one that is playing already goes on from where it is.
  void PlayMotion(std::string_view motion);
  std::string CurrentMotion() const;
  // Holds until the next one; "" is the neutral face.
  void SetExpression(std::string_view expression);
  const std::string& Expression() const { return expression_; }
  // The names of the hit areas that a ray in world space passes through, in the rig's order.
  std::vector<std::string> HitAreas(const Ray& ray) const;

 private:
  struct Pendulum {
    int bone = 0;
    float degrees = 0;
    float velocity = 0;
    std::optional<Vec2> lastTip;
  };

  void OnDataChanged() override;
  void OnFrame() override;
  void Swing(float seconds);

  std::string expression_;
  std::vector<Pendulum> pendulums_;
};

}  // namespace velkars
