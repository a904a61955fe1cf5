#include "engine/world/MeshRenderer.h"

#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

const auto kMeshRenderer = RegisterComponent<MeshRenderer>("MeshRenderer").Property("mesh", &MeshRenderer::mesh);

}  // namespace

void MeshRenderer::DrawShape(DrawList& list, const Camera&, Paint paint) {
  if (mesh) list.Add(*mesh, GetNode()->WorldMatrix(), paint);
}

}  // namespace velkars
