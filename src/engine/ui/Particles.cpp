/*
 * Gives a node with the "Particles" tag both an emitter and a graphic, and draws that emitter with
 * the graphic's material and the tint passed in; without an emitter nothing is drawn.
 */
#include "engine/ui/Particles.h"

#include "engine/scene/TemplateRegistry.h"
#include "engine/world/ParticleEmitter.h"

namespace velkars {
namespace {

const auto kParticlesGraphic = RegisterComponent<ParticleGraphic>("ParticleGraphic");

const bool kParticlesTag = TemplateRegistry::AddTag("Particles", [](Node& node) {
  node.GetOrAdd<ParticleEmitter>();
  node.GetOrAdd<ParticleGraphic>();
});

}  // namespace

void ParticleGraphic::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
  if (const auto* emitter = Get<ParticleEmitter>())
    emitter->Draw(list, toWorld, {.tint = tint, .material = material.get()});
}

}  // namespace velkars
