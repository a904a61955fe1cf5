#pragma once

#include "engine/world/ParticleEmitter.h"
#include "engine/world/WorldRenderer.h"

namespace velkars {

// Shows the particles of its node's emitter in the world.
class ParticleRenderer : public WorldRenderer {
 public:
  bool faceCamera = true;

 private:
  void DrawShape(DrawList& list, const Camera& camera, Paint paint) override;
};

}  // namespace velkars
