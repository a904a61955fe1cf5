#pragma once

#include "engine/world/Mesh.h"
#include "engine/world/WorldRenderer.h"

namespace velkars {

// Triangles in the world, seen from both sides. The picture is the material's "_MainTex".
class MeshRenderer : public WorldRenderer {
 public:
  MeshPtr mesh;

 private:
  void DrawShape(DrawList& list, const Camera& camera, Paint paint) override;
};

}  // namespace velkars
