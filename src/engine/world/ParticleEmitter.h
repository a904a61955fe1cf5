#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace velkars {

// Sends out small pictures; a renderer on the same node shows them. Lengths are in the node's units, angles in
// degrees, and "From, to" marks a range from which each particle draws its own value.
class ParticleEmitter : public Component {
 public:
  // Starts over; particles that are already out live on.
  void Play();
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  void Emit(int count);
  void Advance(float seconds);
  // While it emits or any particle lives.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }

  // Particles lie on the node's xy plane, or face a camera whose rotation is given.
  void Draw(DrawList& list, const Mat4& toWorld, Paint paint, std::optional<Quat> facing = std::nullopt) const;

  SpritePtr sprite;
  BlendMode blend = BlendMode::Alpha;
  bool playOnEnable = true;
  bool loop = true;
  bool prewarm = false;
  bool unscaledTime = false;
  bool leaveBehind = false;  // Particles stay where they were born when the node moves.
  float duration = 1;
  float delay = 0;
  float rate = 10;  // A second.
  int burst = 0;    // At the start of each round.
  int maxParticles = 500;
  float timeScale = 1;
  Vec3 area;             // The size of the box in which particles are born.
  float direction = 90;  // 0 is +x, 90 is +y.
  float spread = 360;
  Vec3 gravity;
  float drag = 0;
  Vec2 lifetime{1, 1};      // From, to.
  Vec2 speed{1, 1};         // From, to.
  Vec2 particleSize{1, 1};  // From, to.
  Vec2 angle;               // From, to.
  Vec2 spin;                // From, to.
  bool alignToMotion = false;
  // Values spread evenly over a particle's life.
  std::vector<Color> colors;
  std::vector<float> sizes;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Its motion is worked out from its age, so a particle that is not drawn costs next to nothing.
  struct Particle {
    Vec3 origin;
    Vec3 velocity;
    Vec3 emitterPosition;
    float age, lifetime, size, angle, spin;
  };

  void OnFrame() override;
  void Spawn(float age);
  void EmitBetween(float from, float to);

  std::vector<Particle> particles_;
  Random random_{0};
  bool emitting_ = false;
  float time_ = 0;
};

}  // namespace velkars
