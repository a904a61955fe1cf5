#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/world/Mesh.h"
#include "engine/world/WorldRenderer.h"

namespace velkars {

// Triangles in the world, seen from both sides. The picture is the material's "_MainTex".
class MeshRenderer : public WorldRenderer {
 public:
  // The enabled renderers, in the order they were enabled.
  static const std::vector<Ref<MeshRenderer>>& Enabled();

  MeshPtr mesh;
  bool castShadows = false;  // Under a light with shadows.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DrawShape(DrawList& list, const Camera& camera, Paint paint) override;
};

}  // namespace velkars
