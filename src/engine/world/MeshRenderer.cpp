/*
 * Draws a shared mesh with its node's world matrix and keeps the list of enabled renderers, from
 * which Light gathers its shadow casters.
 */
#include "engine/world/MeshRenderer.h"

#include <algorithm>

#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

std::vector<Ref<MeshRenderer>> enabledRenderers;

const auto kMeshRenderer = RegisterComponent<MeshRenderer>("MeshRenderer")
                               .Property("mesh", &MeshRenderer::mesh)
                               .Property("cast-shadows", &MeshRenderer::castShadows);

}  // namespace

const std::vector<Ref<MeshRenderer>>& MeshRenderer::Enabled() { return enabledRenderers; }

void MeshRenderer::OnEnable() {
  WorldRenderer::OnEnable();
  enabledRenderers.push_back(Ref<MeshRenderer>(this));
}

void MeshRenderer::OnDisable() {
  WorldRenderer::OnDisable();
  // Entries whose renderer is gone are dropped too. Until then the list may hold empty references,
  // so its readers must check each one.
  std::erase_if(enabledRenderers, [&](const Ref<MeshRenderer>& other) { return !other || other.Get() == this; });
}

void MeshRenderer::DrawShape(DrawList& list, const Camera&, Paint paint) {
  if (mesh) list.Add(*mesh, GetNode()->WorldMatrix(), paint);
}

}  // namespace velkars
