/*
 * Draws the particles of the ParticleEmitter on the same node, and registers a tag whose setup
 * puts both components on a node.
 */
#include "engine/world/ParticleRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

const auto kRenderer =
    RegisterComponent<ParticleRenderer>("ParticleRenderer").Property("face-camera", &ParticleRenderer::faceCamera);

const bool kTag = TemplateRegistry::AddTag("WorldParticles", [](Node& node) {
  node.GetOrAdd<ParticleEmitter>();
  node.GetOrAdd<ParticleRenderer>();
});

}  // namespace

void ParticleRenderer::DrawShape(DrawList& list, const Camera& camera, Paint paint) {
  // Without an emitter nothing is drawn. With faceCamera off, the emitter gets no rotation at all.
  if (const auto* emitter = Get<ParticleEmitter>())
    emitter->Draw(list, GetNode()->WorldMatrix(), paint,
                  faceCamera ? std::optional(camera.GetNode()->Rotation()) : std::nullopt);
}

}  // namespace velkars
